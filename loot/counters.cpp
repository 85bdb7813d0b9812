/*
 * Flies coins and diamond gems to their counters and credits them on touch. Both kinds share
 * ui_flyer's movement, a hop and then a straight line, and differ in the counter they aim at and
 * in the total they raise. The amount is fixed in create() and added to the globals only in
 * collision(), so a flyer that has not landed has paid nothing yet. Landing also enlarges the
 * counter; the diamond counter shrinks back in its own step().
 */
#include "loot/counters.h"

#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "runs/money.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(O_ui_blue)
REGISTER_FAMILY(ui_flyer)
REGISTER_FAMILY(ui_coin)
REGISTER_OBJECT(O_ui_gold)
REGISTER_OBJECT(O_ui_sliver)
REGISTER_OBJECT(O_ui_copper)
REGISTER_OBJECT(O_i_blue)
COLLIDES(ui_coin, O_ui_money)
COLLIDES(O_i_blue, O_ui_blue)

namespace {
// Each coin keeps a reference to its row, so the rows must outlive the coins; as namespace
// constants they do.
const CoinKind gold{100, "drop_gold_duo", "s_coin_gold"};
const CoinKind sliver{10, "drop_gold_shao", "s_coin_silver"};
const CoinKind copper{1, "drop_gold_shao", "s_coin_copper"};

// The hop is flown at the arc's own size at this speed.
constexpr double hop_speed = 3.5;
}  // namespace

O_ui_gold::O_ui_gold() : ui_coin(gold) {}
O_ui_sliver::O_ui_sliver() : ui_coin(sliver) {}
O_ui_copper::O_ui_copper() : ui_coin(copper) {}

// ---- the diamond counter ----

void O_ui_blue::create() {
    // Sets the total outright, so making this counter again would overwrite the diamonds held.
    g().blue = 100;
    image_scalse = 1.5;
    text_color = eng::c_white;
    text_alpha = 1;
    image_speed = 0;
    image_xscale = image_yscale = image_scalse;
    sprite_index = eng::spr("s_ui_blue");
}

void O_ui_blue::step() {
    // The scale is applied before it shrinks, so the peak is seen once. After a gem at rest it
    // runs 2.0, 1.9, 1.8, 1.7, 1.6 and ends at 1.5.
    image_xscale = image_yscale = image_scalse;
    // Tenths taken off 2.0 fall a hair short of 1.6: the pulse still ends at its rest of 1.5.
    if (image_scalse >= 1.6 - 1e-9) image_scalse -= 0.1;
}

void O_ui_blue::draw() {
    draw_self();
    eng::TextStyle st;
    st.font = g().num;
    st.xscale = st.yscale = 0.8;
    st.color = text_color;
    st.alpha = text_alpha;
    world().canvas().text(x + 25.5, y - 10, std::to_string(eng::round_whole<long long>(g().blue)), st);
}

// ---- the flight ----

void ui_flyer::step() {
    eng::World& w = world();
    if (can_drop == 1) {
        path_scale = 1;
        path_start(w.rng().irandom(0, 1) == 0 ? "item_text_path_left" : "item_text_path_right", hop_speed,
                   eng::PathEnd::Stop, false);
        can_drop = 0;
        return;
    }
    // The second test also sends off a flyer whose path never started. The aim is renewed on each
    // step, so it follows a counter that moves.
    if (path_position >= 1 || !on_path()) {
        if (const eng::Instance* c = counter()) move_towards_point(c->x, c->y, move_speed);
    }
}

// ---- coins ----

void ui_coin::create() {
    Globals& gl = g();
    sound_play(*this, kind_.sound);
    sprite_index = eng::spr(kind_.sprite);
    image_xscale = image_yscale = 3;
    depth = gl.show_item;
    move_speed = 8;
    can_drop = 1;
    // The accessory counts when the coin is made, not when it lands.
    money = gl.jinqian == 1 ? kind_.worth * (1 + gl.shipin_damage) : kind_.worth;
}

const eng::Instance* ui_coin::counter() const {
    return world().first<O_ui_money>();
}

void ui_coin::collision(eng::Instance& other) {
    // A coin touching the counter again after its destruction must not pay twice.
    if (!alive()) return;
    auto& c = eng::as<O_ui_money>(other);
    g().money += money;
    // The limit keeps a shower of coins from growing the counter without end: from just under 6 it
    // can reach at most just under 11.
    if (c.image_scalse < 6) c.image_scalse += 5;
    world().destroy(this);
}

// ---- the diamond gem ----

void O_i_blue::create() {
    sound_play(*this, "ui_baoshi");
    sprite_index = eng::spr("s_i_blue");
    image_xscale = image_yscale = 1;
    depth = g().show_item;
    move_speed = 8;
    can_drop = 1;
    money = static_cast<double>(world().rng().irandom(1, 5));
}

const eng::Instance* O_i_blue::counter() const {
    return world().first<O_ui_blue>();
}

void O_i_blue::collision(eng::Instance& other) {
    if (!alive()) return;
    auto& c = eng::as<O_ui_blue>(other);
    g().blue += money;
    // Gems landing close together stack only while the scale is under 2, so it stays below 2.5.
    if (c.image_scalse < 2) c.image_scalse += 0.5;
    world().destroy(this);
}
