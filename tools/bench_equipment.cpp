// The bag at its fullest: 25 bagged pieces of quality sum 12, 5 on the row slots, the shop's 3
// offers, every one stepped, glowing and drawn. A headless frame, and the SDL software frame with
// and without the glow.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/null_canvas.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/world.h"
#include "loot/bag.h"
#include "loot/equipment.h"
#include "loot/slots.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"

namespace {

// Times one frame of the game room with a full bag, against an empty one and with the glow on or
// off. Each benchmark builds its own world with the same seed, enters the room, ticks once, and
// lets fill() place the equipment before timing starts. The two SDL benchmarks share sdl_frame()
// and differ only in whether the glow systems are destroyed after filling. All the worlds use the
// one data folder made here.
std::string bench_dir() {
    auto p = std::filesystem::temp_directory_path() / "fiverows-bench-equipment";
    std::filesystem::create_directories(p);
    return p.string();
}

void fill(eng::World& w) {
    w.destroy_all<first_game_father>();
    w.tick();
    // Open the bag, as the player would to look at it.
    if (auto* bag = w.first<O_bag>()) bag->move_towards_point(bag_open_x, bag_y, bag_slide_speed);
    // Gives the bag's slide time to run before the cells' positions are read below.
    for (int i = 0; i < 60; ++i) w.tick();
    std::vector<O_ui_bag*> cells;
    w.each<O_ui_bag>([&](O_ui_bag& c) { cells.push_back(&c); });
    std::vector<const eng::ObjectType*> kinds;
    for (auto& [k, t] : w.g().equip_list) kinds.push_back(t);
    auto make = [&](const eng::ObjectType& t, double x, double y, int i) {
        auto* e = static_cast<O_equip_father*>(w.create(t, x, y));
        // Levels climb by 3 from 5, so the 25th piece has 5 + 3 * 24 = 77, and equip_nandu cycles
        // through 0, 1 and 2.
        e->level = 5 + 3 * i, e->equip_nandu = i % 3, e->can_drop = 0, e->can_destroy = 0;
        for (double* r : e->rolls()) *r = 1.05;
    };
    // Kinds repeat when there are more cells than kinds; equip_list must not be empty, or the
    // remainder divides by zero.
    for (size_t i = 0; i < cells.size(); ++i)
        make(*kinds[i % kinds.size()], cells[i]->x, cells[i]->y, static_cast<int>(i));
    int i = 0;
    w.each<O_ui_equip_father>([&](O_ui_equip_father& s) {
        // Not wrapped here, so equip_list needs at least as many kinds as there are row slots.
        make(*kinds[static_cast<size_t>(i)], s.x, s.y, i);
        ++i;
    });
    for (int k = 0; k < 60; ++k) w.tick();
}

void no_glow(eng::World& w) {
    w.each<O_equip_father>([&](O_equip_father& e) {
        for (int n = 0; n < 4; ++n) w.particles().system_destroy(e.glow_system(n));
    });
}

// The same room with an empty bag, for the share the equipment takes.
void BM_EmptyBagHeadless(benchmark::State& st) {
    eng::NullCanvas canvas;
    canvas.keep_ops = false;
    eng::NullAudio audio;
    eng::Files files(bench_dir());
    eng::World w({&canvas, &audio, &files}, 7);
    w.enter_room("game");
    w.tick();
    w.destroy_all<first_game_father>();
    // As many frames as the two runs of 60 in fill(), so both rooms are about equally old when
    // timed.
    for (int i = 0; i < 120; ++i) w.tick();
    for (auto _ : st) w.tick();
}
BENCHMARK(BM_EmptyBagHeadless)->Unit(benchmark::kMicrosecond);

void BM_EquipmentHeadless(benchmark::State& st) {
    eng::NullCanvas canvas;
    canvas.keep_ops = false;
    eng::NullAudio audio;
    eng::Files files(bench_dir());
    eng::World w({&canvas, &audio, &files}, 7);
    w.enter_room("game");
    w.tick();
    fill(w);
    st.counters["pieces"] = w.count<O_equip_father>();
    for (auto _ : st) w.tick();
}
BENCHMARK(BM_EquipmentHeadless)->Unit(benchmark::kMicrosecond);

void sdl_frame(benchmark::State& st, bool glow) {
    std::string err;
    auto display = eng::sdl::Display::open_offscreen(err);
    if (!display) {
        // Marks the benchmark as failed and returns before the timed loop is reached.
        st.SkipWithError(err.c_str());
        return;
    }
    {
        // The inner scope ends the world before the display, whose canvas it draws on, is
        // released.
        eng::NullAudio audio;
        eng::Files files(bench_dir());
        eng::World w({&display->canvas(), &audio, &files}, 7);
        w.enter_room("game");
        w.tick();
        fill(w);
        // Must follow fill(), since it only reaches pieces that already exist.
        if (!glow) no_glow(w);
        for (auto _ : st) w.tick();
    }
    display.reset();
    eng::sdl::close_painter_fonts();
}

void BM_EquipmentSdlGlow(benchmark::State& st) {
    sdl_frame(st, true);
}
void BM_EquipmentSdlNoGlow(benchmark::State& st) {
    sdl_frame(st, false);
}
BENCHMARK(BM_EquipmentSdlGlow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EquipmentSdlNoGlow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
