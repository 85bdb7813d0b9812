// Saves made while things move: every tap in the hub saves, also while loot is still on its drop
// arc or the hub scene scrolls. A start from such a save must end where play would have, with
// nothing doubled or lost.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "loot/accessories.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "runs/jiangli.h"
#include "tests/bag_room.h"

namespace {

using bag_room::BagRoom;

// A tap on the camp's open ground: it touches nothing, and in the hub it saves.
void save_by_tap(hub::Hub& s) {
    s.tap(272, 300);
    // The next start reads the same folder, so the writes must have finished before this returns;
    // otherwise a test could load files that are only partly there.
    s.files.wait();
}

// The kind is held as a pointer to its static_type function, not as a type reference, so the type
// is only asked for inside the running test and not while the parameter list is being built.
struct LootCase {
    const char* name;
    eng::ObjectType& (*kind)();
};

class LootSavedInFlight : public testing::TestWithParam<LootCase> {};

TEST_P(LootSavedInFlight, LandsWhereItWasAndCanBeTaken) {
    const LootCase& c = GetParam();
    std::string dir;
    {
        BagRoom a;
        // The folder has to outlive this room, because the second room below starts from it.
        a.owns_dir = false;
        dir = a.dir;
        eng::Instance* piece = a.world.create(c.kind(), 150, 450);
        a.run(4);
        ASSERT_TRUE(piece->on_path()) << "still on its arc";
        save_by_tap(a);
        // Checked again after the save: had the piece landed during the tap, the save would hold a
        // resting piece and the test would prove nothing.
        ASSERT_TRUE(piece->on_path());
    }
    BagRoom b(1, dir);
    int pieces = 0;
    eng::Instance* piece = nullptr;
    // Counts while it searches, so a piece that was lost (0) and one that was doubled (2) both
    // stop the test here.
    b.world.each(c.kind(), [&](eng::Instance& i) {
        ++pieces;
        piece = &i;
    });
    ASSERT_EQ(pieces, 1);
    // Read before any frame runs. If the loaded piece still carried on along its arc, the two
    // frames that follow would move it away from this spot.
    const double x = piece->x, y = piece->y;
    b.run(2);
    EXPECT_EQ(piece->x, x) << "it lands where it was saved";
    EXPECT_EQ(piece->y, y);
    b.open_bag();
    b.tap(*piece);
    b.run(2);
    ASSERT_TRUE(piece->alive());
    // The piece is known here only as an eng::Instance, whatever its kind, so the field is looked
    // up by name and the lookup itself is checked first.
    eng::FieldPtr can_destroy = eng::find_field(*piece, "can_destroy");
    ASSERT_TRUE(can_destroy);
    EXPECT_EQ(can_destroy.get(), 0) << "taken into the bag";
    EXPECT_NE(b.world.instance_position<O_ui_bag>(piece->x, piece->y), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Loot, LootSavedInFlight,
                         testing::Values(LootCase{"stone", &O_i_green::static_type},
                                         LootCase{"book", &O_zhuanzhi_fashi::static_type},
                                         LootCase{"hat", &O_equip_hat::static_type}),
                         [](const testing::TestParamInfo<LootCase>& i) { return std::string(i.param.name); });

// Where the keys, their reward markers and the rewards on them stand, by key.
struct KeySpot {
    double key_x, key_y, marker_x, marker_y, reward_x, reward_y;
};

// Gives one entry per key, in the order 1 to 5, pairing each key with the marker that carries its
// number and the reward on that marker. A missing or doubled marker or reward is reported by key
// number but does not end the walk, so there are five entries in any case and callers can index
// them.
std::vector<KeySpot> key_spots(hub::Hub& s) {
    std::vector<KeySpot> out;
    for (int n = 1; n <= 5; ++n) {
        KeySpot k{};
        if (const O_key_father* key = s.key(n)) k.key_x = key->x, k.key_y = key->y;
        int markers = 0, rewards = 0;
        s.world.each<O_jiangli>([&](O_jiangli& m) {
            if (m.number() != n) return;
            ++markers;
            k.marker_x = m.x, k.marker_y = m.y;
            if (const SHIPIN_father* r = m.reward()) {
                ++rewards;
                k.reward_x = r->x, k.reward_y = r->y;
            }
        });
        EXPECT_EQ(markers, 1) << "key " << n;
        EXPECT_EQ(rewards, 1) << "key " << n;
        out.push_back(k);
    }
    return out;
}

TEST(HubSavedWhileScrolling, KeysMarkersAndRewardsComeBackBesideTheirHolders) {
    std::string dir;
    std::vector<KeySpot> at_rest;
    std::vector<int> reward_kinds;
    {
        hub::Hub a;
        a.owns_dir = false;
        dir = a.dir;
        a.run(2);
        at_rest = key_spots(a);
        a.world.each<O_jiangli>([&](O_jiangli& m) { reward_kinds.push_back(m.reward()->type().index); });
        a.drag(100, 300, 400, 300);  // a swipe toward the dungeon gate
        a.run(1);
        // BG_can_move stays 0 while the scene scrolls. It is checked on both sides of the tap, so
        // the save surely falls within the scroll.
        ASSERT_EQ(a.gl().BG_can_move, 0) << "the scene is on its way";
        save_by_tap(a);
        ASSERT_EQ(a.gl().BG_can_move, 0);
        ASSERT_NE(key_spots(a)[0].key_x, at_rest[0].key_x) << "the keys are on their way with it";
    }
    // The files hold a half-scrolled scene, yet this start is expected to show the positions noted
    // before the swipe.
    hub::Hub b({.dir = dir});
    b.run(3);
    const std::vector<KeySpot> back = key_spots(b);
    ASSERT_EQ(back.size(), at_rest.size());
    for (size_t k = 0; k < back.size(); ++k) {
        EXPECT_EQ(back[k].key_x, at_rest[k].key_x) << "key " << k + 1;
        EXPECT_EQ(back[k].key_y, at_rest[k].key_y) << "key " << k + 1;
        EXPECT_EQ(back[k].marker_x, at_rest[k].marker_x) << "key " << k + 1;
        EXPECT_EQ(back[k].marker_y, at_rest[k].marker_y) << "key " << k + 1;
        EXPECT_EQ(back[k].reward_x, at_rest[k].reward_x) << "key " << k + 1;
        EXPECT_EQ(back[k].reward_y, at_rest[k].reward_y) << "key " << k + 1;
    }
    std::vector<int> kinds;
    b.world.each<O_jiangli>([&](O_jiangli& m) { kinds.push_back(m.reward()->type().index); });
    // Compares kinds in the order the world lists the markers, so two rewards that swapped keys
    // would fail as well.
    EXPECT_EQ(kinds, reward_kinds) << "the rewards the player saw, not rolled again";
}

}  // namespace
