// The game room in the hub as a returning player sees it: the camp in view and the newcomer pages
// dismissed (or kept, for the tests of what they hold back), with its globals, keys and bag cells at
// hand and a key run started as a player starts one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "loot/bag.h"
#include "runs/keys.h"
#include "runs/run_ui.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sim.h"

namespace hub {

struct Setup {
    uint64_t seed = 1;
    std::string dir = sim::temp_dir();
    bool keep_tutorial = false;  // the newcomer pages stay over the hub
    int frames = 1;              // frames run before the test takes over
};

struct Hub : sim::Sim {
    explicit Hub(Setup st = {}) : sim::Sim(st.seed, std::move(st.dir)) {
        EXPECT_TRUE(world.enter_room("game"));
        if (!st.keep_tutorial) world.destroy_all<first_game_father>();
        run(st.frames);
    }
    Globals& gl() { return world.g(); }
    O_key_father* key(int n) { return key_of(world, n); }
    // A level-1 warrior standing at `x` on a party row.
    Player_father* warrior(int row, double x = 10) {
        auto* h = world.create<player_zhanshi>(x, party_row_y(row));
        h->date = row;
        return h;
    }
    // The bag's cells in order.
    std::vector<O_ui_bag*> cells() {
        std::vector<O_ui_bag*> out;
        world.each<O_ui_bag>([&](O_ui_bag& c) { out.push_back(&c); });
        return out;
    }
    // A key run of dungeon n, started by two taps on its key.
    void start(int n) {
        O_key_father* k = key(n);
        ASSERT_TRUE(k);
        tap(*k);
        tap(*k);
        ASSERT_EQ(gl().zhandou_restart, 1);
    }
    void exit_run() {
        PLAYER_UI_exit* e = world.first<PLAYER_UI_exit>();
        ASSERT_TRUE(e);
        tap(*e);
    }
};

}  // namespace hub
