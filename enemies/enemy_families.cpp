/*
 * Registers the families and their monsters and holds the creation step of each family. Each
 * create runs the common creation first, switches on its family's trait, and calls monster_part
 * last, so that call already finds the trait set.
 */
#include "enemies/enemy_families.h"

#include "engine/world.h"

REGISTER_FAMILY(enemy_A_father)
REGISTER_FAMILY(enemy_B_father)
REGISTER_FAMILY(enemy_C_father)
REGISTER_FAMILY(enemy_D_father)
REGISTER_FAMILY(enemy_E_father)

#define ENEMY_MONSTER_REGISTER(Name, ...) REGISTER_OBJECT(Name)
ENEMY_MONSTERS(ENEMY_MONSTER_REGISTER)
#undef ENEMY_MONSTER_REGISTER

void enemy_A_father::create() {
    enemy_xiaoguai_father::create();
    canskill_hit = 1;
    hit_jilv = static_cast<double>(world().rng().irandom(1, 100));
    monster_part();
}

void enemy_B_father::create() {
    enemy_xiaoguai_father::create();
    canskill_jinhua = 1;
    monster_part();
}

void enemy_C_father::create() {
    enemy_xiaoguai_father::create();
    canskill_du = 1;
    monster_part();
}

void enemy_D_father::create() {
    enemy_xiaoguai_father::create();
    canskill_zhiliao = 1;
    monster_part();
}

void enemy_E_father::create() {
    enemy_xiaoguai_father::create();
    canskill_fire = 1;
    // Rolled once per monster; enemy_fire_step derives the six fire flags from it on each call.
    fire_number = static_cast<double>(world().rng().irandom(1, 6));
    monster_part();
}
