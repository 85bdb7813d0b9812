#include "enemies/debuffs.h"

#include "engine/sprites.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(O_debuff_xuanyun)

void O_debuff_xuanyun::create() {
    sprite_index = eng::spr("O_debuff_xuanyun");
    image_xscale = image_yscale = 1.5;
    depth = g().show_damage_hit_effect;
    timer = 60;
    sound_play(world(), "effect_xuanyun");
}

void O_debuff_xuanyun::step() {
    timer -= 1;
    if (timer <= 0) world().destroy(this);
}
