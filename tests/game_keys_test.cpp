// The dungeon keys, the key-level sign and the money counter: selection, the run start, the toasts,
// the affix sets, the key clocks, the drawing, the coin pulse, the saves and leaving a run.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "enemies/affix_control.h"
#include "engine/sprites.h"
#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "loot/counters.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/money.h"
#include "runs/run_ui.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/saves.h"
#include "tests/sim.h"

namespace {

// The game room in the hub after the tutorial, optionally with one hero in row 1.
struct Gate : sim::Sim {
    // Passing the dir of an earlier Gate loads what that one saved, while the default gives a new
    // folder. Two frames run in here, one before the tutorial objects are destroyed and one after
    // the hero is made, so clocks that are running have already moved by two when a test body
    // begins.
    explicit Gate(bool hero = true, std::string dir = sim::temp_dir()) : sim::Sim(1, std::move(dir)) {
        EXPECT_TRUE(world.enter_room("game"));
        run(1);
        world.destroy_all<first_game_father>();
        if (hero) add_hero();
        run(1);
    }
    Globals& gl() { return world.g(); }
    O_key_father* key(int n) { return key_of(world, n); }
    O_key_level* sign() { return first<O_key_level>(); }
    void add_hero() {
        // The date of 1 is what puts the hero in row 1; the coordinates alone do not.
        if (auto* h = world.create<player_zhanshi>(10, 701)) h->date = 1;
    }
    // Every toast text standing.
    std::vector<std::string> toasts() {
        std::vector<std::string> out;
        world.each<O_tishikuang>([&](O_tishikuang& t) { out.push_back(t.text); });
        return out;
    }
    // The first tap selects and the second starts the run. A tap takes two frames, so a caller
    // that counts frames must allow for four. Key n must still exist for both taps, which rules
    // out calling this for another key during a run, when only the started key is left.
    void start(int n) {
        tap(*key(n));
        tap(*key(n));
    }
    // The sprite draw ops of the last frame with this sprite.
    std::vector<eng::DrawOp> sprites_drawn(const char* name) {
        std::vector<eng::DrawOp> out;
        for (const eng::DrawOp& op : drawn(eng::DrawOp::Sprite))
            if (op.sprite == eng::spr(name)) out.push_back(op);
        return out;
    }
    const eng::DrawOp* text_drawn(const std::string& s) {
        // The pointer refers to one static copy shared by all calls, because the drawn list may be
        // gone once the loop ends. The next successful call overwrites it, so read the fields
        // before asking for another text.
        static eng::DrawOp found;
        for (const eng::DrawOp& op : drawn(eng::DrawOp::Text))
            if (op.text == s) return &(found = op);
        return nullptr;
    }
};

}  // namespace

TEST(Keys, FirstStartValuesAndFullClocksStandStill) {
    Gate s(false);
    EXPECT_EQ(s.gl().money, 100);
    EXPECT_EQ(s.gl().key_level, 1);
    EXPECT_EQ(s.gl().audio_open, 1);
    // With both charges present no clock may tick, so a thousand frames later the timers still
    // hold their full 36000 and 3600.
    s.run(1000);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(s.gl().key_num(n), 2) << n;
        EXPECT_EQ(s.gl().key_timer(n), 36000) << n;
        EXPECT_EQ(s.gl().key_second(n), 3600) << n;
    }
}

TEST(Keys, FirstTapSelectsAndTheSignComesDownThenGoesBackUp) {
    Gate s;
    ASSERT_NE(s.sign(), nullptr);
    EXPECT_EQ(s.sign()->y, 56);
    s.tap(*s.key(1));
    EXPECT_EQ(s.gl().mouse, eng::InstanceRef(s.key(1)));
    EXPECT_EQ(s.gl().zhandou_restart, 0);
    // can_move is 0 while the sign travels and returns to 1 when it rests, as the checks after the
    // wait show. Seventy frames are enough for the 94 pixels between 56 and 150.
    EXPECT_EQ(s.sign()->can_move, 0);
    s.run(70);
    EXPECT_EQ(s.sign()->y, 150);
    EXPECT_EQ(s.sign()->move_state, KeySign::down);
    EXPECT_EQ(s.sign()->can_move, 1);

    s.tap(*s.key(2));  // another key moves the selection; the sign stays down
    EXPECT_EQ(s.gl().mouse, eng::InstanceRef(s.key(2)));
    EXPECT_EQ(s.gl().zhandou_restart, 0);
    s.run(5);
    EXPECT_EQ(s.sign()->y, 150);

    // This tap clears the selection, and an empty selection is what sends the sign back up.
    s.tap(272, 500);
    EXPECT_TRUE(s.gl().mouse.empty());
    s.run(70);
    EXPECT_EQ(s.sign()->y, 56);
    EXPECT_EQ(s.sign()->move_state, KeySign::up);
}

