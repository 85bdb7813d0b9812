// Numbered globals, slots and tables reached by their number: each number its own variable or row,
// and a number out of range a reported fault, never slot 1 (or the last row) under another name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "enemies/affix_control.h"
#include "enemies/affix_flags.h"
#include "enemies/boss_room.h"
#include "heroes/party_rows.h"
#include "loot/items.h"
#include "runs/keys.h"
#include "shell/globals.h"
#include "shell/numbered.h"
#include "tests/sim.h"

namespace {

// Checks the accessors that turn a number into a global, an affix slot, a party row or a table
// entry. In range, values are written through the number and read back from the named fields, so
// two numbers sharing one variable would show. Out of range, the outcome hangs on one program-wide
// strict switch: a lenient call reports on stderr and carries on, a strict one ends the program.
// The lenient tests therefore switch strictness off before the bad call.
TEST(NumberedGlobals, EachNumberReachesItsOwnGlobal) {
    sim::Sim s;
    Globals& g = s.world.g();
    for (int n = 1; n <= 5; ++n) {
        g.key_num(n) = 10 + n;
        g.key_timer(n) = 20 + n;
        g.key_second(n) = 30 + n;
        g.key_buff_restart(n) = 40 + n;
        g.player_value(n)["00"] = 50 + n;
    }
    EXPECT_EQ(g.key1_num, 11);
    EXPECT_EQ(g.key5_num, 15);
    EXPECT_EQ(g.key3_timer, 23);
    EXPECT_EQ(g.key4_second, 34);
    EXPECT_EQ(g.key2_buff_restart, 42);
    EXPECT_EQ(g.player1_value["00"], 51);
    EXPECT_EQ(g.player5_value["00"], 55);

    AffixSlots a;
    for (int k = 1; k <= 10; ++k) a.slot(k) = k;
    EXPECT_EQ(a.skill_1, 1);
    EXPECT_EQ(a.skill_10, 10);
}

// The old setting is read by the member initialiser, before the constructor body switches
// strictness off. The destructor puts it back on leaving the scope, so later tests don't inherit
// the lenient mode.
struct Lenient {
    bool was = numbered_strict();
    Lenient() { set_numbered_strict(false); }
    ~Lenient() { set_numbered_strict(was); }
};

struct BadNumber {
    const char* name;  // as the report names it
    // Feeds only the expected report text. The number really used sits in the lambda, so the two
    // must be kept in step by hand.
    int n;
    std::function<void(sim::Sim&)> touch;  // writes 99 through the number
};

TEST(NumberedGlobals, ANumberOutOfRangeIsReportedAndTouchesNoSlot) {
    const BadNumber cases[] = {
        {"key_num", 0, [](sim::Sim& s) { s.world.g().key_num(0) = 99; }},
        {"key_num", 6, [](sim::Sim& s) { s.world.g().key_num(6) = 99; }},
        {"key_timer", 0, [](sim::Sim& s) { s.world.g().key_timer(0) = 99; }},
        {"key_second", 6, [](sim::Sim& s) { s.world.g().key_second(6) = 99; }},
        {"key_buff_restart", -1, [](sim::Sim& s) { s.world.g().key_buff_restart(-1) = 99; }},
        {"player_value", 6, [](sim::Sim& s) { s.world.g().player_value(6)["00"] = 99; }},
        {"player_list", 0, [](sim::Sim& s) { s.world.g().player_list(0)[0] = nullptr; }},
        {"O_key_", 6, [](sim::Sim& s) { EXPECT_EQ(key_of(s.world, 6), nullptr); }},
        {"player_", 0, [](sim::Sim& s) { EXPECT_EQ(party_row_button_create(s.world, 0, 0, 0), nullptr); }},
        {"affix_flag", 11, [](sim::Sim&) { EXPECT_EQ(affix_flag(11), nullptr); }},
        {"affix_flag", 0, [](sim::Sim&) { EXPECT_EQ(affix_flag(0), nullptr); }},
        {"affix_icon", 11, [](sim::Sim&) { EXPECT_EQ(affix_icon(11), -1); }},
        {"boss arena of dungeon", 6, [](sim::Sim&) { EXPECT_EQ(boss_of_arena(5), nullptr); }},
        {"boss arena of dungeon", 0,
         [](sim::Sim& s) {
             // Arenas count from 0 but the report counts dungeons from 1, so index -1 is reported
             // as 0, just as boss_of_arena(5) is reported as 6.
             boss_arena_lay_out(s.world, -1);
             EXPECT_EQ(s.count<arena_father>(), 0);
         }},
        {"create_zhuanzhi_book", 6,
         [](sim::Sim& s) {
             EXPECT_EQ(create_zhuanzhi_book(s.world, 6, 300, 500), nullptr);
             EXPECT_EQ(s.count<O_equip_zhuanzhi>(), 0);
         }},
    };
    for (const BadNumber& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.n));
        sim::Sim s;
        Globals& g = s.world.g();
        Lenient lenient;
        testing::internal::CaptureStderr();
        c.touch(s);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string(c.name) + ": no number " + std::to_string(c.n)), std::string::npos)
            << err;
        // These are the start values of a new simulation: a 99 redirected to a valid number would
        // break one of them.
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(g.key_num(n), 2);
            EXPECT_EQ(g.key_timer(n), 36000);
            EXPECT_EQ(g.key_second(n), 3600);
            EXPECT_EQ(g.key_buff_restart(n), 1);
            // count looks without inserting, where [] on a map would add the key.
            EXPECT_EQ(g.player_value(n).count("00"), 0u);
            EXPECT_TRUE(g.player_list(n).empty());
        }
        EXPECT_EQ(s.count<party_row_button>(), 0);
    }
}

TEST(NumberedGlobals, AReadOutOfRangeGivesTheStartValueNotSlotOne) {
    sim::Sim s;
    Globals& g = s.world.g();
    g.key1_num = 7;
    Lenient lenient;
    testing::internal::CaptureStderr();
    g.key_num(6) = 99;
    // Follows a write through another bad number, so a 99 kept in a shared spare cell would
    // surface in this read.
    const double read = g.key_num(0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read, 0);
    EXPECT_EQ(g.key1_num, 7);
}

TEST(NumberedGlobalsDeathTest, StrictFaultsStopTheProgram) {
    // The threadsafe style reruns the test binary for the child process. Strictness is set inside
    // each statement, so the parent's setting stays as it was.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            set_numbered_strict(true);
            sim::Sim s;
            s.world.g().key_num(0) = 1;
        },
        "key_num: no number 0");
    EXPECT_DEATH(
        {
            set_numbered_strict(true);
            AffixSlots a;
            a.slot(11) = 1;
        },
        "skill_: no number 11");
}

}  // namespace
