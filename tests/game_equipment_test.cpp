// Equipment: stats, grades, picture and worth from level, tier and rolls; the glow; the floor, the
// hand and the drags between cells and slots; the row slots' bonus; the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/particles.h"
#include "engine/sprites.h"
#include "heroes/class_table.h"
#include "heroes/player_father.h"
#include "loot/accessories.h"
#include "loot/bag.h"
#include "loot/drop_stopper.h"
#include "loot/equipment.h"
#include "loot/item_effect.h"
#include "loot/items.h"
#include "loot/potions.h"
#include "loot/slots.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/saves.h"
#include "tests/bag_room.h"
#include "tests/sim.h"

// A hero of any class for the slots to serve until the row heroes are in the game.
class test_hero : public Player_father {
    OBJECT(test_hero, Player_father)
};
REGISTER_OBJECT(test_hero)

namespace {

// Shared room for the cases below. Pieces are built with fixed level, tier and rolls, so their
// figures can be worked out on paper. The world owns what these helpers create: a returned pointer
// is good only until the frame that destroys the thing.
struct Room : bag_room::BagRoom {
    using BagRoom::BagRoom;
    // Past the load grace, when wrong pieces on slots are sent back.
    void settle() { run(125); }
    template <class T = O_equip_cloth>
    T* piece(double x, double y, double level = 10, double tier = 1, double roll = 1) {
        // Writes over whatever creation rolled, so the result does not depend on chance. With
        // can_drop at 0 the piece lies where it was put; one made by a bare world.create flies off
        // first. The stats are derived from these numbers in the piece's own frame, so run one
        // before reading them.
        T* e = world.create<T>(x, y);
        e->level = level;
        e->equip_nandu = tier;
        for (double* r : e->rolls()) *r = roll;
        e->equip_chance = 1;
        e->can_drop = 0;
        return e;
    }
    // A piece lying in bag cell i.
    template <class T = O_equip_cloth>
    T* in_cell(int i, double roll = 1) {
        // Uses the cell's position at the moment of the call; if the bag slides afterwards, the
        // piece rides along. Setting can_destroy to 0 marks the piece as kept, which takes it out
        // of the floor countdown.
        O_ui_bag* c = cells()[static_cast<size_t>(i)];
        T* e = piece<T>(c->x, c->y, 10, 1, roll);
        e->can_destroy = 0;
        return e;
    }
    test_hero* hero(int row, int class_id) {
        // Rows count from 1 and lie 64 apart, so row 3 stands at y 701 + 128 = 829. The row goes
        // into date and the class into player_number; on a slot, player_number is the row.
        test_hero* h = world.create<test_hero>(10, 701 + 64 * (row - 1));
        h->date = row;
        h->player_number = class_id;
        return h;
    }
    O_ui_equip_father* slot(int row) {
        // Stays null when no slot serves the row, and callers use the result unchecked, so pass a
        // row that exists.
        O_ui_equip_father* found = nullptr;
        world.each<O_ui_equip_father>([&](O_ui_equip_father& s) {
            if (s.player_number == row) found = &s;
        });
        return found;
    }
    // The pieces of the player: the town shop's offers do not count.
    int count_equipment() {
        int n = 0;
        world.each<O_equip_father>([&](O_equip_father& e) { n += e.can_tap == 1 ? 1 : 0; });
        return n;
    }
    int taken_cells() {
        // On a cell, can_bag at 0 means taken. On a piece the same field at 1 means it can be
        // picked up. Cells update it in their own frame, so run a frame or two after placing
        // pieces.
        int n = 0;
        for (auto* c : cells()) n += c->can_bag == 0 ? 1 : 0;
        return n;
    }
    // Drags from a thing's centre to a point, as a finger would.
    void drag_thing(const eng::Instance& t, double x2, double y2) { drag(t.x, t.y, x2, y2, 10); }
};

// ---- derivation ----

struct Derived {
    // One row of the table: four inputs, then the expected results. The rows are filled by
    // position, so a field moved or added here shifts the numbers of every case.
    const char* what;
    double level, tier, chance, roll;
    double min_atk, max_atk, hp, hit_speed, critical;
    int grade_sum, frame, glow;
    double value;
};

// The worths fit 100 times the level times the five equal rolls, rounded up: 1100 * 1.2^5 =
// 2737.15 gives 2738, and 100 * 0.7^5 = 16.8 gives 17. The frames fit the tier plus three per
// level band: tier 2 at level 11 is 2 + 3 = 5. The first row has no hp and still sums to 12,
// because grades come from the rolls and not from the stats granted.
TEST(Equipment, DerivationTable) {
    // Worked out by hand from the cloth's bases 100 / 4 / 8 / 0.05 / 0.005 and the tier's growth.
    const Derived cases[] = {
        {"tier 1, side stats speed and critical", 10, 1, 1, 1, 4 * std::pow(1.07, 10), 8 * std::pow(1.07, 10),
         0, 0.05 * std::pow(1.02, 10), 0.005 * std::pow(1.02, 10), 12, 1, 3, 1000},
        {"the gift piece", 11, 2, 1, 1.2, 4 * 1.2 * std::pow(1.09, 11), 8 * 1.2 * std::pow(1.09, 11),
         100 * 1.2 * std::pow(1.06, 11), 0.05 * 1.2 * std::pow(1.04, 11), 0.005 * 1.2 * std::pow(1.04, 11),
         12, 5, 3, 2738},
        {"all rolls 0.7 at level 1", 1, 0, 0, 0.7, 4 * 0.7 * 1.05, 8 * 0.7 * 1.05, 100 * 0.7 * 1.03, 0, 0, 0,
         0, 0, 17},
        {"tier 0, critical only", 1, 0, 2, 1, 4 * 1.05, 8 * 1.05, 0, 0, 0.005 * 1.01, 12, 0, 3, 100},
    };
    for (const Derived& c : cases) {
        Room s;
        auto* e = s.piece(272, 300, c.level, c.tier, c.roll);
        // piece() sets the chance to 1, so the row's own value must be written after it and before
        // the frame that derives the stats.
        e->equip_chance = c.chance;
        s.run(1);
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(e->min_atk, c.min_atk, 1e-6);
        EXPECT_NEAR(e->max_atk, c.max_atk, 1e-6);
        EXPECT_NEAR(e->hp, c.hp, 1e-6);
        EXPECT_NEAR(e->hit_speed, c.hit_speed, 1e-6);
        EXPECT_NEAR(e->player_critical, c.critical, 1e-6);
        EXPECT_EQ(e->equip_pingzhi, c.grade_sum);
        EXPECT_EQ(e->image_index, c.frame);
        EXPECT_EQ(e->glowing(), c.glow);
        EXPECT_EQ(e->value, c.value);
    }
}

TEST(Equipment, FiguresAsTheTooltipShowsThem) {
    Room s;
    auto* e = s.piece(272, 300, 10, 1, 1);
    s.run(1);
    // 4 * 1.07^10 is 7.8686 and 0.05 * 1.02^10 is 0.06095. Each tolerance is half of the last
    // digit shown, so a figure passes when it rounds to the one in the tooltip.
    EXPECT_NEAR(e->min_atk, 7.87, 0.005);
    EXPECT_NEAR(e->max_atk, 15.74, 0.005);
    EXPECT_NEAR(e->hit_speed, 0.0609, 0.00005);
    EXPECT_NEAR(e->player_critical, 0.0061, 0.00005);
    // This piece grants no hp, yet the hp line is still coloured by its roll.
    EXPECT_EQ(e->hp_color, 65535);
}

TEST(Equipment, GradesColoursAndGlow) {
    // Each bound belongs to the higher grade: 0.8 is already grade 1, and 1.0 is already the top
    // grade, 3.
    EXPECT_EQ(equip_grade(0.79), 0);
    EXPECT_EQ(equip_grade(0.8), 1);
    EXPECT_EQ(equip_grade(0.9), 2);
    EXPECT_EQ(equip_grade(1.0), 3);
    Room s;
    auto* e = s.piece(272, 300, 1, 0, 1);
    // The attack by the mean of its two rolls.
    for (auto [lo, hi] : {std::pair{0.8, 1.0}, std::pair{0.75, 1.2}}) {
        // The means are 0.9 and 0.975, both grade 2. No single roll here would give that: 0.8 is
        // grade 1, 0.75 is grade 0, and 1.0 and 1.2 are grade 3. Grading by one of the two rolls
        // would therefore fail.
        e->min_atk_chance = lo, e->max_atk_chance = hi;
        s.run(1);
        EXPECT_EQ(e->equip_atk_pingzhi, 2);
        EXPECT_EQ(e->atk_color, e->col_2);
    }
    // Quality sums 3, 4, 11, 12: grey, blue, purple, yellow.
    struct Sum {
        // The attack's two rolls share one grade, so four grades of at most 3 make 12 the highest
        // sum. The third case is 3 + 3 + 3 + 2 = 11, one short of yellow.
        double hp, atk, spd, crit;
        int sum, glow;
    };
    for (const Sum& c : {Sum{1.0, 0.7, 0.7, 0.7, 3, 0}, Sum{1.0, 0.8, 0.7, 0.7, 4, 1},
                         Sum{1.0, 1.0, 1.0, 0.9, 11, 2}, Sum{1.0, 1.0, 1.0, 1.0, 12, 3}}) {
        // All five rolls are written each time, so nothing is left over from the attack pairs
        // above or from the case before.
        e->hp_chance = c.hp, e->min_atk_chance = e->max_atk_chance = c.atk;
        e->hit_speed_chance = c.spd, e->player_critical_chance = c.crit;
        s.run(1);
        EXPECT_EQ(e->equip_pingzhi, c.sum);
        EXPECT_EQ(e->glowing(), c.glow);
    }
    e->hp_chance = 0.7;
    s.run(1);
    EXPECT_EQ(e->hp_color, eng::c_white);
    EXPECT_EQ(e->hp_chance < 0.8 && e->equip_hp_pingzhi == 0, true);
}

TEST(Equipment, LevelBandsAndTheCap) {
    Room s;
    auto* e = s.piece(272, 300, 10, 0, 1);
    struct Band {
        double level, band;
    };
    // Ten levels share a band, with the tens closing it: 10 is still band 0 and 11 opens band 1.
    // Level 121 has to come last, because the checks after the loop read the piece as the cap left
    // it.
    for (const Band& c : {Band{10, 0}, Band{11, 1}, Band{100, 9}, Band{121, 9}}) {
        e->level = c.level;
        s.run(1);
        EXPECT_EQ(e->image_level, c.band) << c.level;
    }
    EXPECT_EQ(e->level, 100) << "a level above 100 becomes 100";
    EXPECT_NEAR(e->min_atk, 4 * std::pow(1.05, 100), 1e-6) << "never the stats of level 121";
    EXPECT_EQ(e->value, 10000);
}

TEST(Equipment, KindsAndTable) {
    Room s;
    // Listed in the order of equip_list, since the loop index doubles as the list key. The second
    // number is the weapon kind that a row's slot compares with its hero's class, such as 2 for a
    // shield on a warrior's slot.
    const std::vector<std::pair<const eng::ObjectType*, double>> kinds = {
        {&O_equip_cloth::static_type(), 6},
        {&O_equip_glove::static_type(), 4},
        {&O_equip_hat::static_type(), 5},
        {&O_equip_shield::static_type(), 2},
        {&O_equip_accessorise::static_type(), 3}};
    for (size_t k = 0; k < kinds.size(); ++k) {
        EXPECT_EQ(s.gl().equip_list.at(static_cast<int>(k)), kinds[k].first);
        auto* e = &eng::as<O_equip_father>(*s.world.create(*kinds[k].first, 272, 300));
        EXPECT_EQ(e->wuqi_num, kinds[k].second);
        EXPECT_EQ(eng::sprites().by_id(e->sprite_index)->frames, 30);
        EXPECT_EQ(e->can_show, 1);
        EXPECT_EQ(e->can_bag, 0);
        EXPECT_EQ(e->depth, -25);
        // These pieces come straight from creation, so this is the range of natural rolls. Cases
        // that use 1.2 write it by hand.
        for (double* r : e->rolls()) EXPECT_TRUE(*r >= 0.7 && *r <= 1.05);
    }
}

// ---- glow ----

TEST(Equipment, GlowGoesWithItsPieceAndNotWithSavedNumbers) {
    Room s;
    auto* a = s.piece(200, 300, 10, 1, 1);
    auto* b = s.piece(300, 300, 10, 1, 1);
    // Handles are fetched while both pieces live, because a cannot be asked for its own after it
    // is destroyed. Rolls of 1 give a quality sum of 12, so source 3 is the one that emits.
    const int a_yellow = a->glow_system(3), b_yellow = b->glow_system(3);
    // Saved numbers that happen to name another piece's system are never used as handles.
    b->em_4 = a_yellow;
    s.run(5);
    eng::Particles& p = s.world.particles();
    EXPECT_GT(p.system_count(a_yellow), 0);
    EXPECT_GT(p.system_count(b_yellow), 0);
    EXPECT_EQ(p.system_count(a->glow_system(0)), 0) << "one source glows, by the quality sum";
    // If b had taken the number in em_4 for a handle, the two pieces would be tied to one system.
    // Destroying a must end a's system and leave b's running.
    s.world.destroy(a);
    s.run(1);
    EXPECT_FALSE(p.system_exists(a_yellow));
    EXPECT_TRUE(p.system_exists(b_yellow));
    EXPECT_EQ(s.count<item_effect>(), 1) << "a vanishing piece leaves its puff";
    // An unrevealed offer and a hidden piece give no glow.
    b->can_show = 0;
    // Hiding b stops new particles, while those already out live on for a while. The wait lets
    // them run out before the count is read.
    s.run(60);
    EXPECT_EQ(p.system_count(b_yellow), 0);
}

// ---- floor ----

TEST(EquipmentFloor, FliesLandsCountsDownAndVanishes) {
    Room s;
    // Created without piece(), which would switch the flight off.
    auto* e = s.world.create<O_equip_hat>(272, 400);
    s.run(1);
    EXPECT_TRUE(e->on_path());
    const double sx = e->x;
    // The frame already run is counted. The limit of 1000 keeps a flight that never lands from
    // hanging the test.
    int frames = 1;
    while (e->on_path() && frames < 1000) s.run(1), ++frames;
    EXPECT_EQ(e->can_bag, 1);
    EXPECT_NE(e->x, sx);
    EXPECT_LT(e->y, 600);
    // Finds the countdown among all drawn texts by its place, 5 left of the piece and 15 below it.
    // It shows whole seconds rounded up: 61 frames left read as 2, and 60 read as 1.
    auto seconds_shown = [&] {
        std::vector<std::string> out;
        for (auto& op : s.drawn(eng::DrawOp::Text))
            if (op.x == e->x - 5 && op.y == e->y + 15) out.push_back(op.text);
        return out;
    };
    s.run(1);
    EXPECT_EQ(seconds_shown(),
              std::vector<std::string>{std::to_string(static_cast<int>(std::ceil(e->des_timer / 60)))});
    while (e->des_timer > 1) s.run(1);
    EXPECT_EQ(seconds_shown(), std::vector<std::string>{"1"});
    const eng::InstanceRef piece(e);  // its memory goes with the frame that destroys it
    // The timer stands at 1 or less here, so this frame is the piece's last, and the puff takes
    // its place.
    s.run(1);
    EXPECT_FALSE(piece.get_any(s.world));
    EXPECT_EQ(s.count<item_effect>(), 1);
}

TEST(EquipmentFloor, ExpiresAfter3600Frames) {
    Room s;
    auto* e = s.world.create<O_equip_hat>(272, 400);
    s.run(1);
    // The countdown starts with the first frame, while the piece is still flying. After 3598 more
    // frames it stands at 1, so the piece lives, and the next frame removes it.
    EXPECT_EQ(e->des_timer, 3599);
    s.run(3598);
    EXPECT_TRUE(e->alive());
    const eng::InstanceRef piece(e);  // its memory goes with the frame that destroys it
    s.run(1);
    EXPECT_FALSE(piece.get_any(s.world));
}

TEST(EquipmentFloor, TapsPutPiecesIntoTheFirstFreeCells) {
    Room s;
    auto* a = s.piece(150, 400);
    auto* b = s.piece(350, 400);
    s.run(2);
    s.tap(*a);
    auto cells = s.cells();
    EXPECT_EQ(a->x, cells[0]->x);
    EXPECT_EQ(a->y, cells[0]->y);
    EXPECT_EQ(a->can_destroy, 0);
    // A tap names its piece through target_sales. The pick-up must clear it, or it would go on
    // naming a piece that is already in the bag.
    EXPECT_TRUE(s.gl().target_sales.empty());
    s.tap(*b);
    EXPECT_EQ(b->x, cells[1]->x);
    s.run(2);
    EXPECT_EQ(s.taken_cells(), 2);
}

TEST(EquipmentFloor, TwoPickUpsInOneFrameNeverShareACell) {
    Room s;
    auto* a = s.piece(150, 400);
    auto* b = s.piece(350, 400);
    s.run(2);
    a->can_bag = b->can_bag = 1;
    // Setting target_sales by hand stands in for the tap, so the two picks can come in consecutive
    // frames.
    s.gl().target_sales = eng::InstanceRef(a);
    s.run(1);
    s.gl().target_sales = eng::InstanceRef(b);
    s.run(1);
    auto cells = s.cells();
    EXPECT_EQ(a->x, cells[0]->x);
    EXPECT_EQ(b->x, cells[1]->x) << "cell 0 was taken by a piece on its way";
    // The same frame: both selected through one reservation pass.
    auto* c = s.piece(150, 300);
    auto* d = s.piece(350, 300);
    s.run(1);
    c->can_bag = d->can_bag = 1;
    s.gl().target_sales = eng::InstanceRef(c);
    // Stepping the pieces by hand leaves no frame in between, so the cells cannot yet have marked
    // themselves taken. Only the reservation made by c tells d to go elsewhere.
    c->step();
    s.gl().target_sales = eng::InstanceRef(d);
    d->step();
    EXPECT_NE(c->x, d->x);
}

TEST(EquipmentFloor, AFullBagLeavesThePieceOnTheFloor) {
    Room s;
    for (int i = 0; i < 25; ++i) s.in_cell(i);
    s.run(2);
    EXPECT_EQ(s.taken_cells(), 25);
    auto* e = s.piece(272, 400);
    s.run(2);
    s.tap(*e);
    // Read after the tap, so the comparison below spans exactly one frame. The count going on
    // shows that the piece is still loose.
    const double t = e->des_timer;
    s.run(1);
    EXPECT_EQ(e->x, 272);
    EXPECT_EQ(e->can_destroy, 1);
    EXPECT_EQ(e->des_timer, t - 1);
}

TEST(EquipmentFloor, ADragOnALoosePieceBagsIt) {
    Room s;
    s.settle();
    s.hero(1, 0);
    // A shield is the kind this warrior's slot accepts and the load grace is over, so being loose
    // is the only thing that keeps it off the slot.
    auto* e = s.piece<O_equip_shield>(272, 400);
    s.run(2);
    auto* slot = s.slot(1);
    s.drag_thing(*e, slot->x, slot->y);
    EXPECT_EQ(e->x, s.cells()[0]->x) << "into the bag at once, never onto the slot";
    EXPECT_EQ(e->y, s.cells()[0]->y);
}

TEST(EquipmentFloor, ATapEndsAFlight) {
    Room s;
    auto* e = s.world.create<O_equip_hat>(272, 400);
    s.run(3);
    ASSERT_TRUE(e->on_path());
    s.tap(*e);
    EXPECT_FALSE(e->on_path());
    EXPECT_EQ(e->x, s.cells()[0]->x);
}

TEST(EquipmentFloor, BelowTheMapHiddenAndOutOfReach) {
    Room s;
    auto* e = s.piece(272, 400);
    s.run(2);
    e->y = 650;
    // can_showself is worked out in the piece's own frame, so moving the piece shows no effect
    // until one has run.
    s.run(1);
    EXPECT_EQ(e->can_showself, 0);
    EXPECT_TRUE(e->hidden_low());
    s.tap(272, 650);
    s.run(1);
    EXPECT_EQ(e->y, 650) << "a hidden piece takes no touch";
    EXPECT_EQ(e->can_destroy, 1);
    e->y = 500;
    s.run(1);
    EXPECT_EQ(e->can_showself, 1);
    // Hidden pieces are out of the cells' pull too.
    s.open_bag();
    O_ui_bag* c = s.cells()[0];
    // Placed 20 off the centre because a cell draws its piece onto the centre: an x that stays put
    // proves there was no pull. The piece is still loose, with can_destroy at 1, and so counts as
    // hidden at this height; a kept piece would not.
    e->x = c->x + 20, e->y = c->y;
    s.run(1);
    EXPECT_EQ(e->x, c->x + 20);
    EXPECT_EQ(c->can_bag, 1);
}

TEST(EquipmentFloor, TheDropStopperEndsAFlight) {
    Room s;
    auto* e = s.world.create<O_equip_hat>(272, 560);
    s.run(200);
    EXPECT_FALSE(e->on_path());
    EXPECT_EQ(e->can_bag, 1);
    EXPECT_LT(e->y, 600) << "fresh loot stays on the map";
}

// The whole picture of a thing as it is drawn: left, top, right, bottom.
std::array<double, 4> picture_of(const eng::Instance& i) {
    const eng::SpriteInfo* sp = eng::sprites().by_id(i.sprite_index);
    EXPECT_NE(sp, nullptr);
    if (!sp) return {i.x, i.y, i.x, i.y};
    // A negative scale mirrors the picture around its origin and swaps the edges, hence the min
    // and max below. With x 100, width 32, origin 16 and scale -1, ax is 116 and bx is 84, so the
    // left edge is 84.
    const double ax = i.x - sp->xorig * i.image_xscale, bx = i.x + (sp->w - sp->xorig) * i.image_xscale;
    const double ay = i.y - sp->yorig * i.image_yscale, by = i.y + (sp->h - sp->yorig) * i.image_yscale;
    return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

TEST(EquipmentFloor, DropsThrownTowardsAnEdgeLandWhollyInsideTheRoomAndWithinReach) {
    struct Case {
        const char* what;
        double x, y;
    };
    // A monster at a side of the room; loot scattered around a chest past a side or under the floor.
    const Case cases[] = {
        {"at the left side", 3, 480},       {"at the right side", 541, 480},
        {"past the left side", -40, 520},   {"past the right side", 600, 520},
        {"under the floor line", 272, 660}, {"past the right side, low", 600, 660},
    };
    for (const Case& c : cases) {
        Room s;
        std::vector<O_equip_father*> pieces;
        std::vector<item_father*> items;
        for (int k = 0; k < 12; ++k) {
            pieces.push_back(s.world.create<O_equip_hat>(c.x, c.y));
            items.push_back(s.world.create<O_i_potion1>(c.x, c.y));
        }
        // Long enough for the flights to end; landed() checks that they did.
        s.run(200);
        // Takes both kinds of drop as plain instances, so their can_bag is passed in separately.
        // The picture's edges are measured and not the origin, since a drop can have its origin
        // inside the room and still stick out over the side.
        auto landed = [&](const eng::Instance& d, double can_bag) {
            const auto [l, t, r, b] = picture_of(d);
            EXPECT_GE(l, 0) << c.what;
            EXPECT_LE(r, eng::room_width) << c.what;
            EXPECT_LE(b, drop_floor_y) << c.what << ": above the party rows";
            EXPECT_FALSE(d.on_path()) << c.what;
            EXPECT_EQ(can_bag, 1) << c.what;
        };
        for (O_equip_father* e : pieces) landed(*e, e->can_bag);
        for (item_father* i : items) landed(*i, i->can_bag);

        // The one furthest out of each kind, alone on the floor, goes into the bag at a tap on it.
        auto outermost = [&](auto& list) {
            // Picks the drop with the greatest horizontal plus vertical distance from (272, 300)
            // and destroys the others of its kind, so that the tap cannot land on a neighbour.
            auto* best = list[0];
            for (auto* d : list)
                if (std::abs(d->x - 272) + std::abs(d->y - 300) >
                    std::abs(best->x - 272) + std::abs(best->y - 300))
                    best = d;
            for (auto* d : list)
                if (d != best) s.world.destroy(d);
            return best;
        };
        O_equip_father* e = outermost(pieces);
        item_father* i = outermost(items);
        s.run(1);
        s.tap(i->x, i->y);
        s.run(2);
        EXPECT_EQ(i->can_destroy, 0) << c.what << ": the item is in the bag";
        s.tap(e->x, e->y);
        s.run(2);
        EXPECT_EQ(e->can_destroy, 0) << c.what << ": the piece is in the bag";
    }
}

TEST(EquipmentFloor, RidesTheMapPastTheFloorLineAndHidesBelowIt) {
    Room s;
    auto* e = s.world.create<O_equip_hat>(272, 560);
    s.run(200);
    ASSERT_FALSE(e->on_path());
    ASSERT_TRUE(e->overlaps(*s.first<drop_stopper>()) || e->y < 600);
    const double x0 = e->x, y0 = e->y;
    // A door carries the floor with the map: the floor line does not stop the ride.
    e->path_start("map_move_up", 10, eng::PathEnd::Stop, false);
    // The ride is 570 long at 10 a frame, so it takes 57 frames and ends within these 60. The path
    // named map_move_up carries the piece down, to a larger y.
    s.run(60);
    EXPECT_EQ(e->can_move, 1);
    EXPECT_EQ(e->x, x0);
    EXPECT_NEAR(e->y, y0 + 570, 1e-6);
    EXPECT_EQ(e->can_showself, 0);
    s.tap(e->x, e->y);
    s.run(1);
    EXPECT_NEAR(e->y, y0 + 570, 1e-6) << "out of reach while hidden";
    e->path_start("map_move_down", 10, eng::PathEnd::Stop, false);
    s.run(60);
    // The way back must cancel the way out exactly, or loot would drift a little with each room.
    // The piece is also still loose, since the tap made below the floor line did not bag it.
    EXPECT_NEAR(e->y, y0, 1e-6);
    EXPECT_EQ(e->can_showself, 1);
    EXPECT_EQ(e->can_destroy, 1);
}

// ---- the bag ----

TEST(Bag, OpensIn34FramesAndLaysOutItsCells) {
    Room s;
    auto* bag = s.first<O_bag>();
    EXPECT_EQ(bag->x, bag_closed_x);
    // The closed bag's tab is at x 510. Open, the bag sits 330 further left and the same tab is at
    // 180, which is where other cases tap to shut it.
    s.tap(510, 856);
    int frames = 0;
    while (bag->open == 0 && frames < 100) s.run(1), ++frames;
    EXPECT_EQ(frames, 34);
    EXPECT_EQ(bag->x, 339);
    // One more frame for the cells to settle at the bag's final place. From cell 0 to cell 24 both
    // coordinates grow by 240, four steps of 60 in a grid of five by five.
    s.run(1);
    auto cells = s.cells();
    EXPECT_EQ(cells[0]->x, 255);
    EXPECT_EQ(cells[0]->y, 736);
    EXPECT_EQ(cells[24]->x, 495);
    EXPECT_EQ(cells[24]->y, 976);
    EXPECT_EQ(bag->image_index, 2);
}

TEST(Bag, RidesAlongAndRefusedOnTheFirstPage) {
    Room s;
    // Put in while the bag is still shut, so the checks after open_bag() show that the piece
    // travelled with its cell.
    auto* e = s.in_cell(7);
    s.run(2);
    s.open_bag();
    EXPECT_EQ(e->x, s.cells()[7]->x);
    EXPECT_EQ(e->y, s.cells()[7]->y);
    s.world.create<first_game_1>(0, 0);
    s.tap(180, 856);
    // Longer than the 34 frames of a slide, so a bag that had started to shut would be noticed.
    s.run(40);
    EXPECT_EQ(s.first<O_bag>()->open, 1) << "refused while the first page is shown";
}

TEST(Bag, FirstFreeCell) {
    Room s;
    for (int i = 0; i < 3; ++i) s.in_cell(i);
    s.run(2);
    EXPECT_EQ(first_free_cell(s.world), s.cells()[3]);
    for (int i = 3; i < 5; ++i) s.in_cell(i);
    s.run(2);
    EXPECT_EQ(first_free_cell(s.world), s.cells()[5]);
}

TEST(Bag, DraggingOutOfACellFreesIt) {
    Room s;
    s.open_bag();
    auto* e = s.in_cell(0);
    s.run(2);
    EXPECT_EQ(s.cells()[0]->can_bag, 0);
    // Pressed and moved by hand because drag() also releases, and the check needs the piece still
    // held.
    s.world.pointer_press(e->x, e->y);
    s.run(1);
    s.world.pointer_move(e->x, e->y - 100);
    s.run(2);
    EXPECT_EQ(s.cells()[0]->can_bag, 1);
    EXPECT_NE(first_free_cell(s.world), s.cells()[0]) << "kept for the piece in the hand";
    s.world.pointer_release(e->x, e->y);
    s.run(1);
}

TEST(Bag, SellMode) {
    Room s;
    s.open_bag();
    auto* a = s.in_cell(0);
    s.in_cell(1);
    s.in_cell(2);
    auto* cheap = s.in_cell(3, 0.7);
    // At level 1 with rolls of 0.7 the piece is worth 17 and sells for 2; the others are worth
    // 1000 and sell for 100. That is why the money ends 102 up.
    cheap->level = 1;
    s.run(2);
    // The sell button stands just above the bag's tab.
    s.tap(180, 800);
    s.run(2);
    // One sale mark stands on each bagged piece, so the count of marks tells both whether the mode
    // is on and how many pieces are left.
    EXPECT_EQ(s.count<O_ui_salses>(), 4);
    const double money = s.gl().money;
    const eng::InstanceRef sold(a);  // its memory goes with the frame that destroys it
    s.tap(*a);
    EXPECT_EQ(s.gl().money, money + 100);
    EXPECT_FALSE(sold.get_any(s.world));
    s.run(1);
    EXPECT_EQ(s.count<O_ui_salses>(), 3) << "the sell mode stays on";
    s.tap(cheap->x, cheap->y);
    EXPECT_EQ(s.gl().money, money + 102);
    s.run(1);
    EXPECT_EQ(s.count<O_ui_salses>(), 2);
    s.tap(272, 300);
    EXPECT_EQ(s.count<O_ui_salses>(), 0) << "a tap on the ground ends it";
    s.tap(180, 800);
    s.run(2);
    EXPECT_EQ(s.count<O_ui_salses>(), 2);
    s.tap(180, 856);
    EXPECT_EQ(s.count<O_ui_salses>(), 0) << "shutting the bag ends it";
}

TEST(Bag, ADragsReleaseSellsNothing) {
    Room s;
    s.open_bag();
    auto* a = s.in_cell(0);
    auto* b = s.in_cell(1);
    s.run(2);
    s.tap(180, 800);
    s.run(2);
    ASSERT_EQ(s.count<O_ui_salses>(), 2);
    const double money = s.gl().money;
    // The drag starts on one marked piece and is let go over another, so a release mistaken for a
    // tap would sell one of them.
    s.drag_thing(*a, b->x, b->y);
    s.run(2);
    EXPECT_EQ(s.gl().money, money);
    EXPECT_EQ(s.count_equipment(), 2);
}

TEST(Bag, SalePrices) {
    // A tenth of the worth, with the fraction not cut off: 1.7 becomes 2.
    EXPECT_EQ(sale_price(1000), 100);
    EXPECT_EQ(sale_price(17), 2);
}

// ---- drags between cells and slots ----

TEST(EquipmentDrag, OntoATakenCellSwaps) {
    // The full bag shows that a swap needs no free cell to pass through: the two pieces simply
    // trade places.
    for (bool full : {false, true}) {
        Room s;
        s.open_bag();
        auto* a = s.in_cell(0);
        auto* b = s.in_cell<O_equip_hat>(6);
        if (full)
            for (int i = 1; i < 25; ++i)
                if (i != 6) s.in_cell(i);
        s.run(2);
        const int before = s.count_equipment();
        auto cells = s.cells();
        // Let go a little off the centre, so the exact positions below show that the piece was
        // drawn onto the cell.
        s.drag_thing(*a, b->x + 10, b->y + 5);
        s.run(2);
        SCOPED_TRACE(full ? "full bag" : "room in the bag");
        EXPECT_EQ(a->x, cells[6]->x);
        EXPECT_EQ(a->y, cells[6]->y);
        EXPECT_EQ(b->x, cells[0]->x);
        EXPECT_EQ(b->y, cells[0]->y);
        EXPECT_EQ(s.count_equipment(), before);
        EXPECT_EQ(s.taken_cells(), full ? 25 : 2);
    }
}

TEST(EquipmentDrag, ShieldOntoAPriestsSlotAndAWarriorsSlot) {
    Room s;
    s.settle();
    s.open_bag();
    s.hero(3, 4);
    s.hero(1, 0);
    s.run(2);
    auto* old_piece = s.piece<O_equip_shield>(s.slot(1)->x, s.slot(1)->y);
    old_piece->can_destroy = 0;
    auto* sh = s.in_cell<O_equip_shield>(4);
    s.run(3);
    const int before = s.count_equipment();
    EXPECT_EQ(s.slot(3)->accepts(), 6);
    EXPECT_EQ(s.slot(1)->accepts(), 2);
    // The refusal moves the shield from cell 4 to cell 0, the first free one. Cell 0 is then its
    // home for the next drag, and that is where the old piece ends up.
    s.drag_thing(*sh, s.slot(3)->x, s.slot(3)->y);
    EXPECT_EQ(sh->x, s.cells()[0]->x) << "a shield is not the priest's: back to the first free cell";
    s.run(2);
    s.drag_thing(*sh, s.slot(1)->x + 5, s.slot(1)->y);
    s.run(2);
    EXPECT_EQ(sh->x, s.slot(1)->x);
    EXPECT_EQ(sh->y, s.slot(1)->y);
    EXPECT_EQ(old_piece->x, s.cells()[0]->x) << "the old piece goes to the cell the shield came from";
    EXPECT_EQ(s.count_equipment(), before);
}

TEST(EquipmentDrag, FromASlotOntoACellOfAnotherKind) {
    Room s;
    s.settle();
    s.open_bag();
    s.hero(1, 0);
    s.run(2);
    auto* sh = s.piece<O_equip_shield>(s.slot(1)->x, s.slot(1)->y);
    sh->can_destroy = 0;
    auto* hat = s.in_cell<O_equip_hat>(2);
    s.run(3);
    s.drag_thing(*sh, hat->x, hat->y);
    // Only one frame, so the shield is checked right after the swap. The hat, kind 5 on a slot
    // that wants 2, needs the frames below to be sent back.
    s.run(1);
    EXPECT_EQ(sh->x, s.cells()[2]->x);
    // The hat came to the slot, where the bounce sends it to the first free cell.
    s.run(2);
    EXPECT_EQ(hat->x, s.cells()[0]->x);
    EXPECT_EQ(hat->y, s.cells()[0]->y);
    EXPECT_EQ(s.slot(1)->can_equip, 0);
}

TEST(EquipmentDrag, HeldAcrossAWrongSlotIsNotBounced) {
    Room s;
    s.settle();
    s.open_bag();
    s.hero(1, 0);
    auto* hat = s.in_cell<O_equip_hat>(0);
    s.run(2);
    auto* slot = s.slot(1);
    s.world.pointer_press(hat->x, hat->y);
    s.run(1);
    for (int i = 1; i <= 10; ++i) {
        // Measured from where the hat is now, which changes as it follows the pointer, so the
        // steps are uneven. At i = 10 the fraction is 1 and the pointer stands exactly on the
        // slot.
        s.world.pointer_move(hat->x + (slot->x - hat->x) * i / 10.0, hat->y + (slot->y - hat->y) * i / 10.0);
        s.run(1);
    }
    // More frames than the bounce takes for a piece that has been let go, so only being held can
    // keep the hat here.
    s.run(5);
    EXPECT_EQ(hat->x, slot->x) << "still in the hand";
    EXPECT_EQ(s.slot(1)->can_equip, 0);
    s.world.pointer_release(slot->x, slot->y);
    s.run(2);
    EXPECT_EQ(hat->x, s.cells()[0]->x);
}

TEST(EquipmentDrag, OntoNothingGoesToTheFirstFreeCell) {
    Room s;
    s.open_bag();
    s.in_cell(0);
    auto* e = s.in_cell(1);
    s.run(2);
    s.drag_thing(*e, 272, 300);
    s.run(2);
    EXPECT_EQ(e->x, s.cells()[1]->x) << "its own cell was the first free one again";
    EXPECT_EQ(s.count_equipment(), 2);
}

TEST(EquipmentDrag, ARefusedSwapNeverLosesAPiece) {
    // A piece that lay on nothing with the bag full has no home: dropping it on a taken cell is refused.
    Room s;
    s.open_bag();
    for (int i = 0; i < 25; ++i) s.in_cell(i);
    auto* stray = s.piece(272, 650);
    stray->can_destroy = 0;
    s.run(3);
    s.drag_thing(*stray, s.cells()[3]->x, s.cells()[3]->y);
    s.run(2);
    EXPECT_EQ(stray->x, 272);
    EXPECT_EQ(stray->y, 650);
    EXPECT_EQ(s.taken_cells(), 25);
    int at_origin = 0;
    // A piece sent to a home it does not have could end up at (0, 0), still counted but out of
    // sight.
    s.world.each<O_equip_father>([&](O_equip_father& e) { at_origin += e.x == 0 && e.y == 0; });
    EXPECT_EQ(at_origin, 0);
}

// ---- row slots ----

TEST(Slots, FramesFollowTheRowsClassLine) {
    Room s;
    s.hero(3, 4);
    s.run(2);
    // The slot's frame is the weapon kind its row accepts, here 6 for class 4. Frame 0 is left for
    // a row without a class.
    EXPECT_EQ(s.slot(3)->image_index, 6);
    EXPECT_EQ(s.slot(2)->image_index, 0) << "a row that never had a hero";
    using enum ClassId;
    for (ClassId id : {zhanshi, kuang_zhanshi, qishi}) EXPECT_EQ(hero_class(id).weapon_kind(), 2);
    for (ClassId id : {sheshou, hanbingsheshou, shouliezhe}) EXPECT_EQ(hero_class(id).weapon_kind(), 3);
    for (ClassId id : {cike, shuangdaocike, guijianshi}) EXPECT_EQ(hero_class(id).weapon_kind(), 4);
    for (ClassId id : {fashi, leidianfashi, huoyanfashi}) EXPECT_EQ(hero_class(id).weapon_kind(), 5);
    for (ClassId id : {mushi, shenmu, anmu}) EXPECT_EQ(hero_class(id).weapon_kind(), 6);
}

TEST(Slots, AHammerLendsItsStatsAndAShieldBounces) {
    Room s;
    s.settle();
    s.open_bag();
    auto* priest = s.hero(3, 4);
    // A cloth is kind 6, the kind the priest's slot accepts, and so it serves as the hammer here.
    auto* hammer = s.in_cell<O_equip_cloth>(0);
    auto* sh = s.in_cell<O_equip_shield>(1);
    s.run(3);
    s.drag_thing(*hammer, s.slot(3)->x, s.slot(3)->y);
    s.run(2);
    EXPECT_EQ(s.slot(3)->can_equip, 1);
    EXPECT_NEAR(priest->e_minatk, hammer->min_atk, 1e-9);
    EXPECT_NEAR(priest->e_maxatk, hammer->max_atk, 1e-9);
    EXPECT_NEAR(priest->e_hitspeed, hammer->hit_speed, 1e-9);
    EXPECT_NEAR(priest->e_critical, hammer->player_critical, 1e-9);
    EXPECT_EQ(priest->e_hp, hammer->hp);
    // Its stats follow the piece as they change.
    hammer->level = 20;
    // The piece has to derive its new stats and the slot has to pass them on; two frames cover
    // both, whichever of them steps first.
    s.run(2);
    EXPECT_NEAR(priest->e_minatk, 4 * std::pow(1.07, 20), 1e-6);
    s.drag_thing(*sh, s.slot(3)->x, s.slot(3)->y);
    s.run(2);
    EXPECT_EQ(sh->x, s.cells()[0]->x) << "the first free cell, where the hammer was";
    EXPECT_EQ(hammer->x, s.slot(3)->x);
}

TEST(Slots, FromSlot1ToSlot2MovesTheBonus) {
    Room s;
    s.settle();
    auto* h1 = s.hero(1, 0);
    auto* h2 = s.hero(2, 6);
    s.run(2);
    auto* sh = s.piece<O_equip_shield>(s.slot(1)->x, s.slot(1)->y);
    sh->can_destroy = 0;
    s.run(3);
    EXPECT_GT(h1->e_maxatk, 0);
    auto* slot1 = s.slot(1);
    s.world.pointer_press(sh->x, sh->y);
    s.run(1);
    // The frame it no longer overlaps slot 1, row 1's bonus is 0.
    double y = sh->y;
    while (sh->overlaps(*slot1)) {
        // Small steps with a frame after each, so the loop ends on the very first frame without
        // overlap. The bonus must be gone by then, not some frames later.
        y += 8;
        s.world.pointer_move(sh->x, y);
        s.run(1);
    }
    EXPECT_EQ(h1->e_maxatk, 0);
    s.world.pointer_move(s.slot(2)->x, s.slot(2)->y);
    s.run(1);
    s.world.pointer_release(s.slot(2)->x, s.slot(2)->y);
    s.run(3);
    EXPECT_EQ(sh->y, s.slot(2)->y);
    EXPECT_NEAR(h2->e_maxatk, sh->max_atk, 1e-9);
    EXPECT_EQ(h1->e_maxatk, 0);
}

TEST(Slots, ANewClassLineBagsThePieceButNotWhileLoading) {
    Room s;
    auto* h = s.hero(1, 0);
    auto* sh = s.piece<O_equip_shield>(s.slot(1)->x, s.slot(1)->y);
    sh->can_destroy = 0;
    s.run(3);
    s.world.destroy(h);
    s.hero(1, 3);
    // Eight frames have run by now, well inside the 120 of the grace. settle() adds 125 and takes
    // the room past it.
    s.run(5);
    EXPECT_EQ(sh->x, s.slot(1)->x) << "the first 120 frames hold the bounce off";
    s.settle();
    EXPECT_EQ(sh->x, s.cells()[0]->x);
    EXPECT_EQ(s.slot(1)->image_index, 5) << "the slot keeps the class of its row's last hero";
}

TEST(Slots, AWrongKindSwappedOntoASlotWithAFullBagStaysAndCounts) {
    Room s;
    s.settle();
    s.open_bag();
    auto* h = s.hero(1, 0);
    s.run(2);
    auto* sh = s.piece<O_equip_shield>(s.slot(1)->x, s.slot(1)->y);
    sh->can_destroy = 0;
    for (int i = 0; i < 25; ++i) s.in_cell<O_equip_hat>(i);
    s.run(3);
    // The hats' pointers were not kept, so the one to be swapped is looked up by its place before
    // the drag moves it.
    eng::Instance* hat = bag_thing_at(s.world, s.cells()[9]->x, s.cells()[9]->y);
    s.drag_thing(*sh, s.cells()[9]->x, s.cells()[9]->y);
    // The hat is the wrong kind, but the shield has just refilled cell 9, so there is no free cell
    // to bounce it to. It stays on the slot and lends its stats like a fitting piece.
    s.run(3);
    EXPECT_EQ(hat->x, s.slot(1)->x);
    EXPECT_EQ(s.slot(1)->can_equip, 1);
    EXPECT_NEAR(h->e_maxatk, eng::as<O_equip_father>(*hat).max_atk, 1e-9);
    EXPECT_EQ(s.count_equipment(), 26);
}

TEST(Slots, TakingTheAccessoryOffClearsTheWornState) {
    Room s;
    auto* slot = s.first<O_ui_shipin>();
    auto* acc = s.world.create<SHIPIN_baoji>(slot->x, slot->y);
    acc->can_create = 0;
    s.run(2);
    EXPECT_EQ(slot->can_equip, 1);
    Globals& gl = s.gl();
    // Written by hand, so the zeros below can come only from the slot noticing that the accessory
    // is gone. The timer is the exception and keeps its 700.
    gl.baoji = 1, gl.shipin_jilv = 30, gl.shipin_damage = 0.1, gl.shipin_timer = 700;
    acc->x = 272, acc->y = 300;
    s.run(1);
    EXPECT_EQ(slot->can_equip, 0);
    EXPECT_EQ(gl.baoji, 0);
    EXPECT_EQ(gl.shipin_jilv, 0);
    EXPECT_EQ(gl.shipin_damage, 0);
    EXPECT_EQ(gl.shipin_timer, 700);
}

// ---- save and restart ----

TEST(EquipmentSave, SamePlacesNumbersAndGlow) {
    const std::string dir = sim::temp_dir();
    std::vector<std::vector<double>> before;
    auto snapshot = [](eng::World& w) {
        std::vector<std::vector<double>> out;
        w.each<O_equip_father>([&](O_equip_father& e) {
            out.push_back({e.x, e.y, e.level, e.equip_nandu, e.hp_chance, e.max_atk_chance, e.value,
                           e.equip_pingzhi, e.wuqi_num, e.can_destroy});
        });
        return out;
    };
    {
        Room s(1, dir);
        // The save directory has to outlive this room, because the second room loads from it.
        s.owns_dir = false;
        s.in_cell<O_equip_hat>(0, 1.2);
        s.in_cell<O_equip_glove>(5, 0.85);
        auto* loose = s.piece<O_equip_shield>(200, 400, 30, 2, 0.95);
        loose->des_timer = 500;
        s.run(3);
        // Taken right before the save with no frame between, so both see the same numbers. The
        // frames run after saving must not matter.
        before = snapshot(s.world);
        save_all(s.world);
        s.run(5);
    }
    Room s(2, dir);
    s.run(3);
    auto after = snapshot(s.world);
    // Stops here if the counts differ, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        for (size_t k = 0; k < before[i].size(); ++k)
            EXPECT_NEAR(after[i][k], before[i][k], 1e-9) << i << " " << k;
    s.run(5);
    s.world.each<O_equip_father>([&](O_equip_father& e) {
        // The second room has its own particle systems, so a glow here shows that each loaded
        // piece set one up anew and did not lean on a saved number.
        EXPECT_GT(s.world.particles().system_count(e.glow_system(e.glowing())), 0);
    });
}

}  // namespace
