// The active skill buttons and the bats as the player sees them, rendered offscreen to PNG: a fight
// with buttons cooling down at different fractions, a channel bar and bats; the hub's rows with their
// faint buttons. The pictures stay in the build's screens folder to be looked at.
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
#include "heroes/class_table.h"
#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "skills/bats.h"
#include "skills/skill_buttons.h"
#include "skills/skill_passives.h"
#include "tests/sdl_screens.h"

namespace fs = std::filesystem;
using screens::out_dir;
using screens::Shot;
using screens::shot_enemy;

namespace {

struct Scene : screens::GameRoom {
    // Five heroes with skill 1 at 3, their buttons beside them.
    void party(const int (&classes)[5]) {
        for (int row = 1; row <= 5; ++row) {
            auto* h = &eng::as<Player_father>(
                *w->create(hero_class(classes[row - 1])->object(), 10, party_row_y(row)));
            h->date = row;
            h->speed = h->hspeed = 0;
            h->level = 30;
            h->skill_1_level = 3;
        }
        for (int i = 0; i < 5; ++i) w->tick();
    }
    template <class B>
    B* button() {
        return w->first<B>();
    }
};

TEST(SkillScreens, AFightWithButtonsCoolingDownAChannelAndBats) {
    Scene sc;
    ASSERT_TRUE(sc.d);
    const int classes[5] = {0, 11, 14, 3, 13};
    sc.party(classes);
    Globals& g = sc.w->g();
    g.zhandou_restart = 1;
    sc.w->deactivate<player_choice_2>();
    sc.w->create<shot_enemy>(272, 300);
    for (int i = 0; i < 3; ++i) sc.w->tick();
    ASSERT_TRUE(g.target_enemy.get(*sc.w));
    // Fire four buttons and let them cool to different fractions; the lightning mage's channel runs.
    auto fire = [&](Player_father_skill_zhudong* b) {
        ASSERT_NE(b, nullptr);
        b->released();
    };
    fire(sc.button<zhanshi_skill>());
    for (int i = 0; i < 450; ++i) sc.w->tick();
    fire(sc.button<anmu_skill>());
    for (int i = 0; i < 300; ++i) sc.w->tick();
    fire(sc.button<fashi_skill>());
    for (int i = 0; i < 100; ++i) sc.w->tick();
    fire(sc.button<leidian_skill>());
    for (int i = 0; i < 30; ++i) sc.w->tick();
    EXPECT_GT(sc.button<leidian_skill>()->skill_start, 0);
    EXPECT_GE(sc.w->count<anmu_zhaohuan>(), 3);
    const fs::path png = out_dir() / "skills_fight.png";
    ASSERT_TRUE(sc.d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
    // The bar, coloured from red towards orange by its fill, fills its left part and not its right end.
    const double fill = sc.button<leidian_skill>()->skill_start / 100;
    const int col = eng::make_color_rgb(255, static_cast<int>(160 * fill), static_cast<int>(64 * fill));
    EXPECT_GT(s.count(163, 582, 200, 594, col, 60), 200);
    EXPECT_LT(s.count(340, 582, 379, 594, col, 60), 20);
}

TEST(SkillScreens, TheHubRowsWithTheirFaintButtons) {
    Scene sc;
    ASSERT_TRUE(sc.d);
    const int classes[5] = {5, 6, 7, 9, 12};
    sc.party(classes);
    for (int i = 0; i < 10; ++i) sc.w->tick();
    EXPECT_EQ(sc.w->count<Player_father_skill_zhudong>(), 5);
    sc.w->each<Player_father_skill_zhudong>(
        [](Player_father_skill_zhudong& b) { EXPECT_NEAR(b.image_alpha, 0.1, 1e-6); });
    const fs::path png = out_dir() / "skills_hub_rows.png";
    ASSERT_TRUE(sc.d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
}

TEST(SkillScreens, AFullPartysPassiveIconsAndCountersInTheirRows) {
    Scene sc;
    ASSERT_TRUE(sc.d);
    const int classes[5] = {5, 6, 11, 9, 13};
    sc.party(classes);
    sc.w->each<Player_father>(
        [](Player_father& h) { h.skill_2_level = h.skill_3_level = h.skill_4_level = 5; });
    Globals& g = sc.w->g();
    g.zhandou_restart = 1;
    sc.w->deactivate<player_choice_2>();
    auto* e = sc.w->create<shot_enemy>(272, 300);
    e->hp = e->max_hp * 0.2;  // low enough for the berserker's bonus
    for (int i = 0; i < 3; ++i) sc.w->tick();
    // A wounded party: the knight's and the priests' heals and their counters show.
    g.player_hp = g.player_max_hp * 0.25;
    for (int i = 0; i < 150; ++i) sc.w->tick();
    EXPECT_GE(sc.w->count<Player_father_skill_beidong>(), 15);
    const fs::path png = out_dir() / "skills_passives.png";
    ASSERT_TRUE(sc.d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
    // Green counters stand over some icons.
    int green = 0;
    sc.w->each<Player_father_skill_beidong>([&](Player_father_skill_beidong& p) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (x > 0 && x < 530 && y > 0 && y < 1010) green += s.count(x, y, x + 20, y + 14, 65280, 90);
    });
    EXPECT_GT(green, 10);
}

}  // namespace
