// How soon the title shows and how much memory the windowed game holds: the app's window path
// (a window, the mixer, the title room), timed from main() to the first frame presented, then
// FRAMES more frames at full speed, fed by a headless input script when given (tools/hub_tour.txt
// starts the game and walks the hub, so that the sprites of every area get painted). Without a
// display, run it with SDL_VIDEODRIVER=offscreen; on one core with taskset -c 0.
//   bench_start [FRAMES [SCRIPT]]
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/headless.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/sdl_canvas.h"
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
    eng::Script script;
    if (argc > 2) {
        std::string text, why;
        if (!eng::read_script_file(argv[2], text, why)) {
            std::fprintf(stderr, "cannot read script %s: %s\n", argv[2], why.c_str());
            return 1;
        }
        script = eng::parse_script(text, frames + 1);
        if (script.error_line) {
            std::fprintf(stderr, "%s:%d: %s\n", argv[2], script.error_line, script.error.c_str());
            return 2;
        }
    }
    std::string err;
    auto display = eng::sdl::Display::open_window("Five Rows", err);
    if (!display) {
        std::fprintf(stderr, "%s\n", err.c_str());
        return 1;
    }
    auto audio = eng::sdl::open_audio();
    // A first start every time: no save yet, so the tutorial pages come too.
    const auto dir =
        std::filesystem::temp_directory_path() / ("fiverows-bench-start-" + std::to_string(::getpid()));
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
        eng::deliver_script_frame(script, world, world.frame());
        world.tick(true);
        display->present();
    }
    if (frames > 0)
        std::printf("after %ld more frames in room %s: peak memory %.1f MiB\n", frames, world.room().c_str(),
                    peak_mib());
    // Sprites painted once keep their textures for the rest of the game.
    if (auto* c = dynamic_cast<eng::sdl::SdlCanvas*>(&display->canvas()))
        std::printf("%zu sprite textures painted, %.1f MiB\n", c->sprite_textures().count(),
                    static_cast<double>(c->sprite_textures().bytes()) / (1024.0 * 1024.0));
    files.wait();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
