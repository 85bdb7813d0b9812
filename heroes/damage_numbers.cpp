/*
 * Creates, fades and draws the floating numbers, and takes enemy hits from the party's hit points.
 * The C_ functions and show_heal create a number first and write its value afterwards, because
 * create() runs without knowing it. From then on the number lives alone: step() rounds the value
 * and lowers image_alpha until the number destroys itself, and draw() hands both to number().
 */
#include "heroes/damage_numbers.h"

#include <cmath>
#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "shell/globals.h"

REGISTER_FAMILY(damage_number_father)
REGISTER_OBJECT(damage_box_text)
REGISTER_OBJECT(critical_damage_box_text)
REGISTER_OBJECT(player_damage_box_text)
REGISTER_OBJECT(player_critical_damage_box_text)
REGISTER_OBJECT(enemy_jiaxue_text)
REGISTER_OBJECT(jiaxue_text)

namespace {

std::string whole(double v) {
    return std::to_string(eng::round_whole<long long>(v));
}

void number(eng::Instance& self, double x, double y, double value, double scale, int col) {
    eng::TextStyle st;
    st.font = self.g().num;
    st.color = col;
    st.alpha = self.image_alpha;
    st.xscale = st.yscale = scale;
    st.halign = eng::HAlign::Center;
    st.valign = eng::VAlign::Middle;
    self.world().canvas().text(x, y, whole(value), st);
}

}  // namespace

void damage_number_father::create() {
    depth = -99999;
    image_alpha = 1;
    fade = 0.015;
}

void damage_number_father::step() {
    damage_text = std::round(damage_text);
    image_alpha -= fade;
    // With fade 0.015 the number goes on step 67. At 0.01, a hundred subtractions can leave a tiny
    // rest instead of 0, and the margin of 1e-9 still ends it there.
    if (image_alpha <= 1e-9) world().destroy(this);
}

// Stops the motion only; step() goes on fading the number where it stands.
void damage_number_father::path_end() {
    path_end_now();
    speed = 0;
}

void damage_box_text::create() {
    damage_number_father::create();
    path_start(world().rng().irandom(0, 1) ? "damage_text_path_left" : "damage_text_path_right", 3.5,
               eng::PathEnd::Stop, false);
}

void damage_box_text::draw() {
    number(*this, x, y, damage_text, 1.5, text_color);
}

void critical_damage_box_text::draw() {
    if (sprite_index >= 0) draw_self();
    // Drawn before the number, so the digits lie on top where the two overlap.
    world().canvas().sprite(eng::spr("S_text_critical"), 0, x, y - 10, 4, 4, 0, text_color, image_alpha);
    number(*this, x, y, damage_text, 3.6, text_color);
}

void critical_damage_box_text::create() {
    damage_number_father::create();
}

void player_damage_box_text::create() {
    // The base create() must come first, since it sets depth and fade as well and would overwrite
    // the values below. The random fade gives a life of about 34 to 100 steps.
    damage_number_father::create();
    depth = g().show_damage_text_depth;
    fade = world().rng().random_range(0.01, 0.03);
    path_start("damage_text_path_right_putong", world().rng().random_range(3, 5), eng::PathEnd::Stop, false);
}

void player_damage_box_text::draw() {
    number(*this, x, y, damage_text, 1.5, text_color);
}

void player_critical_damage_box_text::create() {
    damage_number_father::create();
    depth = g().show_damage_text_depth;
    fade = 0.01;
}

void player_critical_damage_box_text::draw() {
    number(*this, x, y - 15, damage_text, 3, text_color);
}

void enemy_jiaxue_text::create() {
    depth = g().show_damage_text_depth;
    image_alpha = 1;
    text_color = eng::make_color_rgb(204, 255, 127);
    vspeed = -1;
}

void enemy_jiaxue_text::step() {
    jiaxuetext = std::round(jiaxuetext);
    image_alpha -= 0.015;
    if (image_alpha <= 1e-9) world().destroy(this);
}

void enemy_jiaxue_text::draw() {
    number(*this, x, y, jiaxuetext, 1.5, text_color);
}

void C_Player_damage_text(eng::Instance& self, double value, double dx, double dy, int col) {
    auto* n = self.world().create<damage_box_text>(self.x + dx, self.y + dy);
    n->damage_text = value;
    n->text_color = col;
}

void C_Player_critical_damage_text(eng::Instance& self, double value, double dx, double dy, int col) {
    auto* n = self.world().create<critical_damage_box_text>(self.x + dx, self.y + dy);
    n->damage_text = value;
    n->text_color = col;
}

namespace {
template <class T>
void party_number(const eng::Instance& anchor, double shown, int col) {
    eng::World& w = anchor.world();
    eng::Random& r = w.rng();
    // The spread reaches 20 to the left and 200 to the right of the anchor, so that hits in quick
    // succession do not cover each other on one spot.
    const double px = anchor.x + r.random_range(-20, 200);
    const double py = anchor.y + r.random_range(-10, 10);
    auto* n = w.create<T>(px, py);
    n->damage_text = shown;
    n->text_color = col;
}
}  // namespace

void C_enemy_damage_text(const eng::Instance& anchor, double damage) {
    party_number<player_damage_box_text>(anchor, damage, eng::c_yellow);
    anchor.world().g().player_hp -= damage;
}

void C_enemy_critical_damage_text(const eng::Instance& anchor, double damage) {
    // Loss and number both use the doubled value: a damage of 30 takes 60 and shows 60. Nothing
    // here stops player_hp at 0, so code that reads it must allow for negative values.
    anchor.world().g().player_hp -= damage * 2;
    party_number<player_critical_damage_box_text>(anchor, damage * 2, eng::c_red);
}

// Only shows the amount; the caller adds the hit points itself, as the guijianshi case in
// class_triggers does.
jiaxue_text* show_heal(eng::World& w, double x, double y, double amount) {
    auto* n = w.create<jiaxue_text>(x, y);
    n->jiaxuetext = amount;
    return n;
}
