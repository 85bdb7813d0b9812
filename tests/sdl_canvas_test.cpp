// What the player sees through the SDL backends: a scene rendered offscreen to PNG and probed by
// pixel colour, the recipe painter's shapes, fallbacks for broken art and fonts, and the mixer.
#include "engine/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/sdl/painter.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sprites.h"
#include "sim.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

fs::path out_dir() {
    fs::path p = FIVEROWS_TEST_OUT;
    fs::create_directories(p);
    return p;
}

// The test's own assets folder, set before anything reads the sprite table, so that only the
// sprites added here exist and the PNG overrides are the ones written here.
const fs::path& test_assets() {
    static fs::path dir = [] {
        // One folder per process: ctest runs these tests side by side.
        fs::path d = out_dir() / ("assets-" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d / "sprites");
        set_assets_dir(d.string());
        return d;
    }();
    return dir;
}

SpriteInfo sprite_info(const std::string& name, int id, int w, int h, int frames, double xo, double yo,
                       const std::string& recipe) {
    SpriteInfo s;
    s.name = name;
    s.id = id;
    s.w = w, s.h = h, s.frames = frames;
    s.xorig = xo, s.yorig = yo;
    s.box_r = w, s.box_b = h;
    s.recipe = recipe;
    return s;
}

void write_solid_png(const fs::path& p, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    IMG_SavePNG(s, p.string().c_str());
    SDL_FreeSurface(s);
}

