#include "loot/npc_scenery.h"

#include "shell/globals.h"

REGISTER_OBJECT(npc_1)

void npc_1::create() {
    BG_move::create();
    depth = g().show_bg;
    image_speed = 1;
}
