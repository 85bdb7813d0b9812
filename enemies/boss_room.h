#pragma once
// The boss arenas: what each of the five lays out when the party first stands in the boss cell, and
// the warning banner whose letters slide in one after another while the siren loops. When the first
// letter's time is up every letter bursts and the first one brings the dungeon's boss through a
// spawn effect.
#include <vector>

#include "engine/instance.h"
#include "engine/world.h"

// Lays out the props of the arena of `boss_num` (dungeon - 1).
void boss_arena_lay_out(eng::World& w, int boss_num);
// Frames after the set-up at which the cell's alarms bring the banner letters (3 to 5 of them).
const std::vector<int>& boss_banner_frames(int boss_num);
// Alarm n of the cell: the banner letter n + 1 of the arena, at (-100, 200). Nothing for a letter
// the arena does not have.
void boss_banner_letter(eng::World& w, int boss_num, int n);
// The boss an arena brings. A number that is no arena is a fault of the caller, reported, and null;
// so are the other calls here given one.
const eng::ObjectType* boss_of_arena(int boss_num);

// Arena pieces leave when the run ends.
class arena_father : public eng::Instance {
    OBJECT(arena_father, eng::Instance)
public:
    void step() override;
};

// Every banner letter: slides in from the left to its place and bursts when it goes.
class boss_letter_father : public arena_father {
    OBJECT(boss_letter_father, arena_father)
public:
    double arena = 0;     // boss_num of its set
    double target_x = 0;  // where it slides to
    FIELDS(arena, target_x)
    void create() override;
    void destroy() override;
};

// The first letter of a set also holds the set's time, the siren and the boss.
class boss_letter_lead_father : public boss_letter_father {
    OBJECT(boss_letter_lead_father, boss_letter_father)
public:
    void create() override;
    void alarm_event(int n) override;
    void destroy() override;
};

// The banner letters of every arena, each set's first letter the lead. Their places in their sets
// stand in the arena table (boss_room.cpp).
// clang-format off
#define BOSS_BANNER_LETTERS(L) \
    L(O_bg1_7, boss_letter_lead_father) L(O_bg1_8, boss_letter_father) L(O_bg1_9, boss_letter_father) \
    L(O_bg1_10, boss_letter_father) \
    L(O_bg2_5, boss_letter_lead_father) L(O_bg2_6, boss_letter_father) L(O_bg2_7, boss_letter_father) \
    L(O_bg3_9, boss_letter_lead_father) L(O_bg3_10, boss_letter_father) L(O_bg3_11, boss_letter_father) \
    L(O_bg3_12, boss_letter_father) \
    L(O_bg4_6, boss_letter_lead_father) L(O_bg4_7, boss_letter_father) L(O_bg4_8, boss_letter_father) \
    L(O_bg4_9, boss_letter_father) \
    L(O_bg5_3, boss_letter_lead_father) L(O_bg5_4, boss_letter_father) L(O_bg5_5, boss_letter_father) \
    L(O_bg5_6, boss_letter_father) L(O_bg5_7, boss_letter_father)
// clang-format on

#define BOSS_BANNER_LETTER_CLASS(Name, Parent) \
    class Name : public Parent {               \
        OBJECT(Name, Parent)                   \
    };
BOSS_BANNER_LETTERS(BOSS_BANNER_LETTER_CLASS)
#undef BOSS_BANNER_LETTER_CLASS
