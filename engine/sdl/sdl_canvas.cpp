/*
 * Draws sprites, text and plain shapes through an SDL renderer that the canvas borrows and does
 * not destroy. Sprites and text lines both end in draw_texture, which places, mirrors, turns and
 * tints one piece of a texture about an origin. Text is first broken into lines and rendered to
 * white textures, which a least-recently-used cache keeps, so drawing and measuring the same
 * string share one layout. Shapes skip textures and go out as SDL lines, rectangles or triangles.
 * A frame runs from begin_frame, which clears, to end_frame, which flushes but does not present.
 */
#include "engine/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/sdl/fonts.h"

namespace eng::sdl {

namespace {
// Enough strings for every label of a busy screen several times over; the pixel budget keeps a
// flood of long one-off texts from holding much memory.
constexpr size_t cache_max_entries = 1024;
// 8,388,608 pixels, about 32 MiB at four bytes a pixel.
constexpr size_t cache_max_pixels = 8u << 20;

// Clamps before the cast, since a double outside the range of Uint8 has no defined conversion.
// Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
Uint8 a8(double alpha) {
    return static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
}
SDL_Color sdl_color(int c, double alpha) {
    return {static_cast<Uint8>(color_r(c)), static_cast<Uint8>(color_g(c)), static_cast<Uint8>(color_b(c)),
            a8(alpha)};
}

// Chinese has no spaces: a line may break before or after any character outside ASCII.
bool breaks_anywhere(unsigned char lead) {
    // Lead bytes from 0xE0 up start the three- and four-byte UTF-8 sequences. Two-byte letters
    // such as é (lead 0xC3) fall below that and stay inside their word.
    return lead >= 0xE0;
}
}  // namespace

// Scratch buffers kept between calls so that their memory is reused. Each user resizes or clears
// them first, so nothing carries over from one shape to the next.
struct SdlCanvas::Shapes {
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    std::vector<SDL_FPoint> pts;
};

SdlCanvas::SdlCanvas(SDL_Renderer* r) : r_(r), shapes_(std::make_unique<Shapes>()) {
    // A failure here is not fatal: font_add checks TTF_WasInit and then hands out -1, and text
    // without a font draws nothing.
    if (TTF_Init() != 0) std::fprintf(stderr, "SDL_ttf: %s; texts draw nothing\n", TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // Sprites are painted when first drawn: the title needs a handful of the whole table.
    sprites_ = std::make_unique<SpriteTextures>(r_);
}

// The renderer must still exist here, because the textures belong to it. Fonts are closed before
// TTF_Quit, as SDL_ttf requires.
SdlCanvas::~SdlCanvas() {
    for (auto& e : lru_)
        for (auto& l : e.block.lines)
            if (l.tex) SDL_DestroyTexture(l.tex);
    sprites_.reset();
    close_painter_fonts();
    for (auto* f : fonts_)
        if (f) TTF_CloseFont(f);
    if (TTF_WasInit()) TTF_Quit();
}

void SdlCanvas::begin_frame() {
    SDL_SetRenderDrawColor(r_, dusk_r, dusk_g, dusk_b, 255);
    SDL_RenderClear(r_);
}

void SdlCanvas::end_frame() {
    SDL_RenderFlush(r_);
}

// A handle is an index into fonts_. A font that fails takes no slot and answers -1, which
// resolve_font reads as the first loaded font, so its texts still appear if any other font loaded.
int SdlCanvas::font_add(const std::string& name, int size) {
    std::string key = name + "/" + std::to_string(size);
    if (auto it = font_handles_.find(key); it != font_handles_.end()) return it->second;
    std::string missing;
    std::string path = font_path(name, missing);
    TTF_Font* f = nullptr;
    if (!path.empty() && TTF_WasInit()) {
        f = TTF_OpenFont(path.c_str(), std::max(1, size));
        if (!f) missing = "font " + name + ": " + path + " does not load (" + TTF_GetError() + ")";
    }
    int handle = -1;
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        handle = static_cast<int>(fonts_.size());
        fonts_.push_back(f);
    } else {
        std::fprintf(stderr, "%s\n", missing.c_str());
    }
    font_handles_[key] = handle;  // asked again, it answers the same without a second line
    return handle;
}

// -1 means the first font; any other handle out of range gives null, on which texts draw nothing
// and measure 0.
TTF_Font* SdlCanvas::resolve_font(int handle) const {
    if (handle == -1) return fonts_.empty() ? nullptr : fonts_[0];
    if (handle < 0 || handle >= static_cast<int>(fonts_.size())) return nullptr;
    return fonts_[handle];
}

// Puts the point (ox, oy) of the source piece at (x, y) and scales and turns about it. The origin
// may lie outside the piece, which text() relies on.
void SdlCanvas::draw_texture(SDL_Texture* tex, int sx, int sy, int sw, int sh, double x, double y, double ox,
                             double oy, double xscale, double yscale, double angle, int color, double alpha) {
    if (!tex || alpha <= 0 || xscale == 0 || yscale == 0) return;
    const double ax = std::fabs(xscale), ay = std::fabs(yscale);
    // Mirroring flips the picture about the origin, so the origin's distance from the near edge
    // becomes its distance from the far one.
    const double px = (xscale < 0 ? sw - ox : ox) * ax, py = (yscale < 0 ? sh - oy : oy) * ay;
    SDL_Rect src{sx, sy, sw, sh};
    // With sw 10, ox 2, xscale -2 and x 100, px is (10 - 2) * 2 = 16, so the picture covers 84 to
    // 104 and its origin still lands on 100.
    SDL_FRect dst{static_cast<float>(x - px), static_cast<float>(y - py), static_cast<float>(sw * ax),
                  static_cast<float>(sh * ay)};
    // Colour and alpha mods stay on the texture, and many draws share one, so both are set on each
    // call; otherwise the previous tint would show.
    SDL_SetTextureColorMod(tex, static_cast<Uint8>(color_r(color)), static_cast<Uint8>(color_g(color)),
                           static_cast<Uint8>(color_b(color)));
    SDL_SetTextureAlphaMod(tex, a8(alpha));
    const int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0 && flip == 0) {
        SDL_RenderCopyF(r_, tex, &src, &dst);
    } else {
        // SDL takes the centre relative to the corner of dst, hence px and py and not x and y.
        SDL_FPoint centre{static_cast<float>(px), static_cast<float>(py)};
        // SDL turns clockwise; the game's angles turn counterclockwise.
        SDL_RenderCopyExF(r_, tex, &src, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
    }
}

namespace {
int wrap_frame(double frame, int frames) {
    if (!std::isfinite(frame)) return 0;
    int f = static_cast<int>(std::fmod(std::floor(frame), static_cast<double>(frames)));
    return f < 0 ? f + frames : f;
}
}  // namespace

void SdlCanvas::sprite(int sprite, double frame, double x, double y, double xscale, double yscale,
                       double angle, int color, double alpha) {
    const SpriteTexture* t = sprites_->get(sprite);
    if (!t) return;
    int f = wrap_frame(frame, t->frames);
    // Frames fill the strip row by row: with 4 columns, frame 6 is at column 2, row 1.
    draw_texture(t->tex, (f % t->cols) * t->w, (f / t->cols) * t->h, t->w, t->h, x, y, t->xorig, t->yorig,
                 xscale, yscale, angle, color, alpha);
}

void SdlCanvas::sprite_part(int sprite, double frame, double left, double top, double w, double h, double x,
                            double y, double xscale, double yscale, int color, double alpha) {
    const SpriteTexture* t = sprites_->get(sprite);
    if (!t) return;
    // Rounds the edges and not the width, so neighbouring parts meet exactly: 0 to 10.5 ends at
    // 11, and a part starting at 10.5 begins at 11. Clamping to the frame keeps the next frame in
    // the strip from showing.
    int l = std::clamp(static_cast<int>(std::lround(left)), 0, t->w);
    int tp = std::clamp(static_cast<int>(std::lround(top)), 0, t->h);
    int r = std::clamp(static_cast<int>(std::lround(left + w)), l, t->w);
    int b = std::clamp(static_cast<int>(std::lround(top + h)), tp, t->h);
    if (r <= l || b <= tp) return;
    int f = wrap_frame(frame, t->frames);
    // Whatever of the part was cut off on the left or top still moves the rest.
    double x0 = x + (l - left) * xscale, y0 = y + (tp - top) * yscale;
    // The sprite's own origin plays no role: x and y place the part's top left corner. With left
    // -3, x 50 and xscale 2, l is 0 and x0 becomes 56.
    draw_texture(t->tex, (f % t->cols) * t->w + l, (f / t->cols) * t->h + tp, r - l, b - tp, x0, y0, 0, 0,
                 xscale, yscale, 0, color, alpha);
}

// ---- text ----

std::vector<std::string> SdlCanvas::break_lines(TTF_Font* f, const std::string& s, double wrap_width) const {
    // Always returns at least one line. Blank paragraphs, and the one after a final newline, come
    // back as empty strings so that they keep their place in the block.
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = s.find('\n', start);
        std::string para = s.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (wrap_width <= 0) {
            out.push_back(para);
        } else {
            // Pieces that stay together: a word with its trailing spaces, or one wide character.
            std::vector<std::string> pieces;
            for (size_t i = 0; i < para.size();) {
                auto c = static_cast<unsigned char>(para[i]);
                // Byte length of the UTF-8 character, read from its lead byte.
                size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                if (breaks_anywhere(c)) {
                    pieces.push_back(para.substr(i, len));
                    i += len;
                    continue;
                }
                // "ab cd中" splits into "ab ", "cd" and "中".
                size_t j = i;
                while (j < para.size() && para[j] != ' ' &&
                       !breaks_anywhere(static_cast<unsigned char>(para[j])))
                    ++j;
                while (j < para.size() && para[j] == ' ') ++j;
                if (j == i) j = i + len;
                pieces.push_back(para.substr(i, j - i));
                i = j;
            }
            std::string cur;
            for (const auto& p : pieces) {
                std::string trial = cur + p;
                // Measured without trailing spaces, so a space hanging over the edge does not
                // force a break. The whole line is measured again each time, not summed from
                // pieces, so kerning between them counts.
                std::string measured = trial;
                while (!measured.empty() && measured.back() == ' ') measured.pop_back();
                int w = 0, h = 0;
                TTF_SizeUTF8(f, measured.c_str(), &w, &h);
                // A single piece wider than the limit is not split; it overflows on its line. For
                // pieces 60 and 50 wide and a limit of 100, the first is pushed and the second
                // starts the next line.
                if (w > wrap_width && !cur.empty()) {
                    while (!cur.empty() && cur.back() == ' ') cur.pop_back();
                    out.push_back(cur);
                    cur = p;
                } else {
                    cur = std::move(trial);
                }
            }
            while (!cur.empty() && cur.back() == ' ') cur.pop_back();
            out.push_back(cur);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// Drops blocks from the back of the list, the least recently used end, until both limits hold.
void SdlCanvas::evict() {
    while (!lru_.empty() && (lru_.size() > cache_max_entries || cache_pixels_ > cache_max_pixels)) {
        auto& e = lru_.back();
        for (auto& l : e.block.lines)
            if (l.tex) SDL_DestroyTexture(l.tex);
        cache_pixels_ -= e.block.pixels;
        // Must come before pop_back, which destroys the key that e refers to.
        cache_.erase(e.key);
        lru_.pop_back();
    }
}

// Finds or builds the laid-out block. The key holds only font, wrap width and text, so colour,
// alpha, alignment, scale and line spacing can change without rendering again. A later call may
// evict the block and destroy its textures, so use it before asking for another.
const SdlCanvas::TextBlock* SdlCanvas::text_block(const std::string& s, int font, double wrap_width) {
    TTF_Font* f = resolve_font(font);
    if (!f) return nullptr;
    // Both handles mean the first font, so they share entries.
    if (font == -1) font = 0;
    // Whole pixels only: 200.7 wraps at 200. Zero and negative widths all become -1, which means
    // no wrapping.
    const int wrap = wrap_width > 0 ? static_cast<int>(wrap_width) : -1;
    key_.clear();
    key_ += std::to_string(font);
    key_ += '\x1f';
    key_ += std::to_string(wrap);
    key_ += '\x1f';
    // The text goes last, so a separator character inside it cannot make two keys collide.
    key_ += s;
    if (auto it = cache_.find(key_); it != cache_.end()) {
        // splice relinks the node without moving it, so the iterators stored in cache_ stay valid.
        if (it->second != lru_.begin()) lru_.splice(lru_.begin(), lru_, it->second);
        return &it->second->block;
    }
    CacheEntry e;
    e.key = key_;
    e.block.line_skip = TTF_FontLineSkip(f);
    e.block.height = TTF_FontHeight(f);
    for (const auto& line : break_lines(f, s, wrap)) {
        TextLine tl;
        if (!line.empty()) {
            // Rendered white once; every colour is a colour mod of this.
            if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255})) {
                tl.tex = SDL_CreateTextureFromSurface(r_, surf);
                tl.w = surf->w;
                tl.h = surf->h;
                SDL_FreeSurface(surf);
                if (tl.tex) {
                    SDL_SetTextureBlendMode(tl.tex, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(tl.tex, SDL_ScaleModeLinear);
                }
            }
        }
        e.block.width = std::max(e.block.width, tl.w);
        // The cast comes first so that the product is computed in size_t.
        e.block.pixels += static_cast<size_t>(tl.w) * tl.h;
        e.block.lines.push_back(tl);
    }
    cache_pixels_ += e.block.pixels;
    lru_.push_front(std::move(e));
    // The map stores an iterator into the list, so the entry has to be in the list first.
    cache_[lru_.front().key] = lru_.begin();
    const TextBlock* b = &lru_.front().block;
    evict();  // the newest entry is first, so it is never the one evicted
    return b;
}

namespace {
// Full font height for the last line, one step of sep for each before it: 3 lines with sep 20 and
// height 24 make 64.
double block_height(const SdlCanvas::TextBlock& b, double sep) {
    return b.lines.empty() ? 0 : (b.lines.size() - 1) * sep + b.height;
}
}  // namespace

void SdlCanvas::text(double x, double y, const std::string& s, const TextStyle& st) {
    if (s.empty() || st.alpha <= 0) return;
    const TextBlock* b = text_block(s, st.font, st.wrap_width);
    if (!b) return;
    // A negative line_sep asks for the font's own line skip.
    const double sep = st.line_sep >= 0 ? st.line_sep : b->line_skip;
    const double H = block_height(*b, sep);
    double top = st.valign == VAlign::Top ? 0 : st.valign == VAlign::Middle ? -H / 2 : -H;
    for (size_t i = 0; i < b->lines.size(); ++i) {
        const TextLine& l = b->lines[i];
        if (!l.tex) continue;
        double left = st.halign == HAlign::Left ? 0 : st.halign == HAlign::Center ? -l.w / 2.0 : -l.w;
        // Each line turns and scales about the text's anchor, so a block keeps its shape.
        draw_texture(l.tex, 0, 0, l.w, l.h, x, y, -left, -(top + i * sep), st.xscale, st.yscale, st.angle,
                     st.color, st.alpha);
    }
}

// Width of the widest line after scaling. Measuring fills the same cache, so drawing the text
// afterwards need not render it again.
double SdlCanvas::text_width(const std::string& s, const TextStyle& st) {
    const TextBlock* b = s.empty() ? nullptr : text_block(s, st.font, st.wrap_width);
    return b ? b->width * std::fabs(st.xscale) : 0;
}

double SdlCanvas::text_height(const std::string& s, const TextStyle& st) {
    const TextBlock* b = s.empty() ? nullptr : text_block(s, st.font, st.wrap_width);
    if (!b) return 0;
    return block_height(*b, st.line_sep >= 0 ? st.line_sep : b->line_skip) * std::fabs(st.yscale);
}

// ---- shapes ----

void SdlCanvas::rect(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) {
    if (alpha <= 0) return;
    SDL_Color c = sdl_color(color, alpha);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    // The corners may come in any order.
    SDL_FRect rc{static_cast<float>(std::min(x1, x2)), static_cast<float>(std::min(y1, y2)),
                 static_cast<float>(std::fabs(x2 - x1)), static_cast<float>(std::fabs(y2 - y1))};
    if (outline)
        SDL_RenderDrawRectF(r_, &rc);
    else
        SDL_RenderFillRectF(r_, &rc);
}

void SdlCanvas::line(double x1, double y1, double x2, double y2, double width, int color, double alpha) {
    if (alpha <= 0) return;
    SDL_Color c = sdl_color(color, alpha);
    double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    // A zero length has no direction and would divide by zero below, so it takes the thin path
    // whatever its width.
    if (width <= 1 || len == 0) {
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_RenderDrawLineF(r_, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                            static_cast<float>(y2));
        return;
    }
    // Half the width along the line's normal: from (0, 0) to (10, 0) with width 4, the corners lie
    // at y 2 and -2. The ends are cut flat.
    float nx = static_cast<float>(-dy / len * width / 2), ny = static_cast<float>(dx / len * width / 2);
    SDL_Vertex v[4] = {{{static_cast<float>(x1) + nx, static_cast<float>(y1) + ny}, c, {0, 0}},
                       {{static_cast<float>(x1) - nx, static_cast<float>(y1) - ny}, c, {0, 0}},
                       {{static_cast<float>(x2) - nx, static_cast<float>(y2) - ny}, c, {0, 0}},
                       {{static_cast<float>(x2) + nx, static_cast<float>(y2) + ny}, c, {0, 0}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

void SdlCanvas::circle(double x, double y, double r, int color, double alpha, bool outline) {
    if (alpha <= 0 || r <= 0) return;
    SDL_Color c = sdl_color(color, alpha);
    // More segments for larger circles: radius 40 gets 30, radius 10 the minimum of 16, and 128 or
    // more the maximum of 96.
    const int n = std::clamp(static_cast<int>(r * 0.75), 16, 96);
    if (outline) {
        std::vector<SDL_FPoint>& pts = shapes_->pts;
        // One point more than there are segments, since the last repeats the first to close the
        // outline.
        pts.resize(n + 1);
        for (int i = 0; i <= n; ++i) {
            double a = 2 * M_PI * i / n;
            pts[i] = {static_cast<float>(x + r * std::cos(a)), static_cast<float>(y + r * std::sin(a))};
        }
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_RenderDrawLinesF(r_, pts.data(), n + 1);
        return;
    }
    std::vector<SDL_Vertex>& v = shapes_->v;
    std::vector<int>& idx = shapes_->idx;
    v.resize(n + 1);
    idx.clear();
    v[0] = {{static_cast<float>(x), static_cast<float>(y)}, c, {0, 0}};
    for (int i = 0; i < n; ++i) {
        double a = 2 * M_PI * i / n;
        v[i + 1] = {
            {static_cast<float>(x + r * std::cos(a)), static_cast<float>(y + r * std::sin(a))}, c, {0, 0}};
        // The modulo joins the last rim point to the first: with n 16 and i 15 the triangle is 0,
        // 16, 1.
        idx.insert(idx.end(), {0, i + 1, (i + 1) % n + 1});
    }
    SDL_RenderGeometry(r_, nullptr, v.data(), n + 1, idx.data(), static_cast<int>(idx.size()));
}

// The first vertex is shared by all triangles. Colours and alphas are per vertex, and SDL blends
// them across each triangle.
void SdlCanvas::triangle_fan(const std::vector<FanVertex>& fan) {
    if (fan.size() < 3) return;
    std::vector<SDL_Vertex>& v = shapes_->v;
    v.resize(fan.size());
    for (size_t i = 0; i < fan.size(); ++i)
        v[i] = {{static_cast<float>(fan[i].x), static_cast<float>(fan[i].y)},
                sdl_color(fan[i].color, fan[i].alpha),
                {0, 0}};
    std::vector<int>& idx = shapes_->idx;
    idx.clear();
    // Five vertices give three triangles: 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

}  // namespace eng::sdl
