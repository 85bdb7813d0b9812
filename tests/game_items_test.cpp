// Loot from monsters: the drop table by roll, coins and diamonds and their counters, bag items with
// their flight, expiry, stacks, drags, sale and save, and the potions with their uses and cooldowns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "enemies/debuffs.h"
#include "enemies/enemy_families.h"
#include "enemies/enemy_xiaoguai.h"
#include "heroes/hit_boxes.h"
#include "loot/accessories.h"
#include "loot/bag.h"
#include "loot/counters.h"
#include "loot/drop_table.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/potions.h"
#include "runs/keys.h"
#include "runs/money.h"
#include "shell/game_manager.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/saves.h"
#include "tests/bag_room.h"
#include "tests/sim.h"

// A common monster that stands still and does nothing, for the potion skills to find.
class test_monster : public enemy_xiaoguai_father {
    OBJECT(test_monster, enemy_xiaoguai_father)
public:
    // This replaces the parent's create without calling it, so the sprite and the health have to
    // be set here.
    void create() override {
        sprite_index = eng::spr("O_debuff_du");
        hp = max_hp = 1000;
    }
    // It neither walks, fights nor dies of its own accord.
    void step() override {}
    // With an empty destroy, removing the monster runs none of its parent's destroy code, so
    // nothing from there can disturb a test's counts.
    void destroy() override {}
};
REGISTER_OBJECT(test_monster)

namespace {

struct Room : bag_room::BagRoom {
    using BagRoom::BagRoom;
    // A stack of n lying in bag cell i, its flight long over.
    template <class T>
    T* in_cell(int i, double n = 1) {
        // The stack is made at the cell's own x and y, because an item's place is what ties it to
        // a cell. num is set after create, which starts it at 1. path_position 1 and can_bag 1
        // mark the flight as finished, so the item can be tapped or dragged at once.
        O_ui_bag* c = cells()[static_cast<size_t>(i)];
        T* it = world.create<T>(c->x, c->y);
        it->num = n;
        it->path_position = 1;
        it->can_bag = 1;
        return it;
    }
    // A copy lying loose on the floor, landed.
    template <class T>
    T* loose(double x, double y) {
        // It takes the same landed marks as in_cell but stands at a free point, and its num stays
        // at the 1 that create gives.
        T* it = world.create<T>(x, y);
        it->path_position = 1;
        it->can_bag = 1;
        return it;
    }
    void fill_bag() {
        // The 25 stones are of one kind yet stay 25 stacks, since each stands in a cell of its own
        // and stacks merge only on touch, on a drag or on a tap. The two frames let them settle
        // before a test acts.
        for (int i = 0; i < 25; ++i) in_cell<O_i_red>(i);
        run(2);
    }
    // Loot of the player's: the town shop's offers do not count.
    static bool on_offer(const eng::Instance& i) {
        // The cast gives null for anything that is not equipment, so coins, stones and potions
        // never count as offers. For equipment, any can_tap other than 1 means it belongs to the
        // shop.
        const auto* e = eng::as<O_equip_father>(&i);
        return e && e->can_tap != 1;
    }
    int count_of(const eng::ObjectType& kind) {
        int n = 0;
        // each() also visits the kinds derived from the given one, so asking for O_equip_father
        // counts gloves, hats and the other pieces together.
        world.each(kind, [&](eng::Instance& i) { n += on_offer(i) ? 0 : 1; });
        return n;
    }
    int loot_count() {
        // The three families must not overlap and must cover each kind that can drop. Otherwise
        // the difference taken in EveryBandByItsEdges would not equal the count of the one kind
        // made.
        return count_of(O_equip_father::static_type()) + count<item_father>() + count<ui_flyer>();
    }
    int plays(const char* snd) const { return audio.count_calls("play", snd); }
    double total(const eng::ObjectType& kind) {
        double n = 0;
        // This adds up the stack sizes, not the instances, so a merge must leave it unchanged. The
        // cast needs a kind derived from item_father.
        world.each(kind, [&](eng::Instance& i) { n += eng::as<item_father>(i).num; });
        return n;
    }
};

// ---- the drop table ----

struct DropCase {
    int roll;
    const eng::ObjectType* made;  // null: nothing
    int lo, hi;                   // how many
    // Null means that no sound is checked for this roll.
    const char* sound;
};

TEST(DropTable, EveryBandByItsEdges) {
    const DropCase cases[] = {
        {1, nullptr, 0, 0, nullptr},
        {2, nullptr, 0, 0, nullptr},
        {4, nullptr, 0, 0, nullptr},
        {3, &O_equip_father::static_type(), 1, 1, "drop_equip"},
        {10, &O_i_blue::static_type(), 1, 1, nullptr},
        {19, &O_i_blue::static_type(), 1, 1, nullptr},
        {20, &O_skill_du::static_type(), 1, 1, nullptr},
        {39, &O_skill_bing::static_type(), 1, 1, nullptr},
        {40, nullptr, 0, 0, nullptr},
        {75, &O_skill_jiebing::static_type(), 1, 1, nullptr},
        {80, &O_skill_jiedu::static_type(), 1, 1, nullptr},
        {99, &O_skill_jieyun::static_type(), 1, 1, nullptr},
        {110, &O_equip_father::static_type(), 1, 1, "drop_equip"},
        {150, &O_ui_copper::static_type(), 50, 100, "drop_gold_duo"},
        {169, &O_ui_copper::static_type(), 50, 100, "drop_gold_duo"},
        {170, &O_i_potion2::static_type(), 1, 1, nullptr},
        {209, &O_i_red::static_type(), 1, 1, nullptr},
        {229, &O_equip_father::static_type(), 1, 1, "drop_equip"},
        {230, nullptr, 0, 0, nullptr},
        {250, &O_ui_copper::static_type(), 10, 20, "drop_gold_shao"},
        {300, &O_i_potion1::static_type(), 1, 1, nullptr},
        {399, &O_i_green::static_type(), 1, 1, nullptr},
        {599, &O_ui_copper::static_type(), 1, 1, "drop_gold_shao"},
        {600, nullptr, 0, 0, nullptr},
        {1500, nullptr, 0, 0, nullptr},
    };
    // The roll is passed in, so chance does not decide the kind, only how many coins come and
    // where they land. That is why the table holds a range: roll 250 must give 10 to 20 copper
    // coins, and roll 599 exactly one.
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.roll);
        Room s;
        // Both baselines are taken before the drop, so whatever the room held or played while
        // starting does not count.
        const int before = s.loot_count();
        const int sounds_before = c.sound ? s.plays(c.sound) : 0;
        enemy_drop_by_roll(s.world, 200, 300, c.roll);
        const int made = s.loot_count() - before;
        if (!c.made) {
            EXPECT_EQ(made, 0);
            continue;
        }
        // of_kind counts the whole room while made is a difference. They are equal only if the
        // drop made nothing but this kind and none of it was there before.
        const int of_kind = s.count_of(*c.made);
        EXPECT_EQ(made, of_kind) << "one kind only";
        EXPECT_GE(of_kind, c.lo);
        EXPECT_LE(of_kind, c.hi);
        if (c.sound) {
            // Coins make their own sounds too; the band's sound comes once before them.
            const int extra =
                c.made == &O_ui_copper::static_type() && std::string(c.sound) == "drop_gold_shao" ? of_kind
                                                                                                  : 0;
            // Each copper coin plays drop_gold_shao when it is made. With roll 250 and 12 coins
            // the sound is heard 1 + 12 = 13 times. With roll 150 the band plays drop_gold_duo,
            // which the coins do not, so it is heard once.
            EXPECT_EQ(s.plays(c.sound) - sounds_before, 1 + extra);
        }
        // Each within its reach of the monster.
        const double reach = c.made == &O_ui_copper::static_type()      ? (c.lo == 50   ? 100
                                                                           : c.lo == 10 ? 50
                                                                                        : 5)
                             : c.made == &O_equip_father::static_type() ? 20
                                                                        : 5;
        // No frame has run since the drop, so the positions are still those the drop chose. The
        // reach is measured on each axis by itself: 100, 50 or 5 for coins by the size of the
        // heap, 20 for equipment and 5 for the rest.
        s.world.each(*c.made, [&](eng::Instance& i) {
            if (Room::on_offer(i)) return;
            EXPECT_LE(std::abs(i.x - 200), reach);
            EXPECT_LE(std::abs(i.y - 300), reach);
        });
    }
}

