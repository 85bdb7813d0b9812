// A key run: the room map, the rooms' contents, the doors and the scroll, the monster energy and the
// run reward clock, the victory, the defeat with its paid revive, and leaving.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "enemies/affix_control.h"
#include "enemies/affix_skills.h"
#include "enemies/boss_1.h"
#include "enemies/boss_father.h"
#include "enemies/enemy_father.h"
#include "enemies/spawn.h"
#include "engine/sprites.h"
#include "heroes/hero_classes.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/treasure_box.h"
#include "runs/doors.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/minimap.h"
#include "runs/run_end.h"
#include "runs/run_ui.h"
#include "runs/victory.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "skills/skill_passives.h"
#include "tests/hub_fixture.h"
#include "tests/sim.h"

// Test monsters, one per table key 0..8, so a spawn tells which key it was drawn from.
#define RUN_TEST_MONSTER(N)                                \
    class run_monster_##N : public enemy_xiaoguai_father { \
        OBJECT(run_monster_##N, enemy_xiaoguai_father)     \
    };                                                     \
    REGISTER_OBJECT(run_monster_##N)
// The generated classes add only their own type to enemy_xiaoguai_father, so a count or a destroy
// by that parent covers every one of them, while a comparison of types still tells them apart.
RUN_TEST_MONSTER(0)
RUN_TEST_MONSTER(1)
RUN_TEST_MONSTER(2)
RUN_TEST_MONSTER(3)
RUN_TEST_MONSTER(4)
RUN_TEST_MONSTER(5)
RUN_TEST_MONSTER(6)
RUN_TEST_MONSTER(7)
RUN_TEST_MONSTER(8)
#undef RUN_TEST_MONSTER

namespace {

// The position in this array is the table key, so entry k must stay run_monster_k. Both the
// filling of the monster table and the lookup back from a spawn rely on that order.
const eng::ObjectType* monster_of_key[] = {
    &run_monster_0::static_type(), &run_monster_1::static_type(), &run_monster_2::static_type(),
    &run_monster_3::static_type(), &run_monster_4::static_type(), &run_monster_5::static_type(),
    &run_monster_6::static_type(), &run_monster_7::static_type(), &run_monster_8::static_type()};

// A type outside the table gives -1 and not a valid key, so a monster drawn from anywhere else
// shows up in a test as a negative key instead of being counted under key 0.
int key_of_monster(const eng::ObjectType* t) {
    for (int k = 0; k < 9; ++k)
        if (monster_of_key[k] == t) return k;
    return -1;
}

// The game room in the hub with a hero and dungeon 1's table holding the test monsters.
struct KeyRunRoom : hub::Hub {
    // The room's first frame runs with the newcomer pages still up; they go before the hero comes.
    explicit KeyRunRoom(uint64_t seed = 1) : hub::Hub({.seed = seed, .keep_tutorial = true}) {
        world.destroy_all<first_game_father>();
        warrior(1);
        // Writes the test monsters over entries 0 to 8 once the hub base is built and before a
        // test starts its run, so the run's rooms draw types that key_of_monster can map back.
        for (int k = 0; k < 9; ++k) gl().enemy_A_list[k] = monster_of_key[k];
        run(1);
    }
    // Replaces the run's map by one dealt from `list` as it stands, and shows it from the next frame.
    void map_from(const ObjectList& list) {
        // Rooms, their minimap marks, the minimap and the doors all go before the new deal. If an
        // old room stayed, rooms() would return both maps mixed and centred() could pick the wrong
        // one. No frame runs in here, so a caller has to step the world before it looks at
        // anything the rooms do.
        world.destroy_all<map_father>();
        world.destroy_all<mini_father>();
        world.destroy_all<mini_map>();
        world.destroy_all<door_father>();
        map_lay_out(world, list);
    }
    std::vector<map_father*> rooms() {
        std::vector<map_father*> v;
        world.each<map_father>([&](map_father& r) { v.push_back(&r); });
        return v;
    }
    // Gives null when no room reports itself centred, so callers assert on the result before using
    // it. If several rooms did, the last one visited would win.
    map_father* centred() {
        map_father* c = nullptr;
        world.each<map_father>([&](map_father& r) {
            if (r.centred()) c = &r;
        });
        return c;
    }
    std::vector<door_father*> doors() {
        std::vector<door_father*> v;
        world.each<door_father>([&](door_father& d) { v.push_back(&d); });
        return v;
    }
    // Spawn effects by the table key of their monster.
    std::map<int, int> spawned() {
        // Counts effects still waiting to bring their monster, not monsters already standing, so
        // it has to be read soon after the room spawns. Effects with an unknown type gather under
        // key -1.
        std::map<int, int> m;
        world.each<enemy_spawneffect>([&](enemy_spawneffect& e) { ++m[key_of_monster(e.enemy)]; });
        return m;
    }
};

// A layout of 25 rooms: monster rooms everywhere, the start room at `start`, and `extra` rooms placed.
ObjectList layout(int start, std::map<int, const eng::ObjectType*> extra = {}) {
    // Places run row by row in a grid five wide, so place 13 is row 2, column 3. The extras are
    // written last: one at the start's own place replaces the start room, which the boss room test
    // uses. All places must lie within 0 to 24.
    ObjectList l(25, &key1_enemy1_1::static_type());
    l[static_cast<size_t>(start)] = &key1_enemy1_start::static_type();
    for (auto [at, t] : extra) l[static_cast<size_t>(at)] = t;
    return l;
}

}  // namespace

TEST(RunMap, SeededMapHasItsListsRoomsOnTheGrid) {
    for (uint64_t seed : {1, 2, 3}) {
        KeyRunRoom s(seed);
        s.start(1);
        s.run(1);
        const std::vector<map_father*> rooms = s.rooms();
        ASSERT_EQ(rooms.size(), 25u);
        std::map<const eng::ObjectType*, int> kinds;
        std::set<int> places;
        const map_father* start = nullptr;
        for (map_father* r : rooms) {
            ++kinds[&r->type()];
            places.insert(static_cast<int>(r->mini_num));
            if (r->is_a<key1_enemy1_start>()) start = r;
        }
        // Twenty-five distinct whole numbers with 0 as the smallest and 24 as the largest leave no
        // gap, so these three checks together prove that each grid place is taken exactly once.
        EXPECT_EQ(places.size(), 25u);
        EXPECT_EQ(*places.begin(), 0);
        EXPECT_EQ(*places.rbegin(), 24);
        // One of the three lists, as they are built.
        std::map<const eng::ObjectType*, int> want[3];
        // Counts the kinds in each list instead of comparing the order, so a deal may put the
        // rooms anywhere but may not add, drop or swap a kind.
        for (int i = 0; i < 3; ++i) {
            const ObjectList& l = i == 0   ? s.gl().key1_list_1
                                  : i == 1 ? s.gl().key1_list_2
                                           : s.gl().key1_list_3;
            for (const eng::ObjectType* t : l) ++want[i][t];
        }
        EXPECT_TRUE(kinds == want[0] || kinds == want[1] || kinds == want[2]) << seed;
        // These lookups have to follow the comparison above: operator[] adds a zero entry for a
        // kind that is missing, and that entry would make the maps unequal.
        EXPECT_EQ(kinds[&key1_boss::static_type()], 1);
        EXPECT_EQ(kinds[&key1_enemy1_1::static_type()], 3);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->x, 272);
        EXPECT_EQ(start->y, 352);
        // Splits a place into row and column, then measures every room from the start room, which
        // sits at 272, 352. With the start at place 12, place 13 must be at x 822 and place 7 at y
        // -218.
        const int si = static_cast<int>(start->mini_num) / 5, sj = static_cast<int>(start->mini_num) % 5;
        for (const map_father* r : rooms) {
            const int i = static_cast<int>(r->mini_num) / 5, j = static_cast<int>(r->mini_num) % 5;
            EXPECT_EQ(r->x, 272 + 550 * (j - sj));
            EXPECT_EQ(r->y, 352 + 570 * (i - si));
            EXPECT_EQ(r->can_show, r == start ? 1 : 0) << "only the centred room is shown";
        }
        EXPECT_EQ(s.count<mini_father>(), 25);
        EXPECT_EQ(s.count<mini_map>(), 1);
    }
}

