#pragma once
// The hub scene: every piece that scrolls with the hub belongs to BG_move and moves itself along
// a one-area path; nothing moves a camera.
#include "engine/instance.h"

// The scrolling family. Its frame handler keeps BG_can_move current (1 at rest, 0 while scrolling).
class BG_move : public eng::Instance {
    OBJECT(BG_move, eng::Instance)
public:
    void step() override;
};

// Scenery groups, switched off by the run starts and on by the run ends.
class fbbg_father : public BG_move {  // the dungeon area
    OBJECT(fbbg_father, BG_move)
};
class tzbg_father : public BG_move {  // the camp
    OBJECT(tzbg_father, BG_move)
};

// The town shop piece: its x bounds the swipe.
class BG_shop : public BG_move {
    OBJECT(BG_shop, BG_move)
};

class BG_ui_1 : public BG_move {
    OBJECT(BG_ui_1, BG_move)
};
// The five panels of the dungeon gate; the dungeon keys hang from them.
class BG_ui_2 : public fbbg_father {
    OBJECT(BG_ui_2, fbbg_father)
};
class BG_ui_3 : public fbbg_father {
    OBJECT(BG_ui_3, fbbg_father)
};
class BG_ui_4 : public fbbg_father {
    OBJECT(BG_ui_4, fbbg_father)
};
class BG_ui_5 : public fbbg_father {
    OBJECT(BG_ui_5, fbbg_father)
};
class BG_ui_6 : public fbbg_father {
    OBJECT(BG_ui_6, fbbg_father)
};

// Camp pieces; the camp chest hangs from tz_bg4.
class tz_bg1 : public tzbg_father {
    OBJECT(tz_bg1, tzbg_father)
};
class tz_bg2 : public tzbg_father {
    OBJECT(tz_bg2, tzbg_father)
};
class tz_bg3 : public tzbg_father {
    OBJECT(tz_bg3, tzbg_father)
};
class tz_bg4 : public tzbg_father {
    OBJECT(tz_bg4, tzbg_father)
};

// The first-start tutorial pages (they scroll with the scene).
class first_game_father : public BG_move {
    OBJECT(first_game_father, BG_move)
};
class first_game_1 : public first_game_father {
    OBJECT(first_game_1, first_game_father)
};
class first_game_2 : public first_game_father {
    OBJECT(first_game_2, first_game_father)
};
class first_game_3 : public first_game_father {
    OBJECT(first_game_3, first_game_father)
};
class first_game_4 : public first_game_father {
    OBJECT(first_game_4, first_game_father)
};
class first_game_5 : public first_game_father {
    OBJECT(first_game_5, first_game_father)
};

// The town's shopkeeper (the shelves and the equipment chest stand beside it).
class shop_3 : public BG_move {
    OBJECT(shop_3, BG_move)
};
// The forge's shopkeeper-side piece the book chest stands beside.
class shop_1 : public BG_move {
    OBJECT(shop_1, BG_move)
};