// Every sprite the tests draw; added once, before the first display paints the table.
void add_test_sprites() {
    static bool done = false;
    if (done) return;
    done = true;
    test_assets();
    auto& t = sprites();
    // Frame 0 red, frame 1 green: shows which frame was drawn.
    t.add(sprite_info("test_frames", 901, 40, 40, 2, 20, 20,
                      R"({"layers": [{"shape": "rect", "x": 0, "y": 0, "w": 40, "h": 40, "fill": "#ff0000"},
                                     {"shape": "rect", "x": 0, "y": 0, "w": 40, "h": 40, "fill": "#00ff00",
                                      "frames": [1]}]})"));
    // Red near the origin (left), blue far from it: shows mirroring and turning.
    t.add(sprite_info("test_arrow", 902, 40, 20, 1, 0, 10,
                      R"({"layers": [{"shape": "rect", "x": 0, "y": 0, "w": 20, "h": 20, "fill": "#ff0000"},
                                     {"shape": "rect", "x": 20, "y": 0, "w": 20, "h": 20, "fill": "#0000ff"}]})"));
    t.add(sprite_info(
        "test_white", 903, 30, 30, 1, 15, 15,
        R"({"layers": [{"shape": "rect", "x": 0, "y": 0, "w": 30, "h": 30, "fill": "#ffffff"}]})"));
    t.add(sprite_info("test_no_recipe", 904, 48, 48, 1, 24, 24, ""));
    // PNG overrides: a good one, one that is not a PNG, one of the wrong size.
    const std::string grey =
        R"({"layers": [{"shape": "rect", "x": 0, "y": 0, "w": 16, "h": 16, "fill": "#808080"}]})";
    t.add(sprite_info("test_png_good", 910, 16, 16, 2, 0, 0, grey));
    t.add(sprite_info("test_png_garbage", 911, 16, 16, 2, 0, 0, grey));
    t.add(sprite_info("test_png_wrong_size", 912, 16, 16, 2, 0, 0, grey));
    write_solid_png(test_assets() / "sprites" / "test_png_good.png", 32, 16, 0, 0, 255);
    std::ofstream(test_assets() / "sprites" / "test_png_garbage.png") << "not a png at all";
    write_solid_png(test_assets() / "sprites" / "test_png_wrong_size.png", 16, 16, 0, 0, 255);
}

struct Rgb {
    int r, g, b;
};

class Shot {
public:
    explicit Shot(const fs::path& p) {
        SDL_Surface* raw = IMG_Load(p.string().c_str());
        if (raw) s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(raw);
    }
    ~Shot() { SDL_FreeSurface(s_); }
    bool ok() const { return s_ != nullptr; }
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    Rgb at(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* s_ = nullptr;
};

bool near(Rgb a, Rgb b, int tol = 12) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
std::string str(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}
const Rgb dusk{sdl::dusk_r, sdl::dusk_g, sdl::dusk_b};

std::unique_ptr<sdl::Display> offscreen() {
    add_test_sprites();
    std::string err;
    auto d = sdl::Display::open_offscreen(err);
    EXPECT_TRUE(d) << err;
    return d;
}

// Painting without a canvas opens the painter's fonts; they are closed when the test ends.
struct PainterFonts {
    ~PainterFonts() { sdl::close_painter_fonts(); }
};

}  // namespace

TEST(SdlCanvas, SceneLandsWhereItWasDrawn) {
    auto d = offscreen();
    ASSERT_TRUE(d);
    Canvas& c = d->canvas();
    const int letter = c.font_add("letter.ttf", 32);
    ASSERT_GE(letter, 0);

    c.begin_frame();
    c.sprite(901, 0, 60, 60);
    c.sprite(901, 3, 140, 60);  // frame 3 of 2 wraps to 1
    c.sprite(902, 0, 300, 60, -1, 1);
    c.sprite(902, 0, 400, 100, 1, 1, 90);
    c.sprite(903, 0, 480, 60, 1, 1, 0, make_color_rgb(0, 200, 255));
    c.sprite(903, 0, 60, 200, 2, 2, 0, c_white, 0);  // fully transparent: nothing
    c.sprite(904, 0, 160, 200);
    // A health bar: the frame, then the part that is left.
    c.rect(40, 600, 504, 630, make_color_rgb(40, 40, 40), 1, false);
    c.rect(40, 600, 300, 630, make_color_rgb(0, 220, 0), 1, false);
    // A cooldown fan: three quarters of a circle done, the last quarter (up and right) still open.
    std::vector<FanVertex> fan{{150, 800, c_yellow, 1}};
    for (int k = 0; k <= 36; ++k) {
        double a = (90 + 270.0 * k / 36) * M_PI / 180;  // counterclockwise from straight up
        fan.push_back({150 + 60 * std::cos(a), 800 - 60 * std::sin(a), c_yellow, 1});
    }
    c.triangle_fan(fan);
    TextStyle st;
    st.font = letter;
    st.color = make_color_rgb(255, 90, 60);
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    c.text(272, 950, "钻石不够", st);
    const double tw = c.text_width("钻石不够", st), th = c.text_height("钻石不够", st);
    c.end_frame();

    const fs::path png = out_dir() / "sdl_canvas_scene.png";
    ASSERT_TRUE(d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.w(), 544);
    ASSERT_EQ(s.h(), 1024);

    struct Probe {
        const char* what;
        int x, y;
        Rgb want;
    };
    const Probe probes[] = {
        {"frame 0", 60, 60, {255, 0, 0}},
        {"wrapped frame 1", 140, 60, {0, 255, 0}},
        {"mirrored: near half left of the origin", 290, 60, {255, 0, 0}},
        {"mirrored: far half further left", 270, 60, {0, 0, 255}},
        {"mirrored: nothing right of the origin", 310, 60, dusk},
        {"turned 90: near half above the origin", 400, 90, {255, 0, 0}},
        {"turned 90: far half higher", 400, 70, {0, 0, 255}},
        {"tinted white", 480, 60, {0, 200, 255}},
        {"alpha 0 draws nothing", 45, 185, dusk},
        {"bar filled part", 100, 615, {0, 220, 0}},
        {"bar empty part", 450, 615, {40, 40, 40}},
        {"fan done part (lower left)", 120, 830, {255, 255, 0}},
        {"fan open quarter (upper right)", 180, 770, dusk},
        {"background", 500, 400, dusk},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(near(s.at(p.x, p.y), p.want))
            << p.what << ": got " << str(s.at(p.x, p.y)) << " want " << str(p.want);
    // A recipe-less sprite still shows up as a box.
    EXPECT_FALSE(near(s.at(160, 200), dusk, 30)) << "placeholder missing: " << str(s.at(160, 200));

    // Four characters at 32 px, centred on 272, 950.
    EXPECT_GT(tw, 4 * 24);
    EXPECT_LT(tw, 4 * 40);
    EXPECT_GT(th, 24);
    int text_pixels = 0;
    for (int y = static_cast<int>(950 - th / 2); y < 950 + th / 2; ++y)
        for (int x = static_cast<int>(272 - tw / 2); x < 272 + tw / 2; ++x)
            text_pixels += near(s.at(x, y), {255, 90, 60}, 30);
    EXPECT_GT(text_pixels, 150);
    int outside = 0;
    for (int x = 0; x < 544; ++x) outside += !near(s.at(x, 900), dusk, 4);
    EXPECT_EQ(outside, 0) << "text drawn above its box";
}

TEST(SdlCanvas, PngOverridesAndTheirFallbacks) {
    auto d = offscreen();
    ASSERT_TRUE(d);
    auto& tex = static_cast<sdl::SdlCanvas&>(d->canvas()).sprite_textures();
    struct Case {
        int id;
        bool from_png;
        Rgb want;
    };
    const Case cases[] = {
        {910, true, {0, 0, 255}}, {911, false, {128, 128, 128}}, {912, false, {128, 128, 128}}};
    Canvas& c = d->canvas();
    c.begin_frame();
    for (int i = 0; i < 3; ++i) {
        const sdl::SpriteTexture* t = tex.get(cases[i].id);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->from_png, cases[i].from_png) << cases[i].id;
        c.sprite(cases[i].id, 1, 100 + 40 * i, 100);
    }
    c.end_frame();
    const fs::path png = out_dir() / "sdl_canvas_png_overrides.png";
    ASSERT_TRUE(d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(near(s.at(108 + 40 * i, 108), cases[i].want))
            << cases[i].id << ": " << str(s.at(108 + 40 * i, 108));
}

TEST(SdlCanvas, MissingFontIsMinusOneAndDrawsNothing) {
    auto d = offscreen();
    ASSERT_TRUE(d);
    Canvas& c = d->canvas();
    EXPECT_EQ(c.font_add("no_such_font.ttf", 20), -1);
    EXPECT_EQ(c.font_add("no_such_font.ttf", 20), -1);  // asked again: same answer, no second attempt
    TextStyle st;                                       // font -1 with no font loaded
    c.begin_frame();
    c.text(100, 100, "钻石不够", st);
    st.font = 7;  // a handle never given out
    c.text(100, 100, "钻石不够", st);
    c.end_frame();
    EXPECT_EQ(c.text_width("钻石不够", st), 0);
    const fs::path png = out_dir() / "sdl_canvas_no_font.png";
    ASSERT_TRUE(d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
    for (int y = 90; y < 140; ++y)
        for (int x = 90; x < 250; ++x) ASSERT_TRUE(near(s.at(x, y), dusk, 0)) << x << "," << y;
}

// The recipe format others author against: each shape covers its centre in its fill colour and
// leaves a point outside it clear.
TEST(SpritePainter, EachShapeFillsWhereItSays) {
    PainterFonts fonts;
    test_assets();
    struct Case {
        const char* layer;
        int in_x, in_y, out_x, out_y;
    };
    const Case cases[] = {
        {R"({"shape": "rect", "x": 8, "y": 8, "w": 16, "h": 16})", 16, 16, 4, 4},
        {R"({"shape": "rrect", "x": 4, "y": 4, "w": 24, "h": 24, "radius": 10})", 16, 16, 5, 5},
        {R"({"shape": "circle", "x": 16, "y": 16, "r": 10})", 16, 16, 16, 3},
        {R"({"shape": "ellipse", "x": 2, "y": 10, "w": 28, "h": 12})", 16, 16, 16, 6},
        {R"({"shape": "poly", "points": [[16, 2], [30, 30], [2, 30]]})", 16, 20, 4, 6},
        {R"({"shape": "star", "x": 16, "y": 16, "r": 14, "r2": 5, "n": 5})", 16, 16, 28, 16},
        {R"({"shape": "line", "points": [[2, 16], [30, 16]], "width": 4})", 16, 16, 16, 22},
        {R"({"shape": "arc", "x": 16, "y": 16, "r": 10, "a0": 0, "a1": 180, "width": 3})", 16, 6, 16, 26},
        {R"({"shape": "text", "x": 16, "y": 16, "text": "■", "size": 24, "font": "letter"})", 16, 16, 1, 1},
    };
    for (const auto& k : cases) {
        // The colour goes on here, so the cases above stay short.
        nlohmann::json layer = nlohmann::json::parse(k.layer);
        layer[layer["shape"] == "text" ? "color" : "fill"] = "#2080ff";
        SpriteInfo s = sprite_info("shape", 1, 32, 32, 1, 0, 0, nlohmann::json{{"layers", {layer}}}.dump());
        bool placeholder = true;
        sdl::PaintedStrip p = sdl::paint_recipe(s, 4096, &placeholder);
        EXPECT_FALSE(placeholder) << k.layer;
        uint32_t in = p.pixels[k.in_y * p.width() + k.in_x], out = p.pixels[k.out_y * p.width() + k.out_x];
        EXPECT_EQ(in, 0xff2080ffu) << k.layer;
        EXPECT_EQ(out >> 24, 0u) << k.layer;
    }
}

TEST(SpritePainter, AnimationsMoveTheWholeFrame) {
    PainterFonts fonts;
    // bob 4 of 4 frames: frame 1 (sin = 1) sits `amount` lower than frame 0.
    SpriteInfo s =
        sprite_info("bob", 1, 16, 32, 4, 0, 0,
                    R"({"layers": [{"shape": "rect", "x": 0, "y": 8, "w": 16, "h": 8, "fill": "#ffffff"}],
                                   "anim": {"kind": "bob", "amount": 6}})");
    sdl::PaintedStrip p = sdl::paint_recipe(s, 4096);
    ASSERT_EQ(p.cols, 4);
    auto alpha = [&](int frame, int y) { return p.pixels[y * p.width() + frame * 16 + 8] >> 24; };
    EXPECT_EQ(alpha(0, 10), 255u);
    EXPECT_EQ(alpha(0, 19), 0u);
    EXPECT_EQ(alpha(1, 10), 0u);
    EXPECT_EQ(alpha(1, 19), 255u);
    // A garbage recipe is a placeholder, never a crash.
    s.recipe = "{\"layers\": [{\"shape\": 3}]";
    bool placeholder = false;
    p = sdl::paint_recipe(s, 4096, &placeholder);
    EXPECT_TRUE(placeholder);
    EXPECT_EQ(p.pixels[16 * p.width() + 8] >> 24, 255u);
}

TEST(SdlAudio, VoicesPauseResumeAndStopByName) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::path dir = test_assets() / "sounds";
    fs::create_directories(dir);
    std::ofstream(dir / "000_test.json") << R"([
        {"name": "t_beep", "kind": "sfx", "wave": "square", "f0": 880, "f1": 440, "dur": 2},
        {"name": "t_song", "kind": "music", "tempo": 120, "root": 57, "scale": "minor_pentatonic", "bars": 2,
         "seed": 5}])";
    std::ofstream(dir / "t_broken.ogg") << "not a recording";
    // A recording that is a folder or a pipe is told and skipped; a pipe must not hold the start.
    fs::create_directories(dir / "t_folder.wav");
    ASSERT_EQ(::mkfifo((dir / "t_pipe.ogg").c_str(), 0644), 0);
    testing::internal::CaptureStderr();
    auto a = sdl::open_audio();
    const std::string err = testing::internal::GetCapturedStderr();
    fs::remove(dir / "t_folder.wav");
    fs::remove(dir / "t_pipe.ogg");
    ASSERT_TRUE(a);
    if (dynamic_cast<NullAudio*>(a.get())) GTEST_SKIP() << "no audio driver here, not even the dummy one";
    EXPECT_NE(
        err.find("sound t_folder: " + (dir / "t_folder.wav").string() + ": a folder, not a file; skipped\n"),
        std::string::npos)
        << err;
    EXPECT_NE(err.find("sound t_pipe: " + (dir / "t_pipe.ogg").string() + ": not a regular file; skipped\n"),
              std::string::npos)
        << err;
    a->play("t_song", true);
    a->play("t_beep", false);
    a->play("t_beep", false);
    {
        sim::ExpectUnknownNames names;
        a->play("not_a_sound", true);
        EXPECT_FALSE(a->is_playing("not_a_sound"));
        ASSERT_EQ(names.reports.size(), 2u);
        EXPECT_EQ(names.reports[0], "no sound named \"not_a_sound\"");
    }
    a->play("t_broken", false);  // falls back to silence with one line, no crash
    EXPECT_TRUE(a->is_playing("t_song"));
    EXPECT_TRUE(a->is_playing("t_beep"));
    a->pause("t_beep");
    EXPECT_FALSE(a->is_playing("t_beep"));
    EXPECT_TRUE(a->is_paused("t_beep"));
    EXPECT_TRUE(a->is_playing("t_song"));
    a->resume("t_beep");
    EXPECT_TRUE(a->is_playing("t_beep"));
    a->stop("t_beep");
    EXPECT_FALSE(a->is_playing("t_beep"));
    EXPECT_FALSE(a->is_paused("t_beep"));
    a->pause_all();
    EXPECT_TRUE(a->is_paused("t_song"));
    a->resume_all();
    EXPECT_TRUE(a->is_playing("t_song"));
    a->stop_all();
    EXPECT_FALSE(a->is_playing("t_song"));
}