TEST(RunMap, StartRoomDoorsByPlaceAfterTwentyFrames) {
    struct Case {
        int start, doors;
    };
    // The cases are a corner, the top edge and the middle of the grid. Place 0 has neighbours only
    // to the right and below, place 2 lacks just the one above, and place 12 has all four.
    for (const Case c : {Case{0, 2}, Case{2, 3}, Case{12, 4}}) {
        KeyRunRoom s;
        s.start(1);
        // Neighbours of different kinds where they fit, so each door shows the room behind it.
        const int up = c.start - 5, down = c.start + 5, left = c.start - 1, right = c.start + 1;
        std::map<int, const eng::ObjectType*> extra;
        if (up >= 0) extra[up] = &key1_baowu::static_type();
        if (down < 25) extra[down] = &key1_boss::static_type();
        // The column test is needed besides the range: place 5 minus 1 gives 4, a valid place, but
        // it is the end of the row above and no neighbour.
        if (c.start % 5 != 0) extra[left] = &key1_shenxiang::static_type();
        if (c.start % 5 != 4) extra[right] = &key1_enemy3_2::static_type();
        s.map_from(layout(c.start, extra));
        // Nineteen frames and then one more pin the exact frame on which the doors appear, so a
        // delay one frame shorter or longer fails here.
        s.run(19);
        EXPECT_EQ(s.doors().size(), 0u) << c.start;
        s.run(1);
        const std::vector<door_father*> doors = s.doors();
        ASSERT_EQ(doors.size(), static_cast<size_t>(c.doors)) << c.start;
        const map_father* room = s.centred();
        ASSERT_NE(room, nullptr);
        const eng::SpriteInfo* pic = eng::sprites().by_id(room->sprite_index);
        // Doors are expected two thirds of the room picture's width or height away from the room's
        // centre, so the expectation follows the picture if its size changes.
        const double w3 = pic->w * 2 / 3.0, h3 = pic->h * 2 / 3.0;
        for (const door_father* d : doors) {
            // The side codes are 1 up, 2 down, 3 left and 4 right. Each side was given a different
            // kind of room above, so a door built from the wrong neighbour also has the wrong
            // class.
            switch (static_cast<int>(d->door_dir)) {
                case 1:
                    EXPECT_TRUE(d->is_a<door_tresure>());
                    EXPECT_DOUBLE_EQ(d->y, room->y - h3);
                    break;
                case 2:
                    EXPECT_TRUE(d->is_a<door_boss>());
                    EXPECT_DOUBLE_EQ(d->y, room->y + h3);
                    break;
                case 3:
                    EXPECT_TRUE(d->is_a<door_shenxiang>());
                    EXPECT_DOUBLE_EQ(d->x, room->x - w3);
                    break;
                case 4:
                    EXPECT_TRUE(d->is_a<door_3b>());
                    EXPECT_DOUBLE_EQ(d->x, room->x + w3);
                    break;
                default:
                    ADD_FAILURE() << "door without a side";
            }
        }
    }
}

