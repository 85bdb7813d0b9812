/*
 * Runs the camp's treasure box through its cycle: closed with a countdown over it, open with a
 * glow, then emptied by a tap and closed again as a newly rolled kind. The countdown and the open
 * flag live in the globals, so step() only copies them into the figures that draw() shows. The
 * kind is held by nothing but the sprite: tap() reads it to choose the contents before it rolls
 * the next one.
 */
#include "loot/camp_chest.h"

#include <cmath>
#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "loot/chest_contents.h"
#include "shell/clocks.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/sound.h"

REGISTER_OBJECT(tz_stock_box)

void tz_stock_box::create() {
    Globals& gl = g();
    gl.stock_open = 0;
    gl.stock_timer = 0;
    gl.stock_second = 3600;
    drop_num = static_cast<double>(world().rng().irandom(1, 1000));
    zhuanzhi_num = static_cast<double>(world().rng().irandom(1, 100));
    image_xscale = image_yscale = 1.5;
    can_sound = 1;
    depth = gl.item_dir;
    image_speed = 0;
    sprite_index = eng::spr("s_treasure_box7");
}

void tz_stock_box::step() {
    stock_min = std::floor(g().stock_timer / 3600);
    stock_second = std::floor(g().stock_second);
    // Stays at a fixed offset from the nearest tz_bg4, and keeps its last place when there is
    // none.
    if (const tz_bg4* bg = world().nearest<tz_bg4>(x, y)) {
        x = bg->x - 10;
        y = bg->y + 86;
    }
}

void tz_stock_box::draw() {
    Globals& gl = g();
    eng::Canvas& c = world().canvas();
    draw_self();
    UI_selection_cursor(*this, mouse_offset);
    if (gl.stock_open == 0) {
        eng::TextStyle st;
        st.font = gl.num;
        st.xscale = st.yscale = 0.6;
        const std::string t = std::to_string(eng::to_whole<long long>(stock_min)) + ":" +
                              std::to_string(eng::ceil_whole<long long>(stock_second / 60));
        c.text(x - 22, y - 52, t, st);
    } else {
        const int glow = eng::spr("s_treasure_effect");
        if (glow >= 0) c.sprite(glow, clock_frame<speed_23>(world()), x, y, 0.8, 0.5);
    }
}

void tz_stock_box::tap() {
    eng::World& w = world();
    Globals& gl = g();
    // The first tap only selects, because gl.mouse is set at the end of tap(); a later tap on the
    // box still selected opens it.
    if (gl.mouse == eng::InstanceRef(this) && gl.stock_open == 1 && !w.exists<first_game_1>()) {
        sound_play(w, "chest_open");
        if (sprite_index == eng::spr("s_treasure_box7"))
            C_treasure_drop_4(*this, zhuanzhi_num);
        else if (sprite_index == eng::spr("s_treasure_box8"))
            C_treasure_drop_5(*this, zhuanzhi_num);
        else if (sprite_index == eng::spr("s_treasure_box9"))
            C_treasure_drop_6(*this, zhuanzhi_num);
        gl.stock_open = 0;
        // The odds are 5, 4 and 1 in 10. The longer waits go with the richer kinds: 18000, 36000
        // and 108000 show as 5, 10 and 30 in stock_min, which divides by 3600.
        const int roll = static_cast<int>(w.rng().irandom(1, 10));
        if (roll <= 5) {
            gl.stock_timer = 18000;
            sprite_index = eng::spr("s_treasure_box7");
        } else if (roll <= 9) {
            gl.stock_timer = 36000;
            sprite_index = eng::spr("s_treasure_box8");
        } else {
            gl.stock_timer = 108000;
            sprite_index = eng::spr("s_treasure_box9");
        }
        w.create<shop_effect>(x, y - 8);
    }
    gl.mouse = this;
    sound_play(w, "ui_button");
}
