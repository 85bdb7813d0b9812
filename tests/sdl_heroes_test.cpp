// The heroes as the player sees them, rendered offscreen to PNG: five classes in their rows, and a
// hero's swing and impact on an enemy. The pictures stay in the build's screens folder to be looked at.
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
#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"

namespace fs = std::filesystem;

namespace {

class shot_enemy : public enemy_father {
    OBJECT(shot_enemy, enemy_father)
public:
    void create() override {
        sprite_index = eng::spr("engine_slime");
        image_xscale = image_yscale = 2;
        image_speed = 0;
        hp = max_hp = 1e9;
    }
};
REGISTER_OBJECT(shot_enemy)

struct Shot {
    SDL_Surface* s = nullptr;
    explicit Shot(const fs::path& p) {
        SDL_Surface* raw = IMG_Load(p.string().c_str());
        if (raw) s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
    }
    ~Shot() { SDL_FreeSurface(s); }
    // How far the pixel is from the colour (sum of channel differences).
    int off(int x, int y, int col) const {
        const Uint32 px = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
        return std::abs(r - eng::color_r(col)) + std::abs(g - eng::color_g(col)) +
               std::abs(b - eng::color_b(col));
    }
    // Pixels of the box within `tol` of the colour.
    int count(int x1, int y1, int x2, int y2, int col, int tol) const {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += off(x, y, col) <= tol;
        return n;
    }
};

fs::path out_dir() {
    fs::path p = FIVEROWS_TEST_OUT;
    fs::create_directories(p);
    return p;
}

struct Scene {
    std::unique_ptr<eng::sdl::Display> d;
    eng::NullAudio audio;
    fs::path dir = fs::temp_directory_path() / ("fiverows-shot-" + std::to_string(::getpid()));
    eng::Files files{dir.string()};
    std::unique_ptr<eng::World> w;
    Scene() {
        std::string err;
        d = eng::sdl::Display::open_offscreen(err);
        if (!d) return;
        w = std::make_unique<eng::World>(eng::Services{&d->canvas(), &audio, &files}, 1);
        EXPECT_TRUE(w->enter_room("game"));
        w->destroy_all<first_game_father>();
        w->destroy_all<party_row_button>();  // rows with heroes have none
        w->destroy_all<Player_icon_father>();
        w->tick();
    }
    ~Scene() {
        w.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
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
    ASSERT_TRUE(s.s);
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
    ASSERT_TRUE(s.s);
}

}  // namespace
