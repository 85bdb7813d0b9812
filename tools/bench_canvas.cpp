// One busy frame (300 sprites, some turned, scaled and tinted, and 50 texts) drawn by the software
// renderer through SdlCanvas, beside the same draw list issued as raw SDL calls on the same
// textures, so the canvas's own overhead reads as the difference.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy_father.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/sdl_canvas.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"

namespace {

using namespace eng;

// Builds one fixed draw list and times it twice, through the canvas and as bare SDL calls, then
// times a whole game fight with and without drawing. scene() makes the offscreen display, the
// sprites and the texts on first use, and the benchmarks that draw share its canvas. The raw
// benchmark turns the list into SDL rectangles before its timed loop, so that no lookup is timed
// there. fight() likewise sets up a single world on the same canvas, and the two fight benchmarks
// carry it on from wherever it stands.
struct SpriteCall {
    int id;
    double frame, x, y, xs, ys, angle;
    int color;
    double alpha;
};
// One line of text; the style's font is shared by all of them, so only the colour is kept here.
struct TextCall {
    double x, y;
    std::string s;
    int color;
};

struct Scene {
    std::unique_ptr<sdl::Display> display;
    // Borrowed from display, which owns it. Moving the Scene moves only the owning pointer, so
    // this one stays valid.
    sdl::SdlCanvas* canvas = nullptr;
    int font = -1;
    std::vector<SpriteCall> sprites;
    std::vector<TextCall> texts;
};

// Sprite ids clear of the game's own table, which the benchmark also loads.
constexpr int kFirstId = 99100;

// The static is filled by a lambda that runs once, on the first call, so later callers get the
// same textures and draw list and pay no setup.
Scene& scene() {
    static Scene sc = [] {
        Scene s;
        const char* fills[] = {"#e05a4a", "#4ab0e0", "#8ee36b", "#f5c542", "#b07ae0"};
        for (int i = 0; i < 12; ++i) {
            SpriteInfo si;
            si.name = "bench_" + std::to_string(i);
            si.id = kFirstId + i;
            // Squares of 32 to 88 pixels: i = 3 gives 56, and i = 8 starts again at 32. The origin
            // is the middle, so turning and mirroring happen about the centre.
            si.w = si.h = 32 + 8 * (i % 8);
            si.frames = 4;
            si.xorig = si.w / 2.0;
            si.yorig = si.h / 2.0;
            char buf[512];
            std::snprintf(buf, sizeof buf,
                          R"({"layers": [{"shape": "rrect", "x": 2, "y": 2, "w": %d, "h": %d, "radius": 6,
                              "fill": ["%s", "#202030"], "outline": "#101018", "ow": 2},
                              {"shape": "circle", "x": %d, "y": %d, "r": %d, "fill": "#ffffff"}],
                              "anim": {"kind": "bob", "amount": 2}})",
                          si.w - 4, si.h - 4, fills[i % 5], si.w / 2, si.h / 3, si.w / 8);
            si.recipe = buf;
            sprites().add(si);
        }
        std::string err;
        s.display = sdl::Display::open_offscreen(err);
        // There is no benchmark state here to report a failure to, and the callers use the canvas
        // without a check, so the process ends.
        if (!s.display) {
            std::fprintf(stderr, "%s\n", err.c_str());
            std::exit(1);
        }
        s.canvas = static_cast<sdl::SdlCanvas*>(&s.display->canvas());
        s.font = s.canvas->font_add("letter.ttf", 20);
        // A small generator with a fixed seed, so every run draws the same frame. The top 24 bits
        // divided by 2^24 give a fraction from 0 up to but not including 1, which is stretched
        // over lo to hi.
        uint32_t r = 12345;
        auto rnd = [&](double lo, double hi) {
            r = r * 1664525u + 1013904223u;
            return lo + (hi - lo) * ((r >> 8) / 16777216.0);
        };
        for (int i = 0; i < 300; ++i) {
            // Braced initialisers are evaluated left to right, so x takes its random number before
            // y and the layout stays the same.
            SpriteCall c{kFirstId + i % 12,
                         static_cast<double>(i % 4),
                         rnd(0, 544),
                         rnd(0, 1024),
                         1,
                         1,
                         0,
                         c_white,
                         1};
            // The different divisors make the effects overlap in varied ways: sprite 10 is turned,
            // scaled and mirrored, while sprite 0 is plain.
            if (i % 3 == 1) c.angle = rnd(-180, 180);
            if (i % 4 == 2) c.xs = c.ys = rnd(0.6, 1.8);
            // Must come after the scaling, which would otherwise overwrite the minus sign that
            // marks a mirrored sprite.
            if (i % 7 == 3) c.xs = -c.xs;
            if (i % 5 == 4) c.color = make_color_rgb(255, 160, 120);
            if (i % 6 == 5) c.alpha = 0.6;
            s.sprites.push_back(c);
        }
        const char* words[] = {"钻石不够", "攻击 ", "金币 ", "Lv.", "暴击 "};
        // The numbers i * 37 % 1000 do not repeat for i below 50, so the 50 strings all differ and
        // each needs a text texture of its own.
        for (int i = 0; i < 50; ++i)
            s.texts.push_back({rnd(20, 440), rnd(20, 1000), words[i % 5] + std::to_string(i * 37 % 1000),
                               make_color_rgb(255, 230, 180 + i % 60)});
        return s;
    }();
    return sc;
}