TEST(DropTable, EquipmentLevelsAndTiersFollowTheEnemyLevel) {
    struct Case {
        double enemy_level;
        int roll;
        double tier;
        std::set<double> levels;
    };
    // Tier 2 lies 1 to 3 levels above the enemy, tier 1 lies 2 to 4 above and tier 0 lies 5 or 6
    // above. At enemy level 10 that gives 11 to 13, 12 to 14, and 15 or 16. At 99 both 104 and 105
    // are cut to the highest level, 100.
    const Case cases[] = {
        {10, 3, 2, {11, 12, 13}}, {10, 110, 1, {12, 13, 14}}, {10, 229, 0, {15, 16}},
        {1, 3, 2, {2, 3, 4}},     {1, 210, 0, {6, 7}},        {99, 229, 0, {100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        Room s;
        s.gl().enemy_level = c.enemy_level;
        // The sets are compared for equality, so a level that never turns up fails just like one
        // outside the range. Sixty drops give each level and each of the five kinds ample chance
        // to appear.
        for (int i = 0; i < 60; ++i) enemy_drop_by_roll(s.world, 200, 300, c.roll);
        // The level and the tier are read only after the pieces have had a frame.
        s.run(1);
        std::set<double> seen;
        std::set<const eng::ObjectType*> kinds;
        s.world.each<O_equip_father>([&](O_equip_father& e) {
            if (e.can_tap != 1) return;  // the shop's offers
            seen.insert(e.level);
            kinds.insert(&e.type());
            EXPECT_EQ(e.equip_nandu, c.tier);
        });
        EXPECT_EQ(seen, c.levels);
        EXPECT_EQ(kinds.size(), 5u) << "every kind alike";
    }
}

// Monsters of a key run of dungeon 1 that die where they stand: their loot lands on the floor, coins
// fly to the counter, and a tap on each item puts it into the bag.
TEST(DropTable, MonstersDropAndThePlayerPicksItUp) {
    Room s;
    Globals& g = s.gl();
    // The state of a run is set by hand here instead of tapping a key. The huge health keeps the
    // party from dying during the 200 frames that follow, and only key 1 is left active.
    g.zhandou_restart = 1;
    g.key_level = 10;
    g.player_hp_buff = 1e9;
    g.player_hp = g.player_max_hp = 1e9;
    s.world.deactivate<O_key_father>();
    s.world.activate<O_key_1>();
    s.open_bag();
    // Each monster gets a fixed roll: 350 a green stone, 250 a heap of 10 to 20 copper coins, 170
    // a middle potion, 3 a piece of equipment and 600 nothing. The monsters stand 90 apart, so the
    // items land clear of each other.
    const int rolls[] = {350, 250, 170, 3, 600};
    std::vector<enemy_xiaoguai_father*> monsters;
    for (int i = 0; i < 5; ++i) {
        auto* m = s.world.create<enemy_1>(80 + 90 * i, 420);
        m->jy = 0;
        m->drop_num = rolls[i];
        m->move_speed = 0;
        monsters.push_back(m);
    }
    // The money is read before the deaths, since coins pay only when they reach the counter.
    const double money = g.money;
    for (auto* m : monsters) {
        m->hp = -3;
        // The loot is made during destroy itself: the counts below are read without a frame in
        // between.
        s.world.destroy(m);
    }
    EXPECT_EQ(s.count<O_i_green>(), 1);
    EXPECT_EQ(s.count<O_i_potion2>(), 1);
    EXPECT_EQ(s.count_of(O_equip_father::static_type()), 1);
    const int coins = s.count<O_ui_copper>();
    EXPECT_GE(coins, 10);
    EXPECT_LE(coins, 20);
    s.run(200);
    EXPECT_EQ(s.count<O_ui_copper>(), 0);
    // A copper coin is worth 1, so the gain in money must equal the number of coins counted on the
    // floor.
    EXPECT_EQ(g.money - money, coins);
    for (item_father* it : {static_cast<item_father*>(s.first<O_i_green>()),
                            static_cast<item_father*>(s.first<O_i_potion2>())}) {
        EXPECT_EQ(it->can_bag, 1) << "landed";
        s.tap(*it);
        // After the tap, can_destroy 0 means that the item no longer expires, and is_bag 1 that it
        // has a place in the bag.
        s.run(2);
        EXPECT_EQ(it->can_destroy, 0) << "in the bag";
        EXPECT_EQ(it->is_bag, 1);
    }
}

// ---- coins and diamonds ----

TEST(Coins, WorthIsFixedWhenTheCoinIsMade) {
    Room s;
    auto* gold = s.world.create<O_ui_gold>(100, 300);
    auto* silver = s.world.create<O_ui_sliver>(100, 300);
    auto* copper = s.world.create<O_ui_copper>(100, 300);
    EXPECT_EQ(gold->money, 100);
    EXPECT_EQ(silver->money, 10);
    EXPECT_EQ(copper->money, 1);
    EXPECT_EQ(gold->image_xscale, 3);
    EXPECT_EQ(gold->move_speed, 8);
    // From here on new coins are worth 1.3 times as much: gold 130 and copper 1.3. No frame has
    // run yet, so the first three are still under way when the bonus starts and would show it if
    // worth were worked out on arrival. The whole gain is 100 + 10 + 1 + 130 + 1.3 = 242.3.
    s.gl().jinqian = 1;
    s.gl().shipin_damage = 0.3;
    auto* gold2 = s.world.create<O_ui_gold>(100, 300);
    auto* copper2 = s.world.create<O_ui_copper>(100, 300);
    EXPECT_NEAR(gold2->money, 130, 1e-6);
    EXPECT_NEAR(copper2->money, 1.3, 1e-6);
    const double start = s.gl().money;
    s.run(300);
    EXPECT_EQ(s.count<ui_coin>(), 0) << "every coin reached the counter";
    EXPECT_NEAR(s.gl().money - start, 100 + 10 + 1 + 130 + 1.3, 1e-6) << "the first three kept their worth";
}

TEST(Coins, ABurstRaisesThePulseOnce) {
    Room s;
    O_ui_money* m = s.first<O_ui_money>();
    // The counter needs time to settle, so that rest is its scale without a pulse.
    s.run(60);
    const double rest = m->image_scalse;
    ASSERT_LT(rest, 6);
    // The coins are made right on the counter with can_drop 0, so they skip the fall and all
    // arrive in the next frame. One pulse adds 5, less what the scale loses in that frame. Five
    // pulses would end far above rest + 5.
    for (int i = 0; i < 5; ++i) s.world.create<O_ui_copper>(m->x, m->y)->can_drop = 0;
    s.run(1);
    EXPECT_LE(m->image_scalse, rest + 5);
    EXPECT_GT(m->image_scalse, rest + 4) << "five coins, one pulse";
}

TEST(Diamonds, GemsCountAndPulse) {
    Room s;
    O_ui_blue* b = s.first<O_ui_blue>();
    EXPECT_EQ(s.gl().blue, 100) << "a new game";
    EXPECT_EQ(b->image_scalse, 1.5);
    auto* gem = s.world.create<O_i_blue>(b->x, b->y);
    // The amount is random from 1 to 5 and the gem is gone after the next frame, so it has to be
    // read first.
    const double carried = gem->money;
    EXPECT_GE(carried, 1);
    EXPECT_LE(carried, 5);
    gem->can_drop = 0;
    s.run(1);
    EXPECT_EQ(s.gl().blue, 100 + carried);
    EXPECT_DOUBLE_EQ(b->image_scalse, 2.0);
    std::vector<double> seen;
    // The pulse lifts the scale from 1.5 to 2.0 and it then loses 0.1 a frame: 1.9, 1.8, 1.7, 1.6,
    // 1.5. The sixth value is 1.5 again, which shows that the scale stops at its floor.
    for (int i = 0; i < 6; ++i) {
        s.run(1);
        seen.push_back(b->image_scalse);
    }
    EXPECT_NEAR(seen[0], 1.9, 1e-9);
    EXPECT_NEAR(seen[3], 1.6, 1e-9);
    EXPECT_NEAR(seen[4], 1.5, 1e-6);
    EXPECT_NEAR(seen[5], 1.5, 1e-6);
    // A gem flown from the floor arrives on its own.
    s.world.create<O_i_blue>(300, 400);
    s.run(200);
    EXPECT_EQ(s.count<O_i_blue>(), 0);
}

TEST(Diamonds, TheCounterDrawsItsNumber) {
    Room s;
    O_ui_blue* b = s.first<O_ui_blue>();
    // The counter keeps fractions, since coins can be worth 1.3 and the like, but the text shows
    // the whole part alone: 123.4 is drawn as 123.
    s.gl().blue = 123.4;
    s.run(1);
    // Without this flag the test would pass when the number is not drawn at all, because the
    // position is checked only inside the match.
    bool found = false;
    for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Text))
        if (op.text == "123") {
            found = true;
            EXPECT_DOUBLE_EQ(op.x, b->x + 25.5);
            EXPECT_DOUBLE_EQ(op.y, b->y - 10);
        }
    EXPECT_TRUE(found);
}

