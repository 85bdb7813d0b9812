// What boxes and chests give: the boss treasure boxes and the camp chest's box kinds by script, the
// treasure rooms' chest contents and chest table, the boss boxes' opening and the camp chest's clock.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/sprites.h"
#include "loot/camp_chest.h"
#include "loot/chest_contents.h"
#include "loot/chest_table.h"
#include "loot/counters.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/potions.h"
#include "loot/treasure_box.h"
#include "runs/chests.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sim.h"

namespace {

// A game room without the newcomer pages, which would otherwise lie over the hub. The seed is 1
// unless a test passes another, and the second frame runs with the pages already gone.
struct Room : sim::Sim {
    explicit Room(uint64_t seed = 1) : sim::Sim(seed) {
        EXPECT_TRUE(world.enter_room("game"));
        run(1);
        world.destroy_all<first_game_father>();
        run(1);
    }
    Globals& gl() { return world.g(); }
    // The player's pieces: the shop's offers do not count.
    std::vector<O_equip_father*> pieces() {
        std::vector<O_equip_father*> out;
        world.each<O_equip_father>([&](O_equip_father& e) {
            if (e.can_tap == 1) out.push_back(&e);
        });
        return out;
    }
    // Empties the room between openings, so that each count in the loops below belongs to one
    // opening. The pieces are gathered into a list before any is destroyed, and the shop's offers
    // stay because pieces() leaves them out.
    void clear_loot() {
        for (O_equip_father* e : pieces()) world.destroy(e);
        world.destroy_all<item_father>();
        world.destroy_all<ui_flyer>();
    }
};

using Script = void (*)(eng::Instance&, double);

// One script's expected contents. lo to hi is the range of the piece's level above the base level,
// tier_lo to tier_hi that of its equip_nandu, both ends included; green and red are exact stone
// counts.
struct Contents {
    Script script;
    bool levelling;
    int lo, hi, tier_lo, tier_hi;
    const eng::ObjectType* coin;
    int green, red;
};

TEST(TreasureContents, EveryScriptByItsRow) {
    const Contents rows[] = {
        {C_treasure_drop_1, false, 2, 4, 0, 1, &O_ui_copper::static_type(), 1, 0},
        {C_treasure_drop_2, false, 3, 5, 1, 2, &O_ui_sliver::static_type(), 1, 1},
        {C_treasure_drop_3, false, 5, 8, 2, 2, &O_ui_gold::static_type(), 0, 2},
        {C_treasure_drop_4, true, 2, 4, 0, 1, &O_ui_copper::static_type(), 1, 0},
        {C_treasure_drop_5, true, 3, 5, 1, 2, &O_ui_sliver::static_type(), 1, 1},
        {C_treasure_drop_6, true, 5, 8, 2, 2, &O_ui_gold::static_type(), 0, 2},
    };
    for (const Contents& r : rows) {
        Room s;
        // The two levels are set far apart, so a script that reads the wrong one lands outside its
        // range: the levelling scripts must build on 1, the others on 40.
        s.gl().enemy_level = 40;
        s.gl().enemy_level_lianji = 1;
        auto* opener = s.world.create<O_chest_cloth>(272, 300);
        const double base = r.levelling ? 1 : 40;
        // Gathers what 40 openings give. Comparing whole sets at the end demands both that nothing
        // falls outside the range and that every value in it turns up; for the third row the
        // levels must be exactly 45, 46, 47 and 48.
        std::set<double> levels, tiers;
        for (int i = 0; i < 40; ++i) {
            s.clear_loot();
            // A roll of 150 lies above the book band of every script, the highest of which ends at
            // 20, so the contents are checked without a book.
            r.script(*opener, 150);  // no book
            auto pieces = s.pieces();
            ASSERT_EQ(pieces.size(), 1u);
            levels.insert(pieces[0]->level - base);
            tiers.insert(pieces[0]->equip_nandu);
            EXPECT_LE(std::abs(pieces[0]->x - 272), 100);
            const int coins = s.world.count(*r.coin);
            // The row's own coin type must account for every coin in the room, so a stray coin of
            // another kind fails here.
            EXPECT_EQ(coins, s.count<ui_coin>()) << "one coin kind";
            EXPECT_GE(coins, 20);
            EXPECT_LE(coins, 50);
            EXPECT_EQ(s.count<O_i_green>(), r.green);
            EXPECT_EQ(s.count<O_i_red>(), r.red);
            EXPECT_EQ(s.count<O_equip_zhuanzhi>(), 0);
        }
        std::set<double> want_levels, want_tiers;
        for (int l = r.lo; l <= r.hi; ++l) want_levels.insert(l);
        for (int t = r.tier_lo; t <= r.tier_hi; ++t) want_tiers.insert(t);
        EXPECT_EQ(levels, want_levels);
        EXPECT_EQ(tiers, want_tiers);
    }
}

// Feeds each script every roll from 1 up to its `of` and expects a book exactly inside its band.
// For C_treasure_drop_5 the rolls 2 to 6 give one, while 1 and 7 to 100 give none.
TEST(TreasureContents, BookBands) {
    struct Band {
        Script script;
        std::set<int> gives;
        int of;
    };
    auto range = [](int a, int b) {
        std::set<int> s;
        for (int i = a; i <= b; ++i) s.insert(i);
        return s;
    };
    const Band bands[] = {
        {C_treasure_drop_1, range(1, 5), 150},  {C_treasure_drop_2, range(1, 10), 150},
        {C_treasure_drop_3, range(1, 20), 150}, {C_treasure_drop_4, range(1, 1), 100},
        {C_treasure_drop_5, range(2, 6), 100},  {C_treasure_drop_6, range(10, 19), 100},
    };
    Room s;
    auto* opener = s.world.create<O_chest_cloth>(272, 300);
    for (const Band& b : bands)
        for (int n = 1; n <= b.of; ++n) {
            s.clear_loot();
            b.script(*opener, n);
            EXPECT_EQ(s.count<O_equip_zhuanzhi>(), b.gives.count(n) ? 1 : 0) << n;
        }
    // The book's kind follows boss_num: 0 gives the zhanshi book and 2 the cike one. Roll 5 is
    // inside the third script's band of 1 to 20, so a book is due each time.
    for (const auto& [line, kind] : {std::pair{0.0, &O_zhuanzhi_zhanshi::static_type()},
                                     std::pair{2.0, &O_zhuanzhi_cike::static_type()}}) {
        s.clear_loot();
        s.gl().boss_num = line;
        C_treasure_drop_3(*opener, 5);
        EXPECT_EQ(s.world.count(*kind), 1);
    }
    s.clear_loot();
    // The roll stays at 5, which gave a book just above, so its absence here comes from boss_num
    // alone.
    s.gl().boss_num = 7;
    C_treasure_drop_3(*opener, 5);
    EXPECT_EQ(s.count<O_equip_zhuanzhi>(), 0) << "no line, no book";
}

TEST(TreasureContents, TreasureRoomChests) {
    Room s;
    s.gl().enemy_level = 10;
    auto* chest = s.world.create<O_chest_cloth>(272, 300);
    for (int i = 0; i < 30; ++i) {
        s.clear_loot();
        chest_door_drop_equip(*chest, 0);
        auto p = s.pieces();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_TRUE(p[0]->is_a<O_equip_cloth>());
        EXPECT_EQ(p[0]->equip_nandu, 0);
        // With enemy_level at 10, the piece is 5 to 10 levels above it.
        EXPECT_GE(p[0]->level, 15);
        EXPECT_LE(p[0]->level, 20);
        for (double* r : p[0]->rolls()) {
            EXPECT_GE(*r, 0.8);
            EXPECT_LE(*r, 1.3);
        }
    }
    s.clear_loot();
    // Earlier sounds are subtracted below. Each coin adds one and the spill itself one more, so 12
    // coins make 13 sounds.
    const int sounds = s.audio.count_calls("play", "drop_gold_duo");
    chest_door_drop_gold(*chest, O_ui_gold::static_type());
    const int coins = s.count<O_ui_gold>();
    EXPECT_GE(coins, 10);
    EXPECT_LE(coins, 15);
    EXPECT_EQ(s.audio.count_calls("play", "drop_gold_duo") - sounds, 1 + coins);
    s.clear_loot();
    chest_door_drop_item(*chest, O_i_potion2::static_type(), 3);
    EXPECT_EQ(s.count<O_i_potion2>(), 3);
    s.clear_loot();
    // Seven calls but five books: 0 and 6, just outside the range at either end, must give
    // nothing.
    for (int line = 0; line <= 6; ++line) chest_door_drop_zhuanzhi(*chest, line);
    EXPECT_EQ(s.count<O_equip_zhuanzhi>(), 5) << "lines 1..5 only";
}

TEST(ChestTable, KeysAndChances) {
    Room s;
    const ObjectTable& t = s.gl().chest_list;
    ASSERT_EQ(t.size(), 22u);
    const eng::ObjectType* obj[] = {nullptr,
                                    &O_chest_cloth::static_type(),
                                    &O_chest_glove::static_type(),
                                    &O_chest_hat::static_type(),
                                    &O_chest_shield::static_type(),
                                    &O_chest_accessorise::static_type(),
                                    &O_chest_buff::static_type(),
                                    &O_chest_zhuanzhi::static_type(),
                                    &O_chest_gold::static_type(),
                                    &O_chest_diamond::static_type(),
                                    &O_chest_potion::static_type()};
    // The room's roll: a group 1..3 with even odds, then a key within it; the chance of each object
    // in thirtieths.
    double share[11] = {};
    // First and last key of each group. A key in a group of ten is worth 30 / 3 / 10 = 1 thirtieth
    // and a key in the group of two 30 / 3 / 2 = 5, so moving an object between groups changes its
    // chance.
    const int groups[3][2] = {{0, 9}, {10, 11}, {12, 21}};
    for (const auto& gr : groups)
        for (int k = gr[0]; k <= gr[1]; ++k)
            for (int n = 1; n <= 10; ++n)
                if (t.at(k) == obj[n]) share[n] += 30.0 / 3 / (gr[1] - gr[0] + 1);
    // Indexed like obj, with slot 0 unused. The shares add up to 30, which leaves no room for a
    // key holding an object that is not listed. O_chest_buff has a share of 0 and so must not be
    // in the table.
    const double want[11] = {0, 2, 2, 2, 2, 2, 0, 1, 5, 5, 9};
    for (int n = 1; n <= 10; ++n) EXPECT_NEAR(share[n], want[n], 1e-9) << n;
    // Every kind must be creatable with a valid sprite, even the one that the table does not hold.
    for (int n = 1; n <= 10; ++n) {
        auto* c = s.world.create(*obj[n], 100, 100);
        EXPECT_GE(c->sprite_index, 0);
    }
}

TEST(BossBox, TwoTapsOpenItOnceAndTheHubOpensItAlone) {
    Room s;
    s.gl().zhandou_restart = 1;
    auto* box = s.world.create<O_i_treasure_box3>(272, 400);
    // The same span as the rolls of the first three scripts in BookBands.
    EXPECT_GE(box->zhuanzhi_num, 1);
    EXPECT_LE(box->zhuanzhi_num, 150);
    EXPECT_EQ(box->image_xscale, 1.4);
    s.run(10);
    EXPECT_FALSE(box->opening()) << "shut in a run until tapped";
    EXPECT_NEAR(box->timer, 8, 1e-9);
    // Two taps in the same frame, before the box has had time to open. The second must do nothing:
    // one sound here, and two red stones below where a double spill would leave four.
    box->tap();
    box->tap();
    EXPECT_EQ(s.audio.count_calls("play", "chest_open"), 1);
    s.run(40);
    EXPECT_EQ(s.count<O_i_treasure_box3>(), 0);
    EXPECT_EQ(s.count<O_ui_gold>() > 0, true);
    EXPECT_EQ(s.count<O_i_red>(), 2) << "one spill";
    // Left shut until the hub: it opens by itself.
    s.clear_loot();
    auto* other = s.world.create<O_i_treasure_box>(272, 400);
    const eng::InstanceRef opened(other);  // its memory goes with the frame that destroys it
    // Back in the hub, where the box needs no tap.
    s.gl().zhandou_restart = 0;
    s.run(40);
    EXPECT_FALSE(opened.get_any(s.world));
    EXPECT_EQ(s.count<O_i_green>(), 1);
}

TEST(BossBox, TheEffectBringsTheBoxToTheMiddle) {
    Room s;
    auto* e = s.world.create<O_i_treasure_box_effect>(10, 10);
    e->treasurebox_num = &O_i_treasure_box2::static_type();
    // Created at (10, 10), yet it stands at the middle of the 544-wide room and at four tenths of
    // its 1024 height, so the creation point is ignored.
    EXPECT_EQ(e->x, 272);
    EXPECT_NEAR(e->y, 409.6, 1e-9);
    EXPECT_EQ(e->image_xscale, 3);
    // In a run the box that comes out stays shut until tapped. In the hub it would open by itself
    // and could be gone before it is counted.
    s.gl().zhandou_restart = 1;
    s.run(40);
    ASSERT_EQ(s.count<O_i_treasure_box2>(), 1);
    EXPECT_EQ(s.first<O_i_treasure_box2>()->x, 272);
}

TEST(CampChest, ItsCountdownAndItsContents) {
    Room s;
    auto* chest = s.first<tz_stock_box>();
    ASSERT_NE(chest, nullptr);
    s.run(1);
    EXPECT_EQ(s.gl().stock_open, 1) << "a new game is ready at once";
    s.tap(*chest);
    s.tap(*chest);
    EXPECT_EQ(s.pieces().size(), 1u) << "the box kind's contents";
    EXPECT_GE(s.count<ui_coin>(), 20);
    // Sets both clocks one frame early, runs that frame and returns the text drawn just above the
    // chest. For 17999 they are set to 18000 and 3600.
    auto text_at = [&](double frames) {
        // The clocks as they stand `frames` before the end of a 5-minute box, one frame before.
        s.gl().stock_open = 0;
        s.gl().stock_timer = frames + 1;
        s.gl().stock_second = 3600 - (18000 - frames) + 1;
        s.run(1);
        for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Text))
            if (op.x == chest->x - 22 && op.y == chest->y - 52) return op.text;
        return std::string();
    };
    // 17999 frames hold 4 whole minutes of 3600, and the remaining 3599 frames are 59.98 seconds,
    // shown rounded up as 60 without carrying into the minutes.
    EXPECT_EQ(text_at(17999), "4:60");
    // One frame over 4 minutes already counts as a full second, and the seconds get no leading
    // zero.
    EXPECT_EQ(text_at(14401), "4:1");
}

