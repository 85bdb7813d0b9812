/*
 * Holds the drawing helpers and short-lived labels that the rest of the interface shares. The bar
 * functions reduce value and maximum to a fill between 0 and 1 and pass it to one common routine,
 * differing only in coordinates and direction of growth. Toasts, speech labels and experience
 * numbers are instances that count themselves down in step and destroy themselves, while the
 * sparkles last for one run of their animation. Callers set a label's text or number after
 * creation, since create fills in only the defaults.
 */
#include "shell/display.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "shell/clocks.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(O_tishikuang)
REGISTER_OBJECT(TEXT)
REGISTER_OBJECT(UI_EXP)
REGISTER_OBJECT(shop_effect)
REGISTER_OBJECT(gift_effect)

namespace {
double fill_of(double v, double m) {
    // Written as a negated test so that a NaN maximum also gives an empty bar. Otherwise the ratio
    // is clamped: 30 of 120 gives 0.25, 150 of 100 gives 1.
    if (!(m > 0)) return 0;  // a bar with no maximum is empty, not a division by zero
    return std::clamp(v / m, 0.0, 1.0);
}
}  // namespace

void UI_selection_cursor(const eng::Instance& self, double mouse_offset) {
    eng::World& w = self.world();
    // Only the instance that g().mouse refers to gets a cursor, so many objects can call this on
    // each draw and one at most shows it.
    if (w.g().mouse != eng::InstanceRef(&self)) return;
    const int cursor = eng::spr("S_moues");
    if (cursor >= 0) w.canvas().sprite(cursor, clock_frame<speed_6>(w), self.x, self.y - mouse_offset);
}

void S_particle(eng::Instance& self, double size_min, double size_max, double speed_min, double speed_max,
                double life_min, double life_max, int count) {
    eng::World& w = self.world();
    eng::Particles& p = w.particles();
    eng::ParticleType t;
    t.shape = eng::PartShape::Square;
    t.size_min = size_min, t.size_max = size_max;
    t.speed_min = speed_min, t.speed_max = speed_max;
    t.dir_min = 0, t.dir_max = 359;
    t.life_min = eng::to_whole(life_min), t.life_max = eng::to_whole(life_max);
    t.colors[0] = static_cast<int>(w.rng().irandom(32768, 65535));
    t.colors[1] = eng::c_white;
    t.colors[2] = static_cast<int>(w.rng().irandom(255, 8388736));
    t.color_stops = 3;
    // Nobody holds the system: it frees itself, and the burst's own colours with it, once its particles
    // have died. Drawn just in front of the damage numbers, so bursts read over the monsters that made them.
    const int sys = p.system_create(self.g().show_damage_text_depth - 1, eng::noone, true);
    // The system comes first because the particle type and the emitter both belong to it. The type
    // handle is of no use once the system has freed itself, so neither is kept.
    const int type = p.type_create_owned(sys, t);
    const int em = p.emitter_create(sys);
    p.emitter_region(sys, em, self.x, self.x + 5, self.y, self.y + 5, eng::EmitShape::Ellipse,
                     eng::EmitDist::Gaussian);
    p.emitter_burst(sys, em, type, count, w.rng());
}

namespace {
void bar(eng::Canvas& c, double f, double x1, double y1, double x2, double y2, int c1, int c2,
         bool from_bottom) {
    // An empty bar draws nothing at all, rather than a rectangle of zero width.
    if (f <= 0) return;
    // The colour follows the fill, from c1 near empty to c2 when full. A horizontal bar from 10 to
    // 110 at fill 0.25 ends at x = 35.
    const int col = eng::merge_color(c1, c2, f);
    if (from_bottom)
        c.rect(x1, y2 - (y2 - y1) * f, x2, y2, col, 1, false);
    else
        c.rect(x1, y1, x1 + (x2 - x1) * f, y2, col, 1, false);
}
}  // namespace

void UI_hp_bar(eng::Instance& self, double v, double m, double x1, double y1, double x2, double y2,
               int c_empty, int c_full) {
    bar(self.world().canvas(), fill_of(v, m), self.x + x1, self.y + y1, self.x + x2, self.y + y2, c_empty,
        c_full, false);
}

void UI_hp_bar_2(eng::Instance& self, double v, double m, double x1, double y1, double x2, double y2,
                 int c_empty, int c_full) {
    // Unlike UI_hp_bar, the corners are used as given, without adding the instance's position.
    bar(self.world().canvas(), fill_of(v, m), x1, y1, x2, y2, c_empty, c_full, false);
}

void UI_timer_bar(eng::Instance& self, double v, double m, double x1, double y1, double x2, double y2,
                  int c_empty, int c_full) {
    bar(self.world().canvas(), fill_of(v, m), self.x + x1, self.y + y1, self.x + x2, self.y + y2, c_empty,
        c_full, true);
}

void UI_image_scalse(eng::Instance& self, double scale) {
    self.image_xscale = scale;
    self.image_yscale = scale;
}

void UI_tishikuang(eng::World& w, const std::string& text) {
    UI_tishikuang_held(w, text, 0);
}
void UI_tishikuang_held(eng::World& w, const std::string& text, int hold_frames) {
    // The text is set only if an instance was made; otherwise the message is dropped. A hold of 0
    // starts the fade on the toast's first step.
    if (auto* t = w.create<O_tishikuang>(eng::room_width / 2.0 - 144, eng::room_height / 3.0)) {
        t->text = text;
        t->hold = hold_frames;
    }
}
void UI_tishikuang(eng::Instance& self, const std::string& text) {
    UI_tishikuang(self.world(), text);
}

