#include "loot/drop_stopper.h"

#include "engine/sprites.h"

REGISTER_OBJECT(drop_stopper)

void drop_stopper::create() {
    sprite_index = eng::spr("s_drop_stopper");
    image_speed = 0;
}
