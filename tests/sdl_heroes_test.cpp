// The heroes as the player sees them, rendered offscreen to PNG: five classes in their rows, a class
// picker, the passive icons of a run, and the swings and impacts of every class. The pictures stay in the
// build's screens folder to be looked at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "enemies/enemy_father.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/attack_effects.h"
#include "heroes/class_table.h"
#include "heroes/diamond_chests.h"
#include "heroes/hero_classes.h"
#include "heroes/job_master.h"
#include "heroes/party_rows.h"
#include "heroes/player_records.h"
#include "loot/items.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "skills/skill_passives.h"
#include "tests/sdl_screens.h"

namespace fs = std::filesystem;
using screens::out_dir;
using screens::Shot;
using screens::shot_enemy;

namespace screens {
REGISTER_OBJECT(shot_enemy)
}  // namespace screens

namespace {

struct Scene : screens::GameRoom {
    template <class T>
    T* hero(int row) {
        T* h = w->create<T>(10, party_row_y(row));
        h->date = row;
        h->x = 10;
        h->speed = h->hspeed = 0;
        return h;
    }
};

TEST(HeroScreens, FiveClassesStandInTheirRows) {
    Scene sc;
    ASSERT_TRUE(sc.d);
    sc.hero<player_zhanshi>(1);
    sc.hero<player_sheshou>(2);
    sc.hero<player_cike>(3);
    sc.hero<player_fashi>(4);
    sc.hero<player_mushi>(5);
    for (int i = 0; i < 40; ++i) sc.w->tick();
    const fs::path png = out_dir() / "heroes_hub.png";
    ASSERT_TRUE(sc.d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
    // Each hero stands in its row in its class colour.
    const int cols[5] = {9029373, 7591084, 14145495, 10319854, 16774341};
    for (int row = 1; row <= 5; ++row) {
        const int y = static_cast<int>(party_row_y(row));
        EXPECT_GT(s.count(10, y, 58, y + 60, cols[row - 1], 60), 40) << row;
    }
}

TEST(HeroScreens, AHeroSwingsAndItsImpactLandsOnTheEnemy) {
    Scene sc;
    ASSERT_TRUE(sc.d);
    auto* h = sc.hero<player_zhanshi>(1);
    sc.w->create<shot_enemy>(272, 330);
    for (int i = 0; i < 400; ++i) {
        sc.w->tick();
        if (h->can_hit == 0) break;
    }
    ASSERT_EQ(h->can_hit, 0);
    for (int i = 0; i < 6; ++i) sc.w->tick();
    EXPECT_TRUE(sc.w->exists<Player_father_attack_effect>());
    EXPECT_TRUE(sc.w->exists<Player_father_skill_effect>());
    const fs::path png = out_dir() / "heroes_attack.png";
    ASSERT_TRUE(sc.d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
}

TEST(HeroScreens, AClassPickerClosesUpInItsRow) {
    Scene sc;
    ASSERT_TRUE(sc.d);
    sc.hero<player_zhanshi>(1);
    sc.hero<player_fashi>(3);
    // Row 4 with the berserker and the dual-blade assassin unlocked.
    Globals& g = sc.w->g();
    g.player4_value[record_key(5, 4)] = 3;
    g.player4_value[record_key(9, 4)] = 2;
    party_row_button_create(*sc.w, 2, 0, party_row_y(2));
    party_row_button_create(*sc.w, 5, 0, party_row_y(5));
    sc.w->destroy(party_row_button_create(*sc.w, 4, 0, party_row_y(4)));
    for (int i = 0; i < 80; ++i) sc.w->tick();
    int cards = 0;
    sc.w->each<Player_icon_father>([&](Player_icon_father& c) {
        ++cards;
        EXPECT_EQ(c.y, party_row_y(4));
    });
    EXPECT_EQ(cards, 7);
    const fs::path png = out_dir() / "heroes_picker.png";
    ASSERT_TRUE(sc.d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
}

TEST(HeroScreens, PassivesLineUpRightOfTheirHeroesInARun) {
    Scene sc;
    ASSERT_TRUE(sc.d);
    const int classes[5] = {5, 6, 10, 11, 13};
    for (int row = 1; row <= 5; ++row) {
        auto* h = &eng::as<Player_father>(
            *sc.w->create(hero_class(classes[row - 1])->object(), 10, party_row_y(row)));
        h->date = row;
        h->speed = h->hspeed = 0;
        h->level = 30;
        h->skill_1_level = h->skill_2_level = h->skill_3_level = h->skill_4_level = 3;
    }
    for (int i = 0; i < 5; ++i) sc.w->tick();
    sc.w->g().zhandou_restart = 1;
    sc.w->deactivate<player_choice_2>();
    auto* e = sc.w->create<shot_enemy>(272, 330);
    e->hp = e->max_hp * 0.2;  // low enough for the berserker's bonus
    for (int i = 0; i < 90; ++i) sc.w->tick();
    EXPECT_GE(sc.w->count<Player_father_skill_beidong>(), 10);
    // Each row's icons stand side by side from its stop, none over another.
    sc.w->each<Player_father_skill_beidong>([&](Player_father_skill_beidong& p) {
        EXPECT_EQ(p.hspeed, 0) << p.object_name();
        sc.w->each<Player_father_skill_beidong>([&](Player_father_skill_beidong& q) {
            if (&p != &q && p.y == q.y) {
                EXPECT_GE(std::abs(p.x - q.x), 16) << p.object_name();
            }
        });
    });
    const fs::path png = out_dir() / "heroes_passives.png";
    ASSERT_TRUE(sc.d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
}

// Every class's swing in its colour, each with its impact on an unseen target beside it; the
// priests' impacts land on the party's bar.
TEST(HeroScreens, EveryClassSwingsInItsColour) {
    Scene sc;
    ASSERT_TRUE(sc.d);
    Globals& g = sc.w->g();
    for (int id = 0; id < hero_class_count; ++id) {
        const double cx = 90 + 182 * (id % 3), cy = 110 + 110 * (id / 3);
        auto* t = sc.w->create<shot_enemy>(cx + 40, cy);
        t->visible = false;
        g.target_enemy = t;
        sc.w->create(hero_class(id)->swing(), cx - 40, cy);
    }
    for (int i = 0; i < 4; ++i) sc.w->tick();
    EXPECT_EQ(sc.w->count<Player_father_attack_effect>(), 15);
    EXPECT_EQ(sc.w->count<Player_father_skill_effect>(), 15);
    const fs::path png = out_dir() / "heroes_effects.png";
    ASSERT_TRUE(sc.d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
    for (int id = 0; id < hero_class_count; ++id) {
        const int cx = 90 + 182 * (id % 3) - 40, cy = 110 + 110 * (id / 3);
        EXPECT_GT(s.count(cx - 32, cy - 32, cx + 32, cy + 32, hero_class(id)->col, 40), 20) << id;
    }
}

// The job-change hall in view: the master speaks under the warrior line's emblem, the button is lit
// for a selected warrior of level 15 with a book, and after the change both cards wait in its row.
TEST(HeroScreens, TheJobChangeHallWithBothCardsOffered) {
    Scene sc;
    ASSERT_TRUE(sc.d);
    eng::World& w = *sc.w;
    auto* button = w.first<PLAYER_UI_zhuanzhi>();
    ASSERT_NE(button, nullptr);
    const double dx = 160 - button->x;
    w.each<BG_move>([&](BG_move& b) { b.x += dx; });
    auto* h = sc.hero<player_zhanshi>(2);
    h->level = 15;
    sc.hero<player_sheshou>(4);
    create_zhuanzhi_book(w, 1, 300, 560);
    w.first<shop_1>()->speak_timer = 200;
    w.first<shop_1>()->text_num = 4;
    for (int i = 0; i < 3; ++i) w.tick();
    w.g().player_choice = h;
    for (int i = 0; i < 3; ++i) w.tick();
    EXPECT_EQ(button->image_index, 1);
    const fs::path before = out_dir() / "job_change_ready.png";
    ASSERT_TRUE(sc.d->save_png(before.string()));
    button->tap();
    for (int i = 0; i < 40; ++i) w.tick();
    EXPECT_EQ(w.count<Player_icon_father>(), 2);
    const fs::path png = out_dir() / "job_change_cards.png";
    ASSERT_TRUE(sc.d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
}

// The town with the equipment chest waiting beside the shopkeeper, and the hall with the book chest
// beside the master, each sparkling.
TEST(HeroScreens, TheTownsDiamondChests) {
    Scene sc;
    ASSERT_TRUE(sc.d);
    eng::World& w = *sc.w;
    sc.hero<player_zhanshi>(1);
    town_chest_roll(w, 95);
    town_chest_roll(w, 5);
    auto* shop = w.first<shop_3>();
    ASSERT_NE(shop, nullptr);
    const double dx = 272 - shop->x;
    w.each<BG_move>([&](BG_move& b) { b.x += dx; });
    for (int i = 0; i < 30; ++i) w.tick();
    EXPECT_EQ(w.count<chest_zhuanzhi_father>(), 2);
    const fs::path town = out_dir() / "town_chest.png";
    ASSERT_TRUE(sc.d->save_png(town.string()));
    const double dx2 = 272 - w.first<shop_1>()->x;
    w.each<BG_move>([&](BG_move& b) { b.x += dx2; });
    for (int i = 0; i < 30; ++i) w.tick();
    const fs::path hall = out_dir() / "hall_chest.png";
    ASSERT_TRUE(sc.d->save_png(hall.string()));
    Shot s(hall);
    ASSERT_TRUE(s.ok());
}

}  // namespace
