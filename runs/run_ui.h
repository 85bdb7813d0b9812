#pragma once
// The run's interface objects that the game room keeps switched off while the hub is shown: the
// monster-energy gauge, the run reward clock, the defeat panel, the exit and the paid revive buttons.
#include "engine/instance.h"
#include "runs/run_end.h"

class O_ui_guaiwu_timer : public eng::Instance {
    OBJECT(O_ui_guaiwu_timer, eng::Instance)
public:
    double guaiwu_MAXnengliang = 100;
    FIELDS(guaiwu_MAXnengliang)
    void create() override;
    void draw() override;
};

// Its frame is the clock stage of the run (0 fastest .. 3 slowest), kept while it is switched off.
class O_ui_treasurebox_timer : public eng::Instance {
    OBJECT(O_ui_treasurebox_timer, eng::Instance)
public:
    double treasurebox_timer_speed = 0.0295;
    FIELDS(treasurebox_timer_speed)
    void create() override;
    void step() override;
    void draw() override;
};

// The defeat panel. A heal that lifts the fallen party above 0 (the knight's emergency heal, a skill's
// heal) ends the defeat as a paid revive does: the panel and the revive button go, and the exit
// button goes back to its corner. The run's one revive offer stays spent.
class O_fail : public eng::Instance {
    OBJECT(O_fail, eng::Instance)
public:
    void create() override;
    void step() override;
};

class PLAYER_UI_exit : public eng::Instance {
    OBJECT(PLAYER_UI_exit, eng::Instance)
public:
    void create() override;
    void step() override;
    void pressed() override;
    void released() override;
    void global_released() override;
};

class PLAYER_UI_fuhuo : public eng::Instance {
    OBJECT(PLAYER_UI_fuhuo, eng::Instance)
public:
    double value = 10;  // price in diamonds
    FIELDS(value)
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void released() override;
    void global_released() override;
};