TEST(Keys, SecondTapStartsTheRun) {
    Gate s;
    O_key_father* k = s.key(3);
    // The difficulty and the affixes are copied before the start, so the run is compared with what
    // the key held when it was tapped and not with anything rolled later.
    const double nandu = k->nandu;
    std::vector<double> slots;
    for (int i = 1; i <= 10; ++i) slots.push_back(k->slot(i));
    // Leftovers of an earlier run are planted here, each different from its start value, so that
    // the checks below prove a reset: energy 40 must become 0, can_open_box 1 must become 0, the
    // clock must fall from 200 to nearly 0, and fuhuo_num must rise from 0 to 1.
    s.gl().guaiwu_nengliang = 40;
    s.gl().can_open_box = 1;
    s.gl().treasurebox_timer = 200;
    s.gl().fuhuo_num = 0;
    s.start(3);

    const Globals& g = s.gl();
    EXPECT_EQ(g.zhandou_restart, 1);
    EXPECT_EQ(g.key3_num, 1);
    // Only the started key pays: key 3 goes from 2 charges to 1 while key 1 keeps both.
    EXPECT_EQ(g.key1_num, 2);
    EXPECT_EQ(g.boss_nandu, nandu);
    EXPECT_EQ(g.enemy_group, EnemyGroup::C);
    EXPECT_EQ(g.boss_num, 2);
    EXPECT_EQ(g.fuhuo_num, 1);
    EXPECT_EQ(g.can_open_box, 0);
    EXPECT_NEAR(g.treasurebox_timer, 0.0295, 1e-6) << "reset, then one frame of the clock";
    EXPECT_EQ(g.guaiwu_nengliang, 0);
    EXPECT_EQ(g.mouse, eng::InstanceRef(k));
    for (int n : {1, 2, 4, 5}) EXPECT_EQ(s.key(n), nullptr) << "key " << n << " is switched off";
    EXPECT_NE(s.key(3), nullptr);
    EXPECT_FALSE(s.world.exists<fbbg_father>());
    EXPECT_FALSE(s.world.exists<player_choice_2>());
    EXPECT_TRUE(s.world.exists<PLAYER_UI_exit>());
    ASSERT_TRUE(s.world.exists<O_ui_treasurebox_timer>());
    EXPECT_EQ(s.first<O_ui_treasurebox_timer>()->image_index, 0);
    EXPECT_TRUE(s.world.exists<O_ui_guaiwu_timer>());
    EXPECT_EQ(s.count<BG_buff_control>(), 1);
    const BG_buff_control* ctl = s.first<BG_buff_control>();
    EXPECT_EQ(ctl->can_random, 0);
    // The controller takes over the key's own affixes one for one, with can_random at 0. Slots
    // count from 1 and the vector from 0, so slot 3 is compared with slots[2].
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(ctl->slot(i), slots[static_cast<size_t>(i - 1)]) << i;
    EXPECT_EQ(s.count<KEY1_map_create>(), 1);
    EXPECT_EQ(s.count<map_father>(), 25);
    EXPECT_EQ(k->x, 65);
    EXPECT_EQ(k->y, 115);

    s.tap(*k);  // during a run a tap only selects
    // One charge is still left here, so an unchanged count shows that the tap did not start and
    // charge a second run.
    EXPECT_EQ(s.gl().key3_num, 1);
    EXPECT_TRUE(s.toasts().empty());
}

TEST(Keys, KeyFiveStartTakesItsOwnDifficultyBeforeAllReRoll) {
    // A re-roll can land on the same difficulty by chance and hide a wrong order, so several seeds
    // are tried. The reseeding comes after Gate has built the room and therefore changes only the
    // rolls from there on.
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        Gate s;
        s.world.rng().seed_with(seed);
        const double before = s.key(5)->nandu;
        s.start(5);
        EXPECT_EQ(s.gl().boss_nandu, before);
        EXPECT_EQ(s.gl().enemy_group, EnemyGroup::E);
        EXPECT_EQ(s.gl().boss_num, 4);
    }
}

