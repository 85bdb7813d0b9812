/*
 * Plays its sprite once at the show_equip depth, then destroys itself without outside cleanup.
 */
#include "loot/item_effect.h"

#include "engine/sprites.h"
#include "shell/globals.h"

REGISTER_OBJECT(item_effect)

void item_effect::create() {
    sprite_index = eng::spr("s_item_effect");
    depth = g().show_equip;
}

void item_effect::animation_end() {
    instance_destroy();
}
