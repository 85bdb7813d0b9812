// The special rooms of a key run: treasure chests, the gold monster, the forge, the shrine and its
// blessings, the dungeon merchant, and the keys' reward previews.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "enemies/enemy_families.h"
#include "enemies/enemy_father.h"
#include "heroes/hero_classes.h"
#include "heroes/hit_boxes.h"
#include "heroes/player_hp.h"
#include "loot/accessories.h"
#include "loot/bag.h"
#include "loot/counters.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/potions.h"
#include "runs/chests.h"
#include "runs/doors.h"
#include "runs/forge.h"
#include "runs/gold.h"
#include "runs/guanka.h"
#include "runs/jiangli.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/merchant.h"
#include "runs/run_end.h"
#include "runs/run_ui.h"
#include "runs/shrine.h"
#include "runs/shrine_buffs.h"
#include "runs/shrine_charm.h"
#include "runs/victory.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/hub_fixture.h"

namespace {

// A key run of dungeon 1 under way, with a warrior in row 1.
struct SpecialRun : hub::Hub {
    // The order matters: the warrior exists before the key run starts, and the map and door
    // objects go only once the run is under way. A test then finds a running key run without
    // rooms, and calls map_lay_out itself when it wants some.
    explicit SpecialRun(uint64_t seed = 1) : hub::Hub({.seed = seed}) {
        hero = warrior(1);
        run(1);
        start(1);
        // The map's own rooms are not wanted here: the contents are placed by hand.
        world.destroy_all<map_father>();
        world.destroy_all<door_father>();
        run(1);
    }
    // Not owned: the world holds the hero. The pointer is dead once a test destroys the
    // Player_father objects, as the one with the gold monster alone does, so it must not be used
    // there afterwards.
    Player_father* hero = nullptr;
    // Coins on their way, by worth.
    std::map<double, int> coins() {
        // Each += creates its key even when the count is 0, so a caller can use at(1), at(10) and
        // at(100) without a check.
        std::map<double, int> m;
        m[1] += world.count<O_ui_copper>();
        m[10] += world.count<O_ui_sliver>();
        m[100] += world.count<O_ui_gold>();
        return m;
    }
};

// A 5 by 5 layout of monster rooms with the start room in the middle and `room` right of it.
ObjectList start_beside(const eng::ObjectType& room) {
    // The list runs row by row: index 12 is 2 * 5 + 2, the middle of the third row, and 13 is the
    // next place to its right. The other 23 places hold the same monster room.
    ObjectList l(25, &key1_enemy1_1::static_type());
    l[12] = &key1_enemy1_start::static_type();
    l[13] = &room;
    return l;
}

}  // namespace

// Goes through the real path: lay out the map, wait for the doors, tap the right one, wait for the
// move, and only then look for the occupant. Creating the room directly would not show that
// entering it fills it.
TEST(SpecialRooms, EachRoomPlacesItsOccupantWhenFirstCentred) {
    struct Case {
        const eng::ObjectType* room;
        const eng::ObjectType* occupant;
        double x, y;
    };
    // A room that places two things has two rows, and each row plays a run of its own.
    const Case cases[] = {
        {&key1_baowu::static_type(), &chest_father::static_type(), 275, 360},
        {&key1_gold::static_type(), &O_enemy_gold::static_type(), 272, 352},
        {&key1_shenxiang::static_type(), &O_shenxiang::static_type(), 272, 352},
        {&key1_shenxiang::static_type(), &shenxiang_father::static_type(), 272, 332},
        {&key1_shop::static_type(), &o_npc_jianshang::static_type(), 190, 320},
        {&key1_chongzhu::static_type(), &O_dazao_npc::static_type(), 222, 352},
        {&key1_chongzhu::static_type(), &O_dazao::static_type(), 300, 330},
    };
    for (const Case& c : cases) {
        SpecialRun s;
        map_lay_out(s.world, start_beside(*c.room));
        s.run(25);
        door_father* right = nullptr;
        // Direction 4 is the door leading right, to list index 13. The pointer stays null if no
        // such door has appeared, which the assertion below turns into a failure naming the room.
        s.world.each<door_father>([&](door_father& d) {
            if (d.door_dir == 4) right = &d;
        });
        ASSERT_TRUE(right) << c.room->name;
        s.tap(*right);
        s.run(60);
        eng::Instance* o = s.world.first(*c.occupant);
        ASSERT_TRUE(o) << c.occupant->name;
        // The gold monster is on its way from the moment it comes.
        const bool walks = c.occupant == &O_enemy_gold::static_type();
        // xstart and ystart keep the place of creation, so the monster that has already walked off
        // can still be checked against its table row. The occupants that stand still are checked
        // by their present position.
        EXPECT_EQ(walks ? o->xstart : o->x, c.x) << c.occupant->name;
        EXPECT_EQ(walks ? o->ystart : o->y, c.y) << c.occupant->name;
        if (c.occupant == &o_npc_jianshang::static_type()) {
            EXPECT_EQ(s.count<o_jianshang_shop>(), 4);
        }
    }
}