double PLAYER_skill_timer(eng::Instance& self, double x1, double y1, double x2, double y2, double v) {
    // The result is 0 on every path; the function matters for what it draws. Fractions above 1 are
    // cut to a full turn.
    if (v <= 0) return 0;
    v = std::min(v, 1.0);
    const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    constexpr double a = 0.4;
    std::vector<eng::FanVertex> fan;
    // The shaded sector starts at the top middle and sweeps clockwise around the rectangle's
    // centre. A corner joins the fan once the sweep has reached it, in sweep order: the top right
    // at 1/8 of a turn, then one more each quarter turn. Out of order, the triangles would overlap
    // or leave gaps.
    fan.push_back({xm, ym, eng::c_white, a});
    fan.push_back({xm, y1, eng::c_white, a});
    if (v >= 0.125) fan.push_back({x2, y1, eng::c_white, a});
    if (v >= 0.375) fan.push_back({x2, y2, eng::c_white, a});
    if (v >= 0.625) fan.push_back({x1, y2, eng::c_white, a});
    if (v >= 0.875) fan.push_back({x1, y1, eng::c_white, a});
    // The offset of -0.5 puts v = 0 at the top, as y grows downward. v = 0.25 gives angle 0, the
    // middle of the right edge.
    const double ang = std::numbers::pi * (2 * v - 0.5);
    double dx = std::cos(ang), dy = std::sin(ang);
    // Dividing by the larger component moves the point from the circle out to the square's edge.
    // At v = 0.125 both components are about 0.707 in size and become 1, exactly the top right
    // corner.
    const double big = std::max(std::abs(dx), std::abs(dy));
    if (big > 0 && big < 1) dx /= big, dy /= big;
    fan.push_back({xm + dx * (x2 - x1) / 2, ym + dy * (y2 - y1) / 2, eng::c_white, a});
    self.world().canvas().triangle_fan(fan);
    return 0;
}

// ---- toast ----

void O_tishikuang::create() {
    sprite_index = eng::spr("O_tishikuang");
    image_speed = 0;
    depth = -9999999;
    UI_image_scalse(*this, 3);
    text_alpha = 1;
}

void O_tishikuang::step() {
    // The hold is used up before any fading: a hold of 60 gives 60 steps at full strength and then
    // 100 of fading.
    if (hold > 0) {
        --hold;
        return;
    }
    text_alpha -= 0.01;
    image_alpha = text_alpha;
    // Repeated subtraction of 0.01 may leave a tiny remainder instead of 0, so the limit sits
    // slightly above it.
    if (text_alpha <= 1e-9) world().destroy(this);
}

void O_tishikuang::draw() {
    draw_self();
    eng::TextStyle st;
    st.font = g().letter;
    st.line_sep = 20;
    st.wrap_width = 300;
    st.xscale = st.yscale = 0.8;
    st.color = c_orange;
    st.alpha = text_alpha;
    world().canvas().text(x, y - 11, text, st);
}

// ---- speech label ----

void TEXT::create() {
    sprite_index = eng::spr("TEXT");
    image_speed = 0;
    depth = -999;
    UI_image_scalse(*this, 1);
    timer = 300;
    text_col = c_orange;
}

void TEXT::step() {
    // At 2 per step the starting 300 lasts 150 steps.
    timer -= 2;
    if (timer <= 0) world().destroy(this);
}

void TEXT::draw() {
    if (y >= 600) return;  // the party rows lie below: a label there would cover the heroes
    draw_self();
    eng::TextStyle st;
    st.font = g().letter;
    st.line_sep = 30;
    st.wrap_width = 200;
    st.xscale = st.yscale = 0.8;
    st.color = text_col;
    world().canvas().text(x, y, text_letter, st);
}

// ---- experience number ----

void UI_EXP::create() {
    Exp = 0;
    depth = g().show_damage_text_depth;
    text_alpha = 1;
    text_color = eng::make_color_rgb(204, 255, 127);
    motion_set(90, 1);
}

void UI_EXP::step() {
    text_alpha -= 0.015;
    // Fading by 0.015 ends on the 67th step, since 66 steps still leave 0.01.
    if (text_alpha <= 1e-9) {
        world().destroy(this);
        return;
    }
    // Rounded here rather than in create, because the creator sets the amount afterwards. 12.3
    // becomes 13, and rounding again on later steps changes nothing.
    Exp = std::ceil(Exp);
}

void UI_EXP::draw() {
    eng::TextStyle st;
    st.font = g().num;
    st.color = text_color;
    st.alpha = text_alpha;
    char buf[32];
    std::snprintf(buf, sizeof buf, "Exp %.0f", Exp);
    world().canvas().text(x, y, buf, st);
}

// ---- sparkles ----

void shop_effect::create() {
    sprite_index = eng::spr("shop_effect");
    UI_image_scalse(*this, 0.5);
    sound_play(*this, "ui_key");
    depth = g().show_ui_top;
}
void shop_effect::animation_end() {
    // Without this the sparkle would stay and start its animation over.
    world().destroy(this);
}

void gift_effect::create() {
    sprite_index = eng::spr("gift_effect");
    UI_image_scalse(*this, 1);
    sound_play(*this, "ui_key");
    depth = g().show_ui_top;
}
void gift_effect::animation_end() {
    world().destroy(this);
}
