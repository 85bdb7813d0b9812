/*
 * Runs the tutorial pages and the chest given to a new player. Each release on a page moves
 * image_index on, and the family's step closes the page once the index has passed the last
 * picture; first_game_1 leaves a chest behind as it closes. The chest's state is can_sound: 1
 * waiting, 0 opening after a tap, -1 spilled. The tap only starts the animation, and its end
 * creates the loot and destroys the chest.
 */
#include "shell/tutorial.h"

#include <string>

#include "engine/sprites.h"
#include "engine/world.h"
#include "loot/counters.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/sound.h"

REGISTER_FAMILY(first_game_father)
REGISTER_OBJECT(first_game_1)
REGISTER_OBJECT(first_game_2)
REGISTER_OBJECT(first_game_3)
REGISTER_OBJECT(first_game_4)
REGISTER_OBJECT(first_game_5)
REGISTER_OBJECT(O_xinshou_gift)

// ---- tutorial pages ----

void first_game_father::create() {
    BG_move::create();
    image_speed = 0;
    depth = -99999;
}

void first_game_father::released() {
    sound_play(*this, "ui_button");
    image_index += 1;
}

// A release and this check fall in the same frame, so the release after the last picture closes the
// page at once.
void first_game_father::step() {
    BG_move::step();
    // With three pictures the indices are 0 to 2, so the third release makes 3 and closes the
    // page.
    if (image_index > image_number() - 1) world().destroy(this);
}

// Tests the closing condition before the family step destroys the page on that same condition, so
// the chest is made once, in the page's last step.
void first_game_1::step() {
    if (image_index > image_number() - 1)
        world().create<O_xinshou_gift>(eng::room_width / 2.0, eng::room_height / 3.0);
    first_game_father::step();
}

// The animation phase would wrap a stepped-past picture back to 0; only pictures that exist are drawn.
void first_game_father::draw() {
    if (image_index <= image_number() - 1) draw_self();
}

// ---- newcomer gift ----

void O_xinshou_gift::create() {
    sprite_index = eng::spr("O_xinshou_gift");
    image_speed = 0;
    image_index = 0;
    UI_image_scalse(*this, image_scalse);
    depth = -99;
    eng::Particles& p = world().particles();
    eng::ParticleType t;
    t.shape = eng::PartShape::Square;
    t.size_min = 0.05, t.size_max = 0.2;
    t.colors[0] = eng::make_color_rgb(205, 205, 205);
    t.colors[1] = eng::c_white;
    t.colors[2] = eng::c_yellow;
    t.color_stops = 3;
    t.speed_min = 0.3, t.speed_max = 1.5;
    t.dir_min = t.dir_max = 90;
    t.life_min = 30, t.life_max = 70;
    sparkle_type_ = p.type_create(t);
    sparkles_ = p.system_create(g().show_item_effect, id());
    emitter_ = p.emitter_create(sparkles_);
}

void O_xinshou_gift::step() {
    eng::World& w = world();
    // The line ends 30 above the chest's position and up to 65 to either side, drawn anew each
    // step, so the sparks scatter.
    const double d = w.rng().random_range(-65, 65);
    w.particles().emitter_region(sparkles_, emitter_, x, x + d, y, y - 30, eng::EmitShape::Line,
                                 eng::EmitDist::Gaussian);
    w.particles().emitter_burst(sparkles_, emitter_, sparkle_type_, 2, w.rng());
}

void O_xinshou_gift::tap() {
    if (can_sound != 1) return;
    can_sound = 0;
    image_speed = 1;
    sound_play(*this, "chest_open");
    world().create<gift_effect>(x, y);
}

void O_xinshou_gift::animation_end() {
    if (can_sound != 0) return;
    can_sound = -1;  // spilled: a later loop end spills nothing
    spill();
    world().destroy(this);
}

void O_xinshou_gift::spill() {
    eng::World& w = world();
    auto near = [&](double c) { return c + w.rng().random_range(-100, 100); };

    const auto& kinds = g().equip_list;
    // A kind with no entry, or an empty one, gives no equipment; the coins and books still come.
    auto kind = kinds.find(w.rng().irandom(0, 4));
    if (kind != kinds.end() && kind->second) {
        // Both coordinates are drawn before the call, since C++ leaves the evaluation order of
        // arguments open and the random sequence could then differ between compilers.
        const double ex = near(x), ey = near(y);
        if (auto* made = eng::as<O_equip_father>(w.create(*kind->second, ex, ey))) {
            auto& e = *made;
            e.level = 11;
            e.equip_nandu = 2;
            e.can_drop = 1;
            for (double* roll : e.rolls()) *roll = 1.2;
        }
    }

    const int coins = w.rng().irandom(20, 50);
    for (int i = 0; i < coins; ++i) {
        sound_play(w, "drop_gold_duo");
        const double cx = near(x), cy = near(y);
        w.create<O_ui_gold>(cx, cy);
    }

    // Two books, each of a class line of its own draw; they may be the same.
    for (int i = 0; i < 2; ++i) {
        const int line = static_cast<int>(w.rng().irandom(1, 5));
        const double bx = near(x), by = near(y);
        create_zhuanzhi_book(w, line, bx, by);
    }
}
