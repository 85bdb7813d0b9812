#pragma once
// The mages' interrupt: cuts the cast of the heroes' current target.
#include "engine/world.h"

void C_Player_skill_daduan(eng::World& w);