TEST(Keys, RefusalToasts) {
    // One row per reason to refuse. A hero without charges and charges without a hero each get
    // their own toast, but lacking both gives none, and neither does an open first_game_2 page.
    // Only the last row, with a hero, charges and no page, starts a run.
    struct Case {
        bool hero;
        double charges;
        bool page2;
        const char* toast;  // null: none
        bool runs;
    };
    for (const Case c :
         {Case{true, 0, false, "钥匙缺少次数", false}, Case{false, 2, false, "请先创建一个角色", false},
          Case{false, 0, false, nullptr, false}, Case{true, 2, true, nullptr, false},
          Case{true, 2, false, nullptr, true}}) {
        Gate s(c.hero);
        if (c.page2) s.world.create<first_game_2>(0, 0);
        s.gl().key2_num = c.charges;
        s.tap(*s.key(2));
        // The toasts are copied between the taps because the first one is still standing when the
        // second appears. That is why the full list afterwards holds the same text twice.
        const std::vector<std::string> first = s.toasts();
        s.tap(*s.key(2));
        const std::vector<std::string> all = s.toasts();
        if (c.toast) {
            EXPECT_EQ(first, std::vector<std::string>{c.toast});
            EXPECT_EQ(all, (std::vector<std::string>{c.toast, c.toast})) << "again on the second tap";
        } else {
            EXPECT_TRUE(all.empty()) << c.hero << " " << c.charges;
        }
        EXPECT_EQ(s.gl().zhandou_restart, c.runs ? 1 : 0);
    }
}

TEST(Keys, ChargeSpentFromOneComesBackWhenTheRunningWaitEnds) {
    Gate s;
    s.start(1);  // 2 -> 1: a full wait starts
    // The charge is spent inside start(), whose frames already contain one tick. With 5000
    // elapsed, 4998 more frames make 4999 ticks, which leaves 36000 - 4999 = 31001 on the timer.
    const int elapsed = 5000;
    s.run(elapsed - 2);
    EXPECT_EQ(s.gl().key1_timer, 36000 - elapsed + 1);
    s.gl().key1_num = 0;  // the second charge goes while the clock runs
    // These are exactly the 31001 frames left on the clock. Spending the second charge did not
    // restart the wait, so one charge returns now and a new full wait begins. The next charge must
    // then come on frame 36000 of that wait, not on frame 35999.
    s.run(36000 - elapsed + 1);
    EXPECT_EQ(s.gl().key1_num, 1) << "the running wait ends first";
    EXPECT_EQ(s.gl().key1_timer, 36000);
    s.run(35999);
    EXPECT_EQ(s.gl().key1_num, 1);
    s.run(1);
    EXPECT_EQ(s.gl().key1_num, 2);
}

TEST(Keys, AffixCountsByKeyLevel) {
    struct Case {
        double level;
        int count;
    };
    // The expected count is the level divided by ten, rounded up and capped at ten: level 10 gives
    // 1, level 11 gives 2, level 91 gives 10, and level 150 would give 15 but stays at 10.
    for (const Case c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{91, 10}, Case{150, 10}}) {
        Gate s(false);
        s.gl().key_level = c.level;
        // Setting this flag asks a key to roll its affixes again in its next step, so one frame
        // must run before the slots are read. The level has to be set first, since it decides how
        // many are rolled.
        for (int n = 1; n <= 5; ++n) s.gl().key_buff_restart(n) = 1;
        s.run(1);
        for (int n = 1; n <= 5; ++n) {
            const O_key_father* k = s.key(n);
            // Affix numbers run from 1 to 10 and index the vector directly, so it has eleven
            // entries and entry 0 stays unused. The range checks below are ASSERTs because a value
            // outside the range would index past the end.
            std::vector<int> seen(11, 0);
            for (int i = 1; i <= 10; ++i) {
                const int v = static_cast<int>(k->slot(i));
                if (i <= c.count) {
                    ASSERT_GE(v, 1);
                    ASSERT_LE(v, 10);
                    EXPECT_EQ(++seen[static_cast<size_t>(v)], 1) << "distinct, level " << c.level;
                } else {
                    EXPECT_EQ(v, 0) << "slot " << i << " at level " << c.level;
                }
            }
            EXPECT_EQ(k->skill_num, 0);
        }
    }
}

TEST(Keys, LeavingFromElevenReRollsToOneAffix) {
    Gate s;
    s.gl().key_level = 11;
    for (int n = 1; n <= 5; ++n) s.gl().key_buff_restart(n) = 1;
    s.run(1);
    // This guard makes the test meaningful: a second affix must really be there at level 11 before
    // its removal at level 10 can be shown.
    EXPECT_NE(s.key(4)->skill_2, 0);
    s.start(4);
    s.tap(*s.first<PLAYER_UI_exit>());
    EXPECT_EQ(s.gl().key_level, 10);
    // Leaving drops the level from 11 to 10, and the roll has to use the lower level. Slots 2 to
    // 10 must be emptied as well, or the affixes of the earlier roll would remain beside the new
    // one.
    s.run(1);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_NE(s.key(n)->skill_1, 0) << n;
        for (int i = 2; i <= 10; ++i) EXPECT_EQ(s.key(n)->slot(i), 0) << n << " slot " << i;
    }
}