TEST(RunMap, BossRoomNeverMakesDoors) {
    KeyRunRoom s;
    s.start(1);
    s.map_from(layout(0, {{0, &key1_boss::static_type()}}));  // the boss room on the centre spot
    s.gl()._x = s.gl()._y = 0;
    s.run(60);
    // Monsters and pending spawns would each hold the doors back in an ordinary room. Both are
    // removed so that the empty result comes from the boss room itself, and the 30 frames that
    // follow are more than the 20 a start room needs.
    s.world.destroy_all<enemy_father>();
    s.world.destroy_all<enemy_spawneffect>();
    s.run(30);
    EXPECT_TRUE(s.doors().empty());
}

TEST(RunDoors, ATapScrollsEverythingOneExactStepAndClearsTheFloor) {
    struct Case {
        int dir, frames;
        double dx, dy;
    };
    // The rooms move opposite to the door's side: the upper door brings the room above down, so y
    // grows. The frame counts fit a step of 10, since 570 / 57 and 550 / 55 both give 10.
    for (const Case c :
         {Case{1, 57, 0, 570}, Case{2, 57, 0, -570}, Case{3, 55, 550, 0}, Case{4, 55, -550, 0}}) {
        KeyRunRoom s;
        s.start(1);
        s.map_from(layout(12));
        s.run(20);
        door_father* door = nullptr;
        for (door_father* d : s.doors())
            if (d->door_dir == c.dir) door = d;
        ASSERT_NE(door, nullptr);
        auto* equip = s.world.create<O_equip_cloth>(300, 300);
        equip->can_drop = 0;  // lying on the floor, its drop flight long over
        auto* held = s.world.create<O_equip_cloth>(320, 800);
        // With can_destroy at 0 this item must stay at 320, 800 through the whole scroll, while
        // the one on the floor is carried along with the rooms.
        held->can_destroy = 0;
        held->can_drop = 0;
        auto* potion = s.world.create<O_i_red>(200, 300);
        // Start positions are kept by instance id, so every room is later compared with its own
        // place, whatever order the rooms are visited in.
        std::map<int64_t, std::pair<double, double>> before;
        for (map_father* r : s.rooms()) before[r->id()] = {r->x, r->y};
        const double ex = equip->x, ey = equip->y;

        door->tap();  // the second tap of the same frame finds the doors gone
        for (door_father* d : s.doors()) d->tap();
        EXPECT_TRUE(s.doors().empty());
        // No frame has run since the tap, so the tap itself has to set the potion's timer to 0.
        EXPECT_EQ(potion->des_timer, 0);
        s.run(c.frames - 1);
        // Only one of dx and dy is not zero, so comparing the sum of x and y covers whichever axis
        // moves. One frame early the sum must still differ from its final value.
        EXPECT_NE(s.rooms()[0]->x + s.rooms()[0]->y,
                  before[s.rooms()[0]->id()].first + c.dx + before[s.rooms()[0]->id()].second + c.dy)
            << "still on its way one frame before";
        s.run(1);
        for (map_father* r : s.rooms()) {
            EXPECT_EQ(r->x, before[r->id()].first + c.dx);
            EXPECT_EQ(r->y, before[r->id()].second + c.dy);
            // Every case scrolls for 55 or 57 frames, so the expected value is 20 each time: the
            // timer must have stopped there and not gone on counting the scroll.
            EXPECT_EQ(r->map_timer, std::min(20, c.frames));
        }
        EXPECT_EQ(equip->x, ex + c.dx);
        EXPECT_EQ(equip->y, ey + c.dy);
        EXPECT_EQ(held->x, 320);
        EXPECT_EQ(held->y, 800);
        ASSERT_NE(s.centred(), nullptr);
        s.run(1);
        EXPECT_TRUE(s.world.exists<enemy_spawneffect>()) << "the new room brings in its monsters";
    }
}