// ---- bag items ----

TEST(Items, KindsTakeTheirTextScaleAndWorth) {
    struct Kind {
        const eng::ObjectType* type;
        const char* text;
        double scale, value;
        const char* sound;
    };
    const Kind kinds[] = {
        {&O_i_green::static_type(), "低级锻造 必备材料", 1, 165, "ui_baoshi"},
        {&O_i_red::static_type(), "高级锻造 必备材料", 0.4, 1500, "ui_baoshi"},
        {&O_i_potion1::static_type(), "恢复药水(小）  恢复10%血量", 3.5, 30, "ui_item"},
        {&O_i_potion2::static_type(), "恢复药水(中）  恢复20%血量", 3, 150, "ui_item"},
        {&O_skill_du::static_type(), "毒之药剂  使敌人中毒", 2.5, 330, "ui_item"},
        {&O_skill_bing::static_type(), "冰之药剂  使敌人减速", 2.5, 360, "ui_item"},
        {&O_skill_jiebing::static_type(), "融冰药剂  解除冰冻", 2.5, 390, "ui_item"},
        {&O_skill_jiedu::static_type(), "解毒药剂  解除中毒", 2.5, 420, "ui_item"},
        {&O_skill_jieyun::static_type(), "凝神药剂  解除晕眩", 2.5, 450, "ui_item"},
        {&O_zhuanzhi_zhanshi::static_type(), "战士转职书", 1.3, 1530, "ui_book"},
        {&O_zhuanzhi_sheshou::static_type(), "射手转职书", 1.3, 1560, "ui_book"},
        {&O_zhuanzhi_cike::static_type(), "刺客转职书", 1.3, 1590, "ui_book"},
        {&O_zhuanzhi_fashi::static_type(), "法师转职书", 1.3, 1620, "ui_book"},
        {&O_zhuanzhi_mushi::static_type(), "牧师转职书", 1.3, 1650, "ui_book"},
    };
    // All kinds share one room and one spot. No frame runs between them, so they neither move,
    // merge nor count down before their values are read.
    Room s;
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.text);
        // Several kinds share a sound, so the plays are counted as a difference for each one.
        const int before = s.plays(k.sound);
        auto* it = &eng::as<item_father>(*s.world.create(*k.type, 200, 300));
        EXPECT_EQ(it->ref_letter, k.text);
        EXPECT_EQ(it->image_xscale, k.scale);
        EXPECT_EQ(it->image_yscale, k.scale);
        EXPECT_EQ(it->value, k.value);
        EXPECT_EQ(it->num, 1);
        EXPECT_EQ(it->des_timer, 1800);
        EXPECT_EQ(s.plays(k.sound) - before, 1);
        EXPECT_EQ(it->sprite_index, eng::spr(it->kind().sprite));
    }
    EXPECT_EQ(eng::Registry::get().lookup("O_i_blue2"), nullptr) << "nothing makes it";
}

