/*
 * A fixed table of five rows drives the boss arenas. The free functions take boss_num, look up its
 * row and create the props or one letter, or return the alarm times or the boss type. A letter is
 * told nothing when created: it finds its own row by its object type and keeps that index in
 * arena. The lead letter's alarm destroys the letters of its row, itself included, and its
 * destroy() then creates the spawn effect carrying the boss type. The run flag zhandou_restart
 * decides how pieces end: at 0 they remove themselves, and only at 1 does the lead bring a boss.
 */
#include "enemies/boss_room.h"

#include <array>
#include <vector>

#include "enemies/boss_1.h"
#include "enemies/boss_2.h"
#include "enemies/boss_3.h"
#include "enemies/boss_4.h"
#include "enemies/boss_5.h"
#include "enemies/spawn.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/numbered.h"
#include "shell/sound.h"

// The letter classes are registered from the same list that declares them, so a new letter is
// added there once. It also needs an entry in arenas(): without one its create() leaves arena and
// target_x at 0, and it counts as part of the first arena's set.
REGISTER_FAMILY(arena_father)
REGISTER_FAMILY(boss_letter_father)
REGISTER_FAMILY(boss_letter_lead_father)
#define BOSS_BANNER_LETTER_REGISTER(Name, Parent) REGISTER_OBJECT(Name)
BOSS_BANNER_LETTERS(BOSS_BANNER_LETTER_REGISTER)
#undef BOSS_BANNER_LETTER_REGISTER

namespace {

struct Letter {
    const eng::ObjectType& obj;
    double target_x;
};

// A piece of an arena's set, where it stands.
struct Prop {
    const eng::ObjectType& obj;
    double x, y;
};

// One boss arena: the boss it brings, the set laid out when the party first stands in the boss
// cell, and the warning banner.
struct Arena {
    const eng::ObjectType& boss;
    std::vector<Prop> props;     // created in this order
    void (*ready)(eng::World&);  // the boss's own set-up once its props stand, or null
    // Entry n is the time of letters[n], so the two lists must keep the same length.
    std::vector<int> frames;     // the banner letters' alarms after the set-up
    std::vector<Letter> letters;
    // Counted from the lead's own creation, not from the set-up. In the fifth arena the lead comes
    // at frame 20 and bursts near 20 + 220 = 240, about 140 frames after the last letter, which
    // comes at 100.
    int lead_alarm;           // frames the banner stands before it bursts
    double spawn_x, spawn_y;  // where the boss comes in
};

// Built on the first call and never changed afterwards, so pointers to its rows can be handed out
// freely. A row's index is its boss_num.
const std::array<Arena, 5>& arenas() {
    static const std::array<Arena, 5> a = {{
        {
            .boss = enemy_1_boss::static_type(),
            .props = {{O_bg1_4::static_type(), 96, 256},
                      {O_bg1_5::static_type(), 210, 104},
                      {O_bg1_6::static_type(), 334, 104}},
            .ready = nullptr,
            .frames = {20, 40, 60, 80},
            .letters = {{O_bg1_7::static_type(), 120},
                        {O_bg1_8::static_type(), 220},
                        {O_bg1_9::static_type(), 320},
                        {O_bg1_10::static_type(), 420}},
            .lead_alarm = 200,
            .spawn_x = 274,
            .spawn_y = 366,
        },
        {
            .boss = enemy_2_boss::static_type(),
            // The order of creation is the order in which the boss's casts visit the eggs.
            .props = {{O_bg2_4::static_type(), 155, 192},
                      {O_bg2_4::static_type(), 155, 288},
                      {O_bg2_4::static_type(), 155, 384},
                      {O_bg2_4::static_type(), 155, 480},
                      {O_bg2_4::static_type(), 283, 192},
                      {O_bg2_4::static_type(), 283, 480},
                      {O_bg2_4::static_type(), 411, 192},
                      {O_bg2_4::static_type(), 411, 288},
                      {O_bg2_4::static_type(), 411, 384},
                      {O_bg2_4::static_type(), 411, 480}},
            .ready = boss_2_arena_ready,
            .frames = {20, 40, 60},
            .letters = {{O_bg2_5::static_type(), 170},
                        {O_bg2_6::static_type(), 270},
                        {O_bg2_7::static_type(), 370}},
            .lead_alarm = 200,
            .spawn_x = 274,
            .spawn_y = 346,
        },
        {
            .boss = enemy_3_boss::static_type(),
            .props = {{O_bg3_1::static_type(), 428, 107}},
            .ready = nullptr,
            .frames = {20, 40, 60, 80},
            .letters = {{O_bg3_9::static_type(), 120},
                        {O_bg3_10::static_type(), 220},
                        {O_bg3_11::static_type(), 320},
                        {O_bg3_12::static_type(), 420}},
            .lead_alarm = 200,
            .spawn_x = 274,
            .spawn_y = 366,
        },
        {
            .boss = enemy_4_boss::static_type(),
            .props = {{O_bg4_3::static_type(), 271, 132}},
            .ready = nullptr,
            .frames = {20, 40, 60, 80},
            .letters = {{O_bg4_6::static_type(), 120},
                        {O_bg4_7::static_type(), 220},
                        {O_bg4_8::static_type(), 320},
                        {O_bg4_9::static_type(), 420}},
            .lead_alarm = 200,
            .spawn_x = 274,
            .spawn_y = 366,
        },
        {
            .boss = enemy_5_boss::static_type(),
            .props = {{O_bg5_2_1::static_type(), 140, 55},
                      {O_bg5_2_2::static_type(), 250, 55},
                      {O_bg5_2_3::static_type(), 370, 55},
                      {O_bg5_2_4::static_type(), 140, 550},
                      {O_bg5_2_5::static_type(), 255, 550},
                      {O_bg5_2_6::static_type(), 370, 550}},
            .ready = nullptr,
            .frames = {20, 40, 60, 80, 100},
            .letters = {{O_bg5_3::static_type(), 70},
                        {O_bg5_4::static_type(), 170},
                        {O_bg5_5::static_type(), 270},
                        {O_bg5_6::static_type(), 370},
                        {O_bg5_7::static_type(), 470}},
            .lead_alarm = 220,
            .spawn_x = 274,
            .spawn_y = 366,
        },
    }};
    return a;
}

// The arena of boss_num 0..4. Any other number is a fault of the caller: reported by the dungeon it
// would be (boss_num + 1), and null.
const Arena* arena_at(int boss_num) {
    if (boss_num >= 0 && static_cast<size_t>(boss_num) < arenas().size())
        return &arenas()[static_cast<size_t>(boss_num)];
    // A boss_num of 5 is reported as dungeon 6, and -1 as dungeon 0. Callers must test for the
    // null that follows.
    numbered_fault("boss arena of dungeon", boss_num + 1, static_cast<int>(arenas().size()));
    return nullptr;
}

}  // namespace

