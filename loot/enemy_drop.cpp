#include "loot/enemy_drop.h"

#include "enemies/enemy_xiaoguai.h"

// No loot kinds drop from monsters yet.
void C_enemy_drop(enemy_xiaoguai_father&) {}
