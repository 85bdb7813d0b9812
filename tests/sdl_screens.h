// What the offscreen screenshot tests share: a PNG read back for colour probes, the folder the
// pictures stay in, and the game room opened on the offscreen renderer with the newcomer pages,
// the empty rows' buttons and their icons cleared away.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/party_rows.h"
#include "shell/hub_scene.h"

namespace screens {

namespace fs = std::filesystem;

// A rendered PNG, read back for probing.
struct Shot {
    SDL_Surface* s = nullptr;
    explicit Shot(const fs::path& p) {
        SDL_Surface* raw = IMG_Load(p.string().c_str());
        if (raw) s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
    }
    ~Shot() { SDL_FreeSurface(s); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;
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

// The build's screens folder, where the pictures stay to be looked at.
inline fs::path out_dir() {
    fs::path p = FIVEROWS_TEST_OUT;
    fs::create_directories(p);
    return p;
}

struct Rgb {
    int r, g, b;
};
using Pixels = std::function<Rgb(int, int)>;
using Look = std::function<void(eng::World&, const Pixels&)>;

// Saves the display's last frame as `file` in the screens folder and hands its pixels to `look`.
inline void save_and_look(eng::sdl::Display& display, eng::World& w, const char* file, const Look& look) {
    const fs::path out = out_dir() / file;
    fs::create_directories(out.parent_path());
    ASSERT_TRUE(display.save_png(out.string()));
    SDL_Surface* raw = IMG_Load(out.string().c_str());
    ASSERT_TRUE(raw);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(raw);
    ASSERT_TRUE(s);
    look(w, [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
        return Rgb{p[0], p[1], p[2]};
    });
    SDL_FreeSurface(s);
}

// A rendered PNG read back as RGB, probed channel by channel.
class RgbShot {
public:
    explicit RgbShot(const fs::path& p) {
        SDL_Surface* raw = IMG_Load(p.string().c_str());
        if (raw) s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(raw);
    }
    ~RgbShot() { SDL_FreeSurface(s_); }
    RgbShot(const RgbShot&) = delete;
    RgbShot& operator=(const RgbShot&) = delete;
    bool ok() const { return s_ != nullptr; }
    Rgb at(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }
    // Pixels in the box with every channel within `tol` of the colour.
    int count(int x1, int y1, int x2, int y2, Rgb c, int tol) const {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                Rgb p = at(x, y);
                n += std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol && std::abs(p.b - c.b) <= tol;
            }
        return n;
    }

private:
    SDL_Surface* s_ = nullptr;
};

// The game room on the offscreen renderer, in a data folder of its own named by `tag`.
struct GameRoom {
    std::unique_ptr<eng::sdl::Display> d;
    eng::NullAudio audio;
    fs::path dir;
    eng::Files files;
    std::unique_ptr<eng::World> w;
    explicit GameRoom(const std::string& tag)
        : dir(fs::temp_directory_path() / ("fiverows-" + tag + "-" + std::to_string(::getpid()))),
          files(dir.string()) {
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
    ~GameRoom() {
        w.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    GameRoom(const GameRoom&) = delete;
    GameRoom& operator=(const GameRoom&) = delete;
};

}  // namespace screens
