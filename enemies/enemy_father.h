#pragma once
// Enemy families. enemy_father is the root of everything the heroes can target: common enemies,
// bosses and the arena objects that count as enemies.
#include "engine/instance.h"

class enemy_father : public eng::Instance {
    OBJECT(enemy_father, eng::Instance)
public:
    // What the heroes' hit boxes, heal effects and the interrupt read and write on any enemy.
    double level = 1;
    double hp = 0, max_hp = 0;
    double wudi = 0, dunqiang = 0, fantan = 0;  // invincible, shield wall, reflect
    double hurt_timer = 0;                      // frames of the red hurt flash left
    double enemy_number = 0;                    // tier: 1..9 common, 0 boss, -1 pod
    double debuff_jiansu = 0, debuff_jiansu_timer = 0, debuff_jiansu_speed = 0;
    double debuff_poison_timer = 0, debuff_poison_time = 60, debuff_poison_damage = 0;
    double skill_timer = 0;  // cast clock
    // Stat multipliers; affixes raise them before the stats are computed.
    double hp_basic = 1, maxhp_basic = 1, minatk_basic = 1, maxatk_basic = 1, critical_basic = 1,
           attackspd_basic = 1;
    FIELDS(level, hp, max_hp, wudi, dunqiang, fantan, hurt_timer, enemy_number, debuff_jiansu,
           debuff_jiansu_timer, debuff_jiansu_speed, debuff_poison_timer, debuff_poison_time,
           debuff_poison_damage, skill_timer, hp_basic, maxhp_basic, minatk_basic, maxatk_basic,
           critical_basic, attackspd_basic)
};

// A frame of the slow and the poison that the heroes' skills put on an enemy: the slow scales the
// enemy's attack and move speed on its first frame and undoes exactly that on its last; the poison
// takes its damage once a second, shown in `colour`.
void enemy_debuffs_step(enemy_father& e, double& attack_speed, double& move_speed, int colour);

// The common enemy, parent of the five monster families.
#include "enemies/enemy_xiaoguai.h"