TEST(Keys, ExitButtonEndsTheRunAndBringsTheHubBack) {
    // Level 4 shows the normal loss, down to 3, and level 1 shows the floor, where leaving costs
    // nothing.
    for (double level : {1.0, 4.0}) {
        Gate s;
        s.gl().key_level = level;
        s.start(2);
        ASSERT_EQ(s.gl().zhandou_restart, 1);
        s.run(30);
        PLAYER_UI_exit* exit = s.first<PLAYER_UI_exit>();
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->x, 490);
        EXPECT_EQ(exit->y, 40);
        s.tap(*exit);
        EXPECT_EQ(s.gl().zhandou_restart, 0);
        EXPECT_EQ(s.gl().key_level, level > 1 ? level - 1 : 1);
        for (int n = 1; n <= 5; ++n) EXPECT_NE(s.key(n), nullptr) << n;
        EXPECT_TRUE(s.world.exists<fbbg_father>());
        EXPECT_FALSE(s.world.exists<PLAYER_UI_exit>());
        EXPECT_FALSE(s.world.exists<O_ui_guaiwu_timer>());
        EXPECT_FALSE(s.world.exists<map_father>());
        EXPECT_FALSE(s.world.exists<KEY1_map_create>());
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(s.gl().key_buff_restart(n), 0) << "rolled in the first hub step";
    }
}

TEST(Keys, DrawingOfChargesCountdownBadgeAndSign) {
    Gate s;
    O_key_father* k = s.key(1);
    s.gl().key1_num = 1;
    // A minute is 3600 frames and a second is 60, so 32701 frames read as nine minutes and 301
    // frames. Both 301 and the 300 left after a tick give five whole seconds, so the text is the
    // same whether it is drawn before or after the clock moves.
    s.gl().key1_timer = 9 * 3600 + 301;  // nine minutes and the frames of five seconds left
    s.gl().key1_second = 301;
    s.run(1);
    s.gl().key1_timer += 1, s.gl().key1_second += 1;  // the clock ran once in that frame
    s.run(1);
    ASSERT_NE(s.text_drawn("9:5"), nullptr) << "unpadded minutes and seconds";
    EXPECT_DOUBLE_EQ(s.text_drawn("9:5")->x, k->x + 35);
    EXPECT_DOUBLE_EQ(s.text_drawn("9:5")->y, k->y + 12);

    s.gl().key1_num = 0;
    s.run(1);
    std::optional<eng::DrawOp> low;  // a copy: the list of drawn texts is gone after the loop
    // The digits depend on the clock, so the countdown is found by its column and its colon. With
    // no charge it sits at y - 8, higher than the y + 12 used beside one charge.
    for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Text))
        if (op.x == k->x + 35 && op.text.find(':') != std::string::npos) low = op;
    ASSERT_TRUE(low);
    EXPECT_DOUBLE_EQ(low->y, k->y - 8);

    s.gl().key1_num = 2;
    s.run(1);
    // With both charges present the key shows two icons in place of the countdown, 15 pixels
    // apart.
    int icons = 0;
    for (const eng::DrawOp& op : s.sprites_drawn("key_timer"))
        if (op.y == k->y - 1 && (op.x == k->x + 35 || op.x == k->x + 50)) ++icons;
    EXPECT_EQ(icons, 2);

    // The offsets follow the number of digits in the level. The sign's number moves 6 pixels left
    // for each extra digit (18, 12, 6), while the badge moves once, from -40 to -50, and stays
    // there for three digits.
    struct Level {
        double level, badge_dx, sign_dx;
    };
    for (const Level c : {Level{9, -40, 18}, Level{10, -50, 12}, Level{100, -50, 6}}) {
        s.gl().key_level = c.level;
        s.run(1);
        const int badge = eng::spr("keynandu_" + std::to_string(static_cast<int>(k->nandu)));
        bool found = false;
        for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Sprite))
            if (op.sprite == badge && op.x == k->x + c.badge_dx && op.y == k->y - 3) found = true;
        EXPECT_TRUE(found) << c.level;
        bool sign_number = false;
        for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Text))
            if (op.text == std::to_string(static_cast<int>(c.level)) && op.x == s.sign()->x + c.sign_dx &&
                op.y == s.sign()->y - 16)
                sign_number = true;
        EXPECT_TRUE(sign_number) << c.level;
    }
}

