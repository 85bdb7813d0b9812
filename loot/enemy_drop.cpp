/*
 * Hands a dying enemy's position and drop roll to the monster drop table.
 */
#include "loot/enemy_drop.h"

#include "enemies/enemy_xiaoguai.h"
#include "loot/drop_table.h"

void C_enemy_drop(enemy_xiaoguai_father& self) {
    enemy_drop_by_roll(self.world(), self.x, self.y, self.drop_num);
}