TEST(RunDoors, ADoorTapTakesTheBlueSoulsOfTheRoomLeftBehind) {
    KeyRunRoom s;
    s.start(1);
    s.map_from(layout(12));
    // A single frame leaves the room short of its twentieth, so no doors are up yet when the
    // monster is put in.
    s.run(1);
    // The room's last monster, of the blue-soul family, falls and leaves its soul.
    auto* m = s.world.create<run_monster_0>(300, 440);
    m->canskill_zhiliao = 1;
    m->hp = 0;
    // Stops on the first frame with doors, after 40 at most. The soul is then far younger than 180
    // frames, so its heal is still to come when the door is tapped.
    for (int i = 0; i < 40 && s.doors().empty(); ++i) s.run(1);
    ASSERT_FALSE(s.doors().empty());
    ASSERT_EQ(s.count<O_bg4_5>(), 1);
    s.tap(*s.doors().front());
    EXPECT_EQ(s.count<O_bg4_5>(), 0);
    // Its heal, due at the soul's 180th frame, never reaches a target of the next room.
    for (int i = 0; i < 300; ++i) {
        s.run(1);
        ASSERT_FALSE(s.world.exists<guihun_zhiliao_effect>()) << "frame " << i;
    }
}

TEST(RunDoors, BossDoorOpensOnlyAtFullEnergy) {
    KeyRunRoom s;
    s.start(1);
    s.map_from(layout(12, {{13, &key1_boss::static_type()}}));
    auto* book = s.world.create<O_zhuanzhi_zhanshi>(200, 300);
    auto* stone = s.world.create<O_i_red>(220, 300);
    auto* equip = s.world.create<O_equip_cloth>(300, 300);
    equip->can_drop = 0;  // lying on the floor, its drop flight long over
    s.run(20);
    const double book_timer = book->des_timer;
    door_boss* door = s.first<door_boss>();
    ASSERT_NE(door, nullptr);
    // A value that would round up to 100 must still be refused, which shows that the door compares
    // the exact energy.
    s.gl().guaiwu_nengliang = 99.5;
    s.run(1);
    bool closed = false;
    // Several doors are on screen, so the closed picture is matched by sprite and by the boss
    // door's x together.
    for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Sprite))
        if (op.sprite == eng::spr("S_door_1_no") && op.x == door->x) closed = true;
    EXPECT_TRUE(closed);
    door->tap();
    EXPECT_EQ(s.doors().size(), 4u) << "nothing happens below 100";
    // The second tap comes without a frame in between, so the door has to read the energy at the
    // moment of the tap and not a state stored by an earlier step.
    s.gl().guaiwu_nengliang = 100;
    door->tap();
    EXPECT_TRUE(s.doors().empty());
    EXPECT_EQ(stone->des_timer, 0);
    // Here the boss door differs from an ordinary one: equipment on the floor expires like the
    // potion and does not scroll along to the next room.
    EXPECT_EQ(equip->des_timer, 0);
    // One frame ran after book_timer was read, so the timer may have dropped by 1 in the normal
    // way. A door that cleared the book as well would leave 0.
    EXPECT_GE(book->des_timer, book_timer - 1) << "a book keeps its own expiry";
    EXPECT_FALSE(equip->on_path()) << "the boss door carries no equipment";
    s.run(55);
    EXPECT_EQ(s.first<key1_boss>()->x, 272);
}

TEST(RunRooms, MonsterRoomsSpawnTheirGroupsOnce) {
    struct Group {
        int lo, hi, from, to;
    };
    struct Case {
        const eng::ObjectType* room;
        std::vector<Group> groups;  // counts without flourish
        std::vector<int> grow;      // extra monsters per flourish count
    };
    // Each group is the lowest count, the highest count and the range of keys. With a flourish
    // count of 2, the third room must bring 3 + 2 to 4 + 2 monsters of keys 3 to 4, and 1 + 2 to 3
    // + 2 of keys 5 to 6. Key 8 in the last room does not grow.
    const Case cases[] = {
        {&key1_enemy1_1::static_type(), {{4, 6, 0, 2}}, {2}},
        {&key1_enemy1_3::static_type(), {{4, 6, 6, 8}}, {2}},
        {&key1_enemy2_2::static_type(), {{3, 4, 3, 4}, {1, 3, 5, 6}}, {1, 1}},
        {&key1_enemy3_3::static_type(), {{1, 2, 4, 5}, {3, 4, 6, 7}, {1, 2, 8, 8}}, {1, 1, 0}},
    };
    for (const Case& c : cases)
        for (int f : {0, 2})
            for (uint64_t seed = 1; seed <= 6; ++seed) {
                KeyRunRoom s(seed);
                s.start(1);
                // Clears the dealt map, so the spawns counted below come from the room made by
                // hand.
                s.map_from({});
                s.gl()._x = s.gl()._y = 0;
                auto* room = &eng::as<map_father>(*s.world.create(*c.room, 272, 352));
                // The count must be set before the first frame, because that frame already spawns
                // the groups and turns can_enemy to 0.
                room->fansheng_num = f;
                s.run(1);
                EXPECT_EQ(room->can_enemy, 0);
                const std::map<int, int> got = s.spawned();
                // Group ranges do not overlap, so each key counts towards exactly one group.
                for (size_t gi = 0; gi < c.groups.size(); ++gi) {
                    const Group& g = c.groups[gi];
                    int n = 0;
                    for (int k = g.from; k <= g.to; ++k)
                        if (auto it = got.find(k); it != got.end()) n += it->second;
                    EXPECT_GE(n, g.lo + c.grow[gi] * f) << c.room->name << " group " << gi;
                    EXPECT_LE(n, g.hi + c.grow[gi] * f) << c.room->name << " group " << gi;
                }
                for (auto [k, n] : got) EXPECT_GE(k, 0) << "only table monsters";
                // The monsters come, are beaten, and the room spawns nothing more.
                s.run(120);
                EXPECT_FALSE(s.world.exists<enemy_spawneffect>());
                EXPECT_TRUE(s.world.exists<enemy_xiaoguai_father>());
                s.world.destroy_all<enemy_father>();
                s.run(30);
                EXPECT_FALSE(s.world.exists<enemy_spawneffect>());
                EXPECT_FALSE(s.world.exists<enemy_father>());
            }
}

