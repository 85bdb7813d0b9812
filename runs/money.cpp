/*
 * Sets the start values for money, sound and keys, then runs the key clocks and draws the money
 * with a short pulse. Creating the counter again resets those shared globals.
 */
#include "runs/money.h"

#include <cmath>
#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "shell/globals.h"

REGISTER_OBJECT(O_ui_money)

void O_ui_money::create() {
    Globals& gl = g();
    image_scalse = 5;
    gl.money = 100;
    gl.audio_open = 1;
    for (int n = 1; n <= 5; ++n) {
        gl.key_num(n) = 2;
        gl.key_timer(n) = key_charge_frames;
        gl.key_second(n) = 3600;
    }
    level = 1;
    gl.key_level = level;
    image_speed = 0;
    sprite_index = eng::spr("s_ui_money");
}

void O_ui_money::step() {
    Globals& gl = g();
    image_xscale = image_yscale = image_scalse;
    level = gl.key_level;
    // From 5 the scale falls to 3.5 and rests there; raised to 8, it passes 6.5 and 5 first.
    if (image_scalse >= 5) image_scalse -= 1.5;
    for (int n = 1; n <= 5; ++n) {
        // A key with 2 charges has its clocks stopped. Below that it regains one charge per 36000
        // steps, so an empty key with a fresh timer needs 72000 to fill.
        if (gl.key_num(n) >= 2) continue;
        gl.key_timer(n) -= 1;
        gl.key_second(n) -= 1;
        if (gl.key_second(n) <= 0) gl.key_second(n) = 3600;
        if (gl.key_timer(n) <= 0) {
            gl.key_num(n) += 1;
            gl.key_timer(n) = key_charge_frames;
        }
    }
}

void O_ui_money::draw() {
    draw_self();
    eng::TextStyle st;
    st.font = g().num;
    st.color = text_color;
    st.alpha = text_alpha;
    st.xscale = st.yscale = 0.8;
    world().canvas().text(x + 25, y - 7, std::to_string(eng::round_whole<long long>(g().money)), st);
}
