#pragma once
// Globals owned by the heroes, the party and combat.
#include <array>

#include "engine/fields.h"
#include "engine/instance.h"
#include "engine/tables.h"

class enemy_father;
class Player_father;

struct HeroGlobals {
    double player_hp = 10;      // party hit points
    double player_max_hp = 10;  // recomputed every frame by Player_HP
    double player_hp_buff = 0;  // timed bonus to the maximum
    double player_hp_1 = 0, player_hp_2 = 0, player_hp_3 = 0, player_hp_4 = 0, player_hp_5 = 0;
    eng::Ref<enemy_father> target_enemy;    // the enemy that every hero strikes
    eng::Ref<enemy_father> target_enemy_2;  // the second target
    double fuhuo_num = 1;                   // paid revives left in the run
    double player_zhuanzhi = 1;             // class line of the selected hero for a job change, 0 for none
    eng::Ref<Player_father> player_choice;  // the hero last chosen
    // Hero progress records and class icon tables, one per party row (built by player_create).
    RecordMap player1_value, player2_value, player3_value, player4_value, player5_value;
    ObjectTable player1_list, player2_list, player3_list, player4_list, player5_list;

    RecordMap& player_value(int row);
    ObjectTable& player_list(int row);

    STRUCT_FIELDS(player_hp, player_max_hp, player_hp_buff, player_hp_1, player_hp_2, player_hp_3,
                  player_hp_4, player_hp_5, target_enemy, target_enemy_2, fuhuo_num, player_zhuanzhi,
                  player_choice)
};
