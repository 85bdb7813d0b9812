#pragma once
// Globals owned by the dungeon keys and runs.
#include "engine/fields.h"
#include "engine/tables.h"

struct RunGlobals {
    double boss_nandu = 1;           // key difficulty of the current key run (1..3), 0 in the hub
    double guaiwu_nengliang = 0;     // monster energy; the boss door opens at 100
    double can_open_box = 0;         // run reward clock: 1 when the treasure box is due
    double treasrea_MAXtimer = 395;  // one stage of the run reward clock, in marker pixels
    double treasurebox_timer = 0;
    double key_canlevelup = 0;   // victory hand-off flag
    double key_level = 1;        // shared by the five dungeon keys
    double zhandou_restart = 0;  // 0 in the hub, 1 during a key run or a levelling run
    double key1_buff_restart = 1, key2_buff_restart = 1, key3_buff_restart = 1, key4_buff_restart = 1,
           key5_buff_restart = 1;
    double _x = 0, _y = 0;  // offset of the dungeon start cell
    // Key charges, frames to the next charge, and the seconds clock of that countdown.
    double key1_num = 2, key2_num = 2, key3_num = 2, key4_num = 2, key5_num = 2;
    double key1_timer = 36000, key2_timer = 36000, key3_timer = 36000, key4_timer = 36000, key5_timer = 36000;
    double key1_second = 3600, key2_second = 3600, key3_second = 3600, key4_second = 3600, key5_second = 3600;
    double enemy_level_lianji = 1;  // the levelling level
    // The three room layout lists of a key run's map.
    ObjectList key1_list_1, key1_list_2, key1_list_3;

    double& key_num(int n);
    double& key_timer(int n);
    double& key_second(int n);
    double& key_buff_restart(int n);

    STRUCT_FIELDS(boss_nandu, guaiwu_nengliang, can_open_box, treasrea_MAXtimer, treasurebox_timer,
                  key_canlevelup, key_level, zhandou_restart, key1_buff_restart, key2_buff_restart,
                  key3_buff_restart, key4_buff_restart, key5_buff_restart, _x, _y, key1_num, key2_num,
                  key3_num, key4_num, key5_num, key1_timer, key2_timer, key3_timer, key4_timer, key5_timer,
                  key1_second, key2_second, key3_second, key4_second, key5_second, enemy_level_lianji)
};
