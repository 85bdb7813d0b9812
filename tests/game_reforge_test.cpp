// The reforge stations: a release on a station with a piece on it spends one stone and nudges every
// roll below the cap; the refusals (nothing left to raise, no stone, the skill panel, the forge's
// tutorial page); and the piece riding with its station when the hub scrolls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "loot/bag.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/reforge.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "skills/skill_panel.h"
#include "tests/sim.h"

namespace {

struct Forge : sim::Sim {
    NPC_chongzhu* low = nullptr;
    NPC_chongzhu2* high = nullptr;
    Forge() : sim::Sim(1) {
        EXPECT_TRUE(world.enter_room("game"));
        run(1);
        world.destroy_all<first_game_father>();
        // The forge in view: three areas to the right of the camp.
        world.each<BG_move>([](BG_move& b) { b.x += 3 * 544; });
        run(1);
        low = first<NPC_chongzhu>();
        high = first<NPC_chongzhu2>();
    }
    std::vector<O_ui_bag*> cells() {
        std::vector<O_ui_bag*> out;
        world.each<O_ui_bag>([&](O_ui_bag& c) { out.push_back(&c); });
        return out;
    }
    template <class T>
    T* stone_in_cell(int i, double n) {
        O_ui_bag* c = cells()[static_cast<size_t>(i)];
        T* it = world.create<T>(c->x, c->y);
        it->num = n;
        it->path_position = 1;
        it->can_bag = 1;
        return it;
    }
    template <class T>
    T* loose_stone(double x, double y) {
        T* it = world.create<T>(x, y);
        it->path_position = 1;
        it->can_bag = 1;
        return it;
    }
    O_equip_father* piece_on(const eng::Instance& st, std::vector<double> rolls) {
        auto* e = world.create<O_equip_cloth>(st.x, st.y);
        e->level = 10, e->equip_nandu = 1, e->can_drop = 0;
        size_t k = 0;
        for (double* r : e->rolls()) *r = rolls[k++];
        return e;
    }
    // A touch released on the station: the station tests the point 46 pixels above the finger.
    void release_on(const eng::Instance& st) {
        tap(st.x, st.y + reforge_point_above);
        run(1);
    }
    // The piece on the station picked up and put back: the release that ends a drag, not a tap.
    void drag_back_onto(const eng::Instance& st) {
        // On the piece, so that the drag moves it rather than the hub.
        const double fx = st.x, fy = st.y + 10;
        world.pointer_press(fx, fy);
        run(1);
        world.pointer_move(fx + 30, fy);
        run(1);
        world.pointer_move(fx, fy);
        run(1);
        world.pointer_release(fx, fy);
        run(2);
    }
    static std::vector<double> rolls_of(O_equip_father& e) {
        std::vector<double> out;
        for (double* r : e.rolls()) out.push_back(*r);
        return out;
    }
    int toasts() { return count<O_tishikuang>(); }
};

TEST(Reforge, EachReleaseSpendsOneStone) {
    struct Case {
        double stack;
        double left;  // 0: the stone is used up
    };
    for (const Case& c : {Case{2, 1}, Case{5, 4}, Case{1, 0}}) {
        Forge f;
        auto* stack = f.stone_in_cell<O_i_green>(0, c.stack);
        auto* e = f.piece_on(*f.low, {0.8, 0.8, 0.8, 0.8, 0.8});
        f.run(2);
        f.release_on(*f.low);
        if (c.left > 0) {
            EXPECT_EQ(stack->num, c.left);
        } else {
            EXPECT_EQ(f.count<O_i_green>(), 0);
        }
        for (double r : Forge::rolls_of(*e)) {
            EXPECT_GE(r, 0.81 - 1e-9);
            EXPECT_LE(r, 0.83 + 1e-9);
        }
        EXPECT_EQ(f.count<shop_effect>(), 1);
        EXPECT_EQ(f.first<shop_effect>()->y, e->y + 20);
    }
}

TEST(Reforge, ALooseStoneCountsAndIsSpentFirstWhenItCameFirst) {
    Forge f;
    auto* loose = f.loose_stone<O_i_green>(200, 300);
    auto* stack = f.stone_in_cell<O_i_green>(0, 3);
    f.piece_on(*f.low, {0.8, 0.8, 0.8, 0.8, 0.8});
    f.run(2);
    f.release_on(*f.low);
    EXPECT_EQ(stack->num, 3);
    EXPECT_EQ(f.count<O_i_green>(), 1) << "the loose one, first of its kind, was spent";
    (void)loose;
    // A loose stone alone is material too.
    Forge g;
    g.loose_stone<O_i_green>(200, 300);
    auto* e = g.piece_on(*g.low, {0.8, 0.8, 0.8, 0.8, 0.8});
    g.run(2);
    g.release_on(*g.low);
    EXPECT_EQ(g.count<O_i_green>(), 0);
    EXPECT_GT(*e->rolls()[0], 0.8);
}

TEST(Reforge, OnlyRollsBelowTheCapRiseUntilNoneIsLeft) {
    Forge f;
    auto* stack = f.stone_in_cell<O_i_green>(0, 50);
    auto* e = f.piece_on(*f.low, {0.95, 0.95, 0.95, 0.95, 0.85});
    f.run(2);
    int reforges = 0;
    while (f.low->zuigao == 0 && reforges < 10) {
        f.release_on(*f.low);
        ++reforges;
        const auto r = Forge::rolls_of(*e);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(r[static_cast<size_t>(k)], 0.95);
    }
    EXPECT_GE(reforges, 2);
    EXPECT_LE(reforges, 5);
    EXPECT_GE(*e->rolls()[4], 0.9);
    EXPECT_LE(*e->rolls()[4], 0.93 + 1e-9);
    EXPECT_EQ(stack->num, 50 - reforges);
    // Nothing left to raise: refused, no stone spent, and the station says so.
    const auto before = Forge::rolls_of(*e);
    f.release_on(*f.low);
    EXPECT_EQ(Forge::rolls_of(*e), before);
    EXPECT_EQ(stack->num, 50 - reforges);
    f.run(1);
    bool said = false;
    for (auto& op : f.drawn(eng::DrawOp::Text))
        said |= op.text == "属性达到最高值" && op.x == f.low->x - 55 && op.y == f.low->y - 50;
    EXPECT_TRUE(said);
}

TEST(Reforge, TheHighStationTakesOverAboveTheLowCap) {
    Forge f;
    auto* green = f.stone_in_cell<O_i_green>(0, 5);
    auto* red = f.stone_in_cell<O_i_red>(1, 200);
    auto* e = f.piece_on(*f.low, {0.91, 0.95, 1.0, 1.1, 0.9});
    f.run(2);
    f.release_on(*f.low);
    EXPECT_EQ(f.low->zuigao, 1) << "a roll exactly at the cap has nothing left to raise";
    EXPECT_EQ(green->num, 5);
    // Onto the high station: accepted until every roll has passed 1.2.
    e->x = f.high->x, e->y = f.high->y;
    f.run(2);
    int reforges = 0;
    while (f.high->zuigao == 0 && reforges < 100) {
        f.release_on(*f.high);
        ++reforges;
    }
    EXPECT_EQ(f.high->zuigao, 1);
    for (double r : Forge::rolls_of(*e)) {
        EXPECT_GE(r, 1.2);
        EXPECT_LE(r, 1.23 + 1e-9);
    }
    EXPECT_EQ(red->num, 200 - reforges);
    EXPECT_EQ(green->num, 5);
}

TEST(Reforge, TwoPiecesOnAStationOneReforgeOneStone) {
    Forge f;
    auto* stack = f.stone_in_cell<O_i_green>(0, 5);
    auto* a = f.piece_on(*f.low, {0.8, 0.8, 0.8, 0.8, 0.8});
    auto* b = f.piece_on(*f.low, {0.8, 0.8, 0.8, 0.8, 0.8});
    b->x += 10;
    f.run(2);
    f.release_on(*f.low);
    EXPECT_EQ(stack->num, 4);
    EXPECT_GT(*a->rolls()[0], 0.8) << "the one lying on its centre";
    EXPECT_EQ(*b->rolls()[0], 0.8);
}

TEST(Reforge, NoStoneAToastEveryFrameTheFingerRestsAndNoReforge) {
    Forge f;
    auto* e = f.piece_on(*f.low, {0.8, 0.8, 0.8, 0.8, 0.8});
    f.run(2);
    f.world.pointer_move(f.low->x, f.low->y + reforge_point_above);
    f.run(30);
    EXPECT_EQ(f.toasts(), 30) << "one in every frame the finger rests on the station";
    // The newest lies on top at full strength: the message stays in full view.
    const O_tishikuang* top = nullptr;
    f.world.each<O_tishikuang>([&](O_tishikuang& t) {
        EXPECT_EQ(t.text, "缺少材料");
        EXPECT_EQ(t.x, f.first<O_tishikuang>()->x);
        EXPECT_EQ(t.y, f.first<O_tishikuang>()->y);
        top = &t;
    });
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->text_alpha, 1);
    EXPECT_EQ(f.low->image_index, 0);
    f.release_on(*f.low);
    EXPECT_EQ(*e->rolls()[0], 0.8);
    // The finger off the station: no new toast, and the last ones fade out.
    f.world.pointer_move(20, 300);
    f.run(100);
    EXPECT_EQ(f.toasts(), 0);
    f.world.pointer_move(f.low->x, f.low->y + reforge_point_above);
    f.run(5);
    EXPECT_EQ(f.toasts(), 5);
}

