// What the player sees of a boss fight: boss 1's arena mid-fight, rendered offscreen to a PNG that
// is left for a person to look at, with pixel probes on the HP panel and the shouted text.
#include <gtest/gtest.h>

#include <functional>

#include "enemies/affix_skills.h"
#include "enemies/boss_1.h"
#include "enemies/boss_2.h"
#include "enemies/boss_3.h"
#include "enemies/boss_4.h"
#include "enemies/boss_5.h"
#include "enemies/fire_num.h"
#include "engine/sprites.h"
#include "heroes/player_father.h"
#include "runs/doors.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sdl_screens.h"
#include "tests/sim.h"

namespace {

class boss_shot_hero : public Player_father {
    OBJECT(boss_shot_hero, Player_father)
public:
    void create() override { sprite_index = eng::spr("s_ui_target"); }
};
REGISTER_OBJECT(boss_shot_hero)

using screens::Rgb;

// The game room in a key run of the dungeon, its boss cell entered and the boss brought in by its
// banner; `fight` then sets the scene, and the frame is rendered to `file`.
template <class Boss, class Fight>
void shoot(int dungeon, const char* file, Fight fight, double hp_share,
           std::function<void(const screens::Shot&)> probe = nullptr) {
    // The party stands at the dungeon gate, one area left of the camp, as it does to take a key.
    screens::GameRoom room({.seed = 7, .areas = 1, .clear_empty_rows = false, .frames = 0});
    ASSERT_TRUE(room.ok());
    eng::World& w = *room.w;
    w.create<boss_shot_hero>(10, 701);
    room.run();
    Globals& g = w.g();
    O_key_father* key = nullptr;
    w.each<O_key_father>([&](O_key_father& k) {
        if (k.dungeon() == dungeon) key = &k;
    });
    ASSERT_TRUE(key);
    g.mouse = key;
    key->tap();
    g.player_hp = g.player_max_hp = g.player_hp_buff = 1e9;  // the bar keeps the maximum at the bonus
    // Straight into the boss room: the map the key laid out makes way for a boss cell on the centre spot.
    w.destroy_all<door_father>();
    w.destroy_all<map_father>();
    auto* cell = w.create<key1_boss>(272, 352);
    cell->restart = 0;  // stands on the centre spot already, as after the map's placement
    // The map's walls tell a cell that it is shown; this cell stands alone here.
    cell->can_show = 1;
    Boss* boss = nullptr;
    for (int f = 0; f < 600 && !boss; ++f) {
        w.tick(false);
        boss = w.first<Boss>();
    }
    ASSERT_TRUE(boss);
    g.target_enemy = boss;
    boss->hp = boss->max_hp * hp_share;
    room.shoot(
        file, [&](eng::World&) { fight(w, *boss); },
        [&](eng::World&, const screens::Shot& s) {
            ASSERT_EQ(s.width(), 544);
            if (probe) {
                probe(s);
            } else {
                // The HP bar is filled light blue from the left to the boss's share of its hit points.
                const int filled_x = 180 + static_cast<int>(180 * hp_share) - 12;
                const Rgb filled = s.at(filled_x, 124), empty = s.at(352, 124);
                EXPECT_GT(filled.b, 200) << filled.r << "," << filled.g << "," << filled.b;
                EXPECT_FALSE(empty.r == filled.r && empty.g == filled.g && empty.b == filled.b);
            }
            ASSERT_TRUE(w.first<TEXT>()) << "a shouted text stands over the boss";
        });
}

// Walks the boss to its next cast and a little into it, with the caption up.
template <class Boss>
void into_cast(eng::World& w, Boss& boss) {
    boss.skill_timer = 0;
    for (int f = 0; f < 600 && !(boss.boss_state == BossState::casting && boss.image_index >= 4); ++f) {
        boss.x = std::clamp(boss.x, 150.0, 400.0);
        boss.y = std::clamp(boss.y, 300.0, 460.0);
        w.tick(false);
    }
    ASSERT_EQ(boss.boss_state, BossState::casting);
}

TEST(SdlBoss, Boss1ArenaMidFight) {
    shoot<enemy_1_boss>(
        1, "boss_1_arena.png", [](eng::World& w, enemy_1_boss& b) { into_cast(w, b); }, 0.62);
}

TEST(SdlBoss, Boss2ArenaMidFight) {
    shoot<enemy_2_boss>(
        2, "boss_2_arena.png",
        [](eng::World& w, enemy_2_boss& b) {
            int n = 0;
            w.each<O_bg2_4>([&](O_bg2_4& e) {
                if (n == 2 || n == 7) e.cur_hp = 0;
                if (n == 4) e.cur_hp = 120;
                ++n;
            });
            b.wudi_timer = 200;  // shielded
            into_cast(w, b);
        },
        0.45);
}

TEST(SdlBoss, Boss3ArenaMidFight) {
    shoot<enemy_3_boss>(
        3, "boss_3_arena.png",
        [](eng::World& w, enemy_3_boss& b) {
            b.skill_timer = 1e9;
            for (int f = 0; f < 700; ++f) {
                b.x = std::clamp(b.x, 150.0, 400.0);
                b.y = std::clamp(b.y, 300.0, 460.0);
                w.tick(false);
            }
            w.create<O_buff_fantan>(b.x, b.y)->image_xscale = 2;
            w.first<O_buff_fantan>()->image_yscale = 2;
            b.skill_choice = 2;
            into_cast(w, b);
        },
        0.7);
}

TEST(SdlBoss, Boss4PairArenaMidFight) {
    shoot<enemy_4_boss>(
        4, "boss_4_arena.png",
        [](eng::World& w, enemy_4_boss& b) {
            auto* b2 = w.first<enemy_4_boss_2>();
            b2->hp = b2->max_hp * 0.3;  // enraged
            b2->x = 400, b2->y = 470;
            for (int f = 0; f < 300; ++f) {
                b.x = std::clamp(b.x, 150.0, 300.0);
                b.y = std::clamp(b.y, 300.0, 420.0);
                b2->x = std::clamp(b2->x, 360.0, 440.0);
                b2->y = std::clamp(b2->y, 440.0, 500.0);
                w.tick(false);
            }
            // White souls idling by the gate, one striking the party, and a blue soul in the field.
            for (double dx : {-60.0, 0.0, 60.0}) w.create<O_bg4_4>(271 + dx, 150 + (dx == 0 ? 20 : 0));
            for (int f = 0; f < 40; ++f) w.tick(false);
            w.create<guihun_attack_effect1>(120, 650);
            w.create<O_bg4_5>(420, 300);
            into_cast(w, b);
        },
        0.8,
        [](const screens::Shot& s) {
            // Both panels: the soul caller's orange to its share, the soul master's light blue to 30 %.
            const Rgb a = s.at(87 + static_cast<int>(101 * 0.8) - 8, 89);
            EXPECT_GT(a.r, 200) << a.r << "," << a.g << "," << a.b;
            EXPECT_LT(a.b, 150);
            const Rgb b = s.at(355 + static_cast<int>(101 * 0.3) - 8, 89);
            EXPECT_GT(b.b, 180) << b.r << "," << b.g << "," << b.b;
            EXPECT_LT(b.r, 150);
        });
}

TEST(SdlBoss, Boss5ArenaMidFight) {
    shoot<enemy_5_boss>(
        5, "boss_5_arena.png",
        [](eng::World& w, enemy_5_boss& b) {
            Globals& g = w.g();
            g.yellowfire = 4, g.bluefire = 2;
            b.bluefire = b.greenfire = b.yellowfire = 1;
            b.fire_5 = b.fire_4 = b.fire_1 = 1;
            b.spd_buff_timer = 900;
            b.fire_skill = 0;
            auto* c = w.create<enemy_5_boss>(150, 470);
            c->fenshen = 1;
            c->hp = b.hp / 10, c->max_hp = b.max_hp / 10;
            c->bluefire = 1;
            for (int f = 0; f < 200; ++f) {
                b.x = std::clamp(b.x, 260.0, 400.0);
                b.y = std::clamp(b.y, 330.0, 440.0);
                c->x = std::clamp(c->x, 100.0, 200.0);
                w.tick(false);
            }
            into_cast(w, b);
        },
        0.5);
}

}  // namespace

