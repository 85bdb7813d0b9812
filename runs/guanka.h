#pragma once
// The levelling ground in the camp: its gate, the sign that keeps the levelling level and spawns the
// waves, the hint keeper beside it and the monster help.
#include <string>

#include "engine/instance.h"
#include "shell/hub_scene.h"

class O_GUANKA : public BG_move {
    OBJECT(O_GUANKA, BG_move)
public:
    double mouse_offset = 50;
    FIELDS(mouse_offset)
    void create() override;
    void step() override;
    void draw() override;
    void tap() override;
};

class O_guanka_level : public eng::Instance {
    OBJECT(O_guanka_level, eng::Instance)
public:
    double enemy_timer = 0;   // the wave on the field, 0 before the level's first
    double fansheng_num = 0;  // flourish extra of the wave being spawned
    double x_offset = 6;      // how far left of x the level number starts
    double mouse_offset = -999;
    FIELDS(enemy_timer, fansheng_num, x_offset, mouse_offset)
    // Spawns the next wave of the level on an empty field, or raises the level after the fifth.
    void next_wave();
    void create() override;
    void step() override;
    void draw() override;
};

// The hint keeper: from time to time it tells one of six tips.
class tz_bg3 : public tzbg_father {
    OBJECT(tz_bg3, tzbg_father)
public:
    double speak_timer = 0;  // frames to the next change
    double can_speak = 0;
    double text_num = 1;  // 1..6
    std::string text = "!";
    FIELDS(speak_timer, can_speak, text_num, text)
    void create() override;
    void step() override;
    void draw() override;
};

// The tip a hint keeper shows for text_num 1..6.
const char* guanka_tip(int n);

// The monster help button and its paged panel.
class tz_guaiwushuoming : public tzbg_father {
    OBJECT(tz_guaiwushuoming, tzbg_father)
public:
    void create() override;
    void released() override;
};
class tz_guaiwushuoming2 : public eng::Instance {
    OBJECT(tz_guaiwushuoming2, eng::Instance)
public:
    void create() override;
    void step() override;
    void released() override;
    void global_tap() override;

private:
    int64_t opened_frame_ = -1;
};
