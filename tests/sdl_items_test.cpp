// Loot as the player sees it: a room floor after kills, with coins and a gem on their way to the
// counters and items lying with their seconds; and the open bag with stacks, a tooltip and a potion
// cooling down. Rendered offscreen to PNGs left for a person to look at, probed by colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "enemies/enemy_father.h"
#include "engine/sprites.h"
#include "heroes/hero_classes.h"
#include "loot/bag.h"
#include "loot/counters.h"
#include "loot/drop_table.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/potions.h"
#include "runs/keys.h"
#include "runs/run_ui.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sdl_screens.h"
#include "tests/sim.h"

namespace {

using screens::Rgb;

// The game room with a hero; `scene` sets the frame up, which is rendered to `file` and handed to
// `look` as RGB pixels.
void shoot(const char* file, const std::function<void(eng::World&)>& scene, const screens::Look& look) {
    screens::GameRoom room({.seed = 3, .clear_empty_rows = false, .frames = 0});
    ASSERT_TRUE(room.ok());
    room.w->create<player_zhanshi>(10, 701)->date = 1;
    room.run();
    room.shoot(file, scene, look);
}

void tap(eng::World& w, double x, double y) {
    w.pointer_press(x, y);
    w.tick(false);
    w.pointer_release(x, y);
    w.tick(false);
}

}  // namespace

TEST(SdlItems, ARoomFloorAfterKills) {
    shoot(
        "items_floor.png",
        [](eng::World& w) {
            w.each<BG_move>([](BG_move& b) { b.x += 544; });
            w.g().player_hp_buff = 1e9;
            w.g().player_hp = 1e9;
            O_key_father* key = key_of(w, 1);
            w.g().mouse = key;
            key->tap();
            for (int f = 0; f < 25; ++f) w.tick(false);
            w.g().player_hp_buff = 1e9;
            w.g().player_hp = 1e9;
            // What five monsters left where they fell.
            const struct {
                double x, y, roll;
            } kills[] = {{120, 380, 350}, {200, 470, 300}, {290, 400, 15}, {360, 480, 80},
                         {440, 390, 190}, {240, 300, 270}, {330, 320, 215}};
            for (const auto& k : kills) enemy_drop_by_roll(w, k.x, k.y, k.roll);
            for (int f = 0; f < 32; ++f) {
                w.each<enemy_father>([&](enemy_father& e) { w.destroy(&e); });
                w.tick(false);
            }
            // The party stands unharmed: no defeat panel over the floor.
            w.deactivate<O_fail>();
            w.deactivate<PLAYER_UI_fuhuo>();
        },
        [](eng::World& w, const auto& px) {
            EXPECT_GT(w.count<item_father>(), 3);
            EXPECT_GT(w.count<ui_coin>(), 0) << "coins still on their way";
            // Each loose item's seconds in white just under it.
            w.each<item_father>([&](item_father& it) {
                int white = 0;
                for (int dy = 14; dy < 30; ++dy)
                    for (int dx = -6; dx < 10; ++dx) {
                        const Rgb p = px(static_cast<int>(it.x) + dx, static_cast<int>(it.y) + dy);
                        white += p.r > 180 && p.g > 180 && p.b > 180;
                    }
                EXPECT_GT(white, 3) << it.ref_letter;
            });
        });
}