TEST(RunRooms, AKeyHoldingTheFlourishGrowsEveryMonsterRoomOfItsRun) {
    // At key level 91 every key holds all ten affixes; at level 1 a key holds one.
    int with = 0, without = 0;
    for (double level : {91.0, 1.0})
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            KeyRunRoom s(seed);
            s.gl().key_level = level;
            // Asks for a fresh roll of each key's affixes. The level is set first and one frame
            // runs before the start, so the roll uses the new level and the run takes over its
            // result.
            for (int n = 1; n <= 5; ++n) s.gl().key_buff_restart(n) = 1;
            s.run(1);
            const bool flourish = affix_held(*key_of(s.world, 1), affix_fansheng);
            // Only level 91 promises the flourish. A level 1 key may roll it by chance, so its
            // result just decides which branch is checked.
            EXPECT_TRUE(flourish || level < 91);
            (flourish ? with : without) += 1;
            s.start(1);
            ASSERT_EQ(s.gl().zhandou_restart, 1);
            std::set<double> counts;
            for (map_father* r : s.rooms()) {
                if (r->row().kind != RoomKind::Monster) continue;
                counts.insert(r->fansheng_num);
                if (flourish) {
                    EXPECT_GE(r->fansheng_num, 1) << r->object_name();
                    EXPECT_LE(r->fansheng_num, 2) << r->object_name();
                } else {
                    EXPECT_EQ(r->fansheng_num, 0) << r->object_name();
                }
            }
            // With the flourish both 1 and 2 must turn up among the monster rooms, without it only
            // 0. This depends on the seeds: one whose rooms all rolled the same number would fail
            // here.
            EXPECT_EQ(counts.size(), flourish ? 2u : 1u) << "each room rolls its own count";
            // Into a monster room next to the start: its groups come with their flourish share.
            s.run(20);
            map_father* next = nullptr;
            int dir = 0;
            const map_father* here = s.centred();
            ASSERT_NE(here, nullptr);
            // The order up, down, left, right matches door codes 1 to 4, so index d - 1 belongs to
            // door d. A side without a room resolves to null and is skipped.
            const eng::Ref<map_father> sides[] = {here->door_up, here->door_down, here->door_left,
                                                  here->door_right};
            for (int d = 1; d <= 4 && !next; ++d) {
                map_father* r = sides[d - 1].get(s.world);
                if (r && r->row().kind == RoomKind::Monster) next = r, dir = d;
            }
            ASSERT_NE(next, nullptr);
            for (door_father* d : s.doors())
                if (d->door_dir == dir) {
                    s.tap(*d);
                    break;
                }
            // Waits for the first spawn instead of a fixed frame, as the direction differs between
            // seeds. The limit of 80 covers the longer scroll of 57 frames.
            for (int i = 0; i < 80 && !s.world.exists<enemy_spawneffect>(); ++i) s.run(1);
            ASSERT_TRUE(next->centred());
            int lo = 0, hi = 0, n = 0;
            for (const SpawnGroup& g : next->row().groups) {
                // A group whose upper bound lies below its lower one is an empty slot in the row
                // and must not count towards the limits. A filled one of 4 to 6 that grows by 2
                // gives 8 to 10 at a flourish count of 2.
                if (g.hi < g.lo) continue;
                lo += g.lo + g.flourish * static_cast<int>(next->fansheng_num);
                hi += g.hi + g.flourish * static_cast<int>(next->fansheng_num);
            }
            for (auto [k, c] : s.spawned()) n += c;
            EXPECT_GE(n, lo) << next->object_name();
            EXPECT_LE(n, hi) << next->object_name();
        }
    EXPECT_EQ(with + without, 8);
    EXPECT_GT(without, 0) << "a level-1 key without it";
}

