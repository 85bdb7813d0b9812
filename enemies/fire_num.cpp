/*
 * Slides fire tokens into a queue at the left wall and, when one is destroyed as a boss arrives,
 * adds it to the counter of its colour.
 */
#include "enemies/fire_num.h"

#include <string>

#include "enemies/battle_walls.h"
#include "enemies/boss_5.h"
#include "engine/sprites.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(fire_num)

void fire_num::create() {
    UI_image_scalse(*this, 2);
    set_hspeed(-10);
}

void fire_num::step() {
    eng::World& w = world();
    if (g().zhandou_restart == 0 || w.exists<BOSS_FATHER>()) {
        w.destroy(this);
        return;
    }
    // Tested anew each frame, so a waiting token moves on once the one ahead is gone.
    const bool stop = w.instance_position<wall_left>(x - 1, y) || w.place_meeting<fire_num>(*this, x - 10, y);
    set_hspeed(stop ? 0 : -10);
}

void fire_num::destroy() {
    eng::World& w = world();
    if (g().zhandou_restart != 1 && !w.exists<BOSS_FATHER>()) return;
    // Banked: its colour's counter grows by one, so boss 5 fights with that fire the stronger.
    for (int colour = 1; colour <= 6; ++colour) {
        // The sprite is the token's only record of its colour, so it is matched by name.
        if (sprite_index != eng::spr("BG_5_3_" + std::to_string(colour))) continue;
        if (double* n = fire_counter(g(), colour)) *n += 1;
    }
    S_particle(*this, 0.1, 0.5, 2, 4, 20, 80, 20);
    sound_play(w, "wenzi_baozha2");
}