TEST(Keys, ThreeAffixesOnTheSign) {
    Gate s;
    O_key_father* k = s.key(2);
    // The slots are written directly to avoid depending on a roll. Affixes 3, 7 and 10 must appear
    // in slot order, each once, with 31 pixels between neighbours: -125, -94, -63.
    k->skill_1 = 3, k->skill_2 = 7, k->skill_3 = 10;
    s.tap(*k);
    s.run(1);
    const O_key_level* sign = s.sign();
    const char* names[] = {"enemy_skill_fenlie", "enemy_skill_baozha", "enemy_skill_ziyu"};
    const double dx[] = {-125, -94, -63};
    for (int i = 0; i < 3; ++i) {
        const std::vector<eng::DrawOp> ops = s.sprites_drawn(names[i]);
        ASSERT_EQ(ops.size(), 1u) << names[i];
        EXPECT_DOUBLE_EQ(ops[0].x, sign->x + dx[i]);
        EXPECT_DOUBLE_EQ(ops[0].y, sign->y - 55);
    }
}

TEST(Keys, CoinPulse) {
    Gate s(false);
    O_ui_money* m = s.first<O_ui_money>();
    ASSERT_NE(m, nullptr);
    s.run(5);
    EXPECT_DOUBLE_EQ(m->image_scalse, 3.5);
    std::vector<double> shown;
    for (int i = 0; i < 3; ++i) {
        // The coin is created on the counter itself, so it makes contact within the single frame
        // that follows.
        if (auto* coin = s.world.create<O_ui_gold>(m->x, m->y)) {
            coin->can_drop = 0;  // straight at the counter, no hop
        }
        s.run(1);
        shown.push_back(m->image_scalse);
    }
    // Contacts land after the counter's step: each value is what the next frame draws from.
    EXPECT_DOUBLE_EQ(shown[0], 8.5);
    // The second coin does not enlarge the counter: the size only falls from 8.5 to 7 in that
    // frame, and the third coin raises it again. The money still counts all three, 300 on top of
    // the starting 100.
    EXPECT_DOUBLE_EQ(shown[1], 7);
    EXPECT_DOUBLE_EQ(shown[2], 10.5);
    EXPECT_DOUBLE_EQ(s.gl().money, 400);
}

TEST(Keys, SaveAndRestartKeepDifficultiesAndClocks) {
    std::string dir;
    double nandu[6] = {};
    std::vector<double> clocks;
    {
        // The inner scope ends the first game before the second one opens the same folder. Keys 2
        // and 4 are below two charges, so their clocks run; the other three are full and stand
        // still.
        Gate a;
        a.gl().key4_num = 1, a.gl().key4_timer = 1234, a.gl().key4_second = 77;
        a.gl().key2_num = 0, a.gl().key2_timer = 999, a.gl().key2_second = 5;
        for (int n = 1; n <= 5; ++n) nandu[n] = a.key(n)->nandu;
        key_save(a.world);
        money_save(a.world);
        // No frame runs between the saves and this loop, so these are exactly the saved values,
        // stored as charge, timer and second for each key in turn.
        for (int n = 1; n <= 5; ++n)
            for (double v : {a.gl().key_num(n), a.gl().key_timer(n), a.gl().key_second(n)})
                clocks.push_back(v);
        const std::string text = a.files.read("money_save").value_or("");
        EXPECT_NE(text.find("\"global.key4_num;\""), std::string::npos);
        // Giving up ownership keeps the folder on disk when this game is destroyed, and the path
        // is copied out because a.dir ends with the scope.
        a.owns_dir = false;
        dir = a.dir;
    }
    Gate b(false, dir);
    std::vector<double> back;
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(b.key(n)->nandu, nandu[n]) << n;
        back.push_back(b.gl().key_num(n));
        back.push_back(b.gl().key_timer(n));
        back.push_back(b.gl().key_second(n));
    }
    // Two frames of the clocks ran since the save.
    for (size_t i = 0; i < clocks.size(); i += 3) {
        // The step of three walks key by key. Key 2 comes back with 997 and 3 from 999 and 5, key
        // 4 with 1232 and 75 from 1234 and 77, and a full key comes back with its timer untouched.
        EXPECT_EQ(back[i], clocks[i]);
        if (clocks[i] < 2) {
            EXPECT_EQ(back[i + 1], clocks[i + 1] - 2);
            EXPECT_EQ(back[i + 2], clocks[i + 2] - 2);
        } else {
            EXPECT_EQ(back[i + 1], clocks[i + 1]);
        }
    }
}
