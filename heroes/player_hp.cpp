#include "heroes/player_hp.h"

#include "engine/sprites.h"
#include "shell/globals.h"

REGISTER_OBJECT(Player_HP)

void Player_HP::create() {
    sprite_index = eng::spr("s_player_hp");
    image_speed = 0;
    depth = g().show_ui_equip;
}
