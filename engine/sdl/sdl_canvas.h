#pragma once
// The SDL2 canvas: sprites painted when first drawn, text through SDL_ttf with a cache of rendered
// strings, shapes through the renderer's geometry.
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"
#include "engine/sdl/painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace eng::sdl {

// The dusk every frame starts from.
constexpr int dusk_r = 27, dusk_g = 22, dusk_b = 46;

class SdlCanvas : public Canvas {
public:
    // Sprites of eng::sprites() are painted into textures of this renderer when first drawn.
    explicit SdlCanvas(SDL_Renderer* r);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void begin_frame() override;
    void end_frame() override;
    int font_add(const std::string& name, int size) override;
    void sprite(int sprite, double frame, double x, double y, double xscale = 1, double yscale = 1,
                double angle = 0, int color = c_white, double alpha = 1) override;
    void sprite_part(int sprite, double frame, double left, double top, double w, double h, double x,
                     double y, double xscale = 1, double yscale = 1, int color = c_white,
                     double alpha = 1) override;
    void text(double x, double y, const std::string& s, const TextStyle& st) override;
    double text_width(const std::string& s, const TextStyle& st) override;
    double text_height(const std::string& s, const TextStyle& st) override;
    void rect(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) override;
    void line(double x1, double y1, double x2, double y2, double width, int color, double alpha) override;
    void circle(double x, double y, double r, int color, double alpha, bool outline) override;
    void triangle_fan(const std::vector<FanVertex>& v) override;

    SDL_Renderer* renderer() const { return r_; }
    SpriteTextures& sprite_textures() { return *sprites_; }

    // A string as the cache holds it: one white texture per line, colour-modded when drawn.
    struct TextLine {
        SDL_Texture* tex = nullptr;  // null for an empty line
        int w = 0, h = 0;
    };
    struct TextBlock {
        std::vector<TextLine> lines;
        int width = 0, line_skip = 0, height = 0;  // widest line; the font's line skip and height
        size_t pixels = 0;
    };
    // Null when the font handle does not resolve to a loaded font.
    const TextBlock* text_block(const std::string& s, int font, double wrap_width);
    size_t text_cache_entries() const { return lru_.size(); }

private:
    SDL_Renderer* r_;
    std::unique_ptr<SpriteTextures> sprites_;
    std::vector<_TTF_Font*> fonts_;
    std::unordered_map<std::string, int> font_handles_;  // "name/size" -> handle

    struct CacheEntry {
        std::string key;
        TextBlock block;
    };
    std::list<CacheEntry> lru_;  // most recently used first
    std::unordered_map<std::string, std::list<CacheEntry>::iterator> cache_;
    size_t cache_pixels_ = 0;
    std::string key_;  // reused so a cache hit allocates nothing
    struct Shapes;     // vertex buffers reused by circles and fans, which are drawn every frame
    std::unique_ptr<Shapes> shapes_;

    _TTF_Font* resolve_font(int handle) const;
    std::vector<std::string> break_lines(_TTF_Font* f, const std::string& s, double wrap_width) const;
    void evict();
    void draw_texture(SDL_Texture* tex, int sx, int sy, int sw, int sh, double x, double y, double ox,
                      double oy, double xscale, double yscale, double angle, int color, double alpha);
};

}  // namespace eng::sdl
