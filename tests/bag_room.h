// The game room past its first frames with the newcomer pages gone, for the bag, item and equipment
// tests: its globals, the bag's cells in order, and the bag opened by a tap on its button.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "loot/bag.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sim.h"

namespace bag_room {

struct BagRoom : sim::Sim {
    explicit BagRoom(uint64_t seed = 1, std::string dir = sim::temp_dir()) : sim::Sim(seed, std::move(dir)) {
        EXPECT_TRUE(world.enter_room("game"));
        run(1);
        world.destroy_all<first_game_father>();
        run(1);
    }
    Globals& gl() { return world.g(); }
    std::vector<O_ui_bag*> cells() {
        std::vector<O_ui_bag*> out;
        world.each<O_ui_bag>([&](O_ui_bag& c) { out.push_back(&c); });
        return out;
    }
    void open_bag() {
        tap(510, 856);
        run(40);
        ASSERT_EQ(first<O_bag>()->x, bag_open_x);
    }
};

}  // namespace bag_room
