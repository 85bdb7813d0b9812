// fiverows: the window, or a headless run for tests, tools and anyone without a display.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/asset_lists.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/headless.h"
#include "engine/null_canvas.h"
#include "engine/numbers.h"
#include "engine/paths.h"
#include "engine/report.h"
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
    "  --seed S           seed of the random generator, a whole number 0 or more; by default a\n"
    "                     window seeds from the clock, so that two games differ, and a headless\n"
    "                     run uses 1, so that a script replays the same\n"
    "  --data-dir DIR     where the save files are read and written\n"
    "                     (default $XDG_DATA_HOME/fiverows or ~/.local/share/fiverows)\n"
    "  --script FILE      input by frame: FRAME press|move|release X Y, FRAME tap X Y,\n"
    "                     FRAME drag X1 Y1 X2 Y2 [STEPS]\n"
    "  --screenshot FILE  the last frame as a PNG (offscreen renderer)\n"
    "  --dump FILE        the state after the last frame as JSON\n"
    "\n"
    "--frames, --script, --screenshot and --dump need --headless.\n";

struct Options {
    bool headless = false;
    long long frames = -1;
    uint64_t seed = 1;
    bool seed_given = false;
    bool data_dir_given = false;
    std::string data_dir, script, screenshot, dump;
    std::vector<std::string> headless_only;  // the options given that need --headless
};

int usage_error(const std::string& message) {
    std::fprintf(stderr, "fiverows: %s\n(fiverows --help lists the options)\n", message.c_str());
    return 1;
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
        int64_t n = 0;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v) || !eng::parse_whole(v, n) || n < 0)
                return usage_error("--frames needs a whole number of frames, 0 or more");
            o.frames = n;
            o.headless_only.push_back(a);
        } else if (a == "--seed") {
            if (!value(v) || !eng::parse_whole(v, n) || n < 0)
                return usage_error("--seed needs a whole number, 0 or more");
            o.seed = static_cast<uint64_t>(n);
            o.seed_given = true;
        } else if (a == "--data-dir") {
            if (!value(o.data_dir) || o.data_dir.empty()) return usage_error("--data-dir needs a folder");
            o.data_dir_given = true;
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty()) return usage_error("--script needs a file");
            o.headless_only.push_back(a);
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return usage_error("--screenshot needs a file");
            o.headless_only.push_back(a);
        } else if (a == "--dump") {
            if (!value(o.dump) || o.dump.empty()) return usage_error("--dump needs a file");
            o.headless_only.push_back(a);
        } else {
            return usage_error("unknown option " + eng::printable(a));
        }
    }
    if (!o.headless && !o.headless_only.empty())
        return usage_error(o.headless_only.front() + " needs --headless");
    return -1;
}

// Writes all of `bytes` to `path`; false when any of it did not reach the file (a full disk too).
bool write_whole(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

// The frames that are not shown still run their draw events (the game keeps some of its state
// there), but nothing of them reaches the renderer. Fonts and text measures always come from the
// renderer, so that the handles the game keeps are the renderer's whichever frame asked for them.
class ShownOrNot : public eng::Canvas {
public:
    explicit ShownOrNot(eng::Canvas& real) : real_(real) {}
    bool shown = true;
    void begin_frame() override {
        if (shown) real_.begin_frame();
    }
    void end_frame() override {
        if (shown) real_.end_frame();
    }
    int font_add(const std::string& name, int size) override { return real_.font_add(name, size); }
    void sprite(int sprite, double frame, double x, double y, double xs, double ys, double angle, int color,
                double alpha) override {
        if (shown) real_.sprite(sprite, frame, x, y, xs, ys, angle, color, alpha);
    }
    void sprite_part(int sprite, double frame, double left, double top, double w, double h, double x,
                     double y, double xs, double ys, int color, double alpha) override {
        if (shown) real_.sprite_part(sprite, frame, left, top, w, h, x, y, xs, ys, color, alpha);
    }
    void text(double x, double y, const std::string& s, const eng::TextStyle& st) override {
        if (shown) real_.text(x, y, s, st);
    }
    double text_width(const std::string& s, const eng::TextStyle& st) override {
        return real_.text_width(s, st);
    }
    double text_height(const std::string& s, const eng::TextStyle& st) override {
        return real_.text_height(s, st);
    }
    void rect(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) override {
        if (shown) real_.rect(x1, y1, x2, y2, color, alpha, outline);
    }
    void line(double x1, double y1, double x2, double y2, double width, int color, double alpha) override {
        if (shown) real_.line(x1, y1, x2, y2, width, color, alpha);
    }
    void circle(double x, double y, double r, int color, double alpha, bool outline) override {
        if (shown) real_.circle(x, y, r, color, alpha, outline);
    }
    void triangle_fan(const std::vector<eng::FanVertex>& v) override {
        if (shown) real_.triangle_fan(v);
    }

private:
    eng::Canvas& real_;
};

// The renderer writes its PNG where it likes; the picture goes to its file through a write that is
// checked to the last byte.
bool save_screenshot(eng::sdl::Display& display, const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path tmp =
        fs::temp_directory_path(ec) / ("fiverows-shot-" + std::to_string(::getpid()) + ".png");
    bool ok = display.save_png(tmp.string());
    if (ok) {
        std::ifstream in(tmp, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        ok = in.good() && !bytes.str().empty() && write_whole(path, bytes.str());
    }
    fs::remove(tmp, ec);
    return ok;
}

// The lines a part of the start writes on stderr still go there, and are kept to be shown again: the
// checks that write them stand all over the engine, and a desktop start has no terminal to read them.
class StderrKept {
public:
    StderrKept() {
        std::fflush(stderr);
        copy_ = std::tmpfile();
        if (copy_) saved_ = ::dup(STDERR_FILENO);
        if (saved_ >= 0 && ::dup2(::fileno(copy_), STDERR_FILENO) < 0) {
            ::close(saved_);
            saved_ = -1;
        }
    }
    ~StderrKept() { take(); }
    StderrKept(const StderrKept&) = delete;
    StderrKept& operator=(const StderrKept&) = delete;

    // Puts stderr back, writes there what came meanwhile, and returns it.
    std::string take() {
        std::string kept;
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
            std::rewind(copy_);
            char buf[4096];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, copy_)) > 0;) kept.append(buf, n);
            std::fwrite(kept.data(), 1, kept.size(), stderr);
        }
        if (copy_) std::fclose(copy_);
        copy_ = nullptr;
        return kept;
    }

