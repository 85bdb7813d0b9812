// The hub's objects of the runs and loot: start values, selection, key clocks, camp chest, bag, shelves,
// and the fields the save files name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "enemies/affix_control.h"
#include "engine/fields.h"
#include "engine/sprites.h"
#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "loot/bag.h"
#include "loot/camp_chest.h"
#include "loot/equipment.h"
#include "loot/shop.h"
#include "runs/guanka.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/hub_fixture.h"

namespace {

// The newcomer pages stay: some of these objects wait for them.
struct Hub : hub::Hub {
    // With keep_tutorial set, the page first_game_1 is there from the start. It refuses the chest
    // and the bag, so the tests that open them destroy it first.
    Hub() : hub::Hub({.keep_tutorial = true}) {}
};

// The test runs no frame of its own before reading, so it pins what the start itself leaves: each
// key's timer still holds its full 36000.
TEST(HubObjects, FirstStartValues) {
    Hub s;
    EXPECT_EQ(s.gl().money, 100);
    EXPECT_EQ(s.gl().blue, 100);
    EXPECT_EQ(s.gl().key_level, 1);
    EXPECT_EQ(s.gl().enemy_level_lianji, 1);
    EXPECT_EQ(s.gl().audio_open, 1);
    EXPECT_EQ(s.gl().stock_open, 1);  // the camp chest's clock starts run out
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(s.gl().key_num(n), 2) << n;
        EXPECT_EQ(s.gl().key_timer(n), 36000) << n;
        ASSERT_NE(s.key(n), nullptr) << n;
        // skill_num is the number of affixes still to be rolled. At 0, with skill_1 set and
        // skill_2 empty, it shows that a key of level 1 ends up with exactly one affix.
        EXPECT_EQ(s.key(n)->skill_num, 0) << "the key rolled its set at once";
        EXPECT_NE(s.key(n)->skill_1, 0);
        EXPECT_EQ(s.key(n)->skill_2, 0);
        EXPECT_GE(s.key(n)->nandu, 1);
        EXPECT_LE(s.key(n)->nandu, 3);
    }
    for (const char* name :
         {"O_ui_money", "O_ui_blue", "O_key_level", "O_GUANKA", "O_guanka_level", "tz_stock_box", "NPC_shop",
          "NPC_shop2", "NPC_shop3", "O_bag", "O_jiangli1", "O_jiangli5"})
        EXPECT_EQ(s.world.count(*eng::Registry::get().find(name)), 1) << name;
    EXPECT_EQ(s.count<O_ui_bag>(), 25);
    // Every reward marker holds one reward accessory.
    EXPECT_EQ(s.world.count(*eng::Registry::get().find("SHIPIN_father")), 5);
}

TEST(HubObjects, KeyTapSelectsIt) {
    Hub s;
    // Each tap in this loop lands on a key other than the selected one, so it only moves the
    // selection in gl().mouse to the new key.
    for (int n = 1; n <= 5; ++n) {
        s.tap(*s.key(n));
        EXPECT_EQ(s.gl().mouse, eng::InstanceRef(s.key(n))) << n;
        EXPECT_EQ(s.gl().zhandou_restart, 0) << "no hero yet: the second tap on a key starts nothing";
    }
    s.tap(*s.key(3));
    EXPECT_EQ(s.gl().zhandou_restart, 0);
}

TEST(HubObjects, KeyClocks) {
    // Steps in sequence on one key: set its charges (or keep them, -1), run, read its charges.
    struct Step {
        double set, frames, want;
    };
    Hub s;
    // The steps share one hub, so each starts from the clock the last one left. A charge takes
    // 36000 frames: 35999 leave the count at 1 and one more makes it 2. From 0, the first 36000
    // give 1 and the next 36000 give 2, so the clock starts anew after each charge.
    for (const Step c :
         {Step{1, 35999, 1}, Step{-1, 1, 2}, Step{-1, 36001, 2}, Step{0, 36000, 1}, Step{-1, 36000, 2}}) {
        // 0 is a real number of charges to set, so only a negative value can mean keep.
        if (c.set >= 0) s.gl().key2_num = c.set;
        s.run(static_cast<int>(c.frames));
        EXPECT_EQ(s.gl().key2_num, c.want) << "after " << c.frames << " more frames";
        // Key 1 is full all along and must stay at 2, so the charge gained by key 2 does not spill
        // over to it.
        EXPECT_EQ(s.gl().key1_num, 2);
        if (c.want == 2) {
            EXPECT_EQ(s.gl().key2_timer, 36000) << "a full key's clock stands still";
        }
    }
}