TEST(Reforge, TheSkillPanelRefusesEverything) {
    Forge f;
    auto* stack = f.stone_in_cell<O_i_green>(0, 5);
    auto* e = f.piece_on(*f.low, {0.8, 0.8, 0.8, 0.8, 0.8});
    auto* hero = f.world.create<player_zhanshi>(10, party_row_y(1));
    hero->date = 1;
    f.run(2);
    hero->speed = hero->hspeed = 0;
    skill_panel_show(*hero);
    f.run(1);
    ASSERT_TRUE(skill_panel_open(f.world));
    f.world.pointer_move(f.low->x, f.low->y + reforge_point_above);
    f.run(2);
    EXPECT_EQ(f.low->image_index, 0);
    f.drag_back_onto(*f.low);
    ASSERT_TRUE(skill_panel_open(f.world));
    EXPECT_EQ(stack->num, 5);
    EXPECT_EQ(*e->rolls()[0], 0.8);
    // The same release with the panel closed reforges.
    skill_panel_close(f.world);
    f.drag_back_onto(*f.low);
    EXPECT_EQ(stack->num, 4);
    EXPECT_GT(*e->rolls()[0], 0.8);
    skill_panel_show(*hero);
    f.run(1);
    ASSERT_TRUE(skill_panel_open(f.world));
    // Without stones: no toast either.
    f.world.destroy(stack);
    f.world.pointer_move(20, 300);
    f.run(1);
    f.world.pointer_move(f.low->x, f.low->y + reforge_point_above);
    f.run(3);
    EXPECT_EQ(f.toasts(), 0);
}

