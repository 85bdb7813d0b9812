#include "loot/npc_scenery.h"

#include "shell/globals.h"

REGISTER_OBJECT(NPC_chongzhu)
REGISTER_OBJECT(NPC_chongzhu2)
REGISTER_OBJECT(npc_1)

void NPC_chongzhu::create() {
    BG_move::create();
    depth = g().show_bg;
    image_speed = 1;
}

void NPC_chongzhu2::create() {
    BG_move::create();
    depth = g().show_bg;
    image_speed = 1;
}

void npc_1::create() {
    BG_move::create();
    depth = g().show_bg;
    image_speed = 1;
}