TEST(HubObjects, CampChestOpensOnceReadyAndRearms) {
    Hub s;
    auto* chest = s.first<tz_stock_box>();
    ASSERT_NE(chest, nullptr);
    // The first tap selects the chest and the second would open it, so both are needed to show
    // that the page refuses the opening.
    s.tap(*chest);
    s.tap(*chest);
    EXPECT_EQ(s.gl().stock_open, 1) << "the first tutorial page keeps it shut";

    s.world.destroy_all<first_game_1>();
    s.run(1);
    s.tap(*chest);
    EXPECT_EQ(s.gl().mouse, eng::InstanceRef(chest));
    s.tap(*chest);
    EXPECT_EQ(s.gl().stock_open, 0);
    const double t = s.gl().stock_timer;
    // Each box kind comes with its own wait: 5, 10 or 30 hours of frames, a few frames spent since.
    const struct {
        double wait;
        const char* sprite;
    } kinds[] = {{18000, "s_treasure_box7"}, {36000, "s_treasure_box8"}, {108000, "s_treasure_box9"}};
    // The accepted ranges do not overlap: above 17000 up to 18000, above 35000 up to 36000, above
    // 107000 up to 108000. One match therefore proves that the wait is a known one and that its
    // sprite was compared.
    int matched = 0;
    for (const auto& k : kinds)
        if (t <= k.wait && t > k.wait - 1000) {
            EXPECT_EQ(chest->sprite_index, eng::spr(k.sprite)) << t;
            ++matched;
        }
    EXPECT_EQ(matched, 1) << t;

    // The chest is still selected, so this single tap would open it if it were ready. The timer
    // must go on falling and not be rolled anew.
    s.tap(*chest);  // not ready: nothing happens
    EXPECT_LT(s.gl().stock_timer, t);
    // Cutting the wait to 2 lets three frames run it out, in place of more than 17000.
    s.gl().stock_timer = 2;
    s.run(3);
    EXPECT_EQ(s.gl().stock_open, 1);
}

TEST(HubObjects, BagOpensAndCloses) {
    Hub s;
    auto* bag = s.first<O_bag>();
    ASSERT_NE(bag, nullptr);
    s.run(30);
    EXPECT_EQ(bag->x, bag_closed_x);
    // The tab moves with the panel: it is tapped at x 500 while the bag is shut and at x 180 while
    // it is open.
    s.tap(500, 856);
    s.run(30);
    EXPECT_EQ(bag->open, 0) << "refused while the first tutorial page exists";

    s.world.destroy_all<first_game_1>();
    s.tap(500, 856);
    s.run(40);
    EXPECT_EQ(bag->open, 1);
    EXPECT_EQ(bag->x, bag_open_x);
    EXPECT_EQ(bag->image_index >= 2, true);
    // The 25 cells lie in a 5 by 5 grid on the open panel.
    const std::vector<O_ui_bag*> cells = s.cells();
    ASSERT_EQ(cells.size(), 25u);
    // cells() lists the grid row by row, so cell 1 is the right-hand neighbour of cell 0 and cell
    // 5 starts the second row.
    EXPECT_EQ(cells[1]->y, cells[0]->y);
    EXPECT_GT(cells[1]->x, cells[0]->x);
    EXPECT_GT(cells[5]->y, cells[0]->y);
    EXPECT_EQ(cells[5]->x, cells[0]->x);
    for (auto* c : cells) EXPECT_TRUE(c->x > 0 && c->x < 544 && c->y > 600 && c->y < 1024);

    s.tap(180, 856);
    s.run(40);
    EXPECT_EQ(bag->open, 0);
    EXPECT_EQ(bag->x, bag_closed_x);
}

