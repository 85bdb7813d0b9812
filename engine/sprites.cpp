/*
 * Reads sprite descriptions from JSON lists into one table and answers lookups by name or by
 * number. Loading checks an entry's fields first and then hands it to the add step, which refuses
 * ids out of range and duplicates before it touches the table. Sprites sit in one vector, and both
 * indexes hold positions in it, so the three containers must change together. The process-wide
 * table fills on first use from the assets folder, so a different folder has to be set before
 * then.
 */
#include "engine/sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/asset_lists.h"
#include "engine/report.h"

namespace eng {

namespace fs = std::filesystem;

void SpriteTable::clear() {
    list_.clear();
    by_name_.clear();
    by_id_.clear();
}

// Both checks come before any write, so a refused sprite leaves no trace in either index. The id
// limit also bounds the id index, which grows to the largest id plus one. Adding may move the
// list, so pointers from earlier lookups must not be kept across it.
void SpriteTable::add(SpriteInfo s) {
    if (s.id < 0 || s.id > 10000000) {
        std::fprintf(stderr, "sprite table: sprite %s has an id out of range (%d); skipped\n",
                     printable(s.name).c_str(), s.id);
        return;
    }
    if (by_name_.count(s.name) || by_id(s.id)) {
        std::fprintf(stderr, "sprite table: duplicate sprite %s (id %d) skipped\n", printable(s.name).c_str(),
                     s.id);
        return;
    }
    // The list size before the push is the new sprite's position. For a first sprite with id 1001,
    // the name maps to 0, the id index grows to 1002 slots and slot 1001 holds 1, since 0 marks a
    // free slot.
    by_name_[s.name] = list_.size();
    if (static_cast<size_t>(s.id) >= by_id_.size()) by_id_.resize(static_cast<size_t>(s.id) + 1, 0);
    by_id_[static_cast<size_t>(s.id)] = static_cast<int32_t>(list_.size() + 1);
    list_.push_back(std::move(s));
}

namespace {
// A whole number 1 to `most` at `key` (1 when absent); past that, `past` says what it holds. A value
// of the wrong type throws, as any other field's does.
int bounded(const nlohmann::json& e, const char* key, int most, std::string& past) {
    // Reading as double lets 4.0 pass and 2.5 be refused, and range-checks a huge number before it
    // is cast to int.
    const double v = e.value(key, 1.0);
    if (v >= 1 && v <= most && v == std::floor(v)) return static_cast<int>(v);
    // Only the first fault is kept; the caller drops the entry when this text is not empty.
    if (past.empty())
        past =
            std::string(key) + " " + e.at(key).dump() + ", not a whole number 1 to " + std::to_string(most);
    return 1;
}
}  // namespace

void SpriteTable::load_dir(const std::string& dir) {
    for (auto& [file, j] : read_json_lists(dir, "sprite table")) {
        const std::string shown = printable(file);
        const char* f = shown.c_str();
        for (auto& e : j) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("id") ||
                !e["id"].is_number_integer()) {
                std::fprintf(stderr, "sprite table: %s: an entry without name or id; skipped\n", f);
                continue;
            }
            // A field of the wrong type makes the entry unusable, not the table.
            try {
                SpriteInfo s;
                s.name = e["name"];
                s.id = e["id"];
                std::string past;
                s.frames = bounded(e, "frames", max_sprite_frames, past);
                s.w = bounded(e, "w", max_sprite_side, past);
                s.h = bounded(e, "h", max_sprite_side, past);
                // The product needs 64 bits: 256 frames of 4096x4096 come to 2^32. One such frame
                // exactly meets the limit, two exceed it.
                if (past.empty() && int64_t{s.frames} * s.w * s.h > max_sprite_pixels)
                    past = std::to_string(s.frames) + " frames of " + std::to_string(s.w) + "x" +
                           std::to_string(s.h) + " pixels, more than " + std::to_string(max_sprite_pixels) +
                           " pixels in all";
                if (!past.empty()) {
                    report_asset_fault("sprite table", file, "sprite " + s.name + ": " + past);
                    continue;
                }
                s.xorig = e.value("xorig", 0.0);
                s.yorig = e.value("yorig", 0.0);
                s.box_l = 0, s.box_t = 0, s.box_r = s.w, s.box_b = s.h;
                // A box that is not four numbers is ignored without a message, and the whole frame
                // stands.
                if (e.contains("box") && e["box"].is_array() && e["box"].size() == 4) {
                    auto& b = e["box"];
                    if (b[0].is_number() && b[1].is_number() && b[2].is_number() && b[3].is_number()) {
                        s.box_l = b[0], s.box_t = b[1], s.box_r = b[2], s.box_b = b[3];
                    }
                }
                s.speed = e.value("speed", 1.0);
                if (e.contains("recipe")) s.recipe = e["recipe"].dump();
                add(std::move(s));
            } catch (const nlohmann::json::exception& ex) {
                std::fprintf(stderr, "sprite table: %s: bad entry skipped (%s)\n", f,
                             printable(ex.what()).c_str());
            }
        }
    }
}

const SpriteInfo* SpriteTable::by_id(int id) const {
    // Negative ids, such as the -1 for an unknown name, end here as null.
    if (id < 0 || static_cast<size_t>(id) >= by_id_.size() || by_id_[static_cast<size_t>(id)] == 0)
        return nullptr;
    return &list_[static_cast<size_t>(by_id_[static_cast<size_t>(id)] - 1)];
}

const SpriteInfo* SpriteTable::by_name(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : &list_[it->second];
}

int SpriteTable::id(const std::string& name) const {
    if (const SpriteInfo* s = by_name(name)) return s->id;
    report_unknown("sprite", name);
    return -1;
}

namespace {
std::string& assets_dir_ref() {
    // Runs once, on first use; an environment variable that is set but empty counts as unset.
    static std::string d = [] {
        if (const char* e = std::getenv("FIVEROWS_ASSETS"); e && *e) return std::string(e);
#ifdef FIVEROWS_ASSETS_DIR
        if (fs::exists(FIVEROWS_ASSETS_DIR)) return std::string(FIVEROWS_ASSETS_DIR);
#endif
        return std::string("assets");
    }();
    return d;
}
}  // namespace

const std::string& assets_dir() {
    return assets_dir_ref();
}
void set_assets_dir(const std::string& dir) {
    assets_dir_ref() = dir;
}

SpriteTable& sprites() {
    static SpriteTable t;
    static bool loaded = false;
    if (!loaded) {
        // Set before loading, so the folder is read at most once, even if loading fails.
        loaded = true;
        t.load_dir(assets_dir() + "/sprites");
    }
    return t;
}

int spr(const std::string& name) {
    return sprites().id(name);
}

}  // namespace eng
