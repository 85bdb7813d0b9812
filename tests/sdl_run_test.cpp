// What the player sees of a key run: the dungeon gate with its keys, a cleared room with its doors and
// the minimap open, and the defeat panel; rendered offscreen to PNGs left for a person to look at,
// with pixel probes where the doors, the minimap and the panel stand.
#include <gtest/gtest.h>

#include <functional>

#include "enemies/enemy_father.h"
#include "engine/sprites.h"
#include "heroes/hero_classes.h"
#include "runs/doors.h"
#include "runs/guanka.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/minimap.h"
#include "runs/run_ui.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sdl_screens.h"
#include "tests/sim.h"

namespace {

using screens::Rgb;

// The game room at the dungeon gate with a hero; `scene` sets the frame up, which is rendered to `file`
// and handed to `look` as RGB pixels.
void shoot(const char* file, const std::function<void(eng::World&)>& scene, const screens::Look& look) {
    screens::GameRoom room({.seed = 3, .areas = 1, .clear_empty_rows = false, .frames = 0});
    ASSERT_TRUE(room.ok());
    room.w->create<player_zhanshi>(10, 701)->date = 1;
    room.run();
    room.shoot(file, scene, look);
}

void start_key(eng::World& w, int n) {
    O_key_father* key = key_of(w, n);
    w.g().mouse = key;
    key->tap();
}

}  // namespace

TEST(SdlRun, DungeonGateWithTheSignDown) {
    shoot(
        "run_gate.png",
        [](eng::World& w) {
            w.g().key_level = 23;
            for (int n = 1; n <= 5; ++n) w.g().key_buff_restart(n) = 1;
            w.g().key2_num = 1, w.g().key2_timer = 9 * 3600 + 300, w.g().key2_second = 300;
            w.g().key4_num = 0;
            w.g().mouse = key_of(w, 3);
            for (int f = 0; f < 80; ++f) w.tick(false);
        },
        [](eng::World& w, const auto& px) {
            const O_key_level* sign = w.first<O_key_level>();
            ASSERT_EQ(sign->y, 150);
            // The parchment of the sign stands behind the first affix icon's row.
            const Rgb p = px(static_cast<int>(sign->x) - 10, static_cast<int>(sign->y) - 70);
            EXPECT_GT(p.r, 180);
        });
}

TEST(SdlRun, ClearedRoomWithDoorsAndTheMinimap) {
    shoot(
        "run_room_doors.png",
        [](eng::World& w) {
            start_key(w, 2);
            for (int f = 0; f < 25; ++f) w.tick(false);
            if (mini_map* m = w.first<mini_map>()) m->released();
            w.tick(false);
        },
        [](eng::World& w, const auto& px) {
            int doors = 0;
            w.each<door_father>([&](door_father& d) {
                ++doors;
                const Rgb p = px(static_cast<int>(d.x), static_cast<int>(d.y) + 20);
                EXPECT_FALSE(p.r == p.g && p.g == p.b && p.r < 40) << "a door is drawn at its place";
            });
            EXPECT_GE(doors, 2);
            EXPECT_EQ(w.count<mini_father>(), 25);
        });
}

TEST(SdlRun, DefeatPanel) {
    shoot(
        "run_defeat.png",
        [](eng::World& w) {
            start_key(w, 1);
            for (int f = 0; f < 25; ++f) w.tick(false);
            w.activate<O_fail>();
            w.activate<PLAYER_UI_exit>();
            w.activate<PLAYER_UI_fuhuo>();
            w.g().player_hp = 0;
            w.tick(false);
        },
        [](eng::World& w, const auto& px) {
            ASSERT_TRUE(w.exists<PLAYER_UI_fuhuo>());
            const Rgb revive = px(272, 507);
            EXPECT_GT(revive.g, revive.r) << "the green revive button";
            const Rgb exit = px(272, 641);
            EXPECT_GT(exit.r, exit.b) << "the red exit button, large";
        });
}

TEST(SdlRun, LevellingWaveWithTheSignAndTheAffixRow) {
    shoot(
        "run_levelling_wave.png",
        [](eng::World& w) {
            w.each<BG_move>([](BG_move& b) { b.x -= 3 * 544; });  // the camp
            w.g().enemy_level_lianji = 23;
            for (int f = 0; f < 3; ++f) w.tick(false);
            O_GUANKA* gate = w.first<O_GUANKA>();
            ASSERT_TRUE(gate);
            w.g().mouse = gate;
            gate->tap();
            for (int f = 0; f < 90; ++f) {
                w.g().player_hp = w.g().player_max_hp;
                w.tick(false);
            }
        },
        [](eng::World& w, const auto& px) {
            const O_guanka_level* sign = w.first<O_guanka_level>();
            ASSERT_TRUE(sign);
            EXPECT_EQ(sign->x, 32);
            EXPECT_EQ(sign->y, 110);
            EXPECT_EQ(sign->enemy_timer, 1);
            EXPECT_TRUE(w.exists<enemy_father>());
            const Rgb p = px(static_cast<int>(sign->x), static_cast<int>(sign->y));
            EXPECT_FALSE(p.r == p.g && p.g == p.b && p.r < 40) << "the sign is drawn at its place";
        });
}
