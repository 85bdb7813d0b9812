#include "heroes/job_master.h"

#include "shell/globals.h"

REGISTER_OBJECT(shop_1)
REGISTER_OBJECT(PLAYER_UI_zhuanzhi)

void shop_1::create() {
    BG_move::create();
    depth = g().show_bg;
    image_speed = 1;
}
