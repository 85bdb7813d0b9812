#include "loot/treasure_box.h"

#include "engine/sprites.h"
#include "engine/world.h"
#include "shell/globals.h"

REGISTER_OBJECT(O_i_treasure_box)
REGISTER_OBJECT(O_i_treasure_box2)
REGISTER_OBJECT(O_i_treasure_box3)
REGISTER_OBJECT(O_i_treasure_box_effect)
REGISTER_OBJECT(tresure_box_effect)

void O_i_treasure_box::create() {
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = g().show_item;
    sprite_index = eng::spr(is_a<O_i_treasure_box3>()   ? "s_treasure_box9"
                            : is_a<O_i_treasure_box2>() ? "s_treasure_box8"
                                                        : "s_treasure_box7");
}

void O_i_treasure_box_effect::create() {
    depth = g().show_ui_top;
    sprite_index = eng::spr("s_treasure_effect");
    move_towards_point(eng::room_width / 2.0, eng::room_height / 2.5, 4);
}

void O_i_treasure_box_effect::animation_end() {
    eng::World& w = world();
    if (treasurebox_num) w.create(*treasurebox_num, x, y);
    w.destroy(this);
}

void tresure_box_effect::create() {
    depth = g().show_ui_top;
    sprite_index = eng::spr("s_treasure_effect");
}

void tresure_box_effect::animation_end() {
    world().destroy(this);
}
