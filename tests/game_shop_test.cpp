// The town shop's shelves and offers, and the two hint keepers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "loot/bag.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/npc_scenery.h"
#include "loot/shop.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/saves.h"
#include "skills/skill_panel.h"
#include "tests/hub_fixture.h"

// The skill panel held open, whoever is selected.
class open_panel : public PLAYER_UI_MAIN {
    OBJECT(open_panel, PLAYER_UI_MAIN)
public:
    // The four overrides are empty so that none of the base panel's own code runs for them; the
    // object is simply present in the world, which is what the shelf is tested against.
    void create() override {}
    void step() override {}
    void draw() override {}
    void global_tap() override {}
};
REGISTER_OBJECT(open_panel)

namespace {

// The game room with the hub scrolled by `areas` to the left, so that area is in view (2: the town,
// 3: the forge).
struct Hub : hub::Hub {
    // Shifts each BG_move by 544 per area, so 2 gives 1088 and 3 gives 1632, then runs two frames
    // so that a test starts from a world already stepped at the new position.
    explicit Hub(int areas, uint64_t seed = 1) : hub::Hub({.seed = seed}) {
        world.each<BG_move>([&](BG_move& b) { b.x += 544 * areas; });
        run(2);
    }
    // Counts toasts that exist now with exactly this text. A toast that is still up from an
    // earlier step is counted again, so compare totals rather than expecting zero.
    int toasts(const std::string& text) {
        int n = 0;
        world.each<O_tishikuang>([&](O_tishikuang& t) { n += t.text == text ? 1 : 0; });
        return n;
    }
    // A frame runs after the press and another after the release, so game code sees them in
    // separate steps. `dy` moves both points down from the instance's origin.
    void press_release(const eng::Instance& i, double dy = 0) {
        world.pointer_press(i.x, i.y + dy);
        run(1);
        world.pointer_release(i.x, i.y + dy);
        run(1);
    }
    // Puts one item on every bag cell, leaving a bought piece no free cell to go to.
    void fill_bag() {
        for (O_ui_bag* c : cells()) {
            auto* r = world.create<O_i_red>(c->x, c->y);
            r->path_position = 1;
        }
        run(2);
    }
};

// ---- the shop ----

TEST(Shop, OffersFollowTheKeyLevel) {
    // Offers are rolled from the seed, so the test checks ranges over six seeds instead of exact
    // values.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Hub s(2, seed);
        // Per shelf: lowest and highest level, the expected equip_nandu, then the lowest and
        // highest roll. Shelf 3, for example, offers levels 2 to 4 with rolls that may go above 1,
        // up to 1.1.
        const struct {
            shop_father* shelf;
            double lo, hi, tier, rlo, rhi;
        } rows[] = {{shop_shelf(s.world, 1), 5, 9, 0, 0.7, 1},
                    {shop_shelf(s.world, 2), 3, 5, 0, 0.8, 1},
                    {shop_shelf(s.world, 3), 2, 4, 2, 0.85, 1.1}};
        for (const auto& r : rows) {
            ASSERT_NE(r.shelf, nullptr);
            O_equip_father* o = r.shelf->offer();
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(r.shelf->can_buy, 1);
            EXPECT_GE(o->level, r.lo);
            EXPECT_LE(o->level, r.hi);
            EXPECT_EQ(o->equip_nandu, r.tier);
            for (double* roll : o->rolls()) {
                EXPECT_GE(*roll, r.rlo);
                EXPECT_LE(*roll, r.rhi);
            }
            // While on offer the piece can't be tapped; buying it is what turns can_tap to 1.
            EXPECT_EQ(o->can_tap, 0);
            EXPECT_EQ(o->can_destroy, 0);
            EXPECT_EQ(o->x, r.shelf->x);
        }
    }
}

