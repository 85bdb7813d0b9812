/*
 * Runs the worn accessory's proc for an attacking hero: one chance roll, then a heal to the shared
 * player_hp, a strike on the current target, or a timed buff icon. Kind, chance, strength and buff
 * length are read from the globals, not from the accessory itself.
 */
#include "loot/accessory_procs.h"

#include "enemies/enemy_father.h"
#include "engine/numbers.h"
#include "heroes/attack.h"
#include "heroes/attack_effects.h"
#include "heroes/damage_numbers.h"
#include "heroes/hit_boxes.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "loot/accessory_buffs.h"
#include "shell/globals.h"

namespace {

template <class Icon>
void buff_proc(Player_father& hero) {
    eng::World& w = hero.world();
    // With hero.date at 3 the icon is made 400 + 32 * 5 = 560 right of hero.x.
    Icon* icon = create_passive<Icon>(w, hero, hero.x + 400 + 32 * (hero.date + 2), hero.y);
    icon->timer = w.g().shipin_timer;
}

}  // namespace

void shipin_attack(Player_father& hero) {
    eng::World& w = hero.world();
    Globals& gl = w.g();
    // One kind is worn at most, and it rolls its chance once.
    if (gl.zhiyu == 1) {
        if (!S_critical_shipin(w, gl.shipin_jilv)) return;
        // The bar only places the effect and the number; without one they appear at the hero, and
        // the heal still counts.
        const Player_HP* bar = w.first<Player_HP>();
        const double bx = bar ? bar->x : hero.x, by = bar ? bar->y : hero.y;
        w.create<mushi_skill_effect>(bx, by + 43);
        // The critical is a second roll, on the hero's own chance: 200 damage at strength 0.15
        // heals 30, or 60.
        const double heal = hero.damage * gl.shipin_damage * (S_critical(w, hero.player_critical) ? 2 : 1);
        if (auto* num = w.create<jiaxue_text>(bx, by)) num->jiaxuetext = heal;
        gl.player_hp += heal;
    } else if (gl.shandian == 1) {
        if (!S_critical_shipin(w, gl.shipin_jilv)) return;
        // A target gone by now takes no strike: no effect, no box.
        const enemy_father* target = gl.target_enemy.get(w);
        if (!target) return;
        w.create<leidianfashi_hit_effect2>(target->x, target->y);
        const int col = eng::to_whole(hero.col);
        if (S_critical(w, hero.player_critical))
            hit_enemy_critical(w, *target, hero.damage * gl.shipin_damage * 2, col);
        else
            hit_enemy(w, *target, hero.damage * gl.shipin_damage, col);
    } else if (gl.baoji == 1) {
        if (S_critical_shipin(w, gl.shipin_jilv)) buff_proc<O_kulou_buff>(hero);
    } else if (gl.gongji == 1) {
        if (S_critical_shipin(w, gl.shipin_jilv)) buff_proc<O_liliang_buff>(hero);
    } else if (gl.gongsu == 1) {
        if (S_critical_shipin(w, gl.shipin_jilv)) buff_proc<O_yingyan_buff>(hero);
    }
}
