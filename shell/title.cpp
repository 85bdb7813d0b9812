#include "shell/title.h"

#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/player_records.h"
#include "shell/clocks.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(tz_bg0)
REGISTER_OBJECT(tz_bg2_4)
REGISTER_FAMILY(NAME_father)
REGISTER_OBJECT(NAME_1)
REGISTER_OBJECT(NAME_2)
REGISTER_OBJECT(NAME_3)
REGISTER_OBJECT(NAME_4)
REGISTER_FAMILY(tz_button_father)
REGISTER_OBJECT(tz_bg6)
REGISTER_OBJECT(tz_bg7)
REGISTER_OBJECT(tz_bg8)
REGISTER_OBJECT(tz_bg011)
REGISTER_OBJECT(tz_bg_choice)
REGISTER_OBJECT(tz_jieshao)
REGISTER_OBJECT(O_back)

namespace {
constexpr int c_grey = 8421504;
}

// ---- controller ----

void tz_bg0::create() {
    sprite_index = eng::spr("tz_bg0");
    image_speed = 0;
    depth = 100;
    timer = 100;
    // The game room's manager loads the fonts; the title comes first and needs the letters too.
    if (g().letter < 0) g().letter = world().canvas().font_add("letter.ttf", 20);
    g().audio_open = 1;
    sound_loop(*this, "Town1");
    alarm[0] = 20;
    alarm[1] = 40;
    alarm[2] = 60;
    alarm[3] = 80;
}

void tz_bg0::alarm_event(int n) {
    static const char* const letters[] = {"NAME_1", "NAME_2", "NAME_3", "NAME_4"};
    if (n >= 0 && n < 4) world().create(letters[n], -100, 200);
}

void tz_bg0::step() {
    if (timer > 0) timer -= 1;
    if (timer <= 0) {
        eng::World& w = world();
        const int side = static_cast<int>(w.rng().irandom(1, 2));
        const double r = static_cast<double>(w.rng().irandom(252, 525));
        if (side == 1) {
            if (auto* b = w.create<tz_bg2_4>(x - 50, y + r)) {
                b->image_xscale = -2, b->image_yscale = 2;
                b->set_speed(1);
            }
        } else {
            if (auto* b = w.create<tz_bg2_4>(x + 600, y + r)) {
                b->image_xscale = 2, b->image_yscale = 2;
                b->set_speed(-1);
            }
        }
        timer = static_cast<double>(w.rng().irandom(1000, 1500));
    }
}

// ---- bat ----

void tz_bg2_4::create() {
    sprite_index = eng::spr("tz_bg2_4");
    image_speed = 0.25;
    timer = 1000;
    depth = -99;
}

void tz_bg2_4::step() {
    timer -= 1;
    if (timer <= 0) world().destroy(this);
}

// ---- letters ----

void NAME_father::create() {
    sprite_index = eng::spr(object_name());
    image_speed = 0;
    image_xscale = image_yscale = 3;
    depth = -1;
    world().tweens().to(world(), *this, "x", rest_x(), 2.8, {eng::Ease::OutBack});
}

// ---- buttons ----

void tz_button_father::create() {
    if (eng::sprites().by_name(object_name())) sprite_index = eng::spr(object_name());
    image_speed = 0;
    image_index = 0;
    image_blend = c_grey;
}

void tz_button_father::pressed() {
    sound_play(*this, "ui_button_5");
    image_index = 1;
}

void tz_button_father::mouse_enter() {
    g().choice = number();
    if (image_index == 0) {
        image_index = 1;
        sound_play(*this, "ui_button_6");
    }
}

void tz_button_father::mouse_leave() {
    image_index = 0;
}
void tz_button_father::global_released() {
    image_index = 0;
}

// The tint chosen here shows from the next frame on.
void tz_button_father::draw() {
    draw_self();
    if (g().choice == number()) {
        image_blend = eng::c_white;
        eng::World& w = world();
        w.canvas().sprite(eng::spr("S_ui_choice"), clock_frame<speed_30>(w), x, y + 20);
        w.canvas().sprite(eng::spr("BG_3_3"), clock_frame<speed_8>(w), x, y - 60);
    } else {
        image_blend = c_grey;
    }
}

void tz_bg6::create() {
    tz_button_father::create();
    g().choice = 1;
    step();
}

// The start button tells a returning player from a newcomer. Nothing in the title room writes the
// save, so the disk is asked when the button is made and once a second after, not every frame.
void tz_bg6::step() {
    if (!looked_ || world().frame() % eng::frames_per_second == 0) {
        saved_ = world().files().exists(player_record_files[0]);
        looked_ = true;
    }
    sprite_index = eng::spr(saved_ ? "tzbg_6_1" : "tzbg_6");
}

// The title room is built anew on every return, with a new loop of the title track, so the old loop is
// ended rather than left paused for good.
void tz_bg6::released() {
    world().audio().stop("Town1");
    world().room_goto("game");
}

void tz_bg7::released() {
    world().game_end();
}

void tz_bg8::released() {
    for (eng::Instance* i : world().all_instances())
        if (auto* about = eng::as<tz_jieshao>(i)) about->open();
}

// ---- version label, crest ----

void tz_bg011::create() {
    sprite_index = eng::spr("tz_bg011");
    image_speed = 0;
}

void tz_bg011::draw() {
    draw_self();
    eng::TextStyle st;
    st.font = g().letter;
    st.line_sep = 50;
    st.wrap_width = 200;
    st.xscale = st.yscale = 1.2;
    world().canvas().text(x + 80, y + 80, "1.0.725", st);
}

void tz_bg_choice::create() {
    sprite_index = eng::spr("tz_bg_choice");
    image_speed = 0;
    depth = -1;
}

// ---- introduction panel ----

void tz_jieshao::create() {
    sprite_index = eng::spr("tz_jieshao");
    image_speed = 0;
    depth = -999;
    x = 52, y = 140;
    world().deactivate(this);
}

void tz_jieshao::open() {
    world().activate(this);
    opened_frame_ = world().frame();
}

void tz_jieshao::global_tap() {
    // The tap that opened the panel is not a tap off it.
    if (world().frame() == opened_frame_) return;
    if (!contains_point(world().input().x, world().input().y)) world().deactivate(this);
}

// ---- back button ----

void O_back::create() {
    sprite_index = eng::spr("O_back");
    image_speed = 0;
    image_index = 0;
    depth = -10;
}

void O_back::step() {
    if (g().zhandou_restart == 1) world().deactivate(this);
}

void O_back::pressed() {
    if (image_index == 0) {
        image_index = 1;
        sound_play(*this, "ui_button_6");
    }
}

void O_back::global_released() {
    image_index = 0;
}

void O_back::released() {
    image_index = 0;
    world().room_goto("title");
    // The hub track would never be resumed (a new pick starts on the next visit), so it is ended;
    // no new pick is armed, or the music controller would start one in this last frame of the hub
    // and carry it into the title.
    if (auto* m = world().first<BG_SOUND>()) world().audio().stop(m->bg_loop);
}