TEST(Items, ALooseItemExpiresWithItsSecondsShown) {
    Room s;
    auto* stone = s.world.create<O_i_green>(200, 300);
    auto* book = s.world.create<O_zhuanzhi_cike>(300, 300);
    // An item's seconds are found by where they are drawn, 5 left of it and 15 below, which keeps
    // the texts of the two items apart.
    auto shows = [&](const eng::Instance& it) {
        std::vector<std::string> out;
        for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Text))
            if (op.x == it.x - 5 && op.y == it.y + 15) out.push_back(op.text);
        return out;
    };
    s.run(1);
    EXPECT_EQ(shows(*stone), std::vector<std::string>{"30"});
    EXPECT_TRUE(shows(*book).empty()) << "a book shows no seconds";
    EXPECT_EQ(stone->path_index >= 0, true) << "it hops out";
    // Together with the first frame this makes 1799, so one frame of the 1800 is left. It is still
    // shown as 1, because a started second counts as a whole one: 1799 frames left show 30 in the
    // same way.
    s.run(1798);
    ASSERT_TRUE(stone->alive());
    EXPECT_EQ(shows(*stone), std::vector<std::string>{"1"});
    s.run(1);
    EXPECT_EQ(s.count<item_father>(), 0) << "both gone after 1800 frames";
}

