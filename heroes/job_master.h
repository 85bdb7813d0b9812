#pragma once
// The job-change hall at the far left of the hub scene: the master who speaks tips under the emblem
// of the line in question, and the job-change button that turns a base hero of level 15 with a book
// of its line into the class cards of the line's advanced classes.
#include "engine/world.h"
#include "shell/hub_scene.h"

class Player_father;

class shop_1 : public BG_move {
    OBJECT(shop_1, BG_move)
public:
    double speak_timer = 0;  // frames to the next tip; the tip shows while it runs from 299 to 1
    double can_speak = 0;
    double text_num = 1;  // tip 1..6
    FIELDS(speak_timer, can_speak, text_num)
    void create() override;
    void step() override;
    void draw() override;
};

// Frame 0: the selected hero cannot change job; 1: it can; 2: it can and the pointer is over it.
// While its picture covers the point (160, 300), a tap on a hero only selects it.
class PLAYER_UI_zhuanzhi : public BG_move {
    OBJECT(PLAYER_UI_zhuanzhi, BG_move)
public:
    void create() override;
    void step() override;
    void draw() override;
    void tap() override;
};

// The master's six tips, by tip number 1..6.
const char* shop_1_tip(int text_num);

// Whether a base hero of this class may change job now in its row: level 15 or more, a book of its
// own line somewhere, and at least one of the line's advanced classes still locked in the row.
bool may_change_job(eng::World& w, const Player_father& hero);

// True while class cards made by a job change wait for a pick: the hub then saves nothing, so that
// leaving the game before the pick brings back the hero, its record and its book as they stood.
bool job_change_waiting(eng::World& w);
