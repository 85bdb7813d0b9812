#pragma once
// Globals owned by the enemies and bosses.
#include "enemies/enemy_tables.h"
#include "engine/fields.h"
#include "engine/tables.h"

struct EnemyGlobals {
    // Enemy group tables of dungeons 1 to 5 and the levelling table (key: tier - 1).
    ObjectTable enemy_A_list, enemy_B_list, enemy_C_list, enemy_D_list, enemy_E_list, enemy_X_list;
    double egg_num = 10;  // eggs in boss 2's arena
    // Fire charge counters of boss 5 (at least 1; not saved).
    double redfire = 1, pinkfire = 1, yellowfire = 1, greenfire = 1, bluefire = 1, grayfire = 1;

    ObjectTable& enemy_table(EnemyGroup g);

    STRUCT_FIELDS(egg_num, redfire, pinkfire, yellowfire, greenfire, bluefire, grayfire)
};
