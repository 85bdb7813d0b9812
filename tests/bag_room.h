// The game room past its first frames with the newcomer pages gone, for the bag, item and equipment
// tests: the hub with the bag opened by a tap on its button.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "loot/bag.h"
#include "tests/hub_fixture.h"

namespace bag_room {

struct BagRoom : hub::Hub {
    explicit BagRoom(uint64_t seed = 1, std::string dir = sim::temp_dir())
        : hub::Hub({.seed = seed, .dir = std::move(dir), .frames = 2}) {}
    void open_bag() {
        tap(510, 856);
        run(40);
        ASSERT_EQ(first<O_bag>()->x, bag_open_x);
    }
};

}  // namespace bag_room
