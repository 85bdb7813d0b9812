// The first-start tutorial pages and the newcomer gift.
#include <cmath>
#include <string>

#include "loot/counters.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/tutorial.h"
#include "sim.h"

namespace {

// The game room of a player without a save, with the newcomer pages left in place for the tests to
// release on.
struct FirstStart {
    sim::Sim s;
    FirstStart() {
        EXPECT_TRUE(s.world.enter_room("game"));
        s.run();
    }
    // A release on the page, at its top where nothing else of the scene stands.
    void release_on(const eng::Instance& page) { s.tap(page.x + 272, 12); }
};

TEST(Tutorial, FivePagesLieOverTheirAreas) {
    FirstStart t;
    const struct {
        const eng::ObjectType& type;
        // Each page starts one screen width of 544 further left than the one before, so page n
        // stands at -544 * (n - 1).
        double x;
    } pages[] = {{first_game_1::static_type(), 0},
                 {first_game_2::static_type(), -544},
                 {first_game_3::static_type(), -1088},
                 {first_game_4::static_type(), -1632},
                 {first_game_5::static_type(), -2176}};
    for (auto p : pages) {
        const eng::Instance* i = t.s.world.first(p.type);
        ASSERT_NE(i, nullptr) << p.type.name;
        EXPECT_DOUBLE_EQ(i->x, p.x);
        EXPECT_EQ(i->depth, -99999);
        EXPECT_EQ(i->image_speed, 0);
    }
}

TEST(Tutorial, EachPageStepsOncePerReleaseAndClosesAfterItsLastPicture) {
    for (const eng::ObjectType* type :
         {&first_game_1::static_type(), &first_game_2::static_type(), &first_game_3::static_type(),
          &first_game_4::static_type(), &first_game_5::static_type()}) {
        // A fresh room for each page, because the gift left by the first page would spoil the
        // check that the other pages bring none.
        FirstStart t;
        eng::Instance* page = t.s.world.first(*type);
        ASSERT_NE(page, nullptr);
        const int pictures = page->image_number();
        eng::InstanceRef ref(page);
        // With three pictures, the first two releases show pictures 1 and 2 and the page stays;
        // the third release, after the loop, closes it.
        for (int k = 1; k < pictures; ++k) {
            t.release_on(*page);
            ASSERT_NE(ref.get(t.s.world), nullptr) << type->name << " after " << k;
            EXPECT_EQ(page->image_index, k) << type->name;
        }
        const int clicks = t.s.audio.count_calls("play", "ui_button");
        t.release_on(*page);
        // Asked through the reference, since the page may no longer be touched once it has closed.
        EXPECT_EQ(ref.get(t.s.world), nullptr) << type->name << " closes after its last picture";
        EXPECT_EQ(t.s.audio.count_calls("play", "ui_button"), clicks + 1);
        EXPECT_EQ(t.s.world.exists<O_xinshou_gift>(), type == &first_game_1::static_type()) << type->name;
    }
}

TEST(Tutorial, FirstPageBringsTheGiftToTheMiddleOfTheScreen) {
    FirstStart t;
    auto* page = t.s.first<first_game_1>();
    // Read before the releases, because the last of them destroys the page.
    const int pictures = page->image_number();
    for (int k = 0; k < pictures; ++k) t.release_on(*page);
    auto* gift = t.s.first<O_xinshou_gift>();
    ASSERT_NE(gift, nullptr);
    EXPECT_DOUBLE_EQ(gift->x, 544 / 2.0);
    EXPECT_DOUBLE_EQ(gift->y, 1024 / 3.0);
    EXPECT_EQ(gift->image_xscale, 1.5);
    EXPECT_EQ(gift->depth, -99);
}

TEST(Tutorial, GiftOpensOnceAndSpillsOneSetOfContents) {
    sim::Sim s;
    // No room is entered in this test, so C_equip_list is called by hand before the gift is made.
    C_equip_list(s.world);
    auto* gift = s.world.create<O_xinshou_gift>(272, 341);
    s.run(10);
    EXPECT_EQ(gift->image_index, 0) << "no animation until tapped";
    s.tap(*gift);
    EXPECT_EQ(gift->can_sound, 0);
    EXPECT_EQ(s.count<gift_effect>(), 1);
    s.tap(*gift);  // while it opens
    EXPECT_EQ(s.audio.count_calls("play", "chest_open"), 1);
    // At most one, not exactly one: the first tap's effect may already have ended, but the second
    // tap must not add another.
    EXPECT_LE(s.count<gift_effect>(), 1);
    eng::InstanceRef ref(gift);
    // Stops in the very frame the gift disappears, which the coin count below depends on; 240
    // frames is only a limit against waiting forever.
    for (int f = 0; f < 240 && ref.get(s.world); ++f) s.run();
    ASSERT_EQ(ref.get(s.world), nullptr) << "the gift goes when its opening ends";
    // Counted in the frame of the spill, while the coins are still in flight.
    const int coins = s.count<O_ui_gold>();
    EXPECT_GE(coins, 20);
    EXPECT_LE(coins, 50);
    EXPECT_EQ(s.count<O_equip_zhuanzhi>(), 2);
    // The two books are not counted here, and without a room there are no shop offers either, so
    // first() can only return the gift's piece.
    ASSERT_EQ(s.count<O_equip_father>(), 1);
    O_equip_father* piece = s.first<O_equip_father>();
    EXPECT_EQ(piece->level, 11);
    EXPECT_EQ(piece->equip_nandu, 2);
    // The gift's rolls are fixed, unlike a chest's. Together with the fixed level and tier they
    // let the value be checked as an exact number after refresh().
    for (double* roll : piece->rolls()) EXPECT_DOUBLE_EQ(*roll, 1.2);
    EXPECT_LE(std::abs(piece->x - 272), 100);
    EXPECT_LE(std::abs(piece->y - 341), 100);
    piece->refresh();
    EXPECT_EQ(piece->value, 2738);
    EXPECT_EQ(piece->equip_pingzhi, 12);
    EXPECT_EQ(piece->image_index, 5);
    const int sounds = s.audio.count_calls("play", "drop_gold_duo");
    EXPECT_GE(sounds, 20);
    // Long enough for a second spill to show itself: any further coin sound would raise the count.
    s.run(120);
    EXPECT_EQ(s.audio.count_calls("play", "drop_gold_duo"), sounds) << "nothing more is spilled";
}

TEST(Tutorial, NoPagesOnceTheGameWasSaved) {
    sim::Sim s;
    // The length is given because the text holds a zero byte: 12 characters and the closing zero
    // make 13, and without the length the string would end before that zero. The file must be
    // there before the room is entered.
    s.files.write("key_save", std::string("{\"root\": []}\0", 13));
    ASSERT_TRUE(s.world.enter_room("game"));
    s.run();
    EXPECT_EQ(s.count<first_game_father>(), 0);
}

}  // namespace
