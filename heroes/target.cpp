/*
 * Picks the enemy the heroes attack and keeps a marker on it: the automatic choice steps in only
 * when target_enemy no longer resolves to an instance, so a tapped target holds until it is gone.
 */
#include "heroes/target.h"

#include "enemies/enemy_father.h"
#include "engine/sprites.h"
#include "heroes/player_hp.h"
#include "shell/globals.h"

REGISTER_OBJECT(O_ui_target)

void UI_enemy_target(eng::World& w) {
    Globals& g = w.g();
    const Player_HP* bar = w.first<Player_HP>();
    const double ax = bar ? bar->x : 0, ay = bar ? bar->y : 0;
    if (!g.target_enemy.get(w)) {
        g.target_enemy = w.nearest<enemy_father>(ax, ay);
        // With a single enemy, target_enemy_2 is left as it was.
        if (w.count<enemy_father>() >= 2) g.target_enemy_2 = w.furthest<enemy_father>(ax, ay);
    }
    const eng::Instance* target = g.target_enemy.get(w);
    if (target && !w.exists<O_ui_target>()) w.create<O_ui_target>(target->x, target->y);
    if (!w.exists<enemy_father>()) w.destroy_all<O_ui_target>();
}

void UI_enemy_target_tap(eng::Instance& tapped) {
    eng::World& w = tapped.world();
    Globals& g = w.g();
    g.target_enemy = &eng::as<enemy_father>(tapped);
    if (w.count<enemy_father>() >= 2) g.target_enemy_2 = w.furthest<enemy_father>(tapped.x, tapped.y);
}

void O_ui_target::create() {
    sprite_index = eng::spr("s_ui_target");
    image_xscale = image_yscale = 1.5;
    depth = g().show_damage_hit_effect;
}

void O_ui_target::step() {
    // With the target gone the marker keeps its last place until a new one is chosen.
    if (const eng::Instance* t = g().target_enemy.get(world())) {
        x = t->x;
        y = t->y;
    }
}
