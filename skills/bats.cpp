/*
 * Takes a bat from its summoning to its bites. summon_bat puts the bat's numbers on a swirl, and
 * the end of the swirl's animation replaces it with a bat that takes them over. The bat's step
 * counts its life down, turns to the shared target_enemy and, when its timer is full, creates the
 * bite effect, strikes and heals the party. The effect deals no damage itself and goes when its
 * animation ends.
 */
#include "skills/bats.h"

#include <algorithm>
#include <cmath>

#include "enemies/enemy_father.h"
#include "engine/sprites.h"
#include "heroes/attack.h"
#include "heroes/hit_boxes.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "skills/skill_scripts.h"

REGISTER_OBJECT(anmu_zhaohuan_spawneffect)
REGISTER_FAMILY(anmu_zhaohuan_father)
REGISTER_OBJECT(anmu_zhaohuan)
REGISTER_OBJECT(anmu_zhaohuan_effect)

namespace {

const eng::Instance* bat_target(eng::World& w) {
    return w.g().target_enemy.get(w);
}

}  // namespace

void anmu_zhaohuan_spawneffect::create() {
    sprite_index = eng::spr("anmu_zhaohuan_spawneffect");
    depth = g().show_damage_hit_effect;
    sound_play(*this, "am_zhaohuan");
}

void anmu_zhaohuan_spawneffect::animation_end() {
    eng::World& w = world();
    w.destroy(this);
    // The swirl's fields are still read after destroy(), so the object must stay in memory until
    // this handler returns.
    auto* bat = w.create<anmu_zhaohuan>(x, y);
    bat->atk_spd = atk_spd;
    bat->atk_dmg = atk_dmg;
    bat->atk_critical = atk_critical;
    bat->hp = hp;
    bat->max_hp = max_hp;
}

void anmu_zhaohuan_father::create() {
    sprite_index = eng::spr("anmu_zhaohuan");
    image_xscale = image_yscale = 0.3;
    depth = g().show_damage_hit_effect;
}

void anmu_zhaohuan_father::step() {
    eng::World& w = world();
    Globals& gl = g();
    hp -= 1;
    // Its life ends here, but this step still bites.
    if (hp <= 0) w.destroy(this);
    if (const eng::Instance* t = bat_target(w)) {
        image_xscale = t->x >= x ? -0.3 : 0.3;
        if (gl.player_hp > 0) {
            // At atk_spd 3 the timer reaches 102 on the 34th step and the bat bites in that same
            // step; the reset drops the 2 left over.
            if (attack_timer < attack_Maxtimer) attack_timer += atk_spd;
        } else {
            attack_timer = 0;
        }
        if (attack_timer >= attack_Maxtimer) {
            attack_timer = 0;
            w.create<anmu_zhaohuan_effect>(x, y);
            const bool critical = S_critical(w, atk_critical) == 1;
            // An atk_dmg of 50 bites for 20, or for 40 on a critical, and the heal gets the same
            // amount.
            const double bite = atk_dmg * (critical ? 2 : 1) * 0.4;
            if (critical)
                hit_enemy_critical(w, *t, bite, 0);
            else
                hit_enemy(w, *t, bite, 0);
            skill_party_heal(w, bite);
        }
    } else {
        // A target that appears later faces a full wait before the first bite.
        attack_timer = 0;
    }
    if (gl.zhandou_restart == 0) w.destroy(this);
}

int bat_life_frame(double hp, double max_hp) {
    if (max_hp <= 0) return 0;
    // With max_hp 300, hp 300 gives 10 - 1 = 9, hp 299 gives 8, and hp 29 falls below 0 and is
    // clamped. The 1e-9 keeps a quotient that rounding left just under a whole number from costing
    // a frame.
    const double f = std::floor(hp / (max_hp / 10) - 1 + 1e-9);
    return static_cast<int>(std::clamp(f, 0.0, 9.0));
}

void anmu_zhaohuan::draw() {
    draw_self();
    world().canvas().sprite(eng::spr("enemy_skill_bar5"), bat_life_frame(hp, max_hp), x - 35, y + 30);
}

void anmu_zhaohuan::destroy() {
    S_particle(*this, 0.1, 0.5, 2, 4, 20, 80, 20);
}

void anmu_zhaohuan_effect::create() {
    sprite_index = eng::spr("anmu_zhaohuan_effect");
    image_xscale = image_yscale = 3;
    depth = g().show_damage_hit_effect;
    sound_play(*this, "bite");
}

void anmu_zhaohuan_effect::step() {
    // The signs are the reverse of the bat's own; without a target the last facing stays.
    if (const eng::Instance* t = bat_target(world())) image_xscale = t->x >= x ? 3 : -3;
}

void anmu_zhaohuan_effect::animation_end() {
    world().destroy(this);
}

anmu_zhaohuan_spawneffect* summon_bat(eng::World& w, double x, double y, double atk_spd, double atk_dmg,
                                      double atk_critical, double life) {
    auto* s = w.create<anmu_zhaohuan_spawneffect>(x, y);
    s->atk_spd = atk_spd;
    s->atk_dmg = atk_dmg;
    s->atk_critical = atk_critical;
    s->hp = life;
    s->max_hp = life;
    return s;
}

void bat_place(eng::World& w, double& x, double& y) {
    x = static_cast<double>(w.rng().irandom(100, 450));
    y = static_cast<double>(w.rng().irandom(380, 500));
}