// Each case breaks one lookup (an emptied list, or a dungeon number past the last) and expects two
// things: the exact report, and a game that goes on without the missing object or picture.
TEST(SpecialRooms, WhatTheRoomsCannotFindIsReported) {
    struct Case {
        const char* report;
        std::function<void(SpecialRun&)> touch;
    };
    // The room right of the start, entered through its door; true once its contents are in.
    auto enter = [](SpecialRun& s, const eng::ObjectType& room) {
        map_lay_out(s.world, start_beside(room));
        s.run(25);
        door_father* right = nullptr;
        s.world.each<door_father>([&](door_father& d) {
            if (d.door_dir == 4) right = &d;
        });
        // This assertion leaves only the lambda, not the test. The case then goes on to its own
        // expectation, and the test still counts as failed.
        ASSERT_TRUE(right);
        s.tap(*right);
        s.run(60);
    };
    const Case cases[] = {
        {"chest_list holds nothing at key",
         [&](SpecialRun& s) {
             // Emptied before the room is entered, since the chest is looked up when the room
             // fills. The next case starts from a new run, so nothing has to be put back.
             s.gl().chest_list.clear();
             enter(s, key1_baowu::static_type());
             EXPECT_FALSE(s.world.exists<chest_father>());
         }},
        {"enemy group table holds nothing at key",
         [&](SpecialRun& s) {
             s.gl().enemy_A_list.clear();
             enter(s, key1_enemy1_1::static_type());
             EXPECT_FALSE(s.world.exists<enemy_father>());
         }},
        {"boss_num 5: no dungeon's room picture (0 .. 4)",
         [](SpecialRun& s) {
             auto* room = s.world.create<key1_enemy1_1>(room_centre_x, room_centre_y);
             // A picture number set by hand, so that the check below can tell "left alone" from
             // "reset to 0".
             room->image_index = 3;
             // The keys are taken out of play before boss_num becomes 5, so the frame that follows
             // runs without them.
             s.world.each<O_key_father>([&](O_key_father& k) { s.world.deactivate(&k); });
             s.gl().boss_num = 5;
             s.run(1);
             EXPECT_EQ(room->image_index, 3) << "the picture stays as it was";
         }},
        {"boss_num 5: no dungeon's job-change book (0 .. 4)",
         [](SpecialRun& s) {
             s.world.each<O_key_father>([&](O_key_father& k) { s.world.deactivate(&k); });
             s.gl().boss_num = 5;
             // A book comes on 2 in 100: 500 falls bring one.
             for (int k = 0; k < 500; ++k) s.world.destroy(s.world.create<O_enemy_gold>(272, 352));
             // With 500 falls at 2 in 100, the chance that no book is ever rolled is about
             // 0.98^500, or 0.00004, so the expected report does not hang on luck.
             EXPECT_FALSE(s.world.exists<O_equip_zhuanzhi>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        SpecialRun s;
        // Declared after the run, so it is not there while the run is set up, and it is destroyed
        // before the run is.
        sim::ExpectUnknownNames names;
        c.touch(s);
        EXPECT_TRUE(names.said(c.report)) << testing::PrintToString(names.reports);
    }
}

TEST(SpecialRooms, OneChestTapOpensItAndTakesEveryChest) {
    SpecialRun s;
    // One room step below the centre, which puts it under the party rows. It is created first, so
    // the test also shows that the order of creation does not decide which chest answers.
    auto* low = s.world.create<O_chest_gold>(275, 360 + room_step_y);
    auto* chest = s.world.create<O_chest_buff>(275, 360);
    EXPECT_EQ(chest->image_xscale, 3);
    const int sys = chest->sparkle().ps_1, low_sys = low->sparkle().ps_1;
    s.run(10);
    EXPECT_GT(s.world.particles().system_count(sys), 0) << "the chest sparkles";
    EXPECT_EQ(s.world.particles().system_count(low_sys), 0) << "nothing sparkles under the party rows";
    s.tap(*low);
    EXPECT_EQ(s.count<chest_father>(), 2) << "a chest under the party rows does not open";
    s.tap(*chest);
    // Both are gone, the one that could not be tapped included: opening one chest takes the others
    // with it, so a room gives the contents of one chest only.
    EXPECT_EQ(s.count<chest_father>(), 0);
    const shop_effect* fx = s.first<shop_effect>();
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->x, 275);
    // The effect stands 8 pixels above the chest's own y of 360.
    EXPECT_EQ(fx->y, 352);
}

TEST(SpecialRooms, EachChestGivesItsKindsContents) {
    struct Case {
        // A plain function per row, because the chest's type has to be known at compile time while
        // the table is walked at run time.
        chest_father* (*make)(eng::World&);
        const eng::ObjectType* what;
        int lo, hi;
        // Null means the chest gives one kind only, and the second count is skipped.
        const eng::ObjectType* also = nullptr;
        int also_lo = 0, also_hi = 0;
    };
    // The argument is a typed null pointer that is never followed. Only its type is used, to work
    // out which chest to create.
    auto chest = [](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        // The unary plus turns the lambda, which captures nothing, into the plain function pointer
        // that Case::make holds. T is a type, so using it inside needs no capture.
        return +[](eng::World& w) -> chest_father* { return w.create<T>(275, 360); };
    };
    const Case cases[] = {
        {chest((O_chest_cloth*)nullptr), &O_equip_cloth::static_type(), 1, 1},
        {chest((O_chest_glove*)nullptr), &O_equip_glove::static_type(), 1, 1},
        {chest((O_chest_hat*)nullptr), &O_equip_hat::static_type(), 1, 1},
        {chest((O_chest_shield*)nullptr), &O_equip_shield::static_type(), 1, 1},
        {chest((O_chest_accessorise*)nullptr), &O_equip_accessorise::static_type(), 1, 1},
        {chest((O_chest_potion*)nullptr), &O_i_potion2::static_type(), 1, 3},
        {chest((O_chest_zhuanzhi*)nullptr), &O_equip_zhuanzhi::static_type(), 1, 1},
        {chest((O_chest_diamond*)nullptr), &O_i_blue::static_type(), 1, 2},
        {chest((O_chest_gold*)nullptr), &O_ui_gold::static_type(), 10, 15},
        {chest((O_chest_buff*)nullptr), &O_i_green::static_type(), 2, 5, &O_i_red::static_type(), 1, 2},
    };
    for (const Case& c : cases) {
        SpecialRun s;
        chest_father* ch = c.make(s.world);
        s.run(1);
        // Counted before the tap, so that objects of this kind already in the world are not taken
        // for contents.
        const int before = s.world.count(*c.what);
        // Called directly rather than through a pointer tap, so the test runs no frame between
        // opening and counting, and the contents cannot move on or be collected first. The chest
        // is destroyed by this, so ch must not be used below.
        ch->tap();
        const int n = s.world.count(*c.what) - before;
        EXPECT_GE(n, c.lo) << c.what->name;
        EXPECT_LE(n, c.hi) << c.what->name;
        if (c.also) {
            // The second kind is counted outright, with no count from before the tap, so this
            // relies on the run starting with none of it lying about.
            EXPECT_GE(s.world.count(*c.also), c.also_lo);
            EXPECT_LE(s.world.count(*c.also), c.also_hi);
        }
        EXPECT_EQ(s.count<chest_father>(), 0);
    }
}

TEST(SpecialRooms, GoldMonsterAloneLastsExactlySixHundredFrames) {
    SpecialRun s;
    s.world.destroy_all<Player_father>();
    auto* gold = s.world.create<O_enemy_gold>(272, 352);
    // A reference instead of the raw pointer, because the monster disappears inside the loop.
    // get() gives null from then on, which is what ends the loop.
    const eng::InstanceRef ref(gold);
    int frames = 0;
    // The limit of 700 keeps a monster that never leaves from hanging the test. It would then fail
    // with 700 instead of 600.
    while (ref.get(s.world) && frames < 700) {
        s.run(1);
        ++frames;
    }
    EXPECT_EQ(frames, 600);
    const auto c = s.coins();
    EXPECT_GE(c.at(1), 20);
    EXPECT_LE(c.at(1), 50);
    EXPECT_GE(c.at(10), 5);
    EXPECT_LE(c.at(10), 10);
    EXPECT_GE(c.at(100), 1);
    EXPECT_LE(c.at(100), 3);
}

TEST(SpecialRooms, GoldMonsterHitsTapsAndItsBook) {
    SpecialRun s;
    auto* gold = s.world.create<O_enemy_gold>(272, 352);
    gold->move_dir = 0;
    s.run(1);
    // Normal hits give copper or silver, critical ones silver or gold; each takes one point more.
    const double before = gold->mp;
    // All forty boxes lie on the monster in the same frame. The 1000 damage each is there to drive
    // hp far below zero while mp is what decides how long it stays.
    for (int k = 0; k < 40; ++k) s.world.create<player_damage_box>(gold->x, gold->y)->damage = 1000;
    s.run(1);
    // One frame costs 3 points and each hit 1 more, whatever its damage: 3 + 40 = 43.
    EXPECT_EQ(gold->mp, before - 3 - 40);
    EXPECT_TRUE(s.world.exists<O_enemy_gold>()) << "no damage kills it";
    EXPECT_LT(gold->hp, 0);
    auto c = s.coins();
    // Each hit drops exactly one coin. How the forty split between copper and silver is random, so
    // only the sum is checked.
    EXPECT_EQ(c[1] + c[10], 40);
    EXPECT_EQ(c[100], 0);
    // Cleared so that the next count holds the coins of the critical hits alone.
    s.world.destroy_all<ui_coin>();
    for (int k = 0; k < 40; ++k) s.world.create<player_critical_damage_box>(gold->x, gold->y);
    s.run(1);
    c = s.coins();
    EXPECT_EQ(c[10] + c[100], 40);
    EXPECT_EQ(c[1], 0);
    s.world.destroy_all<ui_coin>();
    // A tap: the target, one point, one copper.
    const double mp = gold->mp;
    s.tap(*gold);
    EXPECT_EQ(s.gl().target_enemy, eng::Ref<enemy_father>(gold));
    // The 1 is the tap itself. The 6 is twice the 3 points that a single frame cost above, for the
    // time that passes during the tap.
    EXPECT_EQ(gold->mp, mp - 6 - 1);
    EXPECT_EQ(s.coins()[1], 1);
    // The book of the dungeon's base class, on a roll of 1 or 2 in 100.
    s.gl().boss_num = 2;
    int books = 0, others = 0;
    for (int k = 0; k < 500; ++k) {
        // Destroying the monster is what rolls for the book. The books and coins are removed in
        // every round, so each round counts only its own fall.
        s.world.destroy(s.world.create<O_enemy_gold>(272, 352));
        books += s.count<O_zhuanzhi_cike>();
        // O_equip_zhuanzhi counts books of every class, so what is left after subtracting the
        // expected class is the number of wrong ones. It must stay 0.
        others += s.count<O_equip_zhuanzhi>() - s.count<O_zhuanzhi_cike>();
        s.world.destroy_all<O_equip_zhuanzhi>();
        s.world.destroy_all<ui_coin>();
    }
    EXPECT_GT(books, 0);
    // 500 falls at 2 in 100 give about 10 books. The bound of 30 leaves room for chance but would
    // catch a much higher rate.
    EXPECT_LT(books, 30);
    EXPECT_EQ(others, 0);
}

// The shower must come however the monster goes, not only when its points run out. 20 is the
// lowest number of coppers seen in the test of its full stay.
TEST(SpecialRooms, LeavingByTheExitStillShowersTheGold) {
    SpecialRun s;
    s.world.create<O_enemy_gold>(272, 352);
    s.run(1);
    s.exit_run();
    EXPECT_FALSE(s.world.exists<O_enemy_gold>());
    EXPECT_GE(s.coins()[1], 20);
}

namespace {
// A piece that lies where it is put: it does not drop, and des_timer is set far beyond the length
// of any test here. All rolls are equal, so a single changed roll shows. A caller that wants it
// treated as a bag piece also sets can_destroy to 0.
O_equip_father* loose_piece(SpecialRun& s, double x, double y, double roll) {
    auto* e = s.world.create<O_equip_cloth>(x, y);
    e->can_drop = 0;
    e->des_timer = 1e9;
    for (double* r : e->rolls()) *r = roll;
    e->level = 20;
    return e;
}
}  // namespace

TEST(SpecialRooms, TheForgeRerollsTheNearestPieceOnce) {
    SpecialRun s;
    s.world.create<O_dazao_npc>(222, 352);
    // The anvil is not created by the test. It comes with the smith, so finding it here is part of
    // the check.
    O_dazao* anvil = s.first<O_dazao>();
    ASSERT_TRUE(anvil);
    EXPECT_EQ(anvil->x, forge_anvil_x);
    EXPECT_EQ(anvil->y, forge_anvil_y);
    s.run(2);
    // A release over the anvil with nothing on it does nothing and lights nothing.
    s.tap(300, 376);
    EXPECT_TRUE(s.world.exists<O_dazao>());
    EXPECT_EQ(anvil->image_index, 0);
    // A piece rolled 1.5 (a merchant's best) let go over the anvil, another lying further off.
    // A piece rolled 1.5 (a merchant's best) brought from the bag and let go over the anvil, another
    // lying on its edge.
    O_ui_bag* cell = first_free_cell(s.world);
    ASSERT_TRUE(cell);
    O_equip_father* piece = loose_piece(s, cell->x, cell->y, 1.5);
    piece->can_destroy = 0;
    O_equip_father* other = loose_piece(s, 345, 335, 1.5);
    // The frames let value be worked out from the level and rolls set by hand, so the number
    // stored next is the one for rolls of 1.5.
    s.run(2);
    const double value = piece->value;
    s.drag(piece->x, piece->y, 300, 362);
    // An assertion, because the anvil pointer is dead from here on and the checks below make sense
    // only if the forging took place.
    ASSERT_FALSE(s.world.exists<O_dazao>()) << "forged, the anvil is gone";
    EXPECT_EQ(s.first<O_dazao_npc>()->zhuangtai, 1);
    for (double* r : piece->rolls()) {
        EXPECT_GE(*r, forge_roll_min);
        EXPECT_LE(*r, forge_roll_max);
    }
    // A roll of 1.5 marks the piece as untouched: one use of the forge changes the nearest piece
    // only, even with another within reach.
    for (double* r : other->rolls()) EXPECT_EQ(*r, 1.5);
    // The value follows the rolls only when the piece has had a frame, so comparing it straight
    // after the drag would read the old one.
    s.run(1);
    EXPECT_LT(piece->value, value) << "rolls above 1.4 lose value";
    EXPECT_EQ(piece->x, forge_anvil_x) << "it stays on the anvil's spot";
    EXPECT_EQ(piece->can_destroy, 0);
    // No anvil, no snap: a second piece dropped there goes into the bag.
    cell = first_free_cell(s.world);
    O_equip_father* third = loose_piece(s, cell->x, cell->y, 1);
    third->can_destroy = 0;
    s.run(1);
    s.drag(third->x, third->y, 300, 362);
    EXPECT_NE(third->x, forge_anvil_x);
    for (double* r : third->rolls()) EXPECT_EQ(*r, 1);
}

// Both ends of each band are tested, so a band shifted by one fails. On a roll of 1 to 100 the
// bands are 5, 35, 20, 20 and 20 wide: 5 still gives the charm, 6 already the heal.
TEST(SpecialRooms, ShrineGiftEdges) {
    const std::pair<int, const eng::ObjectType*> edges[] = {
        {1, &O_skill_fuhuo::static_type()},    {5, &O_skill_fuhuo::static_type()},
        {6, &O_i_potion3::static_type()},      {40, &O_i_potion3::static_type()},
        {41, &O_skill_jiasu::static_type()},   {60, &O_skill_jiasu::static_type()},
        {61, &O_skill_jiabao::static_type()},  {80, &O_skill_jiabao::static_type()},
        {81, &O_skill_jiagong::static_type()}, {100, &O_skill_jiagong::static_type()}};
    for (auto [roll, gift] : edges) EXPECT_EQ(&shenxiang_gift(roll), gift) << roll;
}

namespace {
// A shrine at the centre holding the gift `Gift`.
template <class Gift>
O_shenxiang* shrine_with(SpecialRun& s) {
    // A new shrine brings a gift of its own by chance. That gift and its label go first, then the
    // wanted one takes its place 20 pixels above the shrine and is linked to it. The labels must
    // be cleared before the new gift is created, or its own label would go with them.
    auto* shrine = s.world.create<O_shenxiang>(272, 352);
    s.world.destroy(shrine->shenxiang.ref());
    s.world.destroy_all<TEXT>();
    shrine->shenxiang = s.world.create<Gift>(272, 332);
    return shrine;
}
void play_shrine(SpecialRun& s, O_shenxiang& shrine) {
    s.tap(shrine);
    // Waits until the gift is gone, for 60 frames at most. Running out of frames is not reported
    // here, so each caller has to check the effect itself.
    for (int i = 0; i < 60 && shrine.shenxiang.get(s.world); ++i) s.run(1);
}
}  // namespace

TEST(SpecialRooms, ShrineBlessingOfDamageHoldsExactlyAndGivesBack) {
    SpecialRun s;
    // A second hero in row 2, so the test can tell a blessing on the whole party from one on the
    // first hero.
    auto* second = s.world.create<player_sheshou>(10, 765);
    second->date = 2;
    // The enormous hp keeps this enemy alive through the 3600 frames below.
    s.world.create<enemy_1>(300, 420)->hp = 1e9;
    s.run(2);
    O_shenxiang* shrine = shrine_with<O_skill_jiagong>(s);
    EXPECT_EQ(s.count<TEXT>(), 1);
    const TEXT* label = s.first<TEXT>();
    EXPECT_EQ(label->x, 272 - 85);
    EXPECT_EQ(label->y, 332 - 80);
    play_shrine(s, *shrine);
    EXPECT_EQ(s.count<TEXT>(), 0);
    EXPECT_TRUE(s.world.exists<shenxiang_effect>());
    ASSERT_EQ(s.count<O_skill_jiagong_buff>(), 2);
    s.world.each<O_skill_jiagong_buff>([&](O_skill_jiagong_buff& b) {
        auto* hero = eng::Ref<Player_father>(b.father).get(s.world);
        ASSERT_TRUE(hero);
        // Equality, not just a rise: the hero's bonus is exactly the amount its icon holds, with
        // nothing added from elsewhere. That same amount is what must come off again at the end.
        EXPECT_EQ(hero->buff_damage, b.xiaoguo);
        EXPECT_GT(b.xiaoguo, 0);
    });
    // A second tap does nothing.
    s.tap(*shrine);
    EXPECT_EQ(s.count<O_skill_jiagong_buff>(), 2);
    s.run(3600);
    EXPECT_EQ(s.count<O_skill_jiagong_buff>(), 0);
    EXPECT_EQ(s.hero->buff_damage, 0);
    EXPECT_EQ(second->buff_damage, 0);
}

// No frame runs in this test, so nothing recalculates the hero's values between setting one,
// creating the icon and destroying it.
TEST(SpecialRooms, ShrineIconsTakeTheirHerosValueOfTheMoment) {
    SpecialRun s;
    struct Case {
        shrine_buff_father* (*make)(eng::World&, Player_father&);
        // Pointers to members let a row name the value the icon reads and the bonus it raises, so
        // one loop covers all three blessings.
        double Player_father::*from;
        double Player_father::*buff;
        double share;
    };
    const Case cases[] = {
        {[](eng::World& w, Player_father& h) -> shrine_buff_father* {
             return create_passive<O_skill_jiasu_buff>(w, h, 600, 701);
         },
         &Player_father::hit_speed, &Player_father::buff_hitspeed, 0.2},
        {[](eng::World& w, Player_father& h) -> shrine_buff_father* {
             return create_passive<O_skill_jiabao_buff>(w, h, 600, 701);
         },
         &Player_father::player_critical, &Player_father::buff_critical, 0.1},
        {[](eng::World& w, Player_father& h) -> shrine_buff_father* {
             return create_passive<O_skill_jiagong_buff>(w, h, 600, 701);
         },
         &Player_father::damage, &Player_father::buff_damage, 0.2},
    };
    for (const Case& c : cases) {
        Player_father& h = *s.hero;
        const double old = h.*c.buff;
        h.*c.from = 7.5;
        shrine_buff_father* icon = c.make(s.world, h);
        // With 7.5 in the source value, a share of 0.2 gives 1.5 and a share of 0.1 gives 0.75.
        // The amount is fixed at creation, and destroying the icon returns the bonus to what it
        // was.
        EXPECT_DOUBLE_EQ(icon->xiaoguo, c.share * 7.5);
        EXPECT_DOUBLE_EQ(h.*c.buff, old + c.share * 7.5);
        s.world.destroy(icon);
        EXPECT_DOUBLE_EQ(h.*c.buff, old);
        // A stunned hero's attack speed of 0 gives nothing.
        h.*c.from = 0;
        icon = c.make(s.world, h);
        EXPECT_EQ(icon->xiaoguo, 0);
        s.world.destroy(icon);
        EXPECT_DOUBLE_EQ(h.*c.buff, old);
    }
}

TEST(SpecialRooms, ShrineHealCharmAndRefusals) {
    SpecialRun s;
    s.run(1);
    // The heal on a full party changes nothing.
    const double full = s.gl().player_max_hp;
    play_shrine(s, *shrine_with<O_i_potion3>(s));
    EXPECT_EQ(s.gl().player_hp, full);
    s.world.destroy_all<O_shenxiang>();
    // A shrine under the party rows does nothing.
    O_shenxiang* shrine = shrine_with<O_i_potion3>(s);
    s.gl().player_hp = full * 0.5;
    // Moved one room step down, under the party rows, so the same tap that would work at the
    // centre must be ignored and leave can_tap at 1.
    shrine->y += room_step_y;
    s.tap(shrine->x, shrine->y);
    EXPECT_EQ(shrine->can_tap, 1);
    shrine->y -= room_step_y;
    // Set to half again, so that the frames of the ignored tap cannot shift the starting point of
    // the heal.
    s.gl().player_hp = full * 0.5;
    play_shrine(s, *shrine);
    // The heal adds 0.3 of the maximum: 0.5 + 0.3 = 0.8.
    EXPECT_NEAR(s.gl().player_hp, full * 0.8, 1e-6);
    // Two charms give one revive.
    s.world.destroy_all<O_shenxiang>();
    play_shrine(s, *shrine_with<O_skill_fuhuo>(s));
    play_shrine(s, *shrine_with<O_skill_fuhuo>(s));
    // Each charm shows an icon of its own, but a revive uses up both at once: the count drops from
    // 2 to 0 below, and the next fall finds none left.
    EXPECT_EQ(s.count<O_skill_fuhuo_icon>(), 2);
    const Player_HP* bar = s.first<Player_HP>();
    EXPECT_EQ(s.first<O_skill_fuhuo_icon>()->x, bar->x);
    EXPECT_EQ(s.first<O_skill_fuhuo_icon>()->y, bar->y - 35);
    s.gl().player_hp = 0;
    s.run(2);
    EXPECT_EQ(s.gl().player_hp, s.gl().player_max_hp);
    EXPECT_EQ(s.count<O_skill_fuhuo_icon>(), 0);
    s.gl().player_hp = 0;
    s.run(2);
    EXPECT_TRUE(s.world.exists<O_fail>()) << "the second fall opens the defeat panel";
}

TEST(SpecialRooms, AFallenPartysShrineTapIsTakenAndItsHealEndsTheDefeat) {
    SpecialRun s;
    s.run(1);
    const double full = s.gl().player_max_hp;
    O_shenxiang* shrine = shrine_with<O_i_potion3>(s);
    // No charm is held, so the fall opens the defeat panel instead of reviving the party.
    s.gl().player_hp = 0;
    s.run(2);
    ASSERT_TRUE(s.world.exists<O_fail>());
    PLAYER_UI_exit* exit = s.first<PLAYER_UI_exit>();
    ASSERT_NE(exit, nullptr);
    play_shrine(s, *shrine);
    EXPECT_EQ(shrine->can_tap, 0);
    // From 0 the heal leaves exactly its own 0.3 of the maximum. The panel closes in the frame
    // after that, which is why the checks on it come later.
    EXPECT_NEAR(s.gl().player_hp, full * 0.3, 1e-6);
    s.run(1);
    EXPECT_FALSE(s.world.exists<O_fail>());
    EXPECT_FALSE(s.world.exists<PLAYER_UI_fuhuo>());
    EXPECT_EQ(exit->y, 40) << "the exit button is back in its corner";
    EXPECT_EQ(s.gl().zhandou_restart, 1) << "the run goes on";
}

// The end of the run destroys the gifts as well, and that must not count as taking them: no charm
// icon, no blessing and no attack speed may be left behind.
TEST(SpecialRooms, AGiftLeftUntakenBlessesNobody) {
    SpecialRun s;
    s.gl().player_hp = s.gl().player_max_hp * 0.5;
    shrine_with<O_skill_fuhuo>(s);
    shrine_with<O_skill_jiasu>(s);
    shrine_with<O_i_potion3>(s);
    s.run(1);
    const double hp = s.gl().player_hp;
    s.exit_run();
    EXPECT_FALSE(s.world.exists<shenxiang_father>());
    EXPECT_FALSE(s.world.exists<O_skill_fuhuo_icon>());
    EXPECT_FALSE(s.world.exists<shrine_buff_father>());
    EXPECT_EQ(s.hero->buff_hitspeed, 0);
    EXPECT_LE(s.gl().player_hp, hp + 1e-6 + s.gl().player_max_hp * 0.5);
    EXPECT_EQ(s.first<Player_HP>()->can_fuhuo, 0);
}

TEST(SpecialRooms, MerchantShelvesRollsAndPrices) {
    SpecialRun s;
    // The rolls are random, so sixty shelves are tried to reach the different multipliers and
    // their ranges.
    for (int k = 0; k < 60; ++k) {
        auto* shelf = s.world.create<o_jianshang_shop1>(278, 280);
        for (double r : {shelf->hp_chance, shelf->min_atk_chance, shelf->max_atk_chance,
                         shelf->hit_speed_chance, shelf->player_critical_chance}) {
            // The price multiplier decides the range: at 2 or 3 the rolls lie in 0.8 to 1.2, at 4
            // or 5 in 1 to 1.5, so a dearer piece is never below 1.
            if (shelf->jiabei <= 3) {
                EXPECT_GE(r, 0.8);
                EXPECT_LE(r, 1.2);
            } else {
                EXPECT_GE(r, 1);
                EXPECT_LE(r, 1.5);
            }
        }
        EXPECT_GE(shelf->jiabei, 2);
        EXPECT_LE(shelf->jiabei, 5);
        s.world.destroy(shelf);
    }
    s.world.create<o_npc_jianshang>(272, 352);
    s.run(1);
    auto* shelf = s.first<o_jianshang_shop1>();
    auto* piece = shelf->piece.get(s.world);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->can_show, 0) << "hidden: drawn black";
    EXPECT_EQ(piece->gensui, 11);
    EXPECT_GE(piece->level, s.gl().enemy_level + 3);
    EXPECT_LE(piece->level, s.gl().enemy_level + 10);
    // Rolls of 1 make the sums plain: level 20 is worth 2000, 100 for each level, and a multiplier
    // of 5 asks 10000.
    for (double* r : piece->rolls()) *r = 1;
    piece->level = 20;
    shelf->jiabei = 5;
    s.run(2);
    EXPECT_EQ(piece->value, 2000);
    EXPECT_EQ(shelf->item_value, 10000);
    // 99 for a price of 100 buys nothing; 100 buys and leaves 0.
    piece->level = 1;
    // Below the 2 to 5 a shelf rolls for itself, set by hand so that a level 1 piece costs exactly
    // 100 and the edge can be tested with 99 and 100.
    shelf->jiabei = 1;
    s.run(2);
    ASSERT_EQ(shelf->item_value, 100);
    s.gl().money = 99;
    s.tap(*shelf);
    EXPECT_EQ(shelf->can_buy, 1);
    EXPECT_EQ(s.gl().money, 99);
    s.gl().money = 100;
    s.tap(*shelf);
    EXPECT_EQ(shelf->can_buy, 0);
    EXPECT_EQ(s.gl().money, 0);
    EXPECT_EQ(piece->can_tap, 1);
    EXPECT_EQ(piece->can_show, 1);
    // Kept as a reference, because this unbought piece is expected to be gone by the time it is
    // checked.
    const eng::InstanceRef other = s.first<o_jianshang_shop2>()->piece.ref();
    // The bought piece stays through the boss door and the run's end; the unbought go with their shelves.
    s.gl().guaiwu_nengliang = 100;
    auto* boss_door = s.world.create<door_boss>(272, 200);
    boss_door->door_dir = 1;
    s.tap(*boss_door);
    s.run(5);
    EXPECT_TRUE(eng::InstanceRef(piece).get(s.world));
    s.exit_run();
    EXPECT_TRUE(eng::InstanceRef(piece).get(s.world));
    EXPECT_FALSE(other.get_any(s.world));
    EXPECT_EQ(s.count<o_jianshang_shop>(), 0);
}

namespace {
// The hub with a hero, ready for key runs.
struct Hub : hub::Hub {
    // Passing the directory lets a second hub start from what an earlier one saved. Such a hub is
    // made with hero false, so no extra warrior is added to it.
    explicit Hub(std::string dir = sim::temp_dir(), bool hero = true) : hub::Hub({.dir = std::move(dir)}) {
        if (hero) warrior(1);
        run(2);
    }
    O_jiangli* preview(int n) {
        // The search goes through all_instances so that deactivated objects are found too. If two
        // had the same number, the last would be returned.
        O_jiangli* p = nullptr;
        for (eng::Instance* i : world.all_instances())
            if (auto* j = eng::as<O_jiangli>(i); j && j->number() == n) p = j;
        return p;
    }
    // The reward of preview n: the accessory following it.
    std::vector<SHIPIN_father*> rewards(int n) {
        // can_tap == 0 limits this to rewards not yet granted. Once a run is won its reward drops
        // out of the list, so an old granted one is never mistaken for the new one of the same
        // key.
        std::vector<SHIPIN_father*> v;
        for (eng::Instance* i : world.all_instances())
            if (auto* a = eng::as<SHIPIN_father>(i); a && a->gensui == n && a->can_tap == 0) v.push_back(a);
        return v;
    }
    // The victory up to the banner's end.
    void win() {
        world.create<win_effect>(eng::room_width / 2.0, eng::room_height / 4.0);
        // The flag is the hand-off that the key takes in the frame below. That frame must run
        // before a caller looks at the reward.
        gl().key_canlevelup = 1;
        run(1);
    }
};
}  // namespace

TEST(SpecialRooms, PreviewLevelGradeAndLook) {
    struct Case {
        double key_level;
        double nandu;
        double level, grade;
    };
    // The reward's level rises by one for every ten key levels: 1 to 10 give 1, and 11 gives 2.
    // The grade is the key's nandu unchanged.
    for (const Case c : {Case{10, 1, 1, 1}, Case{11, 3, 2, 3}, Case{1, 2, 1, 2}}) {
        Hub s;
        s.gl().key_level = c.key_level;
        key_of(s.world, 2)->nandu = c.nandu;
        // The preview made its reward while the hub was being set up. This makes it create one
        // again, now from the level and nandu set above.
        s.preview(2)->can_create = 1;
        s.run(2);
        O_jiangli* p = s.preview(2);
        EXPECT_EQ(p->shipin_level, c.level);
        EXPECT_EQ(p->sprite_index, eng::spr("S_ui_jiangli" + std::to_string(static_cast<int>(c.nandu))));
        // One and only one: the new reward replaces the old instead of joining it. The assertion
        // also guards the [0] below.
        ASSERT_EQ(s.rewards(2).size(), 1u);
        EXPECT_EQ(s.rewards(2)[0]->level, c.level);
        EXPECT_EQ(s.rewards(2)[0]->pingzhi, c.grade);
        const O_key_father* k = key_of(s.world, 2);
        EXPECT_EQ(p->x, k->x + 125);
        EXPECT_EQ(p->y, k->y + 52);
    }
}

TEST(SpecialRooms, AWonRunGrantsExactlyOneRewardIntoTheFirstFreeCell) {
    Hub s;
    SHIPIN_father* reward = s.rewards(3).at(0);
    s.start(3);
    s.run(1);
    EXPECT_EQ(s.preview(3)->x, 65);
    EXPECT_EQ(s.preview(3)->y, 168);
    for (int n : {1, 2, 4, 5}) EXPECT_TRUE(s.rewards(n).empty()) << "another key's reward goes with the run";
    O_ui_bag* cell = first_free_cell(s.world);
    ASSERT_TRUE(cell);
    // Copied before the win, because the position is what the reward has to match afterwards.
    const double cx = cell->x, cy = cell->y;
    s.win();
    EXPECT_EQ(s.gl().key_canlevelup, 0) << "the key took the hand-off";
    EXPECT_EQ(reward->can_tap, 1);
    EXPECT_EQ(reward->x, cx);
    EXPECT_EQ(reward->y, cy);
    EXPECT_TRUE(s.world.exists<level_effect>());
    // Counts granted rewards of all keys, so a second one given by mistake would show even if it
    // lay elsewhere.
    int granted = 0;
    s.world.each<SHIPIN_father>([&](SHIPIN_father& a) { granted += a.can_tap == 1 ? 1 : 0; });
    EXPECT_EQ(granted, 1);
}

TEST(SpecialRooms, WithAFullBagTheRewardWaitsInTheCorner) {
    Hub s;
    // Fill the bag.
    for (int k = 0; k < 40 && first_free_cell(s.world); ++k) {
        O_ui_bag* cell = first_free_cell(s.world);
        auto* e = s.world.create<O_equip_cloth>(cell->x, cell->y);
        e->can_drop = 0;
        e->can_destroy = 0;
        // Each piece needs a frame before its cell counts as taken. Without it the search would
        // return the same cell again.
        s.run(1);
    }
    ASSERT_FALSE(first_free_cell(s.world));
    SHIPIN_father* first = s.rewards(1).at(0);
    s.start(1);
    s.run(1);
    s.win();
    EXPECT_EQ(first->can_tap, 1);
    // With no free cell the reward becomes tappable but stays at the preview's place during a run,
    // 65 by 168.
    EXPECT_EQ(first->x, 65);
    EXPECT_EQ(first->y, 168);
    s.exit_run();
    s.run(2);
    ASSERT_TRUE(eng::InstanceRef(first).get(s.world)) << "a tappable reward survives the run's end";
    const double fx = first->x, fy = first->y;
    // The next won run grants its own and leaves the old one alone.
    ASSERT_EQ(s.rewards(1).size(), 1u);
    SHIPIN_father* second = s.rewards(1)[0];
    EXPECT_NE(second->id(), first->id());
    // The effects left from the first win are cleared so that the second run starts without them.
    s.world.destroy_all<win_effect>();
    s.world.destroy_all<key_effect>();
    s.world.destroy_all<door_back>();
    s.run(1);
    s.start(1);
    s.run(1);
    s.win();
    EXPECT_EQ(second->can_tap, 1);
    EXPECT_EQ(first->x, fx);
    EXPECT_EQ(first->y, fy);
}

TEST(SpecialRooms, AnExitRenewsEveryRewardAndALevellingRunNone) {
    Hub s;
    // Ids rather than pointers, since the rewards of a key run are destroyed and the ids must
    // still be comparable afterwards.
    std::vector<int64_t> before;
    for (int n = 1; n <= 5; ++n) before.push_back(s.rewards(n).at(0)->id());
    // A levelling run hides them and changes none.
    O_GUANKA* gate = s.world.first<O_GUANKA>();
    ASSERT_TRUE(gate);
    s.tap(*gate);
    s.tap(*gate);
    ASSERT_EQ(s.gl().zhandou_restart, 1);
    s.run(2);
    // Still found but not active: a levelling run switches the rewards off without destroying
    // them, which is why the same ids come back below.
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(s.rewards(n).at(0)->active());
    s.exit_run();
    s.run(2);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(s.rewards(n).at(0)->id(), before[static_cast<size_t>(n - 1)]) << n;
    // A key run left by the exit renews all five.
    s.start(4);
    s.run(2);
    s.exit_run();
    s.run(2);
    for (int n = 1; n <= 5; ++n) {
        ASSERT_EQ(s.rewards(n).size(), 1u) << n;
        // New ids for all five, the key that was played included, because a run left by the exit
        // has not been won.
        EXPECT_NE(s.rewards(n)[0]->id(), before[static_cast<size_t>(n - 1)]) << n;
    }
}

TEST(SpecialRooms, AWonRunLeftDuringTheBannerStillGetsItsReward) {
    Hub s;
    SHIPIN_father* reward = s.rewards(2).at(0);
    s.start(2);
    s.run(1);
    // Created directly instead of through win(), which would also raise key_canlevelup. The run is
    // left while the banner is still up, and the exit itself has to grant the reward.
    s.world.create<win_effect>(eng::room_width / 2.0, eng::room_height / 4.0);
    s.run(1);
    s.exit_run();
    ASSERT_TRUE(eng::InstanceRef(reward).get(s.world));
    EXPECT_EQ(reward->can_tap, 1);
}

TEST(SpecialRooms, SaveAndRestartKeepEveryReward) {
    std::string dir;
    // Types are compared across the restart, since they stay the same objects for the whole
    // program while the instances belong to one world.
    std::vector<const eng::ObjectType*> kinds;
    {
        Hub a;
        a.run(2);
        for (int n = 1; n <= 5; ++n) kinds.push_back(&a.rewards(n).at(0)->type());
        a.tap(300, 300);
        a.run(2);
        // The first hub gives up the directory, so that its end at the closing brace leaves the
        // save in place for the second.
        a.owns_dir = false;
        dir = a.dir;
    }
    Hub b(dir, false);
    b.run(3);
    for (int n = 1; n <= 5; ++n) {
        ASSERT_EQ(b.rewards(n).size(), 1u) << n;
        // The rewards must be the saved ones: new random rewards would match in number but seldom
        // in all five kinds.
        EXPECT_EQ(&b.rewards(n)[0]->type(), kinds[static_cast<size_t>(n - 1)]) << n;
    }
}
