#pragma once
// The monster drop table: one whole number, a dying monster's drop roll, becomes at most one kind of
// loot around where it died.
#include "engine/world.h"

// The loot of drop roll `roll` around (x, y); a roll in no band gives nothing.
void enemy_drop_by_roll(eng::World& w, double x, double y, double roll);
