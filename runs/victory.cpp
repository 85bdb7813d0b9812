#include "runs/victory.h"

#include "enemies/enemy_father.h"
#include "engine/sprites.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(win_effect)

void win_effect::create() {
    eng::World& w = world();
    sprite_index = eng::spr("win_effect");
    image_xscale = image_yscale = 3;
    sound_play(w, "ui_victory");
    sound_play(w, "shengli_boss");
    image_speed = 1;
    depth = g().show_ui_top_2;
    // Common enemies that the boss's fall left at 0 hit points pay out as they go.
    w.destroy_all<enemy_father>();
}

void win_effect::step() {
    g().player_hp = g().player_max_hp;
}

void win_effect::animation_end() {
    image_speed = 0;
    image_index = image_number() - 1;
    g().key_canlevelup = 1;
}

void win_effect::destroy() {
    g().can_open_box = 1;
}
