#pragma once
// Chance rolls of the game, drawn from the world's generator.
#include "engine/world.h"

// 1 when a whole roll of 1..100, divided by 100, is at most `chance`; 0 otherwise.
int S_critical(eng::World& w, double chance);
