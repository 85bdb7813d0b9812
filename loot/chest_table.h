#pragma once
#include "engine/world.h"

// Fills the chest table of the treasure rooms (g().chest_list), created empty by the game manager.
void C_chest_spawn(eng::World& w);