TEST(Reforge, TheForgePageHighlightsButDoesNotReforge) {
    Forge f;
    auto* stack = f.stone_in_cell<O_i_green>(0, 5);
    auto* e = f.piece_on(*f.low, {0.8, 0.8, 0.8, 0.8, 0.8});
    f.world.create<first_game_4>(272, 512);
    f.run(2);
    f.world.pointer_press(f.low->x, f.low->y + reforge_point_above);
    f.run(2);
    EXPECT_EQ(f.low->image_index, 1);
    f.world.pointer_release(f.low->x, f.low->y + reforge_point_above);
    f.run(1);
    EXPECT_EQ(stack->num, 5);
    EXPECT_EQ(*e->rolls()[0], 0.8);
    // Without stones it shows the toast.
    f.world.destroy(stack);
    f.world.pointer_move(20, 300);
    f.run(1);
    f.world.pointer_move(f.low->x, f.low->y + reforge_point_above);
    f.run(3);
    EXPECT_EQ(f.toasts(), 3);
}

TEST(Reforge, AnyReleasePutsTheHighlightOut) {
    Forge f;
    f.stone_in_cell<O_i_green>(0, 5);
    auto* e = f.piece_on(*f.low, {0.95, 0.95, 0.95, 0.95, 0.95});
    f.run(2);
    f.world.pointer_move(f.low->x, f.low->y + reforge_point_above);
    f.run(1);
    ASSERT_EQ(f.low->image_index, 1);
    // Taken off the station, the frame stays until a release anywhere.
    e->x = 20, e->y = 300;
    f.run(3);
    EXPECT_EQ(f.low->image_index, 1);
    f.tap(20, 200);
    EXPECT_EQ(f.low->image_index, 0);
}

TEST(Reforge, APieceOnAStationRidesWithTheHub) {
    Forge f;
    auto* e = f.piece_on(*f.low, {0.8, 0.8, 0.8, 0.8, 0.8});
    f.run(3);
    const double x0 = f.low->x;
    hub_scroll(f.world, "bg_move_right");
    for (int i = 0; i < 120; ++i) {
        f.run(1);
        EXPECT_EQ(e->x, f.low->x);
        EXPECT_EQ(e->y, f.low->y);
    }
    EXPECT_EQ(f.low->x, x0 + 544) << "the scene has scrolled one area";
}

}  // namespace