TEST(SdlItems, LootThrownAtBothSidesLiesInView) {
    shoot(
        "items_at_the_sides.png",
        [](eng::World& w) {
            w.each<BG_move>([](BG_move& b) { b.x += 544; });
            O_key_father* key = key_of(w, 1);
            w.g().mouse = key;
            key->tap();
            for (int f = 0; f < 25; ++f) w.tick(false);
            // Monsters that fell against either side of the room, the last ones low on the floor.
            const struct {
                double x, y, roll;
            } kills[] = {{4, 380, 350},   {6, 470, 300},   {8, 560, 15},    {540, 400, 80},
                         {538, 470, 190}, {536, 560, 270}, {540, 300, 215}, {4, 300, 15}};
            for (int round = 0; round < 3; ++round)
                for (const auto& k : kills) enemy_drop_by_roll(w, k.x, k.y, k.roll);
            for (int f = 0; f < 150; ++f) {
                w.each<enemy_father>([&](enemy_father& e) { w.destroy(&e); });
                w.g().player_hp_buff = 1e9;
                w.g().player_hp = 1e9;
                w.tick(false);
            }
            w.deactivate<O_fail>();
            w.deactivate<PLAYER_UI_fuhuo>();
        },
        [](eng::World& w, const auto&) {
            int loose = w.count<item_father>();
            w.each<O_equip_father>([&](O_equip_father& e) { loose += e.can_destroy == 1; });
            EXPECT_GT(loose, 6);
            auto in_view = [](const eng::Instance& d) {
                double l, t, r, b;
                ASSERT_TRUE(d.box(l, t, r, b));
                EXPECT_GE(l, 0) << d.object_name();
                EXPECT_LE(r, eng::room_width) << d.object_name();
                EXPECT_LE(b, 600) << d.object_name();
            };
            w.each<item_father>([&](item_father& i) { in_view(i); });
            w.each<O_equip_father>([&](O_equip_father& e) {
                if (e.can_destroy == 1) in_view(e);  // the loose ones: the shop's offers stand in the town
            });
        });
}

TEST(SdlItems, TheBagWithStacksATooltipAndACoolingPotion) {
    shoot(
        "items_bag.png",
        [](eng::World& w) {
            tap(w, 510, 856);
            for (int f = 0; f < 40; ++f) w.tick(false);
            std::vector<O_ui_bag*> cells;
            w.each<O_ui_bag>([&](O_ui_bag& c) { cells.push_back(&c); });
            const eng::ObjectType* kinds[] = {
                &O_i_green::static_type(),          &O_i_red::static_type(),
                &O_i_potion1::static_type(),        &O_i_potion2::static_type(),
                &O_skill_du::static_type(),         &O_skill_bing::static_type(),
                &O_skill_jiebing::static_type(),    &O_skill_jiedu::static_type(),
                &O_skill_jieyun::static_type(),     &O_zhuanzhi_zhanshi::static_type(),
                &O_zhuanzhi_sheshou::static_type(), &O_zhuanzhi_cike::static_type(),
                &O_zhuanzhi_fashi::static_type(),   &O_zhuanzhi_mushi::static_type()};
            int i = 0;
            for (const eng::ObjectType* k : kinds) {
                auto* it = &eng::as<item_father>(*w.create(*k, cells[i]->x, cells[i]->y));
                it->path_position = 1;
                it->num = 1 + i % 4;
                ++i;
            }
            for (int f = 0; f < 5; ++f) w.tick(false);
            // Use one potion skill: its stack cools down.
            O_skill_bing* ice = w.first<O_skill_bing>();
            tap(w, ice->x, ice->y);
            tap(w, ice->x, ice->y);
            for (int f = 0; f < 400; ++f) w.tick(false);
            // The pointer rests on the red stones: the tooltip opens to the right.
            const O_i_red* red = w.first<O_i_red>();
            w.pointer_move(red->x, red->y);
            w.tick(false);
        },
        [](eng::World& w, const auto& px) {
            const O_skill_bing* ice = w.first<O_skill_bing>();
            ASSERT_NE(ice, nullptr);
            EXPECT_EQ(ice->can_skill, 0);
            const O_i_red* red = w.first<O_i_red>();
            // The pointer is right of the middle: the tooltip's dark panel opens left of the stones.
            const Rgb p = px(static_cast<int>(red->x) - 120, static_cast<int>(red->y) - 50);
            EXPECT_LT(p.r + p.g + p.b, 200);
        });
}