TEST(Shop, PriceBuyAndRefusals) {
    Hub s(2);
    shop_father* shelf = shop_shelf(s.world, 3);
    O_equip_father* o = shelf->offer();
    // Level and rolls are fixed by hand to make the price predictable. hp_chance is set after the
    // loop so that the loop can't overwrite it.
    o->level = 3;
    for (double* r : o->rolls()) *r = 1;
    o->hp_chance = 0.8123;
    // The shelf needs a frame to price the edited piece: value 244, times 5 on this shelf, is
    // 1220.
    s.run(1);
    EXPECT_EQ(o->value, 244);
    EXPECT_EQ(shelf->item_value, 1220);
    bool shown = false;
    for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Text))
        shown = shown || (op.text == "$1220" && op.x == shelf->x - 30 && op.y == shelf->y - 52);
    EXPECT_TRUE(shown);

    // One less than the price: a toast, no sale, and the press is silent.
    s.gl().money = 1219;
    s.press_release(*shelf);
    EXPECT_EQ(s.toasts("钥匙金币"), 1);
    EXPECT_EQ(s.audio.count_calls("play", "ui_button_6"), 0);
    EXPECT_EQ(shelf->can_buy, 1);

    // The skill panel open: neither press nor release.
    s.gl().money = 1220;
    // Money now covers the price, so the open panel is the one thing left to block the sale. It is
    // destroyed afterwards, or the later presses would be blocked too.
    auto* panel = s.world.create<open_panel>(0, 0);
    s.press_release(*shelf);
    EXPECT_EQ(shelf->can_buy, 1);
    EXPECT_EQ(s.audio.count_calls("play", "ui_button_6"), 0);
    s.world.destroy(panel);

    // The third tutorial page: the press sounds, the release sells nothing.
    auto* page = s.world.create<first_game_3>(-2000, 0);
    s.press_release(*shelf);
    // Sound counts add up over the whole test: 0 after the first two attempts, 1 now.
    EXPECT_EQ(s.audio.count_calls("play", "ui_button_6"), 1);
    EXPECT_EQ(shelf->can_buy, 1);
    // Still the one toast from the attempt with 1219; this release added none.
    EXPECT_EQ(s.toasts("钥匙金币"), 1);
    s.world.destroy(page);

    // Exactly the price: bought, into the first free cell.
    s.press_release(*shelf);
    // The refused attempts cost nothing, so the full 1220 was still there to spend.
    EXPECT_EQ(s.gl().money, 0);
    EXPECT_EQ(shelf->can_buy, 0);
    EXPECT_EQ(o->can_tap, 1);
    EXPECT_EQ(s.audio.count_calls("play", "shop_buy"), 1);
    s.run(2);
    EXPECT_EQ(o->x, s.cells()[0]->x);
    EXPECT_EQ(o->y, s.cells()[0]->y);
}

TEST(Shop, AFullBagLeavesThePieceAtTheShelfAndNoNewOfferWithinOneVisit) {
    Hub s(2);
    s.fill_bag();
    shop_father* shelf = shop_shelf(s.world, 1);
    O_equip_father* o = shelf->offer();
    // Far more than any price, so money can't be the reason for what happens next.
    s.gl().money = 1e9;
    s.press_release(*shelf);
    EXPECT_EQ(shelf->can_buy, 0);
    s.run(5000);
    EXPECT_TRUE(o->alive()) << "it never expires";
    EXPECT_EQ(shelf->offer(), nullptr) << "no new offer within one visit";
    EXPECT_NEAR(o->x, shelf->x, 1e-9);
    // A run, then the hub again: a fresh offer, on every shelf.
    shop_father* unsold = shop_shelf(s.world, 2);
    const eng::InstanceRef old(unsold->offer());  // its memory goes with the frame that destroys it
    // The flag is up for one frame and down for the next, so the shelves step once in each state
    // before the new offers are checked.
    s.gl().zhandou_restart = 1;
    s.run(1);
    s.gl().zhandou_restart = 0;
    s.run(1);
    EXPECT_NE(shelf->offer(), nullptr);
    EXPECT_FALSE(old.get_any(s.world)) << "the unsold offer makes room";
    EXPECT_TRUE(o->alive()) << "the bought piece is the player's";
}