TEST(Items, ATapMergesOnlyIntoTheFurthestCopyWhenItIsABagStack) {
    {
        Room s;
        s.open_bag();
        auto* stack = s.in_cell<O_i_green>(0, 2);
        // The bag stack is the only other copy, so it is also the furthest one. It takes the
        // tapped copy and goes from 2 to 3.
        auto* copy = s.loose<O_i_green>(200, 300);
        const eng::InstanceRef merged(copy);  // its memory goes with the frame that destroys it
        s.run(2);
        s.tap(*copy);
        EXPECT_FALSE(merged.get_any(s.world));
        EXPECT_EQ(stack->num, 3);
    }
    {
        Room s;
        s.open_bag();
        auto* stack = s.in_cell<O_i_green>(0, 2);
        auto* copy = s.loose<O_i_green>(200, 550);
        // This copy is about 541 away from the tapped one. The tap looks only at the furthest
        // copy, finds it loose and so does not merge at all, even though a bag stack exists. Cell
        // 0 is taken, so the tapped copy goes to cell 1.
        s.loose<O_i_green>(500, 100);  // further away than the stack
        s.run(2);
        s.tap(*copy);
        s.run(2);
        EXPECT_TRUE(copy->alive());
        EXPECT_EQ(stack->num, 2);
        EXPECT_EQ(copy->x, s.cells()[1]->x) << "its own cell";
        EXPECT_EQ(copy->y, s.cells()[1]->y);
        s.run(1);
        EXPECT_EQ(copy->can_destroy, 0);
    }
}

TEST(Items, AStackDraggedOverAStackMergesWhileHeld) {
    Room s;
    s.open_bag();
    auto* a = s.in_cell<O_i_red>(0, 2);
    auto* b = s.in_cell<O_i_red>(2, 3);
    s.run(2);
    // b's memory goes with the frame that merges it: its place and id are kept first.
    const double bx = b->x, by = b->y;
    const eng::InstanceRef held(b);
    s.world.pointer_press(bx, by);
    s.run(1);
    // Cells 0 and 2 lie in one row, so only x changes. Ten moves with a frame after each let the
    // held stack come to lie over the other one while the finger is still down.
    for (int i = 1; i <= 10; ++i) {
        s.world.pointer_move(bx + (a->x - bx) * i / 10.0, by);
        s.run(1);
    }
    EXPECT_FALSE(held.get_any(s.world)) << "merged before the finger is lifted";
    EXPECT_EQ(a->num, 5);
    // Letting go after the merge must neither bring the held stack back nor add it again, so the
    // total stays at 2 + 3 = 5.
    s.world.pointer_release(a->x, a->y);
    s.run(2);
    EXPECT_EQ(s.total(O_i_red::static_type()), 5);
}

TEST(Items, TouchingCopiesKeepTheTotal) {
    Room s;
    s.open_bag();
    O_ui_bag* c = s.cells()[0];
    // Two stacks on one cell and two loose copies over them, all in one frame.
    auto* a = s.in_cell<O_skill_du>(0, 4);
    auto* b = s.in_cell<O_skill_du>(0, 3);
    auto* l1 = s.loose<O_skill_du>(c->x + 3, c->y);
    auto* l2 = s.loose<O_skill_du>(c->x - 3, c->y);
    // can_destroy 0 marks the two loose copies as bagged, so that all four take part in the
    // merging.
    l1->can_destroy = l2->can_destroy = 0;
    const eng::InstanceRef later(b);  // its memory goes with the frame that destroys it
    s.run(1);
    // 4 + 3 + 1 + 1 = 9 must hold after the very first frame, when several merges may fall
    // together. A copy already taken must not be added a second time or take others itself.
    EXPECT_EQ(s.total(O_skill_du::static_type()), 9);
    EXPECT_TRUE(a->alive()) << "the earlier stack takes the rest";
    EXPECT_FALSE(later.get_any(s.world));
    s.run(3);
    EXPECT_EQ(s.count<O_skill_du>(), 1);
    EXPECT_EQ(a->num, 9);
}

TEST(Items, AFullBagLeavesATappedItemOnTheFloor) {
    Room s;
    s.open_bag();
    s.fill_bag();
    auto* potion = s.loose<O_i_potion1>(200, 300);
    s.run(1);
    s.tap(*potion);
    s.run(2);
    EXPECT_FALSE(s.gl().target_sales.get(s.world)) << "deselected";
    EXPECT_EQ(potion->x, 200);
    EXPECT_EQ(potion->y, 300);
    // can_destroy 1 means that the item still lies on the floor, so its expiry clock runs on.
    EXPECT_EQ(potion->can_destroy, 1);
    const double left = potion->des_timer;
    s.run(10);
    EXPECT_EQ(potion->des_timer, left - 10) << "still counting";
}

TEST(Items, ThreeGreenStonesSellForFifty) {
    Room s;
    s.open_bag();
    auto* stack = s.in_cell<O_i_green>(0, 3);
    s.run(2);
    const double before = s.gl().money;
    // The sell overlay has to be open before the stack is tapped. Without it the tap would only
    // select the stack.
    s.tap(180, 800);  // the sell button above the tab
    s.run(2);
    ASSERT_TRUE(s.world.exists<O_ui_salses>());
    const eng::InstanceRef sold(stack);  // its memory goes with the frame that destroys it
    s.tap(stack->x, stack->y);
    s.run(2);
    EXPECT_FALSE(sold.get_any(s.world));
    // Three stones at a value of 165 make 495, and the sale pays 50, about a tenth of that.
    EXPECT_EQ(s.gl().money - before, 50);
}