private:
    std::FILE* copy_ = nullptr;
    int saved_ = -1;
};

// The terminal's lines for a message box: without the program's name, and no more than a box can
// show; a folder of damaged tables could tell dozens.
std::string for_the_box(const std::string& lines) {
    constexpr int most = 10;
    const std::string prefix = "fiverows: ";
    std::istringstream in(lines);
    std::string out, line;
    int n = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (++n > most) continue;
        if (line.rfind(prefix, 0) == 0) line.erase(0, prefix.size());
        out += (out.empty() ? "" : "\n") + line;
    }
    if (n > most) out += "\n(and " + std::to_string(n - most) + " more)";
    return out;
}

// The game cannot run without its assets: a missing folder, a missing or damaged table or a room
// file that cannot be read stops the start with one line naming it, before the data folder is
// opened, so that no save is ever written from a game without all of its art and rooms.
bool assets_ready() {
    namespace fs = std::filesystem;
    const std::string& dir = eng::assets_dir();
    const std::string rooms = dir + "/rooms";
    std::error_code ec;
    if (!fs::is_directory(rooms, ec)) {
        std::fprintf(stderr,
                     "fiverows: no game assets in %s (it has no folder rooms); FIVEROWS_ASSETS names "
                     "the assets folder\n",
                     eng::printable(dir).c_str());
        return false;
    }
    // A missing table would only show as a name missing later, while the game plays on and saves
    // what it lacks.
    if (!eng::shipped_files_present(dir)) return false;
    eng::sprites();
    eng::paths();
    eng::load_sound_table();
    bool ok = eng::asset_faults().empty();  // each told on its own line as it was met
    std::vector<std::string> names;
    for (auto it = fs::directory_iterator(rooms, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".room") names.push_back(it->path().stem().string());
    // The two rooms the game goes to are needed even when their files are missing.
    for (const char* needed : {"title", "game"})
        if (std::find(names.begin(), names.end(), needed) == names.end()) names.push_back(needed);
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) ok = eng::World::room_file_ok(n) && ok;
    return ok;
}

// The saves need a folder that takes them, and a start without one would play a whole game and keep
// none of it: checked before the first save is read, with one line (and in the window a message box,
// since a desktop start shows no terminal).
bool data_folder_ready(const std::string& dir, bool window) {
    std::string why;
    if (eng::Files::prepare_dir(dir, why)) return true;
    const std::string line = "the data folder " + eng::printable(dir) + " cannot keep the saves: " + why;
    std::fprintf(stderr, "fiverows: %s\n", line.c_str());
    if (window) eng::sdl::show_start_error("Five Rows", line);
    return false;
}

// A save of the last frames is still on its way to the disk when the game ends: its result is told
// like any other's, with the count of the run's failed saves. True when the last save the game made
// failed, with the line told in `line`.
bool last_save_failed(eng::Files& files, std::string& line) {
    files.wait();
    files.take_results();
    if (files.failures_in_a_row() == 0) return false;
    const eng::Files::BatchResult& r = files.last_failure();
    const std::string file = r.file.empty() ? "" : "\"" + r.file + "\" ";
    line = "saving " + file + "in " + eng::printable(files.dir()) + " failed: " + r.reason +
           "; nothing of this last save was kept (" + std::to_string(files.failures()) +
           " of this run's saves failed)";
    std::fprintf(stderr, "fiverows: %s\n", line.c_str());
    return true;
}

