/*
 * Starts each clock on the sprite named after its object type, so a new clock needs a sprite of
 * the same name.
 */
#include "shell/clocks.h"

#include "engine/sprites.h"

REGISTER_FAMILY(speed_father)
REGISTER_OBJECT(speed_6)
REGISTER_OBJECT(speed_7)
REGISTER_OBJECT(speed_8)
REGISTER_OBJECT(speed_9)
REGISTER_OBJECT(speed_12)
REGISTER_OBJECT(speed_13)
REGISTER_OBJECT(speed_23)
REGISTER_OBJECT(speed_30)
REGISTER_OBJECT(speed_34)

void speed_father::create() {
    sprite_index = eng::spr(object_name());
    image_speed = 1;
}