namespace {

// Every boss sprite on two sheets (first frame, and a middle one for animations), for a person to look at.
void sprite_sheet(int first_id, int last_id, const char* file) {
    std::string err;
    auto display = eng::sdl::Display::open_offscreen(err);
    ASSERT_TRUE(display) << err;
    eng::Canvas& c = display->canvas();
    c.begin_frame();
    c.rect(0, 0, 544, 1024, eng::make_color_rgb(60, 60, 70), 1, false);
    double x = 10, y = 10, row = 0;
    for (const eng::SpriteInfo& s : eng::sprites().all()) {
        if (s.id < first_id || s.id > last_id) continue;
        const double k = std::min(1.0, std::min(120.0 / s.w, 120.0 / s.h));
        const double w = s.w * k * (s.frames > 1 ? 2 : 1) + 8, h = s.h * k + 8;
        if (x + w > 544) {
            x = 10;
            y += row;
            row = 0;
        }
        for (int f = 0; f < (s.frames > 1 ? 2 : 1); ++f)
            c.sprite(s.id, f * (s.frames / 2), x + s.xorig * k + f * s.w * k, y + s.yorig * k, k, k);
        x += w;
        row = std::max(row, h);
    }
    c.end_frame();
    ASSERT_TRUE(display->save_png((screens::out_dir() / file).string()));
}

TEST(SdlBoss, SpriteSheet) {
    // Bosses 1 to 3 and the framework; then the dungeon-4 pair, boss 5 and their arenas.
    sprite_sheet(2500, 2576, "boss_sprites.png");
    sprite_sheet(2577, 2999, "boss_sprites_2.png");
}

}  // namespace
