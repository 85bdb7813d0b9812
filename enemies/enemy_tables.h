#pragma once
// Builders of the enemy group tables (key: tier - 1) and of the levelling table. Each adds its keys
// to its empty table, in rising key order.
#include "engine/world.h"

void C_enemy_A_spawn(eng::World& w);
void C_enemy_B_spawn(eng::World& w);
void C_enemy_C_spawn(eng::World& w);
void C_enemy_D_spawn(eng::World& w);
void C_enemy_E_spawn(eng::World& w);
void C_enemy_X_spawn(eng::World& w);
