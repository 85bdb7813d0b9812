// A hero of any class standing in its row, as far as the skill panel needs one: it makes its entries
// from its class's rows, counts its points as the hero does, and opens the panel when tapped.
// Each test program that makes one registers it once.
#pragma once

#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "skills/skill_list.h"
#include "skills/skill_panel.h"
#include "skills/skill_table.h"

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

// A hero of the class in its row at this level, with its class's panel entries.
inline t_panel_hero* make_hero(eng::World& w, int class_id, int row, double level = 1) {
    auto* h = w.create<t_panel_hero>(10, party_row_y(row));
    h->player_number = class_id;
    h->player_style = class_id >= 5 ? 2 : 1;
    h->level = level;
    const int r = skill_first_row(class_id);
    if (h->player_style == 2)
        PLAYER_skill_ui_create_2(*h, r, r + 1, r + 2, r + 3);
    else
        PLAYER_skill_ui_create(*h, r, r + 1, r + 2);
    return h;
}

}  // namespace panel
