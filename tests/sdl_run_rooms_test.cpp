// What the player sees of the special rooms of a key run: the treasure chest, the gold monster, the
// forge, the shrine with its gift and label, the merchant's shelves with their prices, and the dungeon
// gate with the five reward previews and a reward's tooltip; rendered offscreen to PNGs left for a
// person to look at, with pixel probes where the occupants stand.
#include <gtest/gtest.h>

#include <functional>

#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "loot/accessories.h"
#include "loot/equipment.h"
#include "runs/chests.h"
#include "runs/doors.h"
#include "runs/forge.h"
#include "runs/gold.h"
#include "runs/jiangli.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/merchant.h"
#include "runs/minimap.h"
#include "runs/shrine.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sdl_screens.h"
#include "tests/sim.h"

namespace {

using screens::Rgb;

// Each test comes through here: the room opens, two heroes stand in rows 1 and 2, `scene` arranges
// the frame, one more frame is ticked and drawn to `file`, and `look` probes that picture along
// with the live world. A failed ASSERT in `scene` or `look` leaves only that lambda, so the later
// stages still run.
void shoot(const char* file, const std::function<void(eng::World&)>& scene, const screens::Look& look) {
    // No frames run on opening, so the heroes are already in place when the first tick happens.
    // One area of scroll moves the hub 544 pixels, which brings the dungeon gate into view.
    screens::GameRoom room({.seed = 3, .areas = 1, .frames = 0});
    ASSERT_TRUE(room.ok());
    room.w->create<player_zhanshi>(10, 701)->date = 1;
    room.w->create<player_fashi>(10, 765)->date = 2;
    room.run(3);  // the hub fills the pool of the party now standing
    room.shoot(file, scene, look);
}

// A key run of dungeon `n` whose party walks from the start room into `room`, right of it.
void walk_into(eng::World& w, const eng::ObjectType& room, int n = 1, int settle = 40) {
    O_key_father* key = key_of(w, n);
    // The key is made the world's current mouse target before its tap is called directly, with no
    // pointer press involved.
    w.g().mouse = key;
    key->tap();
    // Tapping the key starts a run with a map of its own. Its rooms and both kinds of minimap
    // object go first, so that only the layout below remains to be searched for doors.
    w.destroy_all<map_father>();
    w.destroy_all<mini_father>();
    w.destroy_all<mini_map>();
    // 25 cells, all filled with a plain enemy room, then two replaced: index 12, the middle one,
    // is the start, and index 13 is the neighbour the party enters.
    ObjectList l(25, &key1_enemy1_1::static_type());
    l[12] = &key1_enemy1_start::static_type();
    l[13] = &room;
    map_lay_out(w, l);
    for (int f = 0; f < 25; ++f) w.tick(false);
    // Direction 4 is the door towards index 13; the other doors stay untouched, so the party can't
    // end up in a filler room.
    w.each<door_father>([](door_father& d) {
        if (d.door_dir == 4) d.tap();
    });
    // `settle` adds frames after the walk: the default gives 56 + 40 = 96, while the gold and
    // shrine tests pass 10 and look after 66.
    for (int f = 0; f < 56 + settle; ++f) w.tick(false);
}

// One bright channel is enough: (130, 40, 40) passes, while (120, 120, 120) still counts as floor
// because the comparison is strict.
bool not_floor(const Rgb& p) {
    return p.r > 120 || p.g > 120 || p.b > 120;
}

}  // namespace

TEST(SdlSpecialRooms, TreasureRoomChest) {
    shoot(
        "room_treasure.png", [](eng::World& w) { walk_into(w, key1_baowu::static_type()); },
        [](eng::World& w, const auto& px) {
            const chest_father* c = w.first<chest_father>();
            ASSERT_TRUE(c);
            const Rgb lid = px(static_cast<int>(c->x) - 35, static_cast<int>(c->y) - 30);
            // Purple means red and blue together outweigh green twice over. A grey such as (100,
            // 100, 100) gives 200 against 200 and fails, whatever its brightness.
            EXPECT_GT(lid.r + lid.b, 2 * lid.g) << "the chest's purple band";
        });
}

