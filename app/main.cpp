// fiverows: the window, or a headless run for tests, tools and anyone without a display.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/headless.h"
#include "engine/null_canvas.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sprites.h"
#include "engine/world.h"

namespace {

const char* kUsage =
    "usage: fiverows [--data-dir DIR] [--seed S]\n"
    "       fiverows --headless --frames N [--seed S] [--data-dir DIR] [--script FILE]\n"
    "                [--screenshot FILE.png] [--dump FILE.json]\n"
    "\n"
    "  --headless         run without a window (no display needed)\n"
    "  --frames N         frames to run headless (60 a second)\n"
    "  --seed S           seed of the random generator (default 1)\n"
    "  --data-dir DIR     where the save files are read and written\n"
    "                     (default $XDG_DATA_HOME/fiverows or ~/.local/share/fiverows)\n"
    "  --script FILE      input by frame: FRAME press|move|release X Y, FRAME tap X Y,\n"
    "                     FRAME drag X1 Y1 X2 Y2 [STEPS]\n"
    "  --screenshot FILE  the last frame as a PNG (offscreen renderer)\n"
    "  --dump FILE        the state after the last frame as JSON\n";

struct Options {
    bool headless = false;
    long long frames = -1;
    uint64_t seed = 1;
    std::string data_dir, script, screenshot, dump;
};

bool parse_whole(const std::string& s, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

int parse_args(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            long long n;
            if (!value(v) || !parse_whole(v, n) || n < 0)
                return std::fputs("--frames needs a whole number\n", stderr), 1;
            o.frames = n;
        } else if (a == "--seed") {
            long long n;
            if (!value(v) || !parse_whole(v, n))
                return std::fputs("--seed needs a whole number\n", stderr), 1;
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--data-dir") {
            if (!value(o.data_dir)) return std::fputs("--data-dir needs a folder\n", stderr), 1;
        } else if (a == "--script") {
            if (!value(o.script)) return std::fputs("--script needs a file\n", stderr), 1;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::fputs("--screenshot needs a file\n", stderr), 1;
        } else if (a == "--dump") {
            if (!value(o.dump)) return std::fputs("--dump needs a file\n", stderr), 1;
        } else {
            std::fprintf(stderr, "unknown option %s\n%s", a.c_str(), kUsage);
            return 1;
        }
    }
    return -1;
}

std::string start_room() {
    namespace fs = std::filesystem;
    return fs::exists(eng::assets_dir() + "/rooms/title.room") ? "title" : "demo";
}

int run_headless(const Options& o) {
    if (o.frames < 0) {
        std::fputs("--headless needs --frames N\n", stderr);
        return 1;
    }
    eng::Script script;
    if (!o.script.empty()) {
        std::ifstream in(o.script);
        if (!in) {
            std::fprintf(stderr, "cannot read script %s\n", o.script.c_str());
            return 1;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        script = eng::parse_script(ss.str());
        if (script.error_line) {
            std::fprintf(stderr, "%s:%d: %s\n", o.script.c_str(), script.error_line, script.error.c_str());
            return 2;
        }
    }
    std::unique_ptr<eng::sdl::Display> display;
    eng::NullCanvas null_canvas;
    eng::Canvas* canvas = &null_canvas;
    if (!o.screenshot.empty()) {
        std::string err;
        display = eng::sdl::Display::open_offscreen(err);
        if (!display) {
            std::fprintf(stderr, "no offscreen renderer: %s\n", err.c_str());
            return 1;
        }
        canvas = &display->canvas();
    }
    eng::NullAudio audio;
    eng::Files files(o.data_dir.empty() ? eng::Files::default_dir() : o.data_dir);
    eng::World world({canvas, &audio, &files}, o.seed);
    if (!world.enter_room(start_room())) return 1;
    for (long long f = 0; f < o.frames && !world.end_requested(); ++f) {
        eng::deliver_script_frame(script, world, world.frame());
        // Only the last frame needs drawing when it is rendered for real.
        const bool draw = display ? f == o.frames - 1 : true;
        world.tick(draw);
    }
    if (display && !display->save_png(o.screenshot)) {
        std::fprintf(stderr, "cannot write %s\n", o.screenshot.c_str());
        return 1;
    }
    if (!o.dump.empty()) {
        std::ofstream out(o.dump, std::ios::binary);
        out << eng::dump_json(world) << "\n";
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", o.dump.c_str());
            return 1;
        }
    }
    return 0;
}

int run_window(const Options& o) {
    std::string err;
    auto display = eng::sdl::Display::open_window("Five Rows", err);
    if (!display) {
        std::fprintf(stderr, "%s\nWithout a display, run with --headless --frames N.\n", err.c_str());
        return 1;
    }
    auto audio = eng::sdl::open_audio();
    eng::Files files(o.data_dir.empty() ? eng::Files::default_dir() : o.data_dir);
    eng::World world({&display->canvas(), audio.get(), &files}, o.seed);
    if (!world.enter_room(start_room())) return 1;

    // Fixed 60 Hz logic; after a stall at most a few frames are caught up, then time is let go.
    using clock = std::chrono::steady_clock;
    const auto step = std::chrono::nanoseconds(1000000000 / eng::frames_per_second);
    constexpr int max_catch_up = 4;
    auto next = clock::now();
    while (!world.end_requested()) {
        if (!display->pump(world)) break;
        int frames = 0;
        auto now = clock::now();
        while (now >= next && frames < max_catch_up) {
            ++frames;
            next += step;
            const bool last = !(now >= next && frames < max_catch_up);
            world.tick(last);  // draw once, on the last frame of the batch
            if (last) display->present();
        }
        if (frames == max_catch_up) next = clock::now() + step;
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (int rc = parse_args(argc, argv, o); rc >= 0) return rc;
    return o.headless ? run_headless(o) : run_window(o);
}