TEST(HubObjects, ShelvesPutEquipmentOut) {
    Hub s;
    s.run(2);
    for (int n = 1; n <= 3; ++n) {
        shop_father* shelf = shop_shelf(s.world, n);
        ASSERT_NE(shelf, nullptr);
        EXPECT_EQ(shelf->can_buy, 1) << n;
        EXPECT_EQ(shelf->show_item, 0) << n;
        int goods = 0;
        // gensui ties a piece to its shelf and can_tap 0 marks it as an offer, so other equipment
        // in the world is not counted.
        s.world.each<O_equip_father>([&](O_equip_father& e) {
            if (e.gensui == n && e.can_tap == 0) {
                ++goods;
                EXPECT_EQ(e.x, shelf->x);
                EXPECT_EQ(e.y, shelf->y);
                EXPECT_GT(shelf->item_value, 0);
            }
        });
        EXPECT_EQ(goods, 1) << n;
    }
    EXPECT_EQ(s.gl().equip_list.size(), 5u);
}

}  // namespace

namespace {

// The hub ready for a run: the tutorial dismissed and one hero in the party.
struct ReadyHub : hub::Hub {
    ReadyHub() {
        // Without a hero the second tap on a key would leave zhandou_restart at 0 and no run would
        // start.
        warrior(1, 100);
        run(1);
    }
};

TEST(RunStart, AKeyRunHandsItsAffixSetToANewController) {
    ReadyHub s;
    O_key_father* key = s.key(3);
    ASSERT_NE(key, nullptr);
    // The key has already rolled a set of its own. Clearing all ten slots first leaves exactly 4,
    // 7, 9 and seven zeros to hand over.
    for (int k = 1; k <= 10; ++k) key->slot(k) = 0;
    key->skill_1 = 4, key->skill_2 = 7, key->skill_3 = 9;
    s.world.create<BG_buff_control>(0, 0);  // a controller left over is replaced
    // One tap selects the key and the next starts the run, which spends one of its two charges.
    s.tap(*key);
    s.tap(*key);
    ASSERT_EQ(s.gl().zhandou_restart, 1);
    EXPECT_EQ(s.gl().key_num(3), 1);
    ASSERT_EQ(s.count<BG_buff_control>(), 1);
    const BG_buff_control* ctl = s.first<BG_buff_control>();
    EXPECT_EQ(ctl->skill_1, 4);
    EXPECT_EQ(ctl->skill_2, 7);
    EXPECT_EQ(ctl->skill_3, 9);
    EXPECT_EQ(ctl->skill_4, 0);
    EXPECT_EQ(ctl->skill_10, 0);
    EXPECT_EQ(ctl->can_random, 0) << "the key's set is used as it is";
    EXPECT_EQ(s.count<KEY1_map_create>(), 1);
}

TEST(RunStart, TheLevellingGateAsksForOneAffixPerStartedTenLevels) {
    // The number of affixes is the level divided by ten, rounded up: 10 gives 1, 11 gives 2 and 25
    // gives 3.
    const struct { double level, affixes; } cases[] = {{1, 1}, {10, 1}, {11, 2}, {25, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ReadyHub s;
        O_GUANKA* gate = s.first<O_GUANKA>();
        ASSERT_NE(gate, nullptr);
        s.gl().enemy_level_lianji = c.level;
        s.tap(*gate);
        s.tap(*gate);
        ASSERT_EQ(s.gl().zhandou_restart, 1);
        ASSERT_EQ(s.count<BG_buff_control>(), 1);
        const BG_buff_control* ctl = s.first<BG_buff_control>();
        EXPECT_EQ(ctl->can_random, 1) << "the controller rolls the set itself";
        // It rolled the set in its first step: that many distinct affixes, nothing left to roll.
        EXPECT_EQ(ctl->skill_num, 0);
        // A set keeps equal values once, so a repeated affix would make held smaller than the
        // expected number.
        std::set<double> held;
        for (int k = 1; k <= 10; ++k)
            if (ctl->slot(k) != 0) held.insert(ctl->slot(k));
        EXPECT_EQ(held.size(), static_cast<size_t>(c.affixes));
    }
}

}  // namespace