// The style is made once and only its colour changes per text; everything between begin_frame and
// end_frame is timed, the canvas's lookups included.
void BM_CanvasFrame(benchmark::State& state) {
    Scene& s = scene();
    Canvas& c = *s.canvas;
    TextStyle st;
    st.font = s.font;
    for (auto _ : state) {
        c.begin_frame();
        for (const auto& k : s.sprites)
            c.sprite(k.id, k.frame, k.x, k.y, k.xs, k.ys, k.angle, k.color, k.alpha);
        for (const auto& t : s.texts) {
            st.color = t.color;
            c.text(t.x, t.y, t.s, st);
        }
        c.end_frame();
    }
}
BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMillisecond);

// What a hand-written SDL game would issue for the same frame: the same textures and cached text
// textures, looked up once beforehand.
void BM_RawSdlFrame(benchmark::State& state) {
    Scene& s = scene();
    SDL_Renderer* r = s.canvas->renderer();
    // All that one SDL copy needs, worked out in advance. The textures are borrowed from the
    // canvas's caches, and the timed loop calls SDL alone, so the canvas is not used while they
    // are held.
    struct Raw {
        SDL_Texture* tex;
        SDL_Rect src;
        SDL_FRect dst;
        SDL_FPoint centre;
        double angle;
        SDL_RendererFlip flip;
        Uint8 cr, cg, cb, a;
    };
    std::vector<Raw> list;
    for (const auto& k : s.sprites) {
        const sdl::SpriteTexture* t = s.canvas->sprite_textures().get(k.id);
        int f = static_cast<int>(k.frame) % t->frames;
        double ax = std::fabs(k.xs), ay = std::fabs(k.ys);
        // SDL mirrors inside the target rectangle, so a flipped sprite's origin is measured from
        // the opposite edge. With w 40, xorig 10 and xs -2 it is (40 - 10) * 2 = 60 pixels from
        // the left.
        double px = (k.xs < 0 ? t->w - t->xorig : t->xorig) * ax,
               py = (k.ys < 0 ? t->h - t->yorig : t->yorig) * ay;
        // Frames lie in rows of cols: with 2 columns, frame 3 is column 1, row 1. The angle is
        // negated because SDL turns clockwise for positive values. Alpha is rounded, so 0.6
        // becomes 153.
        list.push_back({t->tex,
                        {(f % t->cols) * t->w, (f / t->cols) * t->h, t->w, t->h},
                        {static_cast<float>(k.x - px), static_cast<float>(k.y - py),
                         static_cast<float>(t->w * ax), static_cast<float>(t->h * ay)},
                        {static_cast<float>(px), static_cast<float>(py)},
                        -k.angle,
                        k.xs < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                        static_cast<Uint8>(color_r(k.color)),
                        static_cast<Uint8>(color_g(k.color)),
                        static_cast<Uint8>(color_b(k.color)),
                        static_cast<Uint8>(k.alpha * 255 + 0.5)});
    }
    for (const auto& t : s.texts) {
        const auto* b = s.canvas->text_block(t.s, s.font, -1);
        // The texts hold no line break, so the first line is taken as the whole block.
        const auto& l = b->lines[0];
        list.push_back({l.tex,
                        {0, 0, l.w, l.h},
                        {static_cast<float>(t.x), static_cast<float>(t.y), static_cast<float>(l.w),
                         static_cast<float>(l.h)},
                        {0, 0},
                        0,
                        SDL_FLIP_NONE,
                        static_cast<Uint8>(color_r(t.color)),
                        static_cast<Uint8>(color_g(t.color)),
                        static_cast<Uint8>(color_b(t.color)),
                        255});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, sdl::dusk_r, sdl::dusk_g, sdl::dusk_b, 255);
        SDL_RenderClear(r);
        for (const auto& k : list) {
            // Tint and alpha stay on a texture until changed, so they are set before every copy.
            // Sprites 4 and 16 share a texture, but only 4 is tinted; without this, 16 would take
            // its colour.
            SDL_SetTextureColorMod(k.tex, k.cr, k.cg, k.cb);
            SDL_SetTextureAlphaMod(k.tex, k.a);
            if (k.angle == 0 && k.flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(r, k.tex, &k.src, &k.dst);
            else
                SDL_RenderCopyExF(r, k.tex, &k.src, &k.dst, k.angle, &k.centre, k.flip);
        }
        // SDL may queue draw commands, and the flush makes it carry them out within the timed
        // iteration.
        SDL_RenderFlush(r);
    }
}
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The busiest fight of a key run: five heroes of the five base classes in the fullest monster room a
// map holds (a third-row room under the flourish affix, twelve monsters), kept full as monsters fall,
// with their numbers, bursts and drops; one iteration is one whole game frame drawn by the software
// renderer at 544 by 1024, in the same process as the raw-SDL frame above.
struct Fight {
    eng::NullAudio audio;
    eng::Files files{"/tmp/fiverows-bench-canvas-fight"};
    // Declared after audio and files, so it is destroyed before the services it points to.
    std::unique_ptr<eng::World> w;
    int next = 0;
    void top_up() {
        Globals& g = w->g();
        // Counts the living monsters afresh each time, so it replaces however many fell in the
        // last frame. next runs on across calls, so the keys go 4, 5, 6, 7, 8 and round again.
        while (w->count<enemy_xiaoguai_father>() < 12) {
            // Tiers 5 to 9 of the dungeon's table, as key1_enemy3_3 brings them.
            const int key = 4 + next++ % 5;
            w->create(*g.enemy_C_list.at(key), static_cast<double>(w->rng().irandom(100, 450)),
                      static_cast<double>(w->rng().irandom(380, 500)));
        }
    }
};

