/*
 * Gives the walls their sprite and turns walkers away from them: turn_from_wall tells the four
 * wall types apart, moves the walker off and rolls a heading towards the open side.
 */
#include "enemies/battle_walls.h"

#include "engine/sprites.h"

REGISTER_FAMILY(wall_father)
REGISTER_OBJECT(wall_left)
REGISTER_OBJECT(wall_right)
REGISTER_OBJECT(wall_top)
REGISTER_OBJECT(wall_bottom)

// The room stretches the wall's one-block sprite along its side.
void wall_father::create() {
    sprite_index = eng::spr("s_wall");
    image_speed = 0;
}

bool turn_from_wall(eng::Instance& self, double& move_dir, const eng::Instance& other, eng::Random& r) {
    if (other.is_a<wall_left>()) {
        // Angles run counterclockwise from 0 at the right while y grows downwards, so -89 to 89
        // all lead right.
        self.x += 2;
        move_dir = static_cast<double>(r.irandom(-89, 89));
    } else if (other.is_a<wall_right>()) {
        self.x -= 2;
        move_dir = static_cast<double>(r.irandom(91, 269));
    } else if (other.is_a<wall_top>()) {
        self.y += 2;
        move_dir = static_cast<double>(r.irandom(181, 359));
    } else if (other.is_a<wall_bottom>()) {
        self.y -= 2;
        move_dir = static_cast<double>(r.irandom(1, 179));
    } else {
        return false;
    }
    return true;
}
