/*
 * Sums the five row shares that heroes publish into the party's maximum and holds the shared pool
 * against it. Player_HP::step works with the maximum from the step before, because the new sum is
 * taken last. Heroes write their shares through the reference from player_hp_share, and a removed
 * hero leaves a 0 there.
 */
#include "heroes/player_hp.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/player_father.h"
#include "runs/run_ui.h"
#include "runs/shrine_charm.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/numbered.h"
#include "shell/sound.h"

REGISTER_OBJECT(Player_HP)

double& player_hp_share(eng::World& w, int row) {
    Globals& g = w.g();
    return numbered<double, 5>(
        {&g.player_hp_1, &g.player_hp_2, &g.player_hp_3, &g.player_hp_4, &g.player_hp_5}, row, "player_hp_");
}

void Player_HP::create() {
    sprite_index = eng::spr("s_player_hp");
    image_speed = 0;
    depth = g().show_ui_equip;
}

void Player_HP::step() {
    eng::World& w = world();
    Globals& gl = g();
    const bool in_run = gl.zhandou_restart == 1;

    // While the maximum is still 0 the ratio is set to 0 instead of dividing by it.
    min_max_hp = gl.player_max_hp != 0 ? gl.player_hp / gl.player_max_hp : 0;

    if (image_blend == eng::c_red) {
        hurt_timer -= 1;
        if (hurt_timer <= 0) image_blend = eng::c_white;
    }

    if (gl.player_hp > gl.player_max_hp) gl.player_hp = gl.player_max_hp;

    // A fall can last many frames; can_sound drops in the first so the sound plays once, and a
    // pool above 0 in a run arms it again.
    if (in_run && gl.player_hp <= 0 && can_sound == 1) {
        sound_play(*this, "ui_fail_2");
        can_sound = 0;
    }
    if (in_run && gl.player_hp > 0) can_sound = 1;

    if (in_run && gl.player_hp <= 0 && w.exists<Player_father>()) {
        if (can_fuhuo == 0) {
            w.activate<O_fail>();
            w.activate<PLAYER_UI_exit>();
            if (gl.fuhuo_num >= 1) {
                gl.fuhuo_num -= 1;
                w.activate<PLAYER_UI_fuhuo>();
            }
        } else {
            // The charm pays for one full refill: its icon goes and can_fuhuo returns to 0, so the
            // next fall brings the defeat panel unless it is set again.
            w.destroy_all<O_skill_fuhuo_icon>();
            gl.player_hp = gl.player_max_hp;
            can_fuhuo = 0;
        }
    }

    if (gl.zhandou_restart == 0) {
        can_fuhuo = 0;
        if (gl.player_hp <= gl.player_max_hp) gl.player_hp = gl.player_max_hp;
    }

    gl.player_max_hp = gl.player_hp_1 + gl.player_hp_2 + gl.player_hp_3 + gl.player_hp_4 + gl.player_hp_5 +
                       gl.player_hp_buff;
}

void Player_HP::draw() {
    draw_self();
    Globals& gl = g();
    UI_hp_bar(*this, gl.player_hp, gl.player_max_hp, 7, 7, 210, 41, eng::make_color_rgb(204, 236, 255),
              eng::make_color_rgb(60, 184, 120));
    eng::TextStyle st;
    st.font = gl.num;
    st.color = eng::c_white;
    const std::string text = std::to_string(eng::round_whole<long long>(gl.player_hp)) + "/" +
                             std::to_string(eng::round_whole<long long>(gl.player_max_hp));
    world().canvas().text(x + 10, y + 14, text, st);
}
