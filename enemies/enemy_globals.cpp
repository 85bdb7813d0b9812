/*
 * Picks the object table of an enemy group and hands it out by reference, so writes reach the
 * shared table. An unknown group is reported and gets an empty table, cleared on each such call so
 * that nothing put into it stays.
 */
#include "enemies/enemy_globals.h"

#include <string>

#include "engine/report.h"

ObjectTable& EnemyGlobals::enemy_table(EnemyGroup gr) {
    switch (gr) {
        case EnemyGroup::A:
            return enemy_A_list;
        case EnemyGroup::B:
            return enemy_B_list;
        case EnemyGroup::C:
            return enemy_C_list;
        case EnemyGroup::D:
            return enemy_D_list;
        case EnemyGroup::E:
            return enemy_E_list;
        case EnemyGroup::X:
            return enemy_X_list;
    }
    // A group no table stands for spawns nothing rather than the levelling waves.
    eng::report_fault("enemy group " + std::to_string(static_cast<int>(gr)) + ": no such table");
    static ObjectTable none;
    none.clear();
    return none;
}
