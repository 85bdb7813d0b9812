// A whole save and a whole load of a full hub: every snapshot family, 25 things in the bag, five
// heroes once their classes exist.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/null_canvas.h"
#include "engine/world.h"
#include "shell/game_manager.h"
#include "shell/saves.h"

namespace {

struct Hub {
    std::string dir;
    eng::NullCanvas canvas;
    eng::NullAudio audio;
    eng::Files files;
    eng::World world;
    Hub()
        : dir((std::filesystem::temp_directory_path() /
               ("fiverows-bench-" + std::to_string(std::random_device{}())))
                  .string()),
          files(dir),
          world({&canvas, &audio, &files}, 1) {
        world.enter_room("game");
        world.tick();
        const char* things[] = {"O_equip_shield", "O_equip_cloth", "O_i_red",       "O_i_potion1",
                                "SHIPIN_baoji",   "O_equip_hat",   "O_skill_jiedu", "O_zhuanzhi_cike"};
        for (int n = 0; n < 25; ++n) world.create(things[n % 8], 300 + n, 800);
        const char* heroes[] = {"player_zhanshi", "player_sheshou", "player_cike", "player_fashi",
                                "player_mushi"};
        for (int row = 0; row < 5; ++row)
            if (eng::Instance* h = world.create(heroes[row], 10, 701 + 64 * row))
                if (auto f = eng::find_field(*h, "date")) f.set(row + 1);
        world.tick();
    }
    ~Hub() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void save_all() { ::save_all(world); }
    void load_all() { ::load_all(world, *world.first<GAME_MANAGER>()); }
};

void BM_SaveAll(benchmark::State& state) {
    Hub h;
    for (auto _ : state) h.save_all();
    state.counters["instances"] = static_cast<double>(h.world.all_instances().size());
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMicrosecond);

// The same save without the files: what the game itself spends, apart from the disk's flushes.
void BM_SaveAllEncodeOnly(benchmark::State& state) {
    Hub h;
    for (auto _ : state)
        for (const SnapshotTable* t : snapshot_tables()) {
            std::string text = snapshot_json(h.world, *t).dump();
            benchmark::DoNotOptimize(text);
        }
}
BENCHMARK(BM_SaveAllEncodeOnly)->Unit(benchmark::kMicrosecond);

void BM_LoadAll(benchmark::State& state) {
    Hub h;
    h.save_all();
    for (auto _ : state) {
        h.load_all();
        state.PauseTiming();
        h.world.tick(false);  // frees what the load destroyed, as the frame after room start does
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
