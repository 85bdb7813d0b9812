/*
 * Shows heal and damage numbers that climb and fade, and lowers the party's hit points for enemy
 * hits. Each number keeps its own text_alpha, which step() lowers and draw_number() uses, so it is
 * destroyed just as it becomes invisible. The C_ functions create a number first and then fill in
 * its value and colour.
 */
#include "heroes/damage_text.h"

#include <cmath>
#include <string>

#include "engine/numbers.h"
#include "shell/globals.h"

REGISTER_OBJECT(jiaxue_text)
REGISTER_OBJECT(player_damage_box_text)
REGISTER_OBJECT(damage_box_text)

namespace {
void draw_number(eng::Instance& self, double v, int color, double alpha, double scale) {
    eng::TextStyle st;
    st.font = self.g().num;
    st.color = color;
    st.alpha = alpha;
    st.xscale = st.yscale = scale;
    st.halign = eng::HAlign::Center;
    st.valign = eng::VAlign::Middle;
    self.world().canvas().text(self.x, self.y, std::to_string(eng::round_whole<long long>(v)), st);
}
}  // namespace

void jiaxue_text::create() {
    depth = g().show_damage_text_depth;
    text_alpha = 1;
    text_color = eng::make_color_rgb(204, 255, 127);
}

void jiaxue_text::step() {
    y -= 1;
    // 1 / 0.015 is about 66.7, so the heal goes on step 67, having climbed 67 pixels.
    text_alpha -= 0.015;
    if (text_alpha <= 0) world().destroy(this);
}

void jiaxue_text::draw() {
    draw_number(*this, jiaxuetext, text_color, text_alpha, 1.5);
}

void player_damage_box_text::create() {
    depth = g().show_damage_text_depth;
    fade = world().rng().random_range(0.01, 0.03);
}

void player_damage_box_text::step() {
    y -= 1;
    text_alpha -= fade;
    if (text_alpha <= 0) world().destroy(this);
}

void player_damage_box_text::draw() {
    draw_number(*this, damage_text, text_color, text_alpha, text_scale);
}

// Does not call the parent's create(), so it gets neither the random fade nor the depth from
// Globals; step(), draw() and the scale of 1.5 are inherited.
void damage_box_text::create() {
    depth = -99999;
    fade = 0.015;
}

namespace {
player_damage_box_text* party_number(eng::Instance& anchor, double shown, int color) {
    eng::World& w = anchor.world();
    auto* t = w.create<player_damage_box_text>(anchor.x + w.rng().random_range(-20, 200),
                                               anchor.y + w.rng().random_range(-10, 10));
    if (t) {
        t->damage_text = shown;
        t->text_color = color;
    }
    return t;
}
}  // namespace

void C_enemy_damage_text(eng::Instance& anchor, double damage) {
    party_number(anchor, damage, eng::c_yellow);
    anchor.g().player_hp -= damage;
}

void C_enemy_critical_damage_text(eng::Instance& anchor, double damage) {
    // Only the scale depends on the number having been created; the hit points are taken either
    // way.
    if (auto* t = party_number(anchor, damage * 2, eng::c_red)) t->text_scale = 3;
    anchor.g().player_hp -= damage * 2;
}

void C_Player_damage_text(eng::Instance& self, double value, double dx, double dy, int color) {
    if (auto* t = self.world().create<damage_box_text>(self.x + dx, self.y + dy)) {
        t->damage_text = value;
        t->text_color = color;
    }
}