TEST(Items, DropsAndSwaps) {
    Room s;
    s.open_bag();
    auto cells = s.cells();
    // The stone starts in cell 3 with cells 0 to 2 empty, so a return to its old cell can be told
    // from a move to the first free one.
    auto* stone = s.in_cell<O_i_green>(3);
    s.run(2);
    // Dropped outside the bag: the first free cell.
    s.drag(stone->x, stone->y, 300, 300);
    s.run(2);
    EXPECT_EQ(stone->x, cells[0]->x);
    EXPECT_EQ(stone->y, cells[0]->y);
    // Dropped on a taken cell: the occupant goes to the drag home, the first free cell.
    auto* potion = s.in_cell<O_i_potion2>(4);
    auto* cloth = s.world.create<O_equip_cloth>(cells[2]->x, cells[2]->y);
    // can_drop 0 and can_destroy 0 make the cloth a bagged piece that does not fall out of the
    // cell it was placed on.
    cloth->can_drop = 0;
    cloth->can_destroy = 0;
    s.run(2);
    // The stone holds cell 0, the cloth cell 2 and the potion cell 4, so the first free cell is 1.
    // The potion takes cell 2 and the cloth goes to cell 1, not to cell 4, which the potion has
    // left.
    s.drag(potion->x, potion->y, cells[2]->x, cells[2]->y);
    s.run(2);
    EXPECT_EQ(potion->x, cells[2]->x);
    EXPECT_EQ(cloth->x, cells[1]->x) << "the first cell free when the drag began";
    EXPECT_EQ(cloth->y, cells[1]->y);
}

TEST(Items, ADropOnATakenCellWithNoHomeSwapsWithTheMoversCell) {
    Room s;
    s.open_bag();
    s.fill_bag();
    auto cells = s.cells();
    // One stone is taken out and a potion put in its place. The bag stays full with 25 things, and
    // the dragged one differs from its target, so the two swap and do not merge.
    s.world.destroy(s.world.instance_position<item_father>(cells[7]->x, cells[7]->y));
    auto* potion = s.in_cell<O_i_potion1>(7);
    s.run(2);
    eng::Instance* occupant = s.world.instance_position<O_i_red>(cells[12]->x, cells[12]->y);
    ASSERT_NE(occupant, nullptr);
    // With no free cell there is no drag home, so the occupant of cell 12 can only go to cell 7.
    s.drag(potion->x, potion->y, cells[12]->x, cells[12]->y);
    s.run(2);
    EXPECT_EQ(potion->x, cells[12]->x);
    EXPECT_EQ(occupant->x, cells[7]->x) << "into the mover's own former cell";
    EXPECT_EQ(occupant->y, cells[7]->y);
    EXPECT_EQ(s.count<item_father>(), 25);
}

TEST(Items, WhatTheBagShows) {
    Room s;
    s.open_bag();
    auto* stack = s.in_cell<O_i_green>(0, 3);
    s.run(2);
    s.tap(*stack);  // selects it
    // The tip belongs to the item under the pointer, so the pointer is moved over the stack
    // without pressing.
    s.world.pointer_move(stack->x, stack->y);
    s.run(1);
    bool count = false, tip = false, cursor = false;
    for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Text)) {
        if (op.text == "3" && op.x == stack->x + 2 && op.y == stack->y - 2) {
            count = true;
            EXPECT_EQ(op.color, 3290495);
        }
        // The flag is set anew at each match, so the last drawing of this text must be the white
        // one.
        if (op.text == "低级锻造 必备材料") tip = op.color == eng::c_white;
    }
    for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Sprite))
        if (op.sprite == eng::spr("S_moues") && op.x == stack->x && op.y == stack->y - 20) cursor = true;
    EXPECT_TRUE(count);
    EXPECT_TRUE(tip);
    EXPECT_TRUE(cursor);
    EXPECT_EQ(stack->depth, s.gl().show_text - 1);
}

// ---- potions ----

TEST(Potions, FirstTapSelectsSecondUses) {
    Room s;
    s.open_bag();
    auto* p = s.in_cell<O_skill_jiedu>(0, 2);
    auto* other = s.in_cell<O_skill_jiedu>(1, 1);
    s.run(2);
    s.tap(*p);
    EXPECT_EQ(p->num, 2) << "only selected";
    EXPECT_EQ(s.gl().target_sales.id, p->id());
    // The potion is already selected, so this tap uses it. It stays selected afterwards, which is
    // why the later single taps are attempts to use it again.
    s.tap(*p);
    EXPECT_EQ(p->num, 1);
    EXPECT_EQ(p->can_skill, 0);
    EXPECT_EQ(p->image_blend, 8421504);
    EXPECT_EQ(s.plays("drink"), 1);
    s.run(1);
    EXPECT_EQ(p->skill_timer, 1799 - 2) << "1799 at the use, one less each step since";
    EXPECT_EQ(other->can_skill, 1) << "other stacks stay ready";
    s.tap(*p);
    EXPECT_EQ(p->num, 1) << "cooling down";
    // This is longer than the rest of the cooldown, so the potion must be ready with its colour
    // back.
    s.run(1799);
    EXPECT_EQ(p->can_skill, 1);
    EXPECT_EQ(p->image_blend, eng::c_white);
    const eng::InstanceRef last(p);  // its memory goes with the frame that destroys it
    s.tap(*p);
    EXPECT_FALSE(last.get_any(s.world)) << "the last copy goes";
}