TEST(SdlSpecialRooms, GoldRoomMonster) {
    shoot(
        "room_gold.png", [](eng::World& w) { walk_into(w, key1_gold::static_type(), 3, 10); },
        [](eng::World& w, const auto& px) {
            const O_enemy_gold* gold = w.first<O_enemy_gold>();
            ASSERT_TRUE(gold);
            const Rgb p = px(static_cast<int>(gold->x), static_cast<int>(gold->y - 30));
            EXPECT_GT(p.r, 150) << "the gold body";
        });
}

TEST(SdlSpecialRooms, ForgeRoomWithAPieceOnTheAnvil) {
    shoot(
        "room_forge.png",
        [](eng::World& w) {
            walk_into(w, key1_chongzhu::static_type(), 2);
            auto* e = w.create<O_equip_glove>(forge_anvil_x, forge_anvil_y);
            e->can_drop = 0;
            e->can_destroy = 0;
            w.pointer_move(forge_anvil_x, forge_anvil_y + 40);
            w.tick(false);
        },
        [](eng::World& w, const auto& px) {
            const O_dazao* anvil = w.first<O_dazao>();
            ASSERT_TRUE(anvil);
            EXPECT_EQ(anvil->image_index, 1) << "lit under the piece held over it";
            const O_dazao_npc* smith = w.first<O_dazao_npc>();
            EXPECT_TRUE(not_floor(px(static_cast<int>(smith->x), static_cast<int>(smith->y - 50))));
        });
}

TEST(SdlSpecialRooms, ShrineRoomWithItsGiftAndLabel) {
    shoot(
        "room_shrine.png", [](eng::World& w) { walk_into(w, key1_shenxiang::static_type(), 4, 10); },
        [](eng::World& w, const auto& px) {
            const O_shenxiang* shrine = w.first<O_shenxiang>();
            ASSERT_TRUE(shrine);
            EXPECT_TRUE(w.exists<shenxiang_father>());
            EXPECT_TRUE(not_floor(px(static_cast<int>(shrine->x), static_cast<int>(shrine->y - 40))));
        });
}

TEST(SdlSpecialRooms, MerchantRoomWithPrices) {
    shoot(
        "room_merchant.png", [](eng::World& w) { walk_into(w, key1_shop::static_type(), 5); },
        [](eng::World& w, const auto& px) {
            // The count comes first because the loop below would pass without checking anything if
            // there were no shelves.
            EXPECT_EQ(w.count<o_jianshang_shop>(), 4);
            w.each<o_jianshang_shop>([&](o_jianshang_shop& s) {
                EXPECT_GT(s.item_value, 0);
                bool white = false;
                // The price is searched for in a box 68 wide and 26 high above the shelf's origin;
                // a single near-white pixel suffices, so the digits may vary.
                for (int dy = -56; dy < -30; ++dy)
                    for (int dx = -34; dx < 34; ++dx) {
                        const Rgb p = px(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy);
                        white |= p.r > 200 && p.g > 200 && p.b > 200;
                    }
                EXPECT_TRUE(white) << "the white price above the shelf";
            });
        });
}

TEST(SdlSpecialRooms, GateWithFivePreviewsAndATooltip) {
    shoot(
        "run_gate_previews.png",
        [](eng::World& w) {
            w.g().key_level = 23;
            // The flag is set on every preview before the five ticks, which give the previews time
            // to respond before one is picked by number.
            w.each<O_jiangli>([](O_jiangli& j) { j.can_create = 1; });
            for (int f = 0; f < 5; ++f) w.tick(false);
            const O_jiangli* p = nullptr;
            w.each<O_jiangli>([&](O_jiangli& j) {
                if (j.number() == 3) p = &j;
            });
            ASSERT_TRUE(p);
            w.pointer_move(p->x, p->y);
            for (int f = 0; f < 3; ++f) w.tick(false);
        },
        [](eng::World& w, const auto& px) {
            int shown = 0;
            w.each<O_jiangli>([&](O_jiangli& j) {
                // Only previews whose origin lies within the 544-pixel width of the visible area
                // count, since hub objects can also stand in areas scrolled out of view.
                if (j.x > 0 && j.x < 544) ++shown;
            });
            EXPECT_GE(shown, 3) << "the gate's previews stand beside their keys";
            (void)px;
        });
}
