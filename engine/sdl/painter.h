#pragma once
// Paints the sprite table's recipes into textures, each when it is first drawn. The recipe format is
// documented in assets/README.md. A strip at assets/sprites/NAME.png replaces the painted frames.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/sprites.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

// Frames left to right, wrapping into rows when one row would be wider than the renderer allows.
struct PaintedStrip {
    int w = 0, h = 0, frames = 0, cols = 1;
    std::vector<uint32_t> pixels;  // ARGB8888, straight alpha, width() x height()
    int width() const { return cols * w; }
    int height() const { return ((frames + cols - 1) / cols) * h; }
};

// Paints a sprite from its recipe (CPU only, safe to call from several threads at once). An empty
// or unusable recipe paints a placeholder box with the sprite's initials and sets *placeholder.
PaintedStrip paint_recipe(const SpriteInfo& s, int max_width, bool* placeholder = nullptr);

// Closes the fonts text layers were painted with (before SDL_ttf shuts down).
void close_painter_fonts();

struct SpriteTexture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0, frames = 1, cols = 1;
    float xorig = 0, yorig = 0;
    bool from_png = false;
};

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* r);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Paints every sprite of eng::sprites() that has no texture yet, on every core (tools).
    void paint_all();
    // Null for an id the sprite table does not hold; a sprite is painted on first use.
    const SpriteTexture* get(int id) {
        if (id >= 0 && id < static_cast<int>(slot_.size()) && slot_[id] >= 0) return &tex_[slot_[id]];
        return get_slow(id);
    }
    // What the painted textures hold, in bytes (4 a pixel), and how many there are (tools).
    uint64_t bytes() const;
    size_t count() const { return tex_.size(); }

private:
    SDL_Renderer* r_;
    int max_width_ = 16384;
    std::vector<int> slot_;            // sprite id -> index into tex_, -1 none
    std::deque<SpriteTexture> tex_;    // a deque: pointers handed out stay valid
    std::unordered_set<int> missing_;  // ids asked for that the table lacks
    // Names with a PNG under assets/sprites, each with why it cannot be read ("" when it can).
    std::unique_ptr<std::unordered_map<std::string, std::string>> pngs_;

    const SpriteTexture* get_slow(int id);
    void upload(const SpriteInfo& s, PaintedStrip strip);
    bool load_png(const SpriteInfo& s, PaintedStrip& out);
    void scan_pngs();
};

}  // namespace eng::sdl