TEST(Potions, HealsAreAFifthOfTheMaximumAndNeedTheParty) {
    for (const eng::ObjectType* kind : {&O_i_potion1::static_type(), &O_i_potion2::static_type()}) {
        Room s;
        s.open_bag();
        O_ui_bag* c = s.cells()[0];
        auto* p = &eng::as<potion_father>(*s.world.create(*kind, c->x, c->y));
        p->path_position = 1;
        s.run(2);
        s.tap(*p);
        // Health is set after the last frame, and tap() is then called directly, so no frame can
        // change the values between setting and use. The tap before has selected the potion, so
        // each direct call counts as a use.
        s.gl().player_max_hp = 1000;
        s.gl().player_hp = 0;
        p->tap();
        EXPECT_EQ(p->num, 1) << "no heal at 0";
        // A fifth of 1000 is 200, so 100 becomes 300 for both kinds. No frame runs after the use,
        // so p can still be asked whether it is alive.
        s.gl().player_hp = 100;
        p->tap();
        EXPECT_FALSE(p->alive()) << "the last copy goes";
        EXPECT_NEAR(s.gl().player_hp, 300, 1e-6) << "and still heals";
    }
}

TEST(Potions, SkillsStrikeEveryCommonMonster) {
    Room s;
    s.open_bag();
    auto* a = s.world.create<test_monster>(150, 300);
    auto* b = s.world.create<test_monster>(350, 300);
    // Monster b already carries both debuffs and a carries none, so one use of each potion covers
    // the fresh case and the repeated one.
    b->debuff_poison_timer = 3;
    b->debuff_poison_damage = 50;
    b->debuff_jiansu_timer = 100;
    b->debuff_jiansu_speed = 0.5;
    auto* du = s.in_cell<O_skill_du>(0, 1);
    auto* bing = s.in_cell<O_skill_bing>(1, 1);
    s.run(2);
    s.gl().player_hp = 0;             // the skills care not
    const eng::InstanceRef used(du);  // its memory goes with the frame that destroys it
    s.tap(*du);
    s.tap(*du);
    EXPECT_FALSE(used.get_any(s.world));
    s.run(2);
    // A fresh poison starts with 5 ticks of 100 damage. On b the use adds to what is there: 3 + 1
    // = 4 ticks, and 50 + 100 / 10 = 60 damage.
    EXPECT_EQ(a->debuff_poison_timer, 5);
    EXPECT_NEAR(a->debuff_poison_damage, 100, 1e-6);
    EXPECT_EQ(b->debuff_poison_timer, 4) << "one more tick";
    EXPECT_NEAR(b->debuff_poison_damage, 50 + 10, 1e-6) << "and a tenth of the damage";
    s.tap(*bing);
    s.tap(*bing);
    s.run(2);
    EXPECT_GT(a->debuff_jiansu_timer, 350);
    EXPECT_NEAR(a->debuff_jiansu_speed, 0.3, 1e-9);
    // The potion's own slow is 0.3, as a shows. b keeps the 0.5 it had, so a second slow does not
    // replace the first.
    EXPECT_NEAR(b->debuff_jiansu_speed, 0.5, 1e-9) << "a slowed monster keeps its slow";
}

TEST(Potions, CuresEndTheirDebuffsOnEveryHero) {
    Room s;
    s.open_bag();
    // Held by ref: a debuff may end with its cure, and its memory with that frame.
    std::vector<eng::Ref<O_debuff_bing>> ice{s.world.create<O_debuff_bing>(-500, 700),
                                             s.world.create<O_debuff_bing>(-500, 800)};
    std::vector<eng::Ref<O_debuff_du>> clouds{s.world.create<O_debuff_du>(-500, 700),
                                              s.world.create<O_debuff_du>(-500, 900)};
    std::vector<eng::Ref<O_debuff_xuanyun>> stuns{s.world.create<O_debuff_xuanyun>(-500, 700),
                                                  s.world.create<O_debuff_xuanyun>(-500, 900)};
    // The long time makes the cure visible: without it the stuns would still have nearly 500 left
    // at the end.
    for (auto& d : stuns) d.get(s.world)->timer = 500;
    auto* jb = s.in_cell<O_skill_jiebing>(0);
    auto* jd = s.in_cell<O_skill_jiedu>(1);
    auto* jy = s.in_cell<O_skill_jieyun>(2);
    s.run(2);
    for (item_father* p : std::vector<item_father*>{jb, jd, jy}) {
        const eng::InstanceRef used(p);  // its memory goes with the frame that destroys it
        s.tap(*p);
        s.tap(*p);
        EXPECT_FALSE(used.get_any(s.world));
    }
    // The debuffs end in two ways. Ice and poison count up, so their cure brings timer to
    // max_timer or beyond, while a stun counts down and is cut to 1 or less. A ref that finds
    // nothing means that the debuff has already ended, which is fine too.
    for (auto& r : ice) {
        if (auto* d = r.get(s.world)) {
            EXPECT_GE(d->timer, d->max_timer);
        }
    }
    for (auto& r : clouds) {
        if (auto* d = r.get(s.world)) {
            EXPECT_GE(d->timer, d->max_timer);
        }
    }
    for (auto& r : stuns) {
        if (auto* d = r.get(s.world)) {
            EXPECT_LE(d->timer, 1);
        }
    }
}

TEST(Potions, TheSellOverlayBlocksUse) {
    Room s;
    s.open_bag();
    auto* p = s.in_cell<O_i_potion2>(0, 2);
    s.run(2);
    s.tap(*p);
    // The potion is selected before the overlay opens, so the direct tap() below would use it if
    // the overlay did not block it.
    s.tap(180, 800);
    s.run(2);
    ASSERT_TRUE(s.world.exists<O_ui_salses>());
    p->tap();
    EXPECT_EQ(p->num, 2);
}

