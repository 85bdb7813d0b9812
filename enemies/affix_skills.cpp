/*
 * Raises the stat multipliers of tough and brutal monsters and runs the short-lived effects of the
 * affix and trait skills. The heal and explosion effects fix their target or damage in create, and
 * the blue soul O_bg4_5 heals by creating a guihun_zhiliao_effect. The three animated effects
 * destroy themselves when their animation ends.
 */
#include "enemies/affix_skills.h"

#include <algorithm>

#include "engine/sprites.h"
#include "heroes/damage_numbers.h"
#include "heroes/player_hp.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(guihun_zhiliao_effect)
REGISTER_OBJECT(guihun_baozha_effect)
REGISTER_OBJECT(O_bg4_5)
REGISTER_OBJECT(jili_effect)

void enemyskill_qiangren(enemy_father& self) {
    // Added, not multiplied, so the bonuses stack with those of enemyskill_canbao in either order:
    // both together give hp_basic 5 more.
    self.hp_basic += 2;
    self.maxhp_basic += 2;
    self.minatk_basic += 0.5;
    self.maxatk_basic += 0.5;
    self.critical_basic += 0.3;
    self.attackspd_basic += 0.3;
}

void enemyskill_canbao(enemy_father& self) {
    self.hp_basic += 3;
    self.maxhp_basic += 3;
    self.minatk_basic += 0.3;
    self.maxatk_basic += 0.3;
    self.critical_basic += 0.2;
    self.attackspd_basic += 0.2;
}

void guihun_zhiliao_effect::create() {
    eng::World& w = world();
    sprite_index = eng::spr("guihun_zhiliao_effect");
    // Kept before the early return below, so the effect follows even a target it does not heal.
    target_ins = g().target_enemy;
    sound_play(w, "item_huifu");
    depth = -1;
    auto* t = target_ins.get(w);
    if (!t || t->enemy_number < 0) return;
    const double heal = t->max_hp * (t->enemy_number > 0 ? 0.05 : 0.01);
    t->hp += heal;
    if (auto* n = w.create<jiaxue_text>(x, y)) n->jiaxuetext = heal;
}

void guihun_zhiliao_effect::step() {
    if (eng::Instance* t = target_ins.get(world())) {
        x = t->x;
        y = t->y;
    }
}

void guihun_zhiliao_effect::animation_end() {
    world().destroy(this);
}

void guihun_baozha_effect::create() {
    sprite_index = eng::spr("guihun_baozha_effect");
    depth = -1;
    UI_image_scalse(*this, 3);
    // Fixed here from the party's health at this moment; later changes to player_hp do not alter
    // the hit.
    damage = g().player_hp * 0.05;
    sound_play(world(), "enemy_atk_baozha");
}

void guihun_baozha_effect::animation_end() {
    eng::World& w = world();
    // Copied first, so that no member is read once the object has been given up for destruction.
    const double d = damage;
    w.destroy(this);
    if (Player_HP* bar = w.first<Player_HP>()) C_enemy_damage_text(*bar, d);
}

void O_bg4_5::create() {
    sprite_index = eng::spr("O_bg4_5");
    depth = -1;
    hp = max_hp = 900;
    atk_timer = 0;
    atk_maxtimer = 180;
    UI_image_scalse(*this, 0.5);
    sound_play(world(), "boss_4_lanhun");
}

void O_bg4_5::step() {
    eng::World& w = world();
    hp -= 3;
    atk_timer += 1;
    if (hp <= 0 || g().zhandou_restart == 0) {
        w.destroy(this);
        return;
    }
    if (atk_timer >= atk_maxtimer) {
        // Without a target the timer stays at or above 180 and each later step tries again. After
        // a heal at step 180 it restarts at 1 and would be due at step 359, but hp runs out at
        // step 300.
        if (const eng::Instance* t = g().target_enemy.get(w)) {
            atk_timer = 1;
            w.create<guihun_zhiliao_effect>(t->x, t->y);
        }
    }
}

void O_bg4_5::draw() {
    draw_self();
    // The life bar: frame 9 when full, never below its first frame.
    static const int bar = eng::spr("enemy_skill_bar4");
    // At hp 450 this gives frame 4; below 90 the quotient minus 1 turns negative and is held at 0.
    world().canvas().sprite(bar, std::max(0.0, hp / 90 - 1), x - 32, y - 40);
}

void O_bg4_5::destroy() {
    S_particle(*this, 0.1, 0.5, 2, 4, 20, 80, 20);
}

void jili_effect::create() {
    eng::World& w = world();
    sprite_index = eng::spr("jili_effect");
    depth = -1;
    target_ins = w.nearest<enemy_xiaoguai_father>(x, y);
    sound_play(w, "BUFF_1");
}

void jili_effect::step() {
    if (eng::Instance* t = target_ins.get(world())) {
        x = t->x;
        y = t->y;
    }
}

void jili_effect::animation_end() {
    world().destroy(this);
}
