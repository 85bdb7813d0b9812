#pragma once
// The hero base: every hero class of the party derives from Player_father.
#include "engine/instance.h"

class Player_father : public eng::Instance {
    OBJECT(Player_father, eng::Instance)
public:
    double date = 0;           // party row 1..5 (0 until its creator writes it)
    double player_number = 0;  // class id 0..14
    double player_style = 1;   // 1 base class, 2 advanced class
    double level = 1, level_max = 20;
    double Exp_min = 0, Exp_max = 0;
    double skill_1_level = 0, skill_2_level = 0, skill_3_level = 0, skill_4_level = 0;
    double skill_maxnum = 1;
    double can_zhuanzhi = 0, can_save = 0, can_ui = 1;
    eng::InstanceRef skill_1, skill_2, skill_3, skill_4;  // its skill panel entries, slots 1 to 4
    FIELDS(date, player_number, player_style, level, level_max, Exp_min, Exp_max, skill_1_level,
           skill_2_level, skill_3_level, skill_4_level, skill_maxnum, can_zhuanzhi, can_save, can_ui, skill_1,
           skill_2, skill_3, skill_4)
};
