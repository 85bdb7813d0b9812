#pragma once
// The hub scene: every piece that scrolls with the hub belongs to BG_move and moves itself along
// a one-area path; nothing moves a camera.
//
// The areas lie side by side, 544 pixels each, and the scene rests on one of them at a time. With the
// camp in view at start: camp 0..544, dungeon gate -544..0, town shop -1088..-544, forge -1632..-1088,
// job-change hall -2176..-1632. Each scroll step moves every member by one area.
#include <string>

#include "engine/instance.h"

// The scrolling family. Its frame handler keeps BG_can_move current (1 at rest, 0 while scrolling).
// Its creation gives a member the picture of its own name when the sprite table holds one; the
// animated pieces set their own image_speed.
class BG_move : public eng::Instance {
    OBJECT(BG_move, eng::Instance)
public:
    void create() override;
    void step() override;
};

// Starts one scroll step on every member of the scene ("bg_move_left" or "bg_move_right").
void hub_scroll(eng::World& w, const char* path);

// Scenery groups, switched off by the run starts and on by the run ends.
class fbbg_father : public BG_move {  // the dungeon area
    OBJECT(fbbg_father, BG_move)
};
class tzbg_father : public BG_move {  // the camp
    OBJECT(tzbg_father, BG_move)
public:
    void create() override;
};

// The town shop backdrop: its x bounds the swipe (-2060 with the camp in view; the picture is drawn
// over the town area through its origin).
class BG_shop : public BG_move {
    OBJECT(BG_shop, BG_move)
public:
    void create() override;
};

// The stone lintel under the dungeon gate; it stays when a key run hides the gate's scenery.
class BG_ui_1 : public BG_move {
    OBJECT(BG_ui_1, BG_move)
public:
    void create() override;
};
// The dungeon gate: its backdrop (BG_ui_2), the portal (BG_ui_6) and three pedestals; the dungeon
// keys hang from them.
class BG_ui_2 : public fbbg_father {
    OBJECT(BG_ui_2, fbbg_father)
public:
    void create() override;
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

// Camp pieces: the campfire (tz_bg1), the backdrop (tz_bg2) and the old oak the camp chest hangs from
// (tz_bg4); the hint keeper tz_bg3 stands with the levelling ground.
class tz_bg1 : public tzbg_father {
    OBJECT(tz_bg1, tzbg_father)
public:
    void create() override;
};
class tz_bg2 : public tzbg_father {
    OBJECT(tz_bg2, tzbg_father)
public:
    void create() override;
};
class tz_bg4 : public tzbg_father {
    OBJECT(tz_bg4, tzbg_father)
};

// The forge's backdrop and the job-change hall's backdrop.
class dz_bg1 : public BG_move {
    OBJECT(dz_bg1, BG_move)
public:
    void create() override;
};
class zz_bg1 : public BG_move {
    OBJECT(zz_bg1, BG_move)
public:
    void create() override;
};

// The first-start tutorial pages (they scroll with the scene). Each steps through its pictures on a
// release and closes after the last; the first brings the newcomer gift when it closes.
class first_game_father : public BG_move {
    OBJECT(first_game_father, BG_move)
public:
    void create() override;
    void step() override;
    void released() override;
    void draw() override;
};
class first_game_1 : public first_game_father {
    OBJECT(first_game_1, first_game_father)
public:
    void step() override;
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

// A hint keeper of the hub: after a silence of 200..700 frames it shows one of its six tips in a
// speech bubble for 300 frames.
class hint_npc : public BG_move {
    OBJECT(hint_npc, BG_move)
public:
    double speak_timer = 0;  // frames to the next change
    double can_speak = 0;    // 1 while the bubble shows
    double text_num = 1;     // the tip 1..6
    std::string text;
    FIELDS(speak_timer, can_speak, text_num, text)
    void create() override;
    void step() override;
    void draw() override;

protected:
    // Tip n (1..6), and where the bubble and its text stand from the keeper.
    virtual const char* tip(int n) const = 0;
    virtual double bubble_dx() const = 0;
};

// The town's shopkeeper (the shelves and the equipment chest stand beside it).
class shop_3 : public hint_npc {
    OBJECT(shop_3, hint_npc)
public:
    void create() override;

protected:
    const char* tip(int n) const override;
    double bubble_dx() const override { return 5; }
};

// The five area arrows. Each stands in an area and leads to its neighbour; a tap scrolls the scene one
// step while it rests and the hub is shown.
class O_yingdi_to_fuben : public tzbg_father {  // camp -> dungeon gate
    OBJECT(O_yingdi_to_fuben, tzbg_father)
public:
    void create() override;
    void tap() override;
    void draw() override;
};
class O_fuben_to_yingd : public fbbg_father {  // dungeon gate -> camp
    OBJECT(O_fuben_to_yingd, fbbg_father)
public:
    void create() override;
    void tap() override;
    void draw() override;
};
class O_fuben_to_shop : public fbbg_father {  // dungeon gate -> town
    OBJECT(O_fuben_to_shop, fbbg_father)
public:
    void create() override;
    void tap() override;
    void draw() override;
};
class O_shop_to_fuben : public BG_move {  // town -> dungeon gate
    OBJECT(O_shop_to_fuben, BG_move)
public:
    void create() override;
    void tap() override;
    void draw() override;
};
class O_shop_to_dazao : public BG_move {  // town -> forge; hidden while the scene scrolls
    OBJECT(O_shop_to_dazao, BG_move)
public:
    void create() override;
    void tap() override;
    void draw() override;
};