TEST(Potions, TheHubUsesThemUpAllTheSame) {
    Room s;
    s.open_bag();
    auto* ice = s.in_cell<O_skill_bing>(0, 1);
    s.run(2);
    const eng::InstanceRef used(ice);  // its memory goes with the frame that destroys it
    s.tap(*ice);
    s.tap(*ice);
    EXPECT_FALSE(used.get_any(s.world));
    // No run has been started here. The potion is spent all the same, and no player_jiansu_box is
    // left in the world.
    EXPECT_EQ(s.count<player_jiansu_box>(), 0);
}

// ---- the save ----

TEST(Items, SaveAndRestartKeepCountsWithPotionsReady) {
    std::string dir;
    {
        Room s;
        // The first room must not remove its directory when it ends, because the second room loads
        // the save from there.
        s.owns_dir = false;
        dir = s.dir;
        s.open_bag();
        s.in_cell<O_i_green>(0, 4);
        auto* p = s.in_cell<O_skill_jieyun>(1, 2);
        s.run(2);
        s.tap(*p);
        // The second tap uses one of the two copies, so the save is written with one left and its
        // cooldown running.
        s.tap(*p);
        ASSERT_EQ(p->can_skill, 0);
        save_all(s.world);
    }
    // The second room starts in the same directory and so finds the saved bag. Only the counts
    // must come back: the cooldown and the selection do not.
    Room s(1, dir);
    s.run(130);
    double green = 0, potions = 0;
    s.world.each<O_i_green>([&](O_i_green& g) { green += g.num; });
    s.world.each<O_skill_jieyun>([&](O_skill_jieyun& p) {
        potions += p.num;
        EXPECT_EQ(p.can_skill, 1) << "ready after a load";
    });
    EXPECT_EQ(green, 4);
    EXPECT_EQ(potions, 1);
    EXPECT_FALSE(s.gl().target_sales.get(s.world));
}

}  // namespace

namespace {

// The old diamond item of the save list: nothing makes it, and an element naming it is skipped with the
// file's one line on stderr while the rest comes back.
TEST(Items, AnElementOfTheOldDiamondItemIsSkipped) {
    Room s;
    // The unknown element comes first, so the green stone is loaded only if the loader goes on
    // after skipping it. The text ends with a zero byte.
    const std::string file = std::string(R"({"root":[{"obj":"O_i_blue2","x":10,"y":10,"num":2},)") +
                             R"({"obj":"O_i_green","x":20,"y":20,"num":3,"path_position":1}]})" + '\0';
    s.files.write("item_save", file);
    // The capture starts after the room is built, so only lines written by item_load are counted.
    testing::internal::CaptureStderr();
    item_load(s.world, *s.first<GAME_MANAGER>());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("item_save"), std::string::npos);
    // The assert stops the test if nothing was loaded, so first() below cannot give null.
    ASSERT_EQ(s.count<item_father>(), 1);
    EXPECT_EQ(s.first<O_i_green>()->num, 3);
}

}  // namespace

// The panel starts to close and the finger drags a bagged thing onto its neighbour: the cells move
// under the drag, so the pick-up is refused, and once the panel rests every thing has a cell of its
// own. Before, the neighbour was sent to the old place of the drag's home, which by then was another
// cell that held something: two things stacked in one cell, and the save kept them so.
TEST(Bag, NothingIsPickedUpFromTheBagWhileThePanelSlides) {
    // The dragged thing is in turn a piece of equipment, a stone and an accessory, since each
    // family could handle a drag in its own way.
    for (const char* kind : {"O_equip_glove", "O_i_red", "SHIPIN_baoji"}) {
        SCOPED_TRACE(kind);
        bag_room::BagRoom r;
        std::vector<eng::Instance*> things;
        for (const char* t : {"O_equip_cloth", "O_equip_hat", kind, "O_i_green"})
            things.push_back(r.world.create(t, 300, 500));
        r.run(200);
        for (eng::Instance* t : things) {
            // Taken from the floor, as a tap on it does.
            if (auto* e = eng::as<O_equip_father>(t)) e->can_destroy = 0;
            if (auto* i = eng::as<item_father>(t)) i->can_destroy = 0;
            ASSERT_TRUE(bag_put(r.world, *t)) << t->object_name();
            // A frame after each put lets the thing settle before the next one looks for a cell.
            r.run(1);
        }
        r.open_bag();
        const O_bag* bag = r.first<O_bag>();
        r.tap(175, 854);
        // The case only means something if the panel is still moving when the finger comes down.
        ASSERT_NE(bag->speed, 0);
        // The finger takes the thing in the third cell and follows the first cell until it lets go on it.
        const double gx = things[2]->x, gy = things[2]->y;
        r.world.pointer_press(gx, gy);
        r.run();
        for (int i = 1; i <= 5; ++i) {
            // The first thing's x is read again at each step, because it slides along with the
            // panel and the finger has to follow it.
            r.world.pointer_move(gx + (things[0]->x - gx) * i / 5, gy);
            r.run();
        }
        r.world.pointer_release(things[0]->x, gy);
        r.run(60);
        ASSERT_EQ(bag->x, bag_closed_x);
        // Places are compared exactly. A count of 2 would mean two things in one cell, and the
        // check with bag_cell_at rules out a thing left between cells.
        std::multiset<std::pair<double, double>> places;
        for (const eng::Instance* t : things) places.insert({t->x, t->y});
        for (const eng::Instance* t : things) {
            EXPECT_EQ(places.count({t->x, t->y}), 1u) << t->object_name() << " at " << t->x << ", " << t->y;
            EXPECT_NE(bag_cell_at(r.world, t->x, t->y), nullptr) << t->object_name();
        }
    }
}
