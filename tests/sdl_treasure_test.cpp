// The town shop with its prices and a tip, the camp chest counting down and ready, and a boss box
// glowing: rendered offscreen to PNGs left for a person to look at, probed by colour.
#include <gtest/gtest.h>

#include <functional>

#include "engine/sprites.h"
#include "loot/camp_chest.h"
#include "loot/shop.h"
#include "loot/treasure_box.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sdl_screens.h"
#include "tests/sim.h"

namespace {

using screens::Rgb;

// The game room with the hub scrolled `areas` to the left; `scene` sets the frame up, which is rendered
// to `file` and handed to `look` as RGB pixels.
void shoot(const char* file, int areas, const std::function<void(eng::World&)>& scene,
           const screens::Look& look) {
    screens::GameRoom room({.seed = 3, .areas = areas, .clear_empty_rows = false, .frames = 2});
    ASSERT_TRUE(room.ok());
    room.shoot(file, scene, look);
}

// White text pixels in a box.
int whites(const screens::Shot& px, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            const Rgb p = px(x, y);
            n += p.r > 200 && p.g > 200 && p.b > 200;
        }
    return n;
}

}  // namespace

TEST(SdlTreasure, TheTownShopWithPricesAndATip) {
    shoot(
        "shop_prices_tip.png", 2,
        [](eng::World& w) {
            shop_3* keeper = w.first<shop_3>();
            keeper->speak_timer = 250;
            keeper->text_num = 1;
            for (int f = 0; f < 3; ++f) w.tick(false);
        },
        [](eng::World& w, const auto& px) {
            for (int n = 1; n <= 3; ++n) {
                const shop_father* s = shop_shelf(w, n);
                ASSERT_NE(s, nullptr);
                EXPECT_EQ(s->can_buy, 1);
                EXPECT_GT(whites(px, static_cast<int>(s->x) - 30, static_cast<int>(s->y) - 52,
                                 static_cast<int>(s->x) + 30, static_cast<int>(s->y) - 36),
                          5)
                    << "the price of shelf " << n;
            }
            const shop_3* keeper = w.first<shop_3>();
            EXPECT_EQ(keeper->can_speak, 1);
            // The tip in orange over the bubble.
            int orange = 0;
            for (int y = static_cast<int>(keeper->y) - 62; y < static_cast<int>(keeper->y) - 40; ++y)
                for (int x = static_cast<int>(keeper->x) + 15; x < static_cast<int>(keeper->x) + 200; ++x) {
                    const Rgb p = px(x, y);
                    orange += p.r > 200 && p.g > 120 && p.g < 190 && p.b < 110;
                }
            EXPECT_GT(orange, 10);
        });
}

TEST(SdlTreasure, TheCampChestCounting) {
    shoot(
        "camp_chest_counting.png", 0,
        [](eng::World& w) {
            w.g().stock_open = 0;
            w.g().stock_timer = 17999;
            w.g().stock_second = 3599;
            w.g().mouse = w.first<tz_stock_box>();
        },
        [](eng::World& w, const auto& px) {
            const tz_stock_box* c = w.first<tz_stock_box>();
            EXPECT_GT(whites(px, static_cast<int>(c->x) - 22, static_cast<int>(c->y) - 52,
                             static_cast<int>(c->x) + 20, static_cast<int>(c->y) - 38),
                      5)
                << "the countdown";
        });
}

TEST(SdlTreasure, TheCampChestReady) {
    shoot(
        "camp_chest_ready.png", 0, [](eng::World& w) { w.g().stock_open = 1; },
        [](eng::World& w, const auto& px) {
            const tz_stock_box* c = w.first<tz_stock_box>();
            EXPECT_LT(whites(px, static_cast<int>(c->x) - 22, static_cast<int>(c->y) - 52,
                             static_cast<int>(c->x) + 20, static_cast<int>(c->y) - 38),
                      5)
                << "no countdown while ready";
        });
}

TEST(SdlTreasure, ABossBoxGlowing) {
    shoot(
        "boss_box_glow.png", 1,
        [](eng::World& w) {
            w.g().zhandou_restart = 1;  // shut until tapped
            w.create<O_i_treasure_box>(130, 420);
            w.create<O_i_treasure_box2>(272, 420);
            w.create<O_i_treasure_box3>(414, 420);
            for (int f = 0; f < 20; ++f) w.tick(false);
        },
        [](eng::World& w, const auto& px) {
            EXPECT_EQ(w.count<treasure_box_father>(), 3);
            // The light-yellow glow of the best box above it.
            const Rgb p = px(414, 420 - 22 - 40);
            EXPECT_GT(p.r + p.g, 150);
        });
}
