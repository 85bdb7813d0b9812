#include "skills/skill_panel.h"

#include "engine/sprites.h"
#include "shell/globals.h"

REGISTER_OBJECT(PLAYER_UI_MAIN)
REGISTER_OBJECT(player_ui_choice)
REGISTER_OBJECT(PLAYER_UI_skill_jia)
REGISTER_OBJECT(PLAYER_UI_skill_jian)
REGISTER_FAMILY(Player_father_skill_ui)
REGISTER_FAMILY(Player_father_skill_ui_zhudong)
REGISTER_FAMILY(Player_father_skill_ui_beidong)
REGISTER_FAMILY(Player_father_skill_zhudong)
REGISTER_FAMILY(Player_father_skill_beidong)

void PLAYER_UI_MAIN::create() {
    sprite_index = eng::spr("s_player_ui_main");
    image_xscale = image_yscale = 8;
    x = eng::room_width / 2.0;
    y = eng::room_height / 2.5;
    depth = g().show_sale;
    world().deactivate(this);
}

void player_ui_choice::create() {
    sprite_index = eng::spr("s_player_ui_choice");
    image_xscale = image_yscale = 1.6;
    depth = g().show_sale2;
    world().deactivate(this);
}

void PLAYER_UI_skill_jia::create() {
    sprite_index = eng::spr("s_player_ui_skill_jia");
    image_xscale = image_yscale = 2;
    image_speed = 0;
    depth = g().show_sale2;
    world().deactivate(this);
}

void PLAYER_UI_skill_jian::create() {
    sprite_index = eng::spr("s_player_ui_skill_jian");
    image_xscale = image_yscale = 2;
    image_speed = 0;
    depth = g().show_sale2;
    x = 198;
    y = 262;
    world().deactivate(this);
}
