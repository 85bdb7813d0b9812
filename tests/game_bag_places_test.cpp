// Each bag cell holds one thing in every frame of play: a finger that picks a loose thing up and goes
// on to a shelf, and a loose thing taken in while the panel slides, each end with every thing in a
// cell of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "loot/accessories.h"
#include "loot/bag.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/shop.h"
#include "shell/hub_scene.h"
#include "tests/bag_room.h"

namespace {

// Every one of `things` lies on a cell's centre, and no two on the same one.
void each_in_a_cell_of_its_own(eng::World& w, const std::vector<eng::Instance*>& things) {
    std::set<std::pair<double, double>> places;
    for (const eng::Instance* t : things) {
        ASSERT_TRUE(t->alive());
        EXPECT_NE(bag_cell_at(w, t->x, t->y), nullptr) << t->object_name() << " at " << t->x << ", " << t->y;
        EXPECT_TRUE(places.insert({t->x, t->y}).second)
            << t->object_name() << " shares " << t->x << ", " << t->y << " with another thing";
    }
    EXPECT_TRUE(bag_things_sharing_a_place(w).empty());
}

// A thing made on the floor, landed and loose.
template <class T>
T* landed(bag_room::BagRoom& r, double x, double y) {
    T* t = r.world.create<T>(x, y);
    t->path_position = 1;
    r.run(2);
    EXPECT_EQ(t->can_destroy, 1);
    return t;
}

}  // namespace

// The finger comes down on a loose book, which goes into the bag, and is let go on a shelf's offer in
// the town, which is bought and goes into the bag as well. Before, the book was still counted as in
// the hand, its cell stayed free, and the bought piece was put on top of it.
TEST(BagPlaces, APressOnALooseThingLetGoOnAShelfBuysIntoAnotherCell) {
    bag_room::BagRoom r;
    r.world.each<BG_move>([&](BG_move& b) { b.x += 544 * 2; });  // the town in view
    r.run(2);
    r.open_bag();
    r.world.g().money = 1e9;
    auto* book = landed<O_zhuanzhi_mushi>(r, 200, 450);
    shop_father* shelf = shop_shelf(r.world, 1);
    O_equip_father* offer = shelf->offer();
    ASSERT_NE(offer, nullptr);
    r.world.pointer_press(book->x, book->y);
    r.run();
    for (int i = 1; i <= 12; ++i) {
        r.world.pointer_move(book->x + (shelf->x - 200) * i / 12, 450 + (shelf->y - 450) * i / 12);
        r.run();
    }
    r.world.pointer_release(shelf->x, shelf->y);
    r.run(3);
    ASSERT_EQ(shelf->can_buy, 0) << "the release on the shelf buys";
    EXPECT_EQ(offer->can_tap, 1);
    each_in_a_cell_of_its_own(r.world, {book, offer});
}

// The panel starts to close; a finger comes down on a loose stone and stays down while the panel
// slides. The stone goes into the first free cell and rides with it to the panel's end. Before, it
// stayed at the place that cell had in that frame, the cell beside it came over that place, and the
// two rode on as one, which the save then kept.
TEST(BagPlaces, ALooseThingTakenInWhileThePanelSlidesRidesWithItsCell) {
    for (const bool opening : {false, true}) {
        SCOPED_TRACE(opening ? "opening" : "closing");
        bag_room::BagRoom r;
        auto* red = landed<O_i_red>(r, 300, 450);
        red->can_destroy = 0;
        ASSERT_TRUE(bag_put(r.world, *red));
        r.run(2);
        if (!opening) r.open_bag();
        auto* green = landed<O_i_green>(r, 195, 450);
        const O_bag* bag = r.first<O_bag>();
        r.tap(opening ? 510 : 175, 854);
        ASSERT_NE(bag->speed, 0);
        r.world.pointer_press(green->x, green->y);
        r.run();
        for (int i = 1; i <= 4; ++i) {
            r.world.pointer_move(195 + 5 * i, 450);
            r.run();
        }
        ASSERT_EQ(green->can_destroy, 0) << "taken in";
        r.run(45);
        ASSERT_EQ(bag->speed, 0);
        r.world.pointer_release(215, 450);
        r.run(2);
        each_in_a_cell_of_its_own(r.world, {red, green});
        EXPECT_EQ(green->num, 1);
        EXPECT_EQ(red->num, 1);
    }
}

// A full bag, and a piece of the player's lying over a cell beside that cell's own thing. The thing
// is dragged onto another taken cell: with no free cell for the one lying there, the drop is refused.
// Meanwhile the cell it came from has pulled the piece onto its centre, so it does not go back there
// but stays where it was let go. Before, it went back on top of the piece.
TEST(BagPlaces, ARefusedDropGoesBackOnlyToAPlaceThatIsStillFree) {
    for (const char* kind : {"O_equip_hat", "O_i_red", "SHIPIN_baoji"}) {
        SCOPED_TRACE(kind);
        bag_room::BagRoom r;
        r.open_bag();
        std::vector<O_ui_bag*> cells = r.cells();
        std::vector<eng::Instance*> things;
        for (size_t i = 0; i < cells.size(); ++i) {
            eng::Instance* t = r.world.create(i == 7 ? kind : "O_i_green", cells[i]->x, cells[i]->y);
            if (auto* e = eng::as<O_equip_father>(t)) e->can_destroy = 0, e->can_drop = 0;
            if (auto* b = eng::as<item_father>(t)) b->can_destroy = 0, b->path_position = 1;
            if (auto* s = eng::as<SHIPIN_father>(t)) s->can_tap = 1;
            things.push_back(t);
        }
        auto* glove = r.world.create<O_equip_glove>(cells[7]->x + 20, cells[7]->y - 20);
        glove->can_destroy = 0;
        glove->can_drop = 0;
        r.run(3);
        for (size_t i = 0; i < cells.size(); ++i) ASSERT_EQ(things[i]->x, cells[i]->x) << i;
        ASSERT_EQ(first_free_cell(r.world), nullptr);
        eng::Instance* dragged = things[7];
        r.drag(dragged->x, dragged->y, cells[13]->x + 4, cells[13]->y + 4);
        r.run(3);
        EXPECT_EQ(glove->x, cells[7]->x) << "pulled into the cell the drag left";
        EXPECT_TRUE(bag_things_sharing_a_place(r.world).empty());
        EXPECT_EQ(bag_cell_at(r.world, dragged->x, dragged->y), nullptr) << "left where it was let go";
        EXPECT_NEAR(dragged->x, cells[13]->x, 20);
    }
}
