#pragma once
// The sprite table: every sprite the game names, read from assets/sprites/*.json.
//
// Each file is a JSON list of entries:
//   {"name": "zhanshi_player", "id": 1001, "frames": 4, "w": 48, "h": 48, "xorig": 24, "yorig": 48,
//    "box": [8, 4, 40, 48], "speed": 1, "recipe": {...}}
// "id" is the sprite's identity: a stable number that never changes between versions, since save
// files hold it. "box" is the collision box in sprite pixels (left, top, right, bottom edges;
// default the whole frame). "speed" multiplies image_speed (default 1). "recipe" tells the SDL
// backend how to paint the frames (see engine/sdl/painter.h); the core never reads it.
// A PNG strip at assets/sprites/NAME.png replaces the painted frames.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

struct SpriteInfo {
    std::string name;
    int id = -1;
    int frames = 1;
    int w = 1, h = 1;
    double xorig = 0, yorig = 0;
    double box_l = 0, box_t = 0, box_r = 1, box_b = 1;
    double speed = 1;
    std::string recipe;  // JSON text of the recipe, for the painter
};

// The bounds of a sprite table entry. Each frame is painted and kept as a texture at start-up, so
// a stray digit in a table would cost gigabytes and seconds: an entry past them is refused as a
// damaged table. Far above what the game's art uses (at most 41 frames, a room-sized backdrop).
constexpr int max_sprite_frames = 256;
constexpr int max_sprite_side = 4096;
constexpr int64_t max_sprite_pixels = 16 << 20;  // over all frames: 64 MiB of texture

class SpriteTable {
public:
    // Reads every *.json under dir (sorted by file name). Bad entries are skipped with a line on
    // stderr; a duplicate name or id is an error reported the same way (the first one stays). An
    // entry whose frames or size is past the bounds above is skipped too, and its file stands in
    // asset_faults() (engine/asset_lists.h).
    void load_dir(const std::string& dir);
    void add(SpriteInfo s);  // for tests and tools
    const SpriteInfo* by_id(int id) const;
    const SpriteInfo* by_name(const std::string& name) const;
    // Id for a name; -1 (reported, see engine/report.h) when the table has no such sprite.
    // by_name asks without a report.
    int id(const std::string& name) const;
    const std::vector<SpriteInfo>& all() const { return list_; }
    void clear();

private:
    std::vector<SpriteInfo> list_;
    std::unordered_map<std::string, size_t> by_name_;
    std::vector<int32_t> by_id_;  // id -> position in list_ + 1 (0: none); ids are small and dense enough
};

// The process-wide sprite table, loaded from the assets folder the first time it is asked for.
SpriteTable& sprites();
// Sprite id by name, from the process-wide table. Cheap enough to call every frame.
int spr(const std::string& name);

// Where the assets folder is: $FIVEROWS_ASSETS, else the folder compiled in, else ./assets.
const std::string& assets_dir();
void set_assets_dir(const std::string& dir);

}  // namespace eng