// Order matters: the room is entered and cleared, the heroes are placed, the key is started, and
// only then is the fight run in.
void set_up(Fight& f) {
    {
        Scene& s = scene();
        f.w = std::make_unique<eng::World>(eng::Services{s.canvas, &f.audio, &f.files}, 21);
        eng::World& w = *f.w;
        if (!w.enter_room("game")) std::exit(1);
        w.destroy_all<first_game_father>();
        w.each<BG_move>([](BG_move& b) { b.x += 544; });
        w.destroy_all<party_row_button>();
        w.destroy_all<Player_icon_father>();
        const eng::ObjectType* heroes[] = {&player_zhanshi::static_type(), &player_sheshou::static_type(),
                                           &player_cike::static_type(), &player_fashi::static_type(),
                                           &player_mushi::static_type()};
        for (int row = 0; row < 5; ++row)
            if (auto* h = static_cast<Player_father*>(w.create(*heroes[row], 10, 701 + 64 * row))) {
                h->date = row + 1;
                h->buff_minatk = h->buff_maxatk = 60;
            }
        for (int i = 0; i < 3; ++i) w.tick(false);
        Globals& g = w.g();
        O_key_father* key = key_of(w, 3);
        g.mouse = key;
        key->tap();
        // The bonus goes in before these 30 frames and the pool is filled after them, once its
        // maximum has had time to take the bonus.
        g.player_hp_buff = 1e12;
        for (int i = 0; i < 30; ++i) w.tick(false);
        g.player_hp = 1e12;
        // Run in without drawing, topped up after each frame just as the timed loops do, so that
        // timing starts in mid-fight.
        for (int i = 0; i < 600; ++i) {
            w.tick(false);
            f.top_up();
        }
    }
}

Fight& fight() {
    static Fight f;
    // The comma expression runs set_up once, after f exists. The library may call a benchmark
    // several times to choose its iteration count, and this keeps the 600 frames from being
    // repeated.
    static const bool ready = (set_up(f), true);
    (void)ready;
    return f;
}

void BM_FightFrameSdl(benchmark::State& state) {
    Fight& f = fight();
    for (auto _ : state) {
        f.w->tick(true);
        f.top_up();
    }
    state.counters["instances"] = static_cast<double>(f.w->all_instances().size());
}
BENCHMARK(BM_FightFrameSdl)->Unit(benchmark::kMillisecond);

// The same fight's frame without drawing: what the game's logic takes of the frame above.
void BM_FightFrameLogic(benchmark::State& state) {
    // Goes on with the same world, so the fight is not frame for frame the one timed with drawing.
    Fight& f = fight();
    for (auto _ : state) {
        f.w->tick(false);
        f.top_up();
    }
}
BENCHMARK(BM_FightFrameLogic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