int run_headless(const Options& o) {
    if (o.frames < 0) return usage_error("--headless needs --frames N");
    // The first frame is drawn at the end of the first tick: there is no picture before it.
    if (o.frames == 0 && !o.screenshot.empty()) return usage_error("--screenshot needs --frames 1 or more");
    eng::Script script;
    if (!o.script.empty()) {
        std::string text, why;
        if (!eng::read_script_file(o.script, text, why)) {
            std::fprintf(stderr, "fiverows: cannot read script %s: %s\n", eng::printable(o.script).c_str(),
                         why.c_str());
            return 1;
        }
        script = eng::parse_script(text, o.frames);
        if (script.error_line) {
            std::fprintf(stderr, "%s:%d: %s\n", eng::printable(o.script).c_str(), script.error_line,
                         script.error.c_str());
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
    if (!assets_ready()) return 1;
    const std::string data_dir = o.data_dir.empty() ? eng::Files::default_dir() : o.data_dir;
    if (!data_folder_ready(data_dir, false)) return 1;
    eng::NullAudio audio;
    eng::Files files(data_dir);
    ShownOrNot shown(*canvas);
    eng::World world({&shown, &audio, &files}, o.seed);
    if (!world.enter_room("title")) return 1;
    long long ran = 0;
    for (; ran < o.frames && !world.end_requested(); ++ran) {
        eng::deliver_script_frame(script, world, world.frame());
        // Only the last frame needs rendering for real; the ones before it still run their draw
        // events (the game keeps some of its state there), into the null canvas, so that a run with a
        // screenshot plays exactly as one without.
        shown.shown = ran == o.frames - 1 || !display;
        world.tick(true);
    }
    std::string save_line;
    const bool save_failed = last_save_failed(files, save_line);
    // The dump first: it tells where a run that the game itself ended stopped.
    if (!o.dump.empty() && !write_whole(o.dump, eng::dump_json(world) + "\n")) {
        std::fprintf(stderr, "fiverows: cannot write the dump %s\n", eng::printable(o.dump).c_str());
        return 1;
    }
    if (display && ran < o.frames) {
        // The exit button ended the game before the frame the picture was asked of: there is none.
        std::fprintf(stderr, "fiverows: the game ended after %lld of the %lld frames; no screenshot %s\n",
                     ran, o.frames, eng::printable(o.screenshot).c_str());
        return 1;
    }
    if (display && !save_screenshot(*display, o.screenshot)) {
        std::fprintf(stderr, "fiverows: cannot write the screenshot %s\n",
                     eng::printable(o.screenshot).c_str());
        return 1;
    }
    return save_failed ? 1 : 0;
}

int run_window(const Options& o) {
    {
        StderrKept told;
        if (!assets_ready()) {
            std::string lines = for_the_box(told.take());
            if (lines.empty())
                lines = "the game's assets in " + eng::printable(eng::assets_dir()) + " are damaged";
            eng::sdl::show_start_error("Five Rows", lines);
            return 1;
        }
    }
    const std::string data_dir = o.data_dir.empty() ? eng::Files::default_dir() : o.data_dir;
    if (!data_folder_ready(data_dir, true)) return 1;
    std::string err;
    auto display = eng::sdl::Display::open_window("Five Rows", err);
    if (!display) {
        std::fprintf(stderr, "%s\nWithout a display, run with --headless --frames N.\n", err.c_str());
        return 1;
    }
    auto audio = eng::sdl::open_audio();
    eng::Files files(data_dir);
    const uint64_t seed =
        o.seed_given ? o.seed
                     : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    {
        // Catch-up frames are not shown, but their draw events run all the same.
        ShownOrNot shown(display->canvas());
        eng::World world({&shown, audio.get(), &files}, seed);
        if (!world.enter_room("title")) return 1;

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
                shown.shown = last;
                world.tick(true);  // shown once, on the last frame of the batch
                if (last) display->present();
            }
            if (frames == max_catch_up) next = clock::now() + step;
            std::this_thread::sleep_until(next);
        }
    }
    // The window goes at once, and the music with it, while the last save may still be on its way
    // to a busy disk.
    display.reset();
    audio.reset();
    // The player closed a game whose progress since its last good save is lost: told, as a
    // headless run tells it, and the game does not end as a success.
    std::string save_line;
    if (!last_save_failed(files, save_line)) return 0;
    // The line is long for a box that does not wrap it: what failed, then what it cost.
    if (const size_t at = save_line.rfind("; "); at != std::string::npos) save_line.replace(at, 2, ";\n");
    eng::sdl::show_start_error("Five Rows", save_line);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (int rc = parse_args(argc, argv, o); rc >= 0) return rc;
    return o.headless ? run_headless(o) : run_window(o);
}
