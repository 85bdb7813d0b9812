#pragma once
// Builders of the enemy group tables (key: tier - 1) and of the levelling table. Each adds its keys
// to its empty table, in rising key order.
#include "engine/world.h"

// Tables compared by identity: which enemy group table a run uses.
enum class EnemyGroup { A = 0, B = 1, C = 2, D = 3, E = 4, X = 5 };

void C_enemy_A_spawn(eng::World& w);
void C_enemy_B_spawn(eng::World& w);
void C_enemy_C_spawn(eng::World& w);
void C_enemy_D_spawn(eng::World& w);
void C_enemy_E_spawn(eng::World& w);
void C_enemy_X_spawn(eng::World& w);
