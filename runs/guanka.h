#pragma once
// The levelling ground in the camp: its gate and the sign that keeps the levelling level.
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
    double enemy_timer = 0;  // wave step of the current level
    double fansheng_num = 0;
    FIELDS(enemy_timer, fansheng_num)
    void create() override;
    void step() override;
    void draw() override;
};
