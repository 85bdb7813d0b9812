#include "enemies/enemy_globals.h"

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
        default:
            return enemy_X_list;
    }
}
