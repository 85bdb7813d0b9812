// A whole save and a whole load of a full hub: every snapshot family, 25 things in the bag, five
// heroes of five classes with their five record maps.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "engine/null_canvas.h"
#include "engine/world.h"
#include "heroes/class_table.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "heroes/player_records.h"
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
        std::filesystem::create_directories(dir);
        world.enter_room("game");
        world.tick();
        const char* things[] = {"O_equip_shield", "O_equip_cloth", "O_i_red",       "O_i_potion1",
                                "SHIPIN_baoji",   "O_equip_hat",   "O_skill_jiedu", "O_zhuanzhi_cike"};
        for (int n = 0; n < 25; ++n) world.create(things[n % 8], 300 + n, 800);
        for (int row = 1; row <= 5; ++row) {
            auto* h = static_cast<Player_father*>(
                world.create(hero_class(row - 1)->object(), 10, party_row_y(row)));
            h->date = row;
        }
        world.tick();
    }
    ~Hub() {
        // A save's last batch may still be on its way: removed under the writer, the folder comes back.
        files.wait();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void save_all() { ::save_all(world); }
    void load_all() { ::load_all(world, *world.first<GAME_MANAGER>()); }
};

// Another program writing to the same disk for as long as it stands: 512 MB at a time, flushed, over
// and over, as a download or a copy would.
class DiskWriter {
public:
    explicit DiskWriter(const std::string& dir) : file_(dir + "/other_program_data") {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setpgid(0, 0);
            const std::string loop =
                "while :; do dd if=/dev/zero of='" + file_ + "' bs=1M count=512 conv=fsync status=none; done";
            ::execl("/bin/sh", "sh", "-c", loop.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::usleep(300000);  // let it get going
    }
    ~DiskWriter() {
        if (pid_ > 0) {
            ::kill(-pid_, SIGKILL);
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        std::error_code ec;
        std::filesystem::remove(file_, ec);
    }

private:
    std::string file_;
    pid_t pid_ = -1;
};

// What a tap in the hub spends on its save: every file encoded and handed to the writer. Argument 1:
// with another program writing to the disk meanwhile.
void BM_SaveAll(benchmark::State& state) {
    Hub h;
    std::optional<DiskWriter> other;
    if (state.range(0)) other.emplace(h.dir);
    for (auto _ : state) {
        h.save_all();
        state.PauseTiming();
        h.files.wait();  // one save on the disk at a time, as taps come
        state.ResumeTiming();
    }
    state.counters["instances"] = static_cast<double>(h.world.all_instances().size());
}
BENCHMARK(BM_SaveAll)->ArgName("writer")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(60);

// The same save until it is on the disk: what the writer thread spends, off the frame.
void BM_SaveAllToDisk(benchmark::State& state) {
    Hub h;
    std::optional<DiskWriter> other;
    if (state.range(0)) other.emplace(h.dir);
    for (auto _ : state) {
        h.save_all();
        h.files.wait();
    }
}
BENCHMARK(BM_SaveAllToDisk)->ArgName("writer")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same save without the files: what the game itself spends, apart from the disk's flushes.
void BM_SaveAllEncodeOnly(benchmark::State& state) {
    Hub h;
    for (auto _ : state) {
        for (const SnapshotTable* t : snapshot_tables()) {
            std::string text = snapshot_json(h.world, *t).dump();
            benchmark::DoNotOptimize(text);
        }
        for (int row = 1; row <= 5; ++row) {
            std::string text = player_record_json(h.world, row).dump();
            benchmark::DoNotOptimize(text);
        }
    }
}
BENCHMARK(BM_SaveAllEncodeOnly)->Unit(benchmark::kMicrosecond);

// The five hero record maps alone, as the save encodes them.
void BM_RecordsEncodeOnly(benchmark::State& state) {
    Hub h;
    for (auto _ : state)
        for (int row = 1; row <= 5; ++row) {
            std::string text = player_record_json(h.world, row).dump();
            benchmark::DoNotOptimize(text);
        }
}
BENCHMARK(BM_RecordsEncodeOnly)->Unit(benchmark::kMicrosecond);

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

// The game room's start right after a save (the exit to the title and in again, a restart): the
// whole load while that save is still on its way to the disk. Argument slow_ms: the writer takes so
// long over each file, as a disk that another program keeps busy; writer: another program writing to
// the disk meanwhile.
void BM_LoadRightAfterSave(benchmark::State& state) {
    Hub h;
    std::optional<DiskWriter> other;
    if (state.range(1)) other.emplace(h.dir);
    for (auto _ : state) {
        state.PauseTiming();
        h.files.faults.slow_writer_ms = static_cast<int>(state.range(0));
        h.save_all();
        state.ResumeTiming();
        h.load_all();
        state.PauseTiming();
        h.files.wait();
        h.world.tick(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadRightAfterSave)
    ->ArgNames({"slow_ms", "writer"})
    ->Args({0, 0})
    ->Args({10, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
