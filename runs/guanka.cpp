#include "runs/guanka.h"

#include <cmath>
#include <string>

#include "enemies/affix_control.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "runs/keys.h"
#include "runs/run_ui.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(O_GUANKA)
REGISTER_OBJECT(O_guanka_level)

void O_GUANKA::create() {
    depth = g().show_guanka + 1;
    mouse_offset = 50;
    image_speed = 0;
    sprite_index = eng::spr("s_guanka");
}

void O_GUANKA::step() {
    BG_move::step();
}

void O_GUANKA::draw() {
    draw_self();
    UI_selection_cursor(*this, mouse_offset);
}

// The hub side of a levelling run's start: the waves come with the levelling ground itself.
void O_GUANKA::tap() {
    eng::World& w = world();
    Globals& gl = g();
    if (gl.mouse == eng::InstanceRef(this) && w.exists<Player_father>() && !w.exists<first_game_1>() &&
        gl.zhandou_restart == 0) {
        gl.fuhuo_num = 1;
        gl.zhandou_restart = 1;
        gl.set_enemy_group(EnemyGroup::X);
        w.deactivate<tzbg_father>();
        w.deactivate<O_key_father>();
        w.deactivate<player_choice_2>();
        w.activate<PLAYER_UI_exit>();
        w.destroy_all<BG_buff_control>();
        if (BG_buff_control* ctl = w.create<BG_buff_control>(x, y)) {
            ctl->skill_num = std::ceil(gl.enemy_level_lianji / 10);
            citiao_buff_reset(*ctl);
        }
        sound_play(w, "ui_button_3");
        w.deactivate(this);
        return;
    }
    gl.mouse = this;
    sound_play(w, "ui_button");
}

void O_guanka_level::create() {
    g().enemy_level_lianji = 1;
    enemy_timer = 0;
    image_speed = 0;
    sprite_index = eng::spr("s_guanka_level");
}

void O_guanka_level::step() {
    Globals& gl = g();
    if (gl.zhandou_restart == 0) {
        if (const O_GUANKA* gate = world().first<O_GUANKA>()) {
            x = gate->x;
            y = gate->y - 92;
        }
        enemy_timer = 0;
    }
    if (gl.enemy_group == EnemyGroup::X && gl.zhandou_restart == 1) gl.enemy_level = gl.enemy_level_lianji;
}

void O_guanka_level::draw() {
    draw_self();
    eng::TextStyle st;
    st.font = g().num;
    st.color = eng::c_yellow;
    st.halign = eng::HAlign::Center;
    st.valign = eng::VAlign::Middle;
    world().canvas().text(x, y, std::to_string(eng::to_whole<long long>(g().enemy_level_lianji)), st);
}
