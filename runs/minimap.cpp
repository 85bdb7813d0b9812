/*
 * Each icon follows the room it refers to, and one button shows or hides them all. An icon starts
 * transparent on frame 1 and changes to frame 0 once its room reports can_door 1; nothing here
 * turns it back. The button's released writes the alpha that the icons' draw later tests.
 */
#include "runs/minimap.h"

#include <string>

#include "engine/sprites.h"
#include "engine/world.h"
#include "runs/map.h"
#include "shell/clocks.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(mini_father)
REGISTER_OBJECT(mini_enemy)
REGISTER_OBJECT(mini_start)
REGISTER_OBJECT(mini_baowu)
REGISTER_OBJECT(mini_shenxiang)
REGISTER_OBJECT(mini_shop)
REGISTER_OBJECT(mini_gold)
REGISTER_OBJECT(mini_chongzhu)
REGISTER_OBJECT(mini_boss)
REGISTER_OBJECT(mini_map)

void mini_father::create() {
    // The sprite is found by type name: mini_shop needs s_mini_shop.
    sprite_index = eng::spr("s_" + object_name());
    image_index = 1;
    image_alpha = 0;
    image_speed = 0;
    depth = g().show_ui_top_2;
}

void mini_father::step() {
    if (const map_father* room = father.get(world()); room && room->can_door == 1) image_index = 0;
}

void mini_father::draw() {
    draw_self();
    const map_father* room = father.get(world());
    // The exact comparison holds because released assigns the same literal 0.8; changing one alone
    // would lose the marker.
    if (room && room->can_show == 1 && image_alpha == 0.8)
        world().canvas().sprite(eng::spr("S_moues"), clock_frame<speed_6>(world()), x + 17, y + 10);
}

void mini_map::create() {
    can_showmap = 0;
    image_xscale = image_yscale = 1.5;
    image_index = 0;
    image_speed = 0;
    depth = g().show_ui_top_2;
    sprite_index = eng::spr("s_mini_map");
}

void mini_map::step() {
    x = 425;
    y = 67;
}

void mini_map::pressed() {
    sound_play(world(), "ui_button");
}

void mini_map::released() {
    const bool show = can_showmap == 0;
    can_showmap = show ? 1 : 0;
    image_index = show ? 1 : 0;
    world().each<mini_father>([&](mini_father& m) { m.image_alpha = show ? 0.8 : 0; });
}
