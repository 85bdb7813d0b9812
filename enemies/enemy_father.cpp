/*
 * Runs one frame of slow and poison on an enemy, changing the caller's speeds through references
 * and keeping progress in the enemy's debuff fields.
 */
#include "enemies/enemy_father.h"

#include "heroes/damage_numbers.h"

REGISTER_FAMILY(enemy_father)

void enemy_debuffs_step(enemy_father& e, double& attack_speed, double& move_speed, int colour) {
    if (e.debuff_jiansu_timer > 0) {
        e.debuff_jiansu_timer -= 1;
        if (e.debuff_jiansu == 1) {
            attack_speed *= e.debuff_jiansu_speed;
            move_speed *= e.debuff_jiansu_speed;
            e.debuff_jiansu = 0;
        }
        // The factor must not change while the timer runs: 2.0 slowed by 0.5 gives 1.0, and 1.0 /
        // 0.5 gives 2.0 back.
        if (e.debuff_jiansu_timer <= 0 && e.debuff_jiansu_speed > 0) {
            attack_speed /= e.debuff_jiansu_speed;
            move_speed /= e.debuff_jiansu_speed;
        }
    }
    if (e.debuff_poison_timer > 0) {
        e.debuff_poison_time += 1;
        if (e.debuff_poison_time > 60) {
            e.debuff_poison_time = 0;
            // This timer counts hits left, not frames.
            e.debuff_poison_timer -= 1;
            C_Player_damage_text(e, e.debuff_poison_damage, 0, 0, colour);
            e.hp -= e.debuff_poison_damage;
        }
    }
}