TEST(Shop, APieceOfThePlayersNearAShelfIsNeverItsOffer) {
    Hub s(2);
    shop_father* shelf = shop_shelf(s.world, 2);
    O_equip_father* o = shelf->offer();
    // Placed exactly on the shelf, with level 90 against the shelf's own 3 to 5, so mistaking it
    // for the offer would show in the price.
    auto* mine = s.world.create<O_equip_cloth>(shelf->x, shelf->y);
    mine->can_drop = 0;
    mine->can_destroy = 0;
    mine->level = 90;
    s.run(2);
    // This shelf charges twice the value, where shelf 3 charges five times.
    EXPECT_EQ(shelf->item_value, o->value * 2) << "priced by its own offer";
    s.gl().money = 1e9;
    s.press_release(*shelf, 10);
    EXPECT_EQ(o->can_tap, 1);
    s.gl().zhandou_restart = 1;
    s.run(1);
    s.gl().zhandou_restart = 0;
    s.run(1);
    EXPECT_TRUE(mine->alive());
}

TEST(Shop, AfterALoadEachShelfFindsItsOwnOfferAgain) {
    std::string dir = sim::temp_dir();
    // Indexed by shelf number, 1 to 3; slot 0 stays unused.
    double prices[4] = {};
    {
        sim::Sim a(1, dir);
        // The save directory has to outlive this first simulation, because the second one loads
        // from it.
        a.owns_dir = false;
        ASSERT_TRUE(a.world.enter_room("game"));
        a.run(3);
        for (int n = 1; n <= 3; ++n) prices[n] = shop_shelf(a.world, n)->item_value;
        save_all(a.world);
    }
    // A different seed, so that offers rolled afresh would be unlikely to match the saved prices.
    sim::Sim b(2, dir);
    ASSERT_TRUE(b.world.enter_room("game"));
    b.run(130);
    for (int n = 1; n <= 3; ++n) {
        shop_father* s = shop_shelf(b.world, n);
        ASSERT_NE(s->offer(), nullptr) << n;
        EXPECT_EQ(s->can_buy, 1);
        EXPECT_EQ(s->item_value, prices[n]) << "the same piece, not a new one";
        EXPECT_EQ(s->offer()->x, s->x);
    }
}

// ---- the hint keepers ----

TEST(HintKeepers, TipsShowForThreeHundredFrames) {
    Hub s(2);
    shop_3* keeper = s.first<shop_3>();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->image_blend, 13553358);
    EXPECT_EQ(keeper->depth, s.gl().show_bg);
    // Traced from 301: silent after one frame, speaking after two, and silent again after 1 + 1 +
    // 299 = 301 frames, when the timer holds a new wait of 500 to 1000.
    keeper->speak_timer = 301;
    keeper->text_num = 4;
    s.run(1);
    EXPECT_EQ(keeper->can_speak, 0);
    s.run(1);
    EXPECT_EQ(keeper->can_speak, 1);
    EXPECT_EQ(keeper->text, "不要的装备也可以卖掉");
    bool tip = false, bubble = false;
    for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Text))
        tip = tip || (op.text == keeper->text && op.x == keeper->x + 15 && op.y == keeper->y - 62 &&
                      op.color == 4235519);
    for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Sprite))
        bubble = bubble || (op.sprite == eng::spr("S_ui_chat_2") && op.x == keeper->x + 5);
    EXPECT_TRUE(tip);
    EXPECT_TRUE(bubble);
    s.run(299);
    EXPECT_EQ(keeper->can_speak, 0);
    EXPECT_GE(keeper->speak_timer, 500);
    EXPECT_LE(keeper->speak_timer, 1000);

    npc_1* master = s.first<npc_1>();
    ASSERT_NE(master, nullptr);
    // The master's text is checked after a single frame, with the timer still short of running
    // out.
    master->speak_timer = 2;
    master->text_num = 6;
    s.run(1);
    EXPECT_EQ(master->text, "备足材料,一次打满属性");
}

TEST(HintKeepers, TheForgeMasterIdles) {
    Hub s(3);
    npc_1* m = s.first<npc_1>();
    EXPECT_EQ(m->sprite_index, eng::spr("tzbg5_1"));
    // Counts changes of sprite, starting from the one checked above, so going to another sprite
    // and back makes 2. The exact frames are left open; at least two changes must fall within 600.
    int switches = 0;
    int last = m->sprite_index;
    for (int f = 0; f < 600; ++f) {
        s.run(1);
        if (m->sprite_index != last) ++switches, last = m->sprite_index;
    }
    EXPECT_GE(switches, 2);
}

}  // namespace
