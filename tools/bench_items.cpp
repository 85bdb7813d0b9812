// Loot at its busiest: 150 coins in flight to the money counter (topped up as they land) and 25
// stacks of bag items in the open bag, every one stepped, merged, drawn. A headless frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/null_canvas.h"
#include "engine/world.h"
#include "loot/bag.h"
#include "loot/counters.h"
#include "loot/items.h"
#include "loot/potions.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"

namespace {

std::string bench_dir() {
    // The name is fixed, so both benchmarks share one folder; one that already exists is no error.
    auto p = std::filesystem::temp_directory_path() / "fiverows-bench-items";
    std::filesystem::create_directories(p);
    return p.string();
}

void open_room(eng::World& w) {
    w.enter_room("game");
    w.tick();
    w.destroy_all<first_game_father>();
    if (auto* bag = w.first<O_bag>()) bag->move_towards_point(bag_open_x, bag_y, bag_slide_speed);
    // Untimed frames for the bag's slide. They come before fill_bag, which places things at the
    // coordinates the cells have at that moment.
    for (int i = 0; i < 120; ++i) w.tick();
}

void fill_bag(eng::World& w) {
    const eng::ObjectType* kinds[] = {&O_i_green::static_type(),       &O_i_red::static_type(),
                                      &O_i_potion1::static_type(),     &O_i_potion2::static_type(),
                                      &O_skill_du::static_type(),      &O_skill_bing::static_type(),
                                      &O_skill_jiebing::static_type(), &O_skill_jiedu::static_type(),
                                      &O_skill_jieyun::static_type(),  &O_zhuanzhi_zhanshi::static_type()};
    int i = 0;
    w.each<O_ui_bag>([&](O_ui_bag& c) {
        // The cast is unchecked, so each entry of kinds must derive from item_father. With 25
        // cells, i % 10 gives the first five kinds three stacks and the other five two.
        auto* it = static_cast<item_father*>(w.create(*kinds[i % 10], c.x, c.y));
        it->path_position = 1;
        it->num = 3;
        ++i;
    });
}

// Coins spread over the floor, so that 150 are always on their way.
void top_up(eng::World& w) {
    int n = w.count<ui_coin>();
    // k restarts at 0 on each call, so a refill begins at (40, 200); k = 13 gives (61, 509). The
    // remainders keep x in 40..499 and y in 200..579.
    for (int k = 0; n < 150; ++n, ++k) w.create<O_ui_copper>(40 + (k * 37) % 460, 200 + (k * 53) % 380);
}

void BM_EmptyRoomHeadless(benchmark::State& st) {
    eng::NullCanvas canvas;
    canvas.keep_ops = false;
    eng::NullAudio audio;
    eng::Files files(bench_dir());
    // The world holds pointers to the three objects above, so they are declared first and
    // destroyed after it.
    eng::World w({&canvas, &audio, &files}, 7);
    open_room(w);
    // The baseline: same room and seed as the loaded benchmark, without its coins and stacks.
    for (auto _ : st) w.tick();
}
BENCHMARK(BM_EmptyRoomHeadless)->Unit(benchmark::kMicrosecond);

void BM_CoinsAndStacksHeadless(benchmark::State& st) {
    eng::NullCanvas canvas;
    canvas.keep_ops = false;
    eng::NullAudio audio;
    eng::Files files(bench_dir());
    eng::World w({&canvas, &audio, &files}, 7);
    open_room(w);
    fill_bag(w);
    top_up(w);
    for (int i = 0; i < 30; ++i) w.tick();
    for (auto _ : st) {
        // Refilling is part of the measured time and comes first, so that each timed tick starts
        // with at least 150 coins.
        top_up(w);
        w.tick();
    }
    // Counted after the last tick, so coins that landed in it are not included.
    st.counters["coins"] = w.count<ui_coin>();
    st.counters["stacks"] = w.count<item_father>();
}
BENCHMARK(BM_CoinsAndStacksHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
