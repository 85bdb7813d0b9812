#include "runs/chests.h"

#include "engine/sprites.h"

REGISTER_FAMILY(chest_father)
REGISTER_OBJECT(O_chest_cloth)
REGISTER_OBJECT(O_chest_glove)
REGISTER_OBJECT(O_chest_hat)
REGISTER_OBJECT(O_chest_shield)
REGISTER_OBJECT(O_chest_accessorise)
REGISTER_OBJECT(O_chest_buff)
REGISTER_OBJECT(O_chest_zhuanzhi)
REGISTER_OBJECT(O_chest_gold)
REGISTER_OBJECT(O_chest_diamond)
REGISTER_OBJECT(O_chest_potion)

void chest_father::create() {
    sprite_index = eng::spr(sprite_);
    image_speed = 0;
}
