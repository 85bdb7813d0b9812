/*
 * Lets the player reroll one piece of equipment by dropping it on an anvil. The master creates the
 * anvil; the anvil's collision does the forging and sets the master's state to 1, which the
 * master's step() turns into the hammering picture until that animation ends.
 */
#include "runs/forge.h"

#include "engine/sprites.h"
#include "engine/world.h"
#include "loot/equipment.h"
#include "shell/display.h"
#include "shell/sound.h"
#include "skills/skill_panel.h"

REGISTER_OBJECT(O_dazao_npc)
REGISTER_OBJECT(O_dazao)
COLLIDES(O_dazao, O_equip_father)

void O_dazao_npc::create() {
    image_xscale = image_yscale = 2.5;
    zhuangtai = 0;
    sprite_index = eng::spr("npc_dazao_slider");
    world().create<O_dazao>(x + 50, y - 20);
}

void O_dazao_npc::step() {
    const int hammering = eng::spr("npc_dazao_dazao");
    // Comparing the sprite keeps the animation from being set back to its first picture on every
    // step.
    if (zhuangtai == 1 && sprite_index != hammering) {
        sprite_index = hammering;
        image_index = 0;
    }
}

void O_dazao_npc::animation_end() {
    if (sprite_index != eng::spr("npc_dazao_dazao")) return;
    sprite_index = eng::spr("npc_dazao_slider");
    image_index = 0;
    // Without this reset the next step() would start the hammering again.
    zhuangtai = 0;
}

void O_dazao_npc::draw() {
    if (in_play_area()) draw_self();
}

void O_dazao::create() {
    // Set down in front of its master once; from then on it rides with the map.
    x = forge_anvil_x;
    y = forge_anvil_y;
    can_dazao = 1;
    image_index = 0;
    image_speed = 0;
    sprite_index = eng::spr("s_dazao");
}

void O_dazao::step() {
    // Lit only in a frame in which a piece lies on it under the pointer (the collision below).
    image_index = 0;
}

void O_dazao::collision(eng::Instance& other) {
    (void)other;
    eng::World& w = world();
    const eng::Input& in = w.input();
    // The point tested lies 46 above the pointer: with the anvil at (300, 330), a pointer at (300,
    // 376) hits its exact position.
    if (!alive() || !in_play_area() || !contains_point(in.x, in.y - 46)) {
        image_index = 0;
        return;
    }
    if (skill_panel_open(w) || can_dazao != 1) return;
    image_index = 1;
    if (!in.released_this_frame) return;
    sound_play(w, "shop_chongzhu2");
    if (O_dazao_npc* master = w.nearest<O_dazao_npc>(x, y)) master->zhuangtai = 1;
    // Cleared before the reroll, so a second piece touching the anvil in the same frame is not
    // forged too.
    can_dazao = 0;
    // With several pieces on the anvil the nearest one is forged, which need not be the one that
    // raised this collision.
    if (O_equip_father* piece = w.nearest<O_equip_father>(x, y)) {
        for (double* roll : piece->rolls()) *roll = w.rng().random_range(forge_roll_min, forge_roll_max);
        // The rolls were written through pointers into the piece, so it is refreshed once all of
        // them are in.
        piece->refresh();
        w.create<shop_effect>(piece->x, piece->y + 20);
    }
    w.destroy(this);
}

void O_dazao::draw() {
    if (in_play_area()) draw_self();
}
