// A whole key run from a fresh start, played the way a player plays it, headless: this file is the
// place to start for anyone who wants to drive the game from a test.
//
// sim::Sim (tests/sim.h) is the game room on null backends with a fixed seed. Everything happens by
// taps: s.tap(instance) presses on the middle of its box in one frame and releases in the next, and
// s.run(n) steps n frames. The fields and globals are read directly (s.world.g()).
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy_father.h"
#include "engine/world.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "loot/accessories.h"
#include "runs/doors.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/run_ui.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sim.h"

namespace {

// The class cards the picker of a row lays out, in their order (warrior, archer, assassin, mage, priest).
std::vector<Player_icon_father*> cards(eng::World& w) {
    std::vector<Player_icon_father*> out;
    w.each<Player_icon_father>([&](Player_icon_father& c) { out.push_back(&c); });
    return out;
}

// A door of the current room: into a monster room not yet visited if there is one, else into any
// room not yet visited, else any door at random; never the boss door.
door_father* next_door(eng::World& w) {
    const map_father* here = nullptr;
    w.each<map_father>([&](map_father& r) {
        if (r.centred()) here = &r;
    });
    if (!here) return nullptr;
    std::vector<door_father*> fresh_monsters, fresh, any;
    w.each<door_father>([&](door_father& d) {
        if (d.is_a<door_boss>() || d.is_a<door_back>()) return;
        const eng::Ref<map_father> sides[] = {here->door_up, here->door_down, here->door_left,
                                              here->door_right};
        const int dir = static_cast<int>(d.door_dir);
        if (dir < 1 || dir > 4) return;
        const map_father* next = sides[dir - 1].get(w);
        any.push_back(&d);
        if (!next || next->can_enemy != 1) return;
        fresh.push_back(&d);
        if (next->row().kind == RoomKind::Monster) fresh_monsters.push_back(&d);
    });
    for (auto* list : {&fresh_monsters, &fresh, &any})
        if (!list->empty())
            return (*list)[static_cast<size_t>(w.rng().irandom(0, static_cast<int64_t>(list->size()) - 1))];
    return nullptr;
}

}  // namespace

TEST(Walkthrough, AKeyRunFromAFreshStartToTheBossDoorAndOutByTheExit) {
    sim::Sim s(7);
    ASSERT_TRUE(s.world.enter_room("game"));
    Globals& g = s.world.g();
    s.run(1);
    // The first-start tutorial would walk the player through the same steps; it is put aside here.
    s.world.destroy_all<first_game_father>();

    // Two heroes: a row's button opens its class picker, a card makes the hero.
    for (int row : {1, 2}) {
        party_row_button* button = nullptr;
        s.world.each<party_row_button>([&](party_row_button& b) {
            if (b.row() == row) button = &b;
        });
        ASSERT_TRUE(button) << row;
        s.tap(*button);
        s.run(60);  // the cards slide into place
        const auto laid = cards(s.world);
        ASSERT_EQ(laid.size(), 5u);
        const Player_icon_father* card = laid[row == 1 ? 0 : 3];  // a warrior, then a mage
        s.tap(card->x + 30, card->y + 30);
        s.run(60);  // the hero walks into its row
    }
    ASSERT_EQ(s.count<Player_father>(), 2);

    // The hub's arrow scrolls from the camp to the dungeon gate.
    s.tap(*s.first<O_yingdi_to_fuben>());
    s.run(90);

    // The first tap on a key selects it (the sign comes down), the second starts its run.
    O_key_father* key = key_of(s.world, 1);
    ASSERT_TRUE(key);
    s.tap(*key);
    EXPECT_EQ(g.zhandou_restart, 0);
    s.tap(*key);
    ASSERT_EQ(g.zhandou_restart, 1);
    EXPECT_EQ(g.key1_num, 1) << "the run took a charge";

    // Two fresh heroes fight for a long run here: their row bonus keeps them standing and quick.
    g.player_hp_buff = 1e6;
    s.world.each<Player_father>([](Player_father& h) { h.buff_minatk = h.buff_maxatk = 200; });

    // Door by door through the monster rooms until the monster energy opens the boss door. A room
    // makes its doors once it has come to rest and is cleared; the heroes fight on their own.
    int rooms = 0, frames = 0;
    while (g.guaiwu_nengliang < 100 && frames < 60000) {
        g.player_hp = g.player_max_hp;
        s.run(1);
        ++frames;
        if (door_father* d = next_door(s.world)) {
            s.tap(*d);
            ++rooms;
        }
    }
    ASSERT_GE(g.guaiwu_nengliang, 100) << "after " << rooms << " rooms and " << frames << " frames";

    // Leaving by the exit button: at key level 1 it costs nothing, and the hub comes back.
    const double level = g.key_level;
    s.tap(*s.first<PLAYER_UI_exit>());
    s.run(2);
    EXPECT_EQ(g.zhandou_restart, 0);
    EXPECT_EQ(g.key_level, level > 1 ? level - 1 : 1);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(key_of(s.world, n)) << "key " << n << " hangs at the gate again";
    EXPECT_FALSE(s.world.exists<map_father>());
    EXPECT_FALSE(s.world.exists<door_father>());
    EXPECT_FALSE(s.world.exists<enemy_father>());
    EXPECT_FALSE(s.world.exists<PLAYER_UI_exit>());
    EXPECT_FALSE(s.world.exists<O_ui_guaiwu_timer>());
    EXPECT_TRUE(s.world.exists<player_choice_2>()) << "the heroes can be sent back again";
    EXPECT_EQ(g.key1_num, 1);
    int rewards = 0;
    s.world.each<SHIPIN_father>([&](SHIPIN_father& a) { rewards += a.can_tap == 0 ? 1 : 0; });
    EXPECT_EQ(rewards, 5) << "every key shows a fresh reward";
    EXPECT_EQ(s.count<Player_father>(), 2);
}