TEST(CampChest, ItsLootLandsWhollyInsideTheRoomWhereverTheHubStands) {
    // The hub scrolled so that the chest stands by the left or the right side of the room.
    for (const double at : {14.0, 530.0}) {
        Room s;
        auto* chest = s.first<tz_stock_box>();
        ASSERT_NE(chest, nullptr);
        const double dx = at - chest->x;
        // The chest is not moved directly. Its place follows the scrolled background, so the shift
        // goes to BG_move and shows in the chest after the next frame.
        s.world.each<BG_move>([&](BG_move& b) { b.x += dx; });
        s.run(1);
        ASSERT_EQ(chest->x, at);
        int n = 0;
        // Measures the drawn edges, not the position: a sprite 60 wide with its origin at 30 and a
        // scale of 1.5 reaches 45 to either side of x.
        auto inside = [&](const eng::Instance& d) {
            ++n;
            const eng::SpriteInfo* sp = eng::sprites().by_id(d.sprite_index);
            ASSERT_NE(sp, nullptr);
            EXPECT_GE(d.x - sp->xorig * d.image_xscale, 0) << at;
            EXPECT_LE(d.x + (sp->w - sp->xorig) * d.image_xscale, eng::room_width) << at;
            EXPECT_LE(d.y + (sp->h - sp->yorig) * d.image_yscale, 600) << at << ": above the party rows";
        };
        for (int opening = 0; opening < 4; ++opening) {
            s.gl().stock_timer = 0;  // its clock has run out
            s.run(1);
            s.tap(*chest);
            s.tap(*chest);
            // Gives the loot time to finish its flight, since only the resting place has to be
            // inside.
            s.run(200);
            for (O_equip_father* e : s.pieces()) inside(*e);
            s.world.each<item_father>([&](item_father& i) { inside(i); });
            s.clear_loot();
            s.run(1);
        }
        EXPECT_GE(n, 8) << at << ": four pieces and their stones";
    }
}

}  // namespace
