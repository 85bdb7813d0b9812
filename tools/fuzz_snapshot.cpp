// libFuzzer target: whatever bytes a save file may hold, the whole load of the game room reads them
// without a crash, keeps the manager, and what it loaded saves again.
//
// Built and run by tools/fuzz.sh (clang++ -fsanitize=fuzzer,address,undefined); not part of the
// default build.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "engine/null_canvas.h"
#include "engine/world.h"
#include "shell/game_manager.h"
#include "shell/saves.h"

namespace {

struct Room {
    std::string dir =
        (std::filesystem::temp_directory_path() / ("fiverows-fuzz-" + std::to_string(std::random_device{}())))
            .string();
    eng::NullCanvas canvas;
    eng::NullAudio audio;
    eng::Files files{dir};
    eng::World world{{&canvas, &audio, &files}, 1};
    long runs = 0;
    Room() {
        std::filesystem::create_directories(dir);
        world.enter_room("game");
    }
    // Straight to disk: the atomic write's flush would only slow the fuzzer down.
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Room* r = [] {
        // The readers' one line per damaged file would drown the fuzzer's own output, which (like the
        // sanitizers') goes to the descriptor itself, not through std::cerr.
        std::cerr.rdbuf(nullptr);
        return new Room();
    }();
    if (++r->runs % 500 == 0) r->world.enter_room("game");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const SnapshotTable* t : snapshot_tables()) r->put(std::string(t->file), bytes);

    eng::World& w = r->world;
    const GAME_MANAGER* at = w.first<GAME_MANAGER>();
    if (!at) __builtin_trap();
    load_all(w, *at);
    w.tick(false);
    if (w.count<GAME_MANAGER>() != 1) __builtin_trap();
    for (const SnapshotTable* t : snapshot_tables()) {
        const std::string text = snapshot_json(w, *t).dump();
        if (!nlohmann::json::accept(text)) __builtin_trap();
    }
    return 0;
}