TEST(RunRooms, DoorsComeOnlyOnceTheLastMonsterAndSpawnEffectAreGone) {
    KeyRunRoom s;
    s.start(1);
    s.map_from(layout(12, {{13, &key1_enemy2_1::static_type()}}));
    s.run(20);
    ASSERT_EQ(s.doors().size(), 4u);
    for (door_father* d : s.doors())
        if (d->door_dir == 4) d->tap();
    // The sideways scroll takes 55 frames, and the frame after it is the one in which the new room
    // spawns.
    s.run(56);
    ASSERT_TRUE(s.centred() && s.centred()->is_a<key1_enemy2_1>());
    EXPECT_TRUE(s.world.exists<enemy_spawneffect>());
    int frames = 0;
    while (s.world.exists<enemy_spawneffect>() && frames < 300) {
        EXPECT_TRUE(s.doors().empty());
        s.run(1), ++frames;
    }
    s.run(30);
    EXPECT_TRUE(s.doors().empty()) << "monsters still stand";
    std::vector<enemy_father*> left;
    s.world.each<enemy_father>([&](enemy_father& e) { left.push_back(&e); });
    // Leaves exactly one monster standing. Writing the bound as i + 1 < size keeps it correct for
    // an empty list too, where size - 1 would wrap round.
    for (size_t i = 0; i + 1 < left.size(); ++i) s.world.destroy(left[i]);
    s.run(2);
    EXPECT_TRUE(s.doors().empty()) << "one monster left";
    // A summon arriving counts like a monster.
    s.world.destroy_all<enemy_father>();
    // The effect is made in the same frame that the last monster goes, so the room never sees
    // itself empty. Its type is set before the next step.
    if (auto* e = s.world.create<enemy_spawneffect>(200, 400)) e->enemy = monster_of_key[0];
    s.run(1);
    EXPECT_TRUE(s.doors().empty());
    s.world.destroy_all<enemy_spawneffect>();
    s.run(1);
    // The doors come a single frame after the last spawn effect goes: the wait of twenty frames is
    // not served again, as the room has been in place much longer.
    EXPECT_EQ(s.doors().size(), 4u);
    // A second visit brings in nothing.
    for (door_father* d : s.doors())
        if (d->door_dir == 3) d->tap();
    s.run(56);
    for (door_father* d : s.doors())
        if (d->door_dir == 4) d->tap();
    s.run(56);
    ASSERT_TRUE(s.centred() && s.centred()->is_a<key1_enemy2_1>());
    EXPECT_FALSE(s.world.exists<enemy_spawneffect>());
}

TEST(RunClock, StagesAtTheirFrames) {
    KeyRunRoom s;
    s.start(1);  // the start's frame already counts once
    O_ui_treasurebox_timer* clock = s.first<O_ui_treasurebox_timer>();
    ASSERT_NE(clock, nullptr);
    struct Step {
        int frame, stage;
    };
    int at = 1;
    // Each change of stage is checked on the frame before it and on the frame itself. The stages
    // last 13390, 13390 and 13389 frames, so the third cannot be had by multiplying the first. The
    // first fits 395 / 0.0295, about 13389.8, rounded up.
    for (const Step st : {Step{13389, 0}, Step{13390, 1}, Step{26779, 1}, Step{26780, 2}, Step{40168, 2},
                          Step{40169, 3}, Step{45000, 3}}) {
        s.run(st.frame - at);
        at = st.frame;
        EXPECT_EQ(clock->image_index, st.stage) << st.frame;
    }
    // At 0.0295 a frame a running total would be near 1327 by now, so the bound shows that the
    // timer does not simply add up over the stages. It allows one step past 395.
    EXPECT_LE(s.gl().treasurebox_timer, 395 + 0.0295);
}

TEST(RunClock, ABossFreezesItAndTheBoxFollowsTheStage) {
    struct Case {
        int stage;
        const eng::ObjectType* box;
        double gain;
    };
    // The later the stage, the smaller the reward: three key levels at stage 0, then two, then
    // one, and at stage 3 neither a box nor a gain.
    for (const Case c :
         {Case{0, &O_i_treasure_box3::static_type(), 3}, Case{1, &O_i_treasure_box2::static_type(), 2},
          Case{2, &O_i_treasure_box::static_type(), 1}, Case{3, nullptr, 0}}) {
        KeyRunRoom s;
        s.start(1);
        O_ui_treasurebox_timer* clock = s.first<O_ui_treasurebox_timer>();
        clock->image_index = c.stage;
        s.gl().treasurebox_timer = 100;
        auto* boss = s.world.create<enemy_1_boss>(272, 352);
        s.world.create<run_monster_0>(200, 400);
        s.run(500);
        EXPECT_EQ(s.gl().treasurebox_timer, 100) << "the clock stands still while a boss is there";
        EXPECT_FALSE(s.world.exists<O_i_treasure_box_effect>());
        s.world.destroy(boss);  // removed without a fall: no banner
        s.run(1);
        EXPECT_EQ(s.gl().can_open_box, 0);
        EXPECT_FALSE(s.world.exists<enemy_xiaoguai_father>()) << "common enemies leave with the box";
        const O_i_treasure_box_effect* e = s.first<O_i_treasure_box_effect>();
        if (c.box) {
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->treasurebox_num, c.box);
        } else {
            EXPECT_EQ(e, nullptr);
        }
        const double level = s.gl().key_level;
        // Creating the effect raises the key level at once, without a frame, so the old level has
        // to be read before it.
        s.world.create<key_effect>(100, 100);
        EXPECT_EQ(s.gl().key_level, level + c.gain) << "stage " << c.stage;
    }
}

