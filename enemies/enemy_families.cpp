#include "enemies/enemy_families.h"

#include "engine/world.h"

REGISTER_FAMILY(enemy_A_father)
REGISTER_FAMILY(enemy_B_father)
REGISTER_FAMILY(enemy_C_father)
REGISTER_FAMILY(enemy_D_father)
REGISTER_FAMILY(enemy_E_father)

REGISTER_OBJECT(enemy_1)
REGISTER_OBJECT(enemy_2)
REGISTER_OBJECT(enemy_3)
REGISTER_OBJECT(enemy_4)
REGISTER_OBJECT(enemy_5)
REGISTER_OBJECT(enemy_6)
REGISTER_OBJECT(enemy_7)
REGISTER_OBJECT(enemy_8)
REGISTER_OBJECT(enemy_9)
REGISTER_OBJECT(enemy_11)
REGISTER_OBJECT(enemy_12)
REGISTER_OBJECT(enemy_13)
REGISTER_OBJECT(enemy_14)
REGISTER_OBJECT(enemy_15)
REGISTER_OBJECT(enemy_16)
REGISTER_OBJECT(enemy_17)
REGISTER_OBJECT(enemy_18)
REGISTER_OBJECT(enemy_19)
REGISTER_OBJECT(enemy_21)
REGISTER_OBJECT(enemy_22)
REGISTER_OBJECT(enemy_23)
REGISTER_OBJECT(enemy_24)
REGISTER_OBJECT(enemy_25)
REGISTER_OBJECT(enemy_26)
REGISTER_OBJECT(enemy_27)
REGISTER_OBJECT(enemy_28)
REGISTER_OBJECT(enemy_29)
REGISTER_OBJECT(enemy_31)
REGISTER_OBJECT(enemy_32)
REGISTER_OBJECT(enemy_33)
REGISTER_OBJECT(enemy_34)
REGISTER_OBJECT(enemy_35)
REGISTER_OBJECT(enemy_36)
REGISTER_OBJECT(enemy_37)
REGISTER_OBJECT(enemy_38)
REGISTER_OBJECT(enemy_39)
REGISTER_OBJECT(enemy_41)
REGISTER_OBJECT(enemy_42)
REGISTER_OBJECT(enemy_43)
REGISTER_OBJECT(enemy_44)
REGISTER_OBJECT(enemy_45)
REGISTER_OBJECT(enemy_46)
REGISTER_OBJECT(enemy_47)
REGISTER_OBJECT(enemy_48)
REGISTER_OBJECT(enemy_49)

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
    fire_number = static_cast<double>(world().rng().irandom(1, 6));
    monster_part();
}
