/*
 * Runs a hero's attack from timer to damage. PLAYER_hit_timer adds speed to hit_start on each call
 * and, once hit_end is reached, fires the accessory procs, the swing effect, the heal and the
 * strikes, in that order. The strikes take their targets from the world's globals at that moment
 * and do nothing when the target is gone.
 */
#include "heroes/attack.h"

#include "enemies/enemy_father.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/damage_numbers.h"
#include "heroes/hit_boxes.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "loot/accessory_procs.h"
#include "shell/globals.h"

int S_critical(eng::World& w, double chance) {
    const double r = static_cast<double>(w.rng().irandom(1, 100));
    // The tiny margin keeps an equal roll a hit when the chance was rounded a hair low. At 0.05
    // the rolls 1 to 5 hit; at 0 none does, since the lowest roll gives 0.01.
    return r / 100 <= chance + 1e-12 ? 1 : 0;
}

int S_critical_shipin(eng::World& w, double percent) {
    return static_cast<double>(w.rng().irandom(1, 100)) <= percent ? 1 : 0;
}

namespace {

bool is_sprite(const Player_father& h, const char* name) {
    return h.sprite_index >= 0 && h.sprite_index == eng::spr(name);
}

// The second target counts only while it is a live enemy and another one is alive beside it.
const enemy_father* second_target(eng::World& w) {
    if (w.count<enemy_father>() < 2) return nullptr;
    return w.g().target_enemy_2.get(w);
}

void strike(Player_father& self, const eng::Instance& target) {
    eng::World& w = self.world();
    const int col = eng::to_whole<int>(self.col);
    if (S_critical(w, self.player_critical))
        hit_enemy_critical(w, target, self.damage * 2, col);
    else
        hit_enemy(w, target, self.damage, col);
}

}  // namespace

void PLAYER_hit_timer(Player_father& self, double speed, const eng::ObjectType* effect, double dx,
                      double dy) {
    eng::World& w = self.world();
    self.hit_start += speed;
    self.can_hit = 1;
    if (self.hit_start < self.hit_end) return;
    if (self.shipin_cd <= 0) {
        shipin_attack(self);
        self.shipin_cd = 600;
    }
    // Starts again from zero, so whatever speed added beyond hit_end is dropped.
    self.hit_start = 0;
    self.can_hit = 0;
    if (effect) w.create(*effect, self.x + dx, self.y + dy);
    if (is_sprite(self, "mushi_player") || is_sprite(self, "shenmu_player")) C_Player_jiaxue_att(self);
    // Rolled anew at each attack, 10 % a level: level 3 picks two targets on rolls 1 to 30. With
    // fewer than two enemies nothing is rolled and the result is 0.
    if (is_sprite(self, "shouliezhe_player") && self.skill_3_level >= 1)
        self.target_number = w.count<enemy_father>() >= 2 && S_critical(w, self.skill_3_level * 0.1) ? 1 : 0;
    C_Player_attack_att(self);
    if (self.target_number == 1 && second_target(w)) C_Player_attack_att_fur(self);
}

void C_Player_attack_att(Player_father& self) {
    eng::World& w = self.world();
    if (const eng::Instance* t = w.g().target_enemy.get(w)) strike(self, *t);
}

void C_Player_attack_att_fur(Player_father& self) {
    eng::World& w = self.world();
    if (const enemy_father* t = second_target(w)) strike(self, *t);
}

void C_Player_jiaxue_att(Player_father& self) {
    eng::World& w = self.world();
    const double heal = S_critical(w, self.player_critical) ? self.damage * 2 : self.damage;
    // Without a bar the number shows at 0, 0, yet the health is still added.
    const Player_HP* bar = w.first<Player_HP>();
    show_heal(w, bar ? bar->x : 0, bar ? bar->y : 0, heal);
    w.g().player_hp += heal;
}