void boss_arena_lay_out(eng::World& w, int boss_num) {
    const Arena* a = arena_at(boss_num);
    if (!a) return;
    for (const Prop& p : a->props) w.create(p.obj, p.x, p.y);
    if (a->ready) a->ready(w);
}

const std::vector<int>& boss_banner_frames(int boss_num) {
    // The function returns a reference, so the empty list given for a bad number has to outlive
    // the call.
    static const std::vector<int> none;
    const Arena* a = arena_at(boss_num);
    return a ? a->frames : none;
}

void boss_banner_letter(eng::World& w, int boss_num, int n) {
    const Arena* a = arena_at(boss_num);
    if (!a || n < 0 || static_cast<size_t>(n) >= a->letters.size()) return;
    w.create(a->letters[static_cast<size_t>(n)].obj, -100, 200);
}

const eng::ObjectType* boss_of_arena(int boss_num) {
    const Arena* a = arena_at(boss_num);
    return a ? &a->boss : nullptr;
}

void arena_father::step() {
    // The letters inherit this step, so a half-shown banner also goes when the run ends, and each
    // letter still bursts through its destroy().
    if (g().zhandou_restart == 0) world().destroy(this);
}

void boss_letter_father::create() {
    // The sprite is looked up by the object's own name, so one create() serves every letter.
    sprite_index = eng::spr(object_name());
    image_xscale = image_yscale = 4;
    depth = -99;
    image_speed = 0;
    // Each letter object belongs to one set and has one place in it.
    for (size_t i = 0; i < arenas().size(); ++i)
        for (const Letter& l : arenas()[i].letters)
            if (&l.obj == &type()) {
                // O_bg5_4, for example, is found in row 4 and gets arena 4 and target_x 170.
                arena = static_cast<double>(i);
                target_x = l.target_x;
            }
    // Started after the search, since target_x is 0 until then. OutBack carries the letter a
    // little past its place and then back onto it.
    world().tweens().to(world(), *this, "x", target_x, 2, {eng::Ease::OutBack});
}

void boss_letter_father::destroy() {
    S_particle(*this, 0.1, 0.5, 2, 4, 20, 80, 20);
    sound_play(world(), "wenzi_baozha2");
}

void boss_letter_lead_father::create() {
    // Has to come first because it sets arena. Read earlier, arena would still be 0, and the fifth
    // arena's lead would take the first row's 200 frames instead of its own 220.
    boss_letter_father::create();
    const Arena* a = arena_at(eng::to_whole(arena));
    alarm[0] = a ? a->lead_alarm : 200;
    sound_loop(world(), "jingbao_boss");
}

void boss_letter_lead_father::alarm_event(int) {
    eng::World& w = world();
    // Copied before the loop, which destroys this lead too, so that the test for the remaining
    // letters does not depend on its members.
    const double set = arena;
    w.each<boss_letter_father>([&](boss_letter_father& l) {
        if (l.arena == set) w.destroy(&l);
    });
}

void boss_letter_lead_father::destroy() {
    boss_letter_father::destroy();
    eng::World& w = world();
    // A banner cut short by the end of the run brings no boss, and its siren goes with it.
    if (g().zhandou_restart != 1) {
        sound_stop(w, "jingbao_boss");
        return;
    }
    const Arena* a = arena_at(eng::to_whole(arena));
    if (!a) return;
    auto* fx = w.create<enemy_spawneffect>(a->spawn_x, a->spawn_y);
    if (!fx) return;
    fx->image_xscale = fx->image_yscale = 2;
    // The effect is given the boss's type, not an instance: no boss has been created at this
    // point.
    fx->enemy = &a->boss;
}
