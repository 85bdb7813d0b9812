#pragma once
// The heroes' current target and its marker.
#include "engine/instance.h"
#include "engine/world.h"

// Keeps target_enemy on a live enemy while any exists (the one nearest the party bar once the old
// target is gone), and keeps one target marker exactly while an enemy exists.
void UI_enemy_target(eng::World& w);

// A tap on an enemy makes it the target, and the enemy furthest from it the second target.
void UI_enemy_target_tap(eng::Instance& tapped);

class O_ui_target : public eng::Instance {
    OBJECT(O_ui_target, eng::Instance)
public:
    void create() override;
    void step() override;
};
