/*
 * Runs a boss box from its idle glow to the spill of its contents, plus two one-shot effects and
 * the chests' star sparkle. A tap, or being back in the hub, sets the box's image speed, and that
 * speed doubles as the "opening" state. When the opening picture ends, the box destroys itself and
 * hands its position and book number to the drop routine of its grade. The carrying effect works
 * through destruction too: its end creates the box it brings.
 */
#include "loot/treasure_box.h"

#include "engine/particles.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "loot/chest_contents.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(treasure_box_father)
REGISTER_OBJECT(O_i_treasure_box)
REGISTER_OBJECT(O_i_treasure_box2)
REGISTER_OBJECT(O_i_treasure_box3)
REGISTER_OBJECT(O_i_treasure_box_effect)
REGISTER_OBJECT(tresure_box_effect)

namespace {
// The glow's tint by grade: white, light blue, light yellow.
constexpr int glow_tint[] = {16777215, 16764054, 10090751};
constexpr double box_opening_speed = 1;  // the sprite sets the pace
}  // namespace

void treasure_box_father::create() {
    // The book number is settled when the box appears, so waiting or tapping later cannot change
    // it.
    zhuanzhi_num = static_cast<double>(world().rng().irandom(1, 150));
    timer = 0;
    can_sound = 1;
    image_xscale = image_yscale = 1.4;
    image_speed = 0;
    image_index = 0;
    depth = g().show_item;
    const char* sprites[] = {"s_boss_box1", "s_boss_box2", "s_boss_box3"};
    // Grades count from 1 and the array from 0, so grade 3 takes entry 2; a grade outside 1..3
    // would read past the table.
    sprite_index = eng::spr(sprites[grade_ - 1]);
}

void treasure_box_father::open() {
    // In the hub step() calls this every frame, so a box already opening is left alone.
    if (image_speed <= 0) image_speed = box_opening_speed;
}

void treasure_box_father::step() {
    // The glow picture advances 0.8 a step and wraps at 41: after 51 steps it is 40.8, and the
    // 52nd gives 41.6 and restarts at 0, so draw() never sees 41 or more.
    if (timer < 41) timer += 0.8;
    if (timer >= 41) timer = 0;
    // Left unopened through the way home: back in the hub it opens by itself.
    if (g().zhandou_restart == 0) open();
}

void treasure_box_father::tap() {
    open();
    // Kept apart from the opening state: a box that opens by itself makes no sound, and repeated
    // taps play it once.
    if (can_sound == 1) {
        can_sound = 0;
        sound_play(*this, "chest_open");
    }
}

void treasure_box_father::animation_end() {
    // An animation end before the opening has begun must not spill, and spilled_ keeps a second
    // one from paying twice.
    if (spilled_ || !opening()) return;
    spilled_ = true;
    image_speed = 0;
    image_index = 5;
    world().destroy(this);
    // The contents read the box's position and book number, which outlive it to the frame's end.
    switch (grade_) {
        case 1:
            C_treasure_drop_1(*this, zhuanzhi_num);
            break;
        case 2:
            C_treasure_drop_2(*this, zhuanzhi_num);
            break;
        default:
            C_treasure_drop_3(*this, zhuanzhi_num);
            break;
    }
}

void treasure_box_father::draw() {
    eng::Canvas& c = world().canvas();
    c.sprite(eng::spr("tresure_ef"), timer, x, y - 22, 1.8, 1.8, 0, glow_tint[grade_ - 1]);
    draw_self();
}

void O_i_treasure_box_effect::create() {
    sound_play(*this, "ui_tresurebox");
    image_xscale = image_yscale = 3;
    depth = g().show_ui_top;
    sprite_index = eng::spr("s_treasure_effect");
    x = eng::room_width / 2.0;
    y = eng::room_height / 2.5;
}

void O_i_treasure_box_effect::animation_end() {
    instance_destroy();
}

void O_i_treasure_box_effect::destroy() {
    // The box is created on destruction, at the centre spot set in create(); a null type leaves
    // nothing.
    if (treasurebox_num) world().create(*treasurebox_num, x, y);
}

void tresure_box_effect::create() {
    image_xscale = image_yscale = 2;
    sound_play(*this, "tresure_effect");
    depth = g().show_ui_top;
    sprite_index = eng::spr("s_treasure_effect");
}

void tresure_box_effect::animation_end() {
    instance_destroy();
}

void S_particle_tresure(eng::Instance& self, TresureSparkle& s, int col_a, int col_b) {
    eng::Particles& p = self.world().particles();
    eng::ParticleType t;
    t.shape = eng::PartShape::Star;
    t.size_min = 0.05, t.size_max = 0.2;
    t.colors[0] = col_a;
    t.colors[1] = eng::c_white;
    t.colors[2] = col_b;
    t.color_stops = 3;
    t.speed_min = 0.3, t.speed_max = 1.5;
    t.dir_min = t.dir_max = 90;
    t.life_min = 5, t.life_max = 70;
    s.ps_1 = p.system_create(1, self.id());
    s.pt_1 = p.type_create_owned(s.ps_1, t);
    s.em_1 = p.emitter_create(s.ps_1);
}

void S_particle_tresure_create(eng::Instance& self, TresureSparkle& s) {
    eng::World& w = self.world();
    eng::Particles& p = w.particles();
    // Without a prior S_particle_tresure call the system id is still -1, and nothing is emitted.
    if (!p.system_exists(s.ps_1)) return;
    const double r = w.rng().random_range(-45, 45);
    // Three stars start along a slanted line whose upper end stays 50 above the chest while the
    // lower end shifts sideways: with x 100, y 200 and r -30 it runs from (100, 150) to (70, 225).
    p.emitter_region(s.ps_1, s.em_1, self.x, self.x + r, self.y - 50, self.y + 25, eng::EmitShape::Line,
                     eng::EmitDist::Gaussian);
    p.emitter_burst(s.ps_1, s.em_1, s.pt_1, 3, w.rng());
}
