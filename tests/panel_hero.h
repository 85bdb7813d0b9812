// A hero of any class standing in its row, as far as the skill panel needs one: it makes its entries
// from its class's rows, counts its points as the hero does, and opens the panel when tapped.
// Each test program that makes one registers it once.
#pragma once

#include "engine/sprites.h"
#include "heroes/player_father.h"
#include "skills/skill_panel.h"

namespace panel {

class t_panel_hero : public Player_father {
    OBJECT(t_panel_hero, Player_father)
public:
    void create() override { sprite_index = eng::spr("s_player_row"); }
    void step() override {
        skill_maxnum = level - skill_1_level - skill_2_level - skill_3_level - skill_4_level;
    }
    void tap() override { skill_panel_hero_tap(*this); }
};

}  // namespace panel
