// How soon the title shows and how much memory the windowed game holds: the app's window path
// (a window, the mixer, the title room), timed from main() to the first frame presented, then
// FRAMES more frames at full speed, with a tap at (X, Y) on frame 10 when given (the title's start
// button takes it into the hub). Without a display, run it with SDL_VIDEODRIVER=offscreen; on one
// core with taskset -c 0.
//   bench_start [FRAMES [X Y]]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/sdl_backend.h"
#include "engine/world.h"

namespace {

double peak_mib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    using clock = std::chrono::steady_clock;
    const auto t0 = clock::now();
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
    const bool tap = argc > 3;
    const double tx = tap ? std::strtod(argv[2], nullptr) : 0, ty = tap ? std::strtod(argv[3], nullptr) : 0;
    std::string err;
    auto display = eng::sdl::Display::open_window("Five Rows", err);
    if (!display) {
        std::fprintf(stderr, "%s\n", err.c_str());
        return 1;
    }
    auto audio = eng::sdl::open_audio();
    const auto dir = std::filesystem::temp_directory_path() / "fiverows-bench-start";
    std::filesystem::create_directories(dir);
    eng::Files files(dir.string());
    eng::World world({&display->canvas(), audio.get(), &files}, 1);
    if (!world.enter_room("title")) return 1;
    display->pump(world);
    world.tick(true);
    display->present();
    const double first_ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
    std::printf("first frame presented after %.1f ms, peak memory %.1f MiB\n", first_ms, peak_mib());
    for (long f = 0; f < frames; ++f) {
        display->pump(world);
        if (tap && f == 10) world.pointer_press(tx, ty);
        if (tap && f == 11) world.pointer_release(tx, ty);
        world.tick(true);
        display->present();
    }
    if (frames > 0)
        std::printf("after %ld more frames in room %s: peak memory %.1f MiB\n", frames, world.room().c_str(),
                    peak_mib());
    return 0;
}
