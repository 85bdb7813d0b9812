#pragma once
// Sound effects of the runs and loot objects, under the sound switch.
#include "engine/world.h"
#include "shell/globals.h"

inline void runs_sound(eng::World& w, const char* name) {
    if (w.g().audio_open == 1) w.audio().play(name, false);
}
