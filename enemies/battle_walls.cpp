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
