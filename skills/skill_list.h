#pragma once
// The skill table: rows 0..54, each naming the skill-panel entry object of that row.
#include "engine/world.h"

void PLAYER_skill_list(eng::World& w);