TEST(RunVictory, TheBannerTheKeyTheReturnDoorAndTheHub) {
    KeyRunRoom s;
    s.start(2);
    s.run(1);
    auto* boss = s.world.create<enemy_1_boss>(272, 352);
    auto* m = s.world.create<run_monster_3>(200, 400);
    m->hp = 50;
    s.run(10);
    boss->hp = 0;
    // The banner must follow the boss's fall within five frames. The common monster still has 50
    // hp, so its absence below shows that it was removed along with the fall.
    for (int f = 0; f < 5 && !s.world.exists<win_effect>(); ++f) s.run(1);
    ASSERT_TRUE(s.world.exists<win_effect>());
    EXPECT_FALSE(s.world.exists<enemy_father>());
    s.gl().player_hp = 1;
    s.run(1);
    EXPECT_EQ(s.gl().player_hp, s.gl().player_max_hp) << "the banner holds the pool full";
    EXPECT_TRUE(s.world.exists<O_i_treasure_box_effect>()) << "the box comes once no boss is left";

    const double level = s.gl().key_level;
    O_key_father* key = key_of(s.world, 2);
    // The limit turns an effect that does not come into a failed assertion instead of an endless
    // loop. It also stays far below the 13390 frames of the first clock stage, so the full gain of
    // three levels is due.
    int frames = 0;
    while (!s.world.exists<key_effect>() && frames < 2000) s.run(1), ++frames;
    ASSERT_TRUE(s.world.exists<key_effect>());
    const win_effect* banner = s.first<win_effect>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(key->x, banner->x);
    EXPECT_EQ(key->y, banner->y + 230);
    EXPECT_DOUBLE_EQ(key->image_xscale, 1.3);
    EXPECT_EQ(s.gl().key_level, level + 3);
    EXPECT_EQ(s.gl().key_canlevelup, 0);
    s.run(1);
    bool lv = false;
    // The literal Lv4 rests on a run begun at key level 1, plus the gain of 3. The position is
    // tied to the key, so the same text elsewhere does not count.
    for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Text))
        if (op.text == "Lv4" && op.x == key->x - 100 && op.y == key->y - 16) lv = true;
    EXPECT_TRUE(lv) << "the key shows the new key level on the banner";

    frames = 0;
    while (!s.world.exists<door_back>() && frames < 2000) s.run(1), ++frames;
    const door_back* door = s.first<door_back>();
    ASSERT_NE(door, nullptr);
    EXPECT_DOUBLE_EQ(door->x, 272);
    EXPECT_DOUBLE_EQ(door->y, 1024 / 2.5 - 200);
    EXPECT_FALSE(s.world.exists<win_effect>());
    EXPECT_FALSE(s.world.exists<O_ui_guaiwu_timer>());
    EXPECT_FALSE(s.world.exists<O_ui_treasurebox_timer>());
    EXPECT_EQ(s.gl().can_open_box, 1);
    // Once the banner is gone the key needs up to two frames to be back at its place at 65, 115.
    s.run(2);
    EXPECT_EQ(key->x, 65);
    EXPECT_EQ(key->y, 115);

    std::vector<double> nandu;
    s.tap(*s.first<door_back>());
    EXPECT_EQ(s.gl().zhandou_restart, 0);
    EXPECT_EQ(s.gl().key_level, level + 3) << "the return door costs nothing";
    for (int n = 1; n <= 5; ++n) EXPECT_NE(key_of(s.world, n), nullptr);
    EXPECT_TRUE(s.world.exists<fbbg_father>());
    EXPECT_FALSE(s.world.exists<door_father>());
    EXPECT_FALSE(s.world.exists<map_father>());
    EXPECT_FALSE(s.world.exists<mini_father>());
    EXPECT_FALSE(s.world.exists<mini_map>());
    EXPECT_FALSE(s.world.exists<KEY1_map_create>());
    EXPECT_FALSE(s.world.exists<PLAYER_UI_exit>());
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(s.gl().key_buff_restart(n), 0) << "re-rolled in the first hub step";
    EXPECT_TRUE(s.audio.count_calls("play", "ui_button") > 0);
}

TEST(RunVictory, NoRunStartsWhileTheVictoryUnfoldsInTheHub) {
    KeyRunRoom s;
    s.start(1);
    // The banner is made by hand, without a boss falling, so the run can be left at once while the
    // victory is still on screen.
    s.world.create<win_effect>(272, 256);
    s.tap(*s.first<PLAYER_UI_exit>());
    ASSERT_EQ(s.gl().zhandou_restart, 0);
    ASSERT_TRUE(s.world.exists<win_effect>()) << "leaving does not touch the banner";
    O_key_father* key = key_of(s.world, 3);
    s.tap(*key);
    s.tap(*key);
    // zhandou_restart is 1 during a run, so 0 after two taps on another key means that the banner
    // blocked the start.
    EXPECT_EQ(s.gl().zhandou_restart, 0);
    EXPECT_EQ(s.gl().key3_num, 2);
}

