// What the offscreen screenshot tests share: the game room opened on the offscreen renderer with the
// newcomer pages gone (and, unless kept, the empty rows' buttons and icons), the folder the pictures
// stay in, and a rendered PNG read back for colour probes.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "enemies/enemy_father.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/party_rows.h"
#include "shell/hub_scene.h"
#include "tests/sim.h"

namespace screens {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

// A rendered PNG read back as RGB for probing.
class Shot {
public:
    explicit Shot(const fs::path& p) {
        SDL_Surface* raw = IMG_Load(p.string().c_str());
        if (raw) s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(raw);
    }
    ~Shot() { SDL_FreeSurface(s_); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;
    bool ok() const { return s_ != nullptr; }
    int width() const { return s_->w; }
    Rgb at(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }
    Rgb operator()(int x, int y) const { return at(x, y); }
    // How far the pixel is from the game colour (sum of channel differences).
    int off(int x, int y, int col) const {
        const Rgb p = at(x, y);
        return std::abs(p.r - eng::color_r(col)) + std::abs(p.g - eng::color_g(col)) +
               std::abs(p.b - eng::color_b(col));
    }
    // Pixels of the box for which `is(pixel)` holds.
    template <class Is>
    int count_if(int x1, int y1, int x2, int y2, Is is) const {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += is(at(x, y));
        return n;
    }
    // Pixels of the box within `tol` of the game colour, summed over the channels.
    int count(int x1, int y1, int x2, int y2, int col, int tol) const {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += off(x, y, col) <= tol;
        return n;
    }
    // Pixels of the box with every channel within `tol` of the colour.
    int count(int x1, int y1, int x2, int y2, Rgb c, int tol) const {
        return count_if(x1, y1, x2, y2, [&](Rgb p) {
            return std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol && std::abs(p.b - c.b) <= tol;
        });
    }

private:
    SDL_Surface* s_ = nullptr;
};

// A slime at twice its size, on a still frame and with hit points to spare, for swings and skills to
// land on (registered in sdl_heroes_test.cpp).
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

// The build's screens folder, where the pictures stay to be looked at.
inline fs::path out_dir() {
    fs::path p = FIVEROWS_TEST_OUT;
    fs::create_directories(p);
    return p;
}

using Look = std::function<void(eng::World&, const Shot&)>;

struct RoomSetup {
    uint64_t seed = 1;
    int areas = 0;                 // the hub scrolled this many areas to the left (1: the dungeon gate)
    bool clear_empty_rows = true;  // rows with heroes have no button; rows without keep theirs if false
    int frames = 1;                // frames run before the test takes over
};

// The game room on the offscreen renderer, in a data folder of its own.
struct GameRoom {
    std::unique_ptr<eng::sdl::Display> d;
    eng::NullAudio audio;
    std::string dir = sim::temp_dir();
    eng::Files files{dir};
    std::unique_ptr<eng::World> w;
    explicit GameRoom(const RoomSetup& st = {}) {
        std::string err;
        d = eng::sdl::Display::open_offscreen(err);
        EXPECT_TRUE(d) << err;
        if (!d) return;
        w = std::make_unique<eng::World>(eng::Services{&d->canvas(), &audio, &files}, st.seed);
        EXPECT_TRUE(w->enter_room("game"));
        w->destroy_all<first_game_father>();
        if (st.areas) w->each<BG_move>([&](BG_move& b) { b.x += 544 * st.areas; });
        if (st.clear_empty_rows) {
            w->destroy_all<party_row_button>();
            w->destroy_all<Player_icon_father>();
        }
        run(st.frames);
    }
    ~GameRoom() {
        w.reset();
        d.reset();
        eng::sdl::close_painter_fonts();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    GameRoom(const GameRoom&) = delete;
    GameRoom& operator=(const GameRoom&) = delete;
    bool ok() const { return w != nullptr; }

    // Frames that are not looked at go undrawn.
    void run(int frames = 1) {
        for (int i = 0; i < frames; ++i) w->tick(false);
    }
    // Press this frame, release the next.
    void tap(double x, double y) {
        w->pointer_press(x, y);
        run();
        w->pointer_release(x, y);
        run();
    }
    // One more frame, drawn and saved as `file` in the screens folder.
    fs::path render(const std::string& file) {
        w->tick(true);
        const fs::path out = out_dir() / file;
        fs::create_directories(out.parent_path());
        EXPECT_TRUE(d->save_png(out.string()));
        return out;
    }
    // `scene` sets the frame up; it is rendered to `file` and handed to `look`.
    void shoot(const std::string& file, const std::function<void(eng::World&)>& scene, const Look& look) {
        if (scene) scene(*w);
        const Shot s(render(file));
        ASSERT_TRUE(s.ok());
        look(*w, s);
    }
};

}  // namespace screens
