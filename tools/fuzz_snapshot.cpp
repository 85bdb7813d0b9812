// libFuzzer target: whatever bytes a save file may hold, the whole load of the game room reads them
// without a crash, keeps the manager, leaves every saved value inside the range the game gives it,
// and what it loaded saves again. The bytes stand in every save file: the thirteen snapshot files
// and the five hero record files.
//
// The fuzz_snapshot target of a build configured with -DFIVEROWS_FUZZ=ON and clang++; tools/fuzz.sh
// builds and runs it.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "engine/null_canvas.h"
#include "engine/world.h"
#include "heroes/player_records.h"
#include "shell/game_manager.h"
#include "shell/saves.h"

namespace {

struct Room {
    // In memory where the system has it: moving a damaged file aside over the last one makes ext4
    // flush it, which would take most of the fuzzer's time.
    std::string dir = ((std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                  : std::filesystem::temp_directory_path()) /
                       ("fiverows-fuzz-" + std::to_string(std::random_device{}())))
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
    // Every run starts on a folder with nothing but its input: the damaged copies of earlier runs,
    // each under a name of its own, would pile up and lengthen every search for a free name.
    void clear() {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir, ec))
            std::filesystem::remove_all(e.path(), ec);
    }
    // Straight to disk: the atomic write's flush would only slow the fuzzer down.
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
    }
};

// Every value a writer takes from the loaded instances stands inside its key's range: what a file
// brought in passed the range, and everything else is a creation value of the game's own.
void check_ranges(eng::World& w) {
    for (const SnapshotTable* t : snapshot_tables()) {
        const nlohmann::json doc = snapshot_json(w, *t);
        for (const nlohmann::json& el : doc.at("root"))
            for (const SaveKey& k : t->keys) {
                auto it = el.find(k.key);
                if (it == el.end()) continue;
                const double v = it->get<double>();
                if (!k.range.holds(v)) {
                    std::fprintf(stderr, "%s: %s = %g is outside its range\n", std::string(t->file).c_str(),
                                 std::string(k.key).c_str(), v);
                    __builtin_trap();
                }
            }
    }
}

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
    r->clear();
    for (const SnapshotTable* t : snapshot_tables()) r->put(std::string(t->file), bytes);
    for (const char* f : player_record_files) r->put(f, bytes);

    eng::World& w = r->world;
    const GAME_MANAGER* at = w.first<GAME_MANAGER>();
    if (!at) __builtin_trap();
    load_all(w, *at);
    check_ranges(w);
    w.tick(false);
    if (w.count<GAME_MANAGER>() != 1) __builtin_trap();
    for (const SnapshotTable* t : snapshot_tables()) {
        const std::string text = snapshot_json(w, *t).dump();
        if (!nlohmann::json::accept(text)) __builtin_trap();
        if (snapshot_text(w, *t) != text + '\0') __builtin_trap();
    }
    // A record map holds numbers only, whatever its file held, and saves again as JSON.
    for (int row = 1; row <= 5; ++row) {
        const nlohmann::json rec = player_record_json(w, row);
        if (!rec.is_object()) __builtin_trap();
        for (const auto& [key, value] : rec.items())
            if (!value.is_number()) __builtin_trap();
        if (!nlohmann::json::accept(rec.dump())) __builtin_trap();
    }
    return 0;
}
