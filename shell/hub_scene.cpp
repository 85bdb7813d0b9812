#include "shell/hub_scene.h"

#include "shell/globals.h"

REGISTER_FAMILY(BG_move)
REGISTER_FAMILY(fbbg_father)
REGISTER_FAMILY(tzbg_father)
REGISTER_OBJECT(BG_shop)
REGISTER_OBJECT(BG_ui_1)
REGISTER_OBJECT(BG_ui_2)
REGISTER_OBJECT(BG_ui_3)
REGISTER_OBJECT(BG_ui_4)
REGISTER_OBJECT(BG_ui_5)
REGISTER_OBJECT(BG_ui_6)
REGISTER_OBJECT(tz_bg1)
REGISTER_OBJECT(tz_bg2)
REGISTER_OBJECT(tz_bg3)
REGISTER_OBJECT(tz_bg4)
REGISTER_FAMILY(first_game_father)
REGISTER_OBJECT(first_game_1)
REGISTER_OBJECT(first_game_2)
REGISTER_OBJECT(first_game_3)
REGISTER_OBJECT(first_game_4)
REGISTER_OBJECT(first_game_5)
REGISTER_OBJECT(shop_3)
REGISTER_OBJECT(shop_1)

void BG_move::step() {
    // At rest before any scroll (0) and at the end of one (1); anything between is a scroll under way.
    g().BG_can_move = (path_position == 0 || path_position == 1) ? 1 : 0;
}