TEST(RunDefeat, TheKnightsEmergencyHealLiftsAFallenPartyAndEndsTheDefeat) {
    KeyRunRoom s;
    auto* knight = s.world.create<player_qishi>(10, 765);
    knight->date = 2;
    knight->level = 30;
    knight->skill_3_level = 10;
    s.run(2);
    s.start(1);
    ASSERT_EQ(s.gl().zhandou_restart, 1);
    EXPECT_EQ(s.gl().fuhuo_num, 1);
    // The run's first monster brings the knight's passives; it is gone before it can strike.
    eng::Instance* m = s.world.create(*monster_of_key[0], 272, 300);
    s.run(2);
    s.world.destroy(m);
    s.run(1);
    auto* heal = s.first<qishi_skill3>();
    ASSERT_NE(heal, nullptr);
    const double max = s.gl().player_max_hp;
    // A low pool takes the first heal and starts the wait: 1800 - 60 x 10 frames.
    s.gl().player_hp = 0.2 * max;
    s.run(1);
    // The heal gives a tenth of the maximum: 0.2 becomes 0.3 in this one frame, and later a party
    // at 0 rises to 0.1.
    EXPECT_NEAR(s.gl().player_hp, 0.3 * max, 1e-6);
    ASSERT_EQ(heal->buff_timer, 1200);

    // The fall: the defeat panel, the large exit button and the one revive of the run.
    s.gl().player_hp = 0;
    s.run(2);
    PLAYER_UI_exit* exit = s.first<PLAYER_UI_exit>();
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(s.world.exists<O_fail>());
    EXPECT_TRUE(s.world.exists<PLAYER_UI_fuhuo>());
    EXPECT_EQ(exit->y, 641);
    // The revive is used up when the panel offers it, not when it is paid for: nothing was tapped
    // here and the count already fell from 1 to 0.
    EXPECT_EQ(s.gl().fuhuo_num, 0);

    // The wait runs out while the party lies at 0: the heal lifts it and the defeat is over.
    for (int f = 0; f < 1300 && s.gl().player_hp <= 0; ++f) s.run(1);
    EXPECT_NEAR(s.gl().player_hp, 0.1 * max, 1e-6);
    s.run(1);
    EXPECT_FALSE(s.world.exists<O_fail>());
    EXPECT_FALSE(s.world.exists<PLAYER_UI_fuhuo>());
    EXPECT_EQ(exit->x, 490);
    EXPECT_EQ(exit->y, 40);
    EXPECT_EQ(exit->image_xscale, 2);
    EXPECT_EQ(s.gl().zhandou_restart, 1) << "the run goes on";
    EXPECT_EQ(s.gl().fuhuo_num, 0) << "the revive offer stays spent";

    // A second fall shows the panel with the exit alone.
    heal->buff_timer = 600;
    s.gl().player_hp = 0;
    s.run(2);
    EXPECT_TRUE(s.world.exists<O_fail>());
    EXPECT_FALSE(s.world.exists<PLAYER_UI_fuhuo>());
}

TEST(RunDefeat, PanelReviveOnceAndExit) {
    KeyRunRoom s;
    s.start(1);
    s.gl().key_level = 3;
    // The party's fall, as the party bar shows it.
    s.gl().player_hp = 0;
    // The fall is staged by waking the panel, the exit and the revive button directly, so this
    // test does not depend on what the party bar does with an empty pool.
    s.world.activate<O_fail>();
    s.world.activate<PLAYER_UI_exit>();
    s.world.activate<PLAYER_UI_fuhuo>();
    s.run(1);
    PLAYER_UI_exit* exit = s.first<PLAYER_UI_exit>();
    PLAYER_UI_fuhuo* revive = s.first<PLAYER_UI_fuhuo>();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(exit->x, 272);
    EXPECT_EQ(exit->y, 641);
    EXPECT_EQ(exit->image_xscale, 4);
    EXPECT_EQ(revive->y, 507);

    // One short of the price of 10. Both taps must leave the diamonds, the pool and the panel
    // alone, and each must add its own message, hence two toasts.
    s.gl().blue = 9;
    s.gl().player_hp = 0;
    for (int i = 0; i < 2; ++i) s.tap(*revive);
    EXPECT_EQ(s.gl().blue, 9);
    EXPECT_EQ(s.gl().player_hp, 0);
    EXPECT_TRUE(s.world.exists<O_fail>());
    int toasts = 0;
    s.world.each<O_tishikuang>([&](O_tishikuang& t) { toasts += t.text == "钻石不够"; });
    EXPECT_EQ(toasts, 2);

    // Exactly the price is enough and leaves 0. The pool is refilled and the panel closed by the
    // tap, while the exit button's move back to its corner is checked a frame later.
    s.gl().blue = 10;
    s.tap(*revive);
    EXPECT_EQ(s.gl().blue, 0);
    EXPECT_EQ(s.gl().player_hp, s.gl().player_max_hp);
    EXPECT_FALSE(s.world.exists<O_fail>());
    EXPECT_FALSE(s.world.exists<PLAYER_UI_fuhuo>());
    s.run(1);
    EXPECT_EQ(exit->x, 490);
    EXPECT_EQ(exit->image_xscale, 2);

    s.gl().player_hp = 0;
    // Only the panel is woken this time, as the one revive is spent. Leaving from this defeat
    // costs one key level, 3 to 2, whereas the return door after a victory costs none.
    s.world.activate<O_fail>();
    s.run(1);
    s.tap(*exit);
    EXPECT_EQ(s.gl().key_level, 2);
    EXPECT_EQ(s.gl().zhandou_restart, 0);
    EXPECT_FALSE(s.world.exists<O_fail>());
    EXPECT_TRUE(s.audio.count_calls("play", "ui_button_2") > 0);
}
