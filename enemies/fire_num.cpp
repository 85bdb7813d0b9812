#include "enemies/fire_num.h"

#include "enemies/battle_walls.h"
#include "enemies/boss_father.h"
#include "shell/display.h"
#include "shell/globals.h"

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
    const bool stop = w.instance_position<wall_left>(x - 1, y) || w.place_meeting<fire_num>(*this, x - 10, y);
    set_hspeed(stop ? 0 : -10);
}
