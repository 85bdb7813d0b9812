/*
 * Drives a hint keeper with one countdown, speak_timer: step opens the bubble below 300 and draws
 * a new tip and delay at 0, while draw shows the text that the subclass's tip returned.
 */
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"

REGISTER_FAMILY(hint_npc)

namespace {
constexpr int keeper_tint = 13553358;  // a soft grey, so the keepers sit back in the scene
}

void hint_npc::create() {
    BG_move::create();
    eng::Random& r = world().rng();
    image_blend = keeper_tint;
    depth = g().show_bg;
    speak_timer = static_cast<double>(r.irandom(500, 1000));
    text_num = static_cast<double>(r.irandom(1, 6));
    can_speak = 0;
    text.clear();
}

void hint_npc::step() {
    BG_move::step();
    if (speak_timer > 0) {
        speak_timer -= 1;
        // A start of 500 stays silent for 200 steps and opens the bubble at 299.
        if (speak_timer < 300) {
            can_speak = 1;
            text = tip(eng::to_whole(text_num));
        }
    }
    // Must follow the block above, which sets can_speak to 1 even in the step that reaches 0.
    if (speak_timer <= 0) {
        can_speak = 0;
        eng::Random& r = world().rng();
        text_num = static_cast<double>(r.irandom(1, 6));
        speak_timer = static_cast<double>(r.irandom(500, 1000));
    }
}

void hint_npc::draw() {
    draw_self();
    if (can_speak != 1) return;
    eng::Canvas& c = world().canvas();
    c.sprite(eng::spr("S_ui_chat_2"), 0, x + bubble_dx(), y - 35);
    eng::TextStyle st;
    st.font = g().letter;
    st.color = c_orange;
    st.xscale = st.yscale = 0.6;
    st.line_sep = 20;
    st.wrap_width = 300;
    c.text(x + bubble_dx() + 10, y - 62, text, st);
}
