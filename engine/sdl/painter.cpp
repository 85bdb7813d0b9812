/*
 * Paints sprites from JSON recipes on the CPU and keeps them as textures for the renderer.
 * paint_recipe parses a recipe, turns each layer into a Layer once, then paints every frame by
 * measuring the signed distance from each pixel to the shape, and packs the frames into a grid of
 * pixels. A recipe that gives no usable layer is replaced by a box with the sprite's initials.
 * SpriteTextures takes a fitting PNG strip from the sprites folder first, otherwise the recipe,
 * and uploads the result. Recipes may be painted on several threads at once, sharing only the font
 * cache behind ttf_mutex; PNG loading and uploads stay on the calling thread.
 */
#include "engine/sdl/painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/asset_lists.h"
#include "engine/report.h"
#include "engine/sdl/fonts.h"

namespace eng::sdl {

namespace {

using json = nlohmann::json;
constexpr double pi = 3.14159265358979323846;

struct Vec {
    double x = 0, y = 0;
};
// Defaults to white, which read_layer relies on for a layer that has nothing to paint it with.
struct Rgb {
    float r = 1, g = 1, b = 1;
};

// x' = a x + b y + e, y' = c x + d y + f
struct Affine {
    // The defaults are the identity, so a frame without an animation leaves its layers where they
    // are.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Vec apply(double x, double y) const { return {a * x + b * y + e, c * x + d * y + f}; }
    double det() const { return a * d - b * c; }
    Affine inverse() const {
        double k = det();
        if (std::fabs(k) < 1e-12) k = 1e-12;
        Affine r;
        r.a = d / k;
        r.b = -b / k;
        r.c = -c / k;
        r.d = a / k;
        // The inverse offset is the old offset sent through the inverted linear part and negated,
        // so r must have a to d filled in first.
        r.e = -(r.a * e + r.b * f);
        r.f = -(r.c * e + r.d * f);
        return r;
    }
};
// The transform that applies q first, then p.
Affine operator*(const Affine& p, const Affine& q) {
    // Order matters: translate(10, 0) * scale by 2 sends x = 3 to 16, while the reverse order
    // sends it to 26.
    return {p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d,       p.c * q.a + p.d * q.c,
            p.c * q.b + p.d * q.d, p.a * q.e + p.b * q.f + p.e, p.c * q.e + p.d * q.f + p.f};
}
Affine translate(double x, double y) {
    return {1, 0, 0, 1, x, y};
}
// Counterclockwise as the player sees it (y grows downwards).
Affine rotate_about(double cx, double cy, double deg) {
    double s = std::sin(deg * pi / 180), c = std::cos(deg * pi / 180);
    // With 90 degrees about the origin, (1, 0) goes to (0, -1), which is up on the screen. The
    // last two terms keep (cx, cy) fixed.
    return {c, s, -s, c, cx - cx * c - cy * s, cy + cx * s - cy * c};
}
Affine scale_about(double cx, double cy, double sx, double sy) {
    // The offsets hold the pivot still: with cx = 10 and sx = 2 the offset is -10, so 10 stays at
    // 10 and 11 goes to 12.
    return {sx, 0, 0, sy, cx - sx * cx, cy - sy * cy};
}

// ---- reading recipes without ever throwing ----
double num(const json& j, const char* k, double def) {
    // A missing key and a value of the wrong type both give the default. The type test comes
    // before get, which would throw on a mismatch.
    auto it = j.find(k);
    return (it != j.end() && it->is_number()) ? it->get<double>() : def;
}
std::string str(const json& j, const char* k, const std::string& def = {}) {
    auto it = j.find(k);
    return (it != j.end() && it->is_string()) ? it->get<std::string>() : def;
}
// Takes #rgb and #rrggbb, and writes out only on success, so a caller's default colour survives a
// bad string. "#f80" is widened to ff8800 and gives 1, 0.533, 0.
bool parse_hex(const std::string& s, Rgb& out) {
    if (s.empty() || s[0] != '#') return false;
    std::string h = s.substr(1);
    if (h.size() == 3) h = {h[0], h[0], h[1], h[1], h[2], h[2]};
    // Checking every character first keeps stoul from throwing, and from accepting a sign, a space
    // or an 0x prefix.
    if (h.size() != 6 || h.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    unsigned v = std::stoul(h, nullptr, 16);
    out = {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f};
    return true;
}
bool colour(const json& j, const char* k, Rgb& out) {
    auto it = j.find(k);
    return it != j.end() && it->is_string() && parse_hex(it->get<std::string>(), out);
}

struct Paint {
    bool present = false;
    bool gradient = false, horizontal = false;
    Rgb c0, c1;
};
// A string is a flat colour; an array of two colours is a gradient, from top to bottom unless a
// third element "h" makes it run left to right. If a colour does not parse, present stays false
// and the caller may try another key.
Paint read_paint(const json& j, const char* k) {
    Paint p;
    auto it = j.find(k);
    if (it == j.end()) return p;
    if (it->is_string()) {
        p.present = parse_hex(it->get<std::string>(), p.c0);
        p.c1 = p.c0;
    } else if (it->is_array() && it->size() >= 2 && (*it)[0].is_string() && (*it)[1].is_string()) {
        p.present =
            parse_hex((*it)[0].get<std::string>(), p.c0) && parse_hex((*it)[1].get<std::string>(), p.c1);
        p.gradient = true;
        p.horizontal = it->size() >= 3 && (*it)[2].is_string() && (*it)[2].get<std::string>() == "h";
    }
    return p;
}

enum class Shape { Rect, RRect, Circle, Ellipse, Poly, Line, Arc, Star, Text };

struct Glyph {
    int w = 0, h = 0;
    std::vector<uint8_t> a;
    float sample(double u, double v) const {  // bilinear, pixel centres at +0.5
        u -= 0.5;
        v -= 0.5;
        int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
        float fx = static_cast<float>(u - x0), fy = static_cast<float>(v - y0);
        // Outside the bitmap counts as empty, so glyph edges fade to nothing and sampling past the
        // border never reads out of range.
        auto at = [&](int x, int y) -> float {
            return (x < 0 || y < 0 || x >= w || y >= h) ? 0.f : a[static_cast<size_t>(y) * w + x] / 255.f;
        };
        return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
               (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
    }
};

// One struct serves all shapes, and the shape decides which fields matter. It is filled by
// read_layer and only read during painting, so the same layers serve all frames of the sprite.
struct Layer {
    Shape shape = Shape::Rect;
    double x = 0, y = 0, w = 0, h = 0, r = 0, r2 = 0, radius = 0, width = 2, a0 = 0, a1 = 360;
    std::vector<Vec> pts;
    Paint fill;
    bool outline = false;
    Rgb ocol;
    double ow = 1, alpha = 1;
    Glyph glyph, glyph_outline;
    // Frame numbers, from 0, in which the layer shows; empty means every frame.
    std::vector<int> frames;
    // Steps per frame, multiplied by the frame number, so frame 0 shows the layer unmoved.
    double dx = 0, dy = 0, rot = 0;
    double bl = 0, bt = 0, br = 0, bb = 0;  // bounds in the layer's own coordinates
    // Worked out once, since the distance functions run for every edge pixel of every frame.
    double arc_lo = 0, arc_span = 360;
    Vec arc_e0, arc_e1;
    std::vector<Vec> edge;         // pts[i-1] - pts[i], closing edge first
    std::vector<double> inv_len2;  // 1 / |edge|^2
};

// ---- fonts for text layers: SDL_ttf is not thread-safe, so one lock guards every call ----
std::mutex ttf_mutex;
// Every user of this cache must hold ttf_mutex. The map is built on first use, and a null entry
// records a font that did not open.
std::map<std::pair<std::string, int>, TTF_Font*>& painter_fonts() {
    static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    return fonts;
}
// The caller holds ttf_mutex. Returns null when the font cannot be used, and the failure is cached
// too, so it is not tried again for that size until the cache is cleared.
TTF_Font* painter_font(const std::string& name, int size) {
    auto key = std::make_pair(name, size);
    auto& fonts = painter_fonts();
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = nullptr;
    std::string missing;
    std::string path = font_path(name, missing);
    // SDL_ttf is started by the first text layer that needs it. If that fails, clearing the path
    // skips the open and missing carries the reason to the message below.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        path.clear();
        missing = std::string("SDL_ttf: ") + TTF_GetError();
    }
    if (!path.empty()) f = TTF_OpenFont(path.c_str(), size);
    if (!f) {
        // Keyed by name alone, while the cache is keyed by name and size; otherwise one absent
        // font would be reported again for each size.
        static std::map<std::string, bool> told;
        if (!told[name])
            std::fprintf(stderr, "painter: %s; text layers in it are left out\n",
                         missing.empty() ? TTF_GetError() : missing.c_str());
        told[name] = true;
    }
    fonts[key] = f;
    return f;
}
// Keeps only the text's coverage, as one byte per pixel; the colour is applied later by
// paint_layer. g is written only once rendering and conversion have succeeded, so after a failure
// it still has its old size.
bool render_glyph(const std::string& font, int size, int outline, const std::string& text, Glyph& g) {
    std::lock_guard<std::mutex> lock(ttf_mutex);
    TTF_Font* f = painter_font(font, size);
    if (!f || text.empty()) return false;
    TTF_SetFontOutline(f, outline);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The outline is a setting of the shared cached font, so it is put back for the next caller,
    // even when rendering has failed.
    TTF_SetFontOutline(f, 0);
    if (!s) return false;
    // A known 32-bit format puts alpha in the top byte of each pixel, which is what the shift by
    // 24 below picks out.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    g.w = c->w;
    g.h = c->h;
    g.a.resize(static_cast<size_t>(g.w) * g.h);
    for (int y = 0; y < g.h; ++y) {
        // Rows are found by pitch, in bytes, because a surface may pad its rows beyond w * 4.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch);
        for (int x = 0; x < g.w; ++x) g.a[static_cast<size_t>(y) * g.w + x] = row[x] >> 24;
    }
    SDL_FreeSurface(c);
    return true;
}

// Malformed points are skipped, not fatal, so the result may be shorter than the list; read_layer
// checks the count afterwards.
std::vector<Vec> read_points(const json& j) {
    std::vector<Vec> out;
    auto it = j.find("points");
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& p : *it)
        if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
            out.push_back({p[0].get<double>(), p[1].get<double>()});
    return out;
}

// Returns false for a layer that cannot be drawn, such as an unknown shape, a size of zero or text
// that does not render. L must be freshly made, because points, edges and frame numbers are
// appended to it.
bool read_layer(const json& j, Layer& L) {
    if (!j.is_object()) return false;
    static const std::map<std::string, Shape> shapes = {
        {"rect", Shape::Rect},       {"rrect", Shape::RRect}, {"circle", Shape::Circle},
        {"ellipse", Shape::Ellipse}, {"poly", Shape::Poly},   {"line", Shape::Line},
        {"arc", Shape::Arc},         {"star", Shape::Star},   {"text", Shape::Text}};
    auto sh = shapes.find(str(j, "shape"));
    if (sh == shapes.end()) return false;
    L.shape = sh->second;
    L.x = num(j, "x", 0);
    L.y = num(j, "y", 0);
    L.w = num(j, "w", 0);
    L.h = num(j, "h", 0);
    L.r = num(j, "r", 0);
    // Needs L.r to be read already: a star without r2 gets inner points at half its outer radius.
    L.r2 = num(j, "r2", L.r * 0.5);
    L.radius = num(j, "radius", 0);
    L.width = num(j, "width", 2);
    L.a0 = num(j, "a0", 0);
    L.a1 = num(j, "a1", 360);
    L.alpha = std::clamp(num(j, "alpha", 1), 0.0, 1.0);
    L.dx = num(j, "dx", 0);
    L.dy = num(j, "dy", 0);
    L.rot = num(j, "rot", 0);
    L.fill = read_paint(j, "fill");
    if (!L.fill.present) L.fill = read_paint(j, "color");
    L.outline = colour(j, "outline", L.ocol);
    L.ow = std::max(0.0, num(j, "ow", 1));
    if (auto it = j.find("frames"); it != j.end() && it->is_array())
        for (const auto& f : *it)
            if (f.is_number_integer()) L.frames.push_back(f.get<int>());

    // One unit of margin leaves room for the smoothed edge. Lines and arcs reach half their width
    // beyond their path, so a line of width 6 gets a pad of 4.
    double pad = 1;
    switch (L.shape) {
        case Shape::Rect:
        case Shape::RRect:
        case Shape::Ellipse:
            if (L.w <= 0 || L.h <= 0) return false;
            L.bl = L.x, L.bt = L.y, L.br = L.x + L.w, L.bb = L.y + L.h;
            break;
        case Shape::Circle:
        case Shape::Arc:
            if (L.r <= 0) return false;
            if (L.shape == Shape::Arc) pad += L.width / 2;
            L.bl = L.x - L.r, L.bt = L.y - L.r, L.br = L.x + L.r, L.bb = L.y + L.r;
            break;
        case Shape::Star: {
            int n = std::clamp(static_cast<int>(num(j, "n", 5)), 2, 64);
            if (L.r <= 0) return false;
            for (int k = 0; k < 2 * n; ++k) {
                // Outer and inner points alternate, starting straight up. Five tips give ten
                // points, 36 degrees apart.
                double a = pi / 2 + k * pi / n, rr = (k % 2) ? L.r2 : L.r;
                L.pts.push_back({L.x + rr * std::cos(a), L.y - rr * std::sin(a)});
            }
            L.bl = L.x - L.r, L.bt = L.y - L.r, L.br = L.x + L.r, L.bb = L.y + L.r;
            break;
        }
        case Shape::Poly:
        case Shape::Line: {
            L.pts = read_points(j);
            // This also guarantees that pts[0] exists for the bounds below.
            if (L.pts.size() < (L.shape == Shape::Poly ? 3u : 2u)) return false;
            L.bl = L.br = L.pts[0].x;
            L.bt = L.bb = L.pts[0].y;
            for (const auto& p : L.pts) {
                L.bl = std::min(L.bl, p.x), L.br = std::max(L.br, p.x);
                L.bt = std::min(L.bt, p.y), L.bb = std::max(L.bb, p.y);
            }
            if (L.shape == Shape::Line) pad += L.width / 2;
            break;
        }
        case Shape::Text: {
            std::string font = str(j, "font", "letter") == "num" ? "num.ttf" : "letter.ttf";
            int size = std::clamp(static_cast<int>(num(j, "size", 16)), 4, 512);
            // Text takes its colour from "color" alone, white when that is missing or bad; a
            // "fill" or a gradient has no effect on it.
            if (!colour(j, "color", L.fill.c0)) L.fill.c0 = {1, 1, 1};
            L.fill.present = true;
            L.fill.gradient = false;
            if (!render_glyph(font, size, 0, str(j, "text"), L.glyph)) return false;
            int ow = static_cast<int>(std::lround(L.ow));
            // A failure here is tolerated: glyph_outline.w stays 0 and paint_layer then draws the
            // plain text without a rim.
            if (L.outline && ow > 0) render_glyph(font, size, ow, str(j, "text"), L.glyph_outline);
            double gw = std::max(L.glyph.w, L.glyph_outline.w), gh = std::max(L.glyph.h, L.glyph_outline.h);
            // Text is centred on x, y, where rectangles start at their top left corner. The larger
            // of the two bitmaps sets the bounds, as the outlined one extends further.
            L.bl = L.x - gw / 2, L.br = L.x + gw / 2, L.bt = L.y - gh / 2, L.bb = L.y + gh / 2;
            break;
        }
    }
    L.bl -= pad, L.bt -= pad, L.br += pad, L.bb += pad;
    if (L.shape == Shape::Arc) {
        double span = L.a1 - L.a0;
        // The arc is stored as a start and a span that is never negative, so its direction does
        // not matter: a0 = 90 and a1 = 30 become start 30, span 60.
        L.arc_lo = span >= 0 ? L.a0 : L.a1;
        L.arc_span = std::fabs(span);
        auto end = [&](double deg) {
            return Vec{L.x + L.r * std::cos(deg * pi / 180), L.y - L.r * std::sin(deg * pi / 180)};
        };
        L.arc_e0 = end(L.arc_lo);
        L.arc_e1 = end(L.arc_lo + L.arc_span);
    }
    // j trails i by one and starts at the last point, which closes the outline. Without points the
    // subtraction wraps, but the loop body never runs.
    for (size_t i = 0, j = L.pts.size() - 1; i < L.pts.size(); j = i, ++i) {
        Vec e{L.pts[j].x - L.pts[i].x, L.pts[j].y - L.pts[i].y};
        L.edge.push_back(e);
        // The floor keeps two equal neighbouring points from dividing by zero; such an edge then
        // acts as a single point.
        L.inv_len2.push_back(1 / std::max(e.x * e.x + e.y * e.y, 1e-12));
    }
    // A shape with nothing to paint it with is drawn white, so a typo shows rather than vanishes.
    if (!L.fill.present && !L.outline) {
        L.fill.present = true;
        L.fill.c0 = L.fill.c1 = Rgb{};
    }
    return true;
}

// ---- signed distances (negative inside), in the layer's own coordinates ----
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
// std::hypot guards against overflow we never meet, at several times the cost.
double len2(double x, double y) {
    return std::sqrt(x * x + y * y);
}
// t is how far along the segment the nearest point lies, held to its ends, which gives lines round
// caps and joints. A segment of no length is measured as a point.
double seg_dist(Vec p, Vec a, Vec b) {
    Vec pa{p.x - a.x, p.y - a.y}, ba{b.x - a.x, b.y - a.y};
    double l = dot(ba, ba);
    double t = l > 0 ? std::clamp(dot(pa, ba) / l, 0.0, 1.0) : 0;
    double ex = pa.x - ba.x * t, ey = pa.y - ba.y * t;
    return std::sqrt(ex * ex + ey * ey);
}
// hx and hy are half sizes. With 5 and 3, a point 8 right and 7 down of the centre has excesses 3
// and 4, so distance 5; at the centre itself the result is -3, the way to the nearest side.
double box_dist(Vec p, double cx, double cy, double hx, double hy) {
    double qx = std::fabs(p.x - cx) - hx, qy = std::fabs(p.y - cy) - hy;
    double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0);
}
// Compares squared distances and takes one root at the end. The sign comes from counting edge
// crossings, so where a polygon overlaps itself an even count is outside. Uses the edges prepared
// by read_layer, whose indices match pts.
double poly_dist(Vec p, const Layer& L) {
    const auto& v = L.pts;
    double d = dot({p.x - v[0].x, p.y - v[0].y}, {p.x - v[0].x, p.y - v[0].y});
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec e = L.edge[i], w{p.x - v[i].x, p.y - v[i].y};
        double t = std::clamp(dot(w, e) * L.inv_len2[i], 0.0, 1.0);
        Vec b{w.x - e.x * t, w.y - e.y * t};
        d = std::min(d, dot(b, b));
        // One end is compared with >= and the other with <, so a corner exactly level with the
        // point is not counted for both of its edges. c3 tells on which side of the edge the point
        // lies.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}
// Brings an angle into 0..360: 370 gives 10 and -30 gives 330.
double norm_deg(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}
double sdf(const Layer& L, Vec p) {
    switch (L.shape) {
        case Shape::Rect:
            return box_dist(p, L.x + L.w / 2, L.y + L.h / 2, L.w / 2, L.h / 2);
        case Shape::RRect: {
            // The box is shrunk by the radius and the distance then lowered by it, so the outer
            // size stays: width 20 and radius 4 give a half width of 6 plus 4. The clamp stops the
            // inner box from turning negative.
            double rr = std::clamp(L.radius, 0.0, std::min(L.w, L.h) / 2);
            return box_dist(p, L.x + L.w / 2, L.y + L.h / 2, L.w / 2 - rr, L.h / 2 - rr) - rr;
        }
        case Shape::Circle:
            return len2(p.x - L.x, p.y - L.y) - L.r;
        case Shape::Ellipse: {
            double a = L.w / 2, b = L.h / 2, px = p.x - L.x - a, py = p.y - L.y - b;
            // An estimate, not the exact distance: k0 is 1 on the rim and k1 corrects for the
            // slope. With both half axes 5 and a point 10 away, k0 = 2 and k1 = 0.4, giving 5. At
            // the centre k1 reaches 0, hence the separate answer.
            double k0 = len2(px / a, py / b), k1 = len2(px / (a * a), py / (b * b));
            return k1 < 1e-9 ? -std::min(a, b) : k0 * (k0 - 1) / k1;
        }
        case Shape::Poly:
        case Shape::Star:
            return poly_dist(p, L);
        case Shape::Line: {
            double d = 1e30;
            for (size_t i = 1; i < L.pts.size(); ++i) d = std::min(d, seg_dist(p, L.pts[i - 1], L.pts[i]));
            return d - L.width / 2;
        }
        case Shape::Arc: {
            double len = len2(p.x - L.x, p.y - L.y);
            if (L.arc_span >= 360) return std::fabs(len - L.r) - L.width / 2;
            double ang = std::atan2(-(p.y - L.y), p.x - L.x) * 180 / pi;
            // Measuring from the arc's start handles arcs that pass 0 degrees: with start 350 and
            // span 20, an angle of 5 becomes 15 and is on the arc.
            if (norm_deg(ang - L.arc_lo) <= L.arc_span) return std::fabs(len - L.r) - L.width / 2;
            // Beyond the ends the nearer end point counts, which rounds the caps.
            return std::min(len2(p.x - L.arc_e0.x, p.y - L.arc_e0.y),
                            len2(p.x - L.arc_e1.x, p.y - L.arc_e1.y)) -
                   L.width / 2;
        }
        case Shape::Text:
            break;
    }
    // Text has no distance function, so it counts as far away; paint_layer samples its bitmaps
    // instead.
    return 1e30;
}

// q is in the layer's own coordinates, so a gradient turns and stretches with its layer. It runs
// over the padded bounds: in a rectangle 10 high they span 12, and the top edge is already 1/12
// along.
Rgb paint_at(const Paint& p, const Layer& L, Vec q) {
    if (!p.gradient) return p.c0;
    float t = p.horizontal ? static_cast<float>((q.x - L.bl) / std::max(L.br - L.bl, 1e-9))
                           : static_cast<float>((q.y - L.bt) / std::max(L.bb - L.bt, 1e-9));
    t = std::clamp(t, 0.f, 1.f);
    return {p.c0.r + (p.c1.r - p.c0.r) * t, p.c0.g + (p.c1.g - p.c0.g) * t, p.c0.b + (p.c1.b - p.c0.b) * t};
}

// One frame being painted: premultiplied RGBA floats.
struct Frame {
    int w, h;
    std::vector<float> px;
    Frame(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4, 0.f) {}
};

// Turns a distance in pixels into coverage over a ramp one pixel wide: -0.5 or less is 1, the edge
// itself 0.5, and 0.5 or more is 0.
float cov(double d) {
    return static_cast<float>(std::clamp(0.5 - d, 0.0, 1.0));
}

// Blends one layer over what F already holds, so layers must come in order from back to front. M
// takes the layer's coordinates to the frame's; each pixel goes the other way through the inverse
// to find what covers it.
void paint_layer(Frame& F, const Layer& L, const Affine& M) {
    Affine inv = M.inverse();
    // Turns layer distances into pixels, so edges stay about one pixel soft at any size. For
    // unequal scaling it is the geometric mean: a squash by k and 1/k gives 1.
    double scale = std::sqrt(std::fabs(M.det()));
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    // All four corners are needed, since after a rotation any of them may be the outermost.
    for (Vec c : {Vec{L.bl, L.bt}, Vec{L.br, L.bt}, Vec{L.bl, L.bb}, Vec{L.br, L.bb}}) {
        Vec t = M.apply(c.x, c.y);
        x0 = std::min(x0, t.x), y0 = std::min(y0, t.y), x1 = std::max(x1, t.x), y1 = std::max(y1, t.y);
    }
    // Clipping to the frame keeps the pixel writes in range; a layer wholly outside leaves an
    // empty range and the loops do nothing.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0))),
        iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int ix1 = std::min(F.w, static_cast<int>(std::ceil(x1))),
        iy1 = std::min(F.h, static_cast<int>(std::ceil(y1)));
    const float alpha = static_cast<float>(L.alpha);
    const double gx0 = L.x - L.glyph.w / 2.0, gy0 = L.y - L.glyph.h / 2.0;
    const double ox0 = L.x - L.glyph_outline.w / 2.0, oy0 = L.y - L.glyph_outline.h / 2.0;
    const bool sdf_shape = L.shape != Shape::Text;
    const double band = L.outline ? L.ow : 0;
    // Distances change no faster than the pixels do, so one distance at a tile's centre tells
    // whether the whole tile is clear of the shape, or wholly inside it, with no edge to smooth.
    constexpr int tile = 4;
    // A 4 pixel tile has a half diagonal of about 2.83; a quarter more plus one pixel for the
    // smoothed edge makes about 4.5.
    const double reach = tile * 0.7072 * 1.25 + 1;
    for (int ty = iy0; ty < iy1; ty += tile)
        for (int tx = ix0; tx < ix1; tx += tile) {
            const int ex = std::min(ix1, tx + tile), ey = std::min(iy1, ty + tile);
            bool inside = false;
            if (sdf_shape) {
                double dc = sdf(L, inv.apply((tx + ex) * 0.5, (ty + ey) * 0.5)) * scale;
                if (dc > reach) continue;
                // The tile must also be clear of the outline band, because its pixels are then
                // painted with the fill alone.
                inside = dc < -(reach + band);
            }
            for (int py = ty; py < ey; ++py) {
                float* row = &F.px[(static_cast<size_t>(py) * F.w) * 4];
                for (int px = tx; px < ex; ++px) {
                    Vec q = inv.apply(px + 0.5, py + 0.5);
                    float c_all, c_in;
                    if (inside) {
                        c_all = c_in = 1;
                    } else if (!sdf_shape) {
                        c_in = L.glyph.sample(q.x - gx0, q.y - gy0);
                        c_all = L.glyph_outline.w
                                    ? std::max(c_in, L.glyph_outline.sample(q.x - ox0, q.y - oy0))
                                    : c_in;
                    } else {
                        double d = sdf(L, q) * scale;
                        if (d > 0.5) continue;
                        c_all = cov(d);
                        // Shifting the distance by ow moves the edge inwards, so the outline lies
                        // inside the shape. With ow = 2, a pixel at d = -1 has c_all = 1 and c_in
                        // = 0 and takes the outline colour only.
                        c_in = L.outline ? cov(d + L.ow) : c_all;
                    }
                    // An outline without a fill is its rim alone: the hole inside stays clear.
                    if (sdf_shape && L.outline && !L.fill.present) {
                        c_all -= c_in;
                        c_in = 0;
                    }
                    if (c_all <= 0) continue;
                    Rgb f = L.fill.present ? paint_at(L.fill, L, q) : Rgb{};
                    // The covered part is split between rim and fill, and the two weights add up
                    // to sa. Colours are thus already multiplied by alpha, and what lay below
                    // keeps the share 1 - sa.
                    float wo = (c_all - c_in) * alpha, wf = c_in * alpha;
                    float sa = c_all * alpha;
                    float* d = row + px * 4;
                    float k = 1 - sa;
                    d[0] = L.ocol.r * wo + f.r * wf + d[0] * k;
                    d[1] = L.ocol.g * wo + f.g * wf + d[1] * k;
                    d[2] = L.ocol.b * wo + f.b * wf + d[2] * k;
                    d[3] = sa + d[3] * k;
                }
            }
        }
}

enum class Anim { None, Bob, Squash, Swing, Flash, Spin, Pulse, Blink };

// Takes the first letter of up to three words: "big_red-dog" gives BRD. A word starting with a
// non-ASCII byte is passed over, so no UTF-8 sequence is cut, and a name that yields nothing gives
// "?".
std::string initials(const std::string& name) {
    std::string out;
    bool start = true;
    for (char c : name) {
        if (c == '_' || c == ' ' || c == '-') {
            start = true;
        } else if (start && static_cast<unsigned char>(c) < 128) {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            start = false;
            if (out.size() == 3) break;
        } else {
            start = false;
        }
    }
    return out.empty() ? "?" : out;
}

// Built as an ordinary recipe so that it takes the same painting path. Sizes follow the shorter
// side: a 32 by 32 sprite gets a corner radius of 6.4 and an outline of 1.6.
json placeholder_recipe(const SpriteInfo& s) {
    double m = std::min(s.w, s.h);
    json box = {{"shape", "rrect"},
                {"x", 0.5},
                {"y", 0.5},
                {"w", s.w - 1.0},
                {"h", s.h - 1.0},
                {"radius", m / 5},
                {"fill", {"#7a5a9e", "#3b2a57"}},
                {"outline", "#f0e2c0"},
                {"ow", std::max(1.0, m / 20)}};
    json label = {{"shape", "text"},   {"text", initials(s.name)},     {"x", s.w / 2.0},
                  {"y", s.h / 2.0},    {"size", std::max(6.0, m / 3)}, {"font", "num"},
                  {"color", "#f0e2c0"}};
    return {{"layers", {box, label}}};
}

// Expects out to have its sizes set and its pixels zeroed, because empty pixels are not written.
// Unusable layers are dropped and the rest painted; it returns false, before touching a pixel,
// only when none remain.
bool paint_frames(const SpriteInfo& s, const json& recipe, PaintedStrip& out) {
    if (!recipe.is_object()) return false;
    auto li = recipe.find("layers");
    if (li == recipe.end() || !li->is_array()) return false;
    std::vector<Layer> layers;
    for (const auto& j : *li) {
        Layer L;
        if (read_layer(j, L)) layers.push_back(std::move(L));
    }
    if (layers.empty()) return false;

    Anim anim = Anim::None;
    double amount = 0;
    if (auto a = recipe.find("anim"); a != recipe.end() && a->is_object()) {
        static const std::map<std::string, Anim> kinds = {
            {"none", Anim::None},   {"bob", Anim::Bob},   {"squash", Anim::Squash}, {"swing", Anim::Swing},
            {"flash", Anim::Flash}, {"spin", Anim::Spin}, {"pulse", Anim::Pulse},   {"blink", Anim::Blink}};
        auto k = kinds.find(str(*a, "kind", "none"));
        if (k != kinds.end()) anim = k->second;
        // The unit depends on the kind: pixels for bob, degrees for swing, and a fraction for
        // squash, pulse, flash and blink.
        amount = num(*a, "amount", 0);
    }

    const int n = out.frames, W = s.w, H = s.h;
    const double cx = W / 2.0, cy = H / 2.0;
    Frame F(W, H);
    for (int i = 0; i < n; ++i) {
        std::fill(F.px.begin(), F.px.end(), 0.f);
        // One full wave over the strip, so the last frame leads back into the first: four frames
        // give 0, 1, 0, -1. A single frame gives 0 and stands still.
        double sn = std::sin(2 * pi * i / n);
        Affine A;
        switch (anim) {
            case Anim::Bob:
                A = translate(0, amount * sn);
                break;
            // Squash and swing pivot on the origin (the feet, the hilt); spin and pulse on the centre.
            case Anim::Squash: {
                // Height grows as width shrinks, which keeps the area: amount 0.2 at the peak
                // gives 1.2 high and 0.83 wide. The floor keeps 1 / k finite when a large amount
                // would bring k to zero or below.
                double k = std::max(0.05, 1 + amount * sn);
                A = scale_about(s.xorig, s.yorig, 1 / k, k);
                break;
            }
            case Anim::Swing:
                A = rotate_about(s.xorig, s.yorig, amount * sn);
                break;
            case Anim::Spin:
                // Dividing by n, not n - 1, avoids repeating the first picture at the end: four
                // frames turn by 0, 90, 180 and 270.
                A = rotate_about(cx, cy, 360.0 * i / n);
                break;
            case Anim::Pulse: {
                double k = std::max(0.05, 1 + amount * sn);
                A = scale_about(cx, cy, k, k);
                break;
            }
            default:
                break;
        }
        for (const Layer& L : layers) {
            if (!L.frames.empty() && std::find(L.frames.begin(), L.frames.end(), i) == L.frames.end())
                continue;
            // Read from the right: the layer first turns about the sprite's centre, then shifts,
            // and the sprite's animation moves the result. Swapping the first two would swing the
            // shift around the centre.
            Affine M = A * translate(i * L.dx, i * L.dy) * rotate_about(cx, cy, i * L.rot);
            paint_layer(F, L, M);
        }
        const bool odd = i % 2 == 1;
        const float bright =
            (anim == Anim::Flash && odd) ? static_cast<float>(std::clamp(amount, 0.0, 1.0)) : 0.f;
        const float fade =
            (anim == Anim::Blink && odd) ? static_cast<float>(std::clamp(1 - amount, 0.0, 1.0)) : 1.f;
        // Frames fill the grid row by row: with 4 columns, frame 5 goes to column 1 of row 1.
        const int ox = (i % out.cols) * W, oy = (i / out.cols) * H;
        for (int y = 0; y < H; ++y) {
            uint32_t* dst = &out.pixels[static_cast<size_t>(oy + y) * out.width() + ox];
            const float* src = &F.px[static_cast<size_t>(y) * W * 4];
            for (int x = 0; x < W; ++x, src += 4) {
                float a = std::min(src[3], 1.f);
                if (a <= 0) continue;
                // Undoes the multiplication by alpha, since the texture is drawn with SDL's plain
                // blend mode, which multiplies by alpha itself. The test above rules out a
                // division by zero.
                float r = src[0] / a, g = src[1] / a, b = src[2] / a;
                r += (1 - r) * bright, g += (1 - g) * bright, b += (1 - b) * bright;
                // Fades only after the colours are recovered, so a blink changes the opacity and
                // not the hue.
                a *= fade;
                auto u8 = [](float v) {
                    return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
                };
                dst[x] = (u8(a) << 24) | (u8(r) << 16) | (u8(g) << 8) | u8(b);
            }
        }
    }
    return true;
}

}  // namespace

// Call it before SDL_ttf is shut down, since the fonts belong to that library. Emptying the cache
// means a later text layer opens its font anew, and forgets earlier failures.
void close_painter_fonts() {
    std::lock_guard<std::mutex> lock(ttf_mutex);
    for (auto& [key, f] : painter_fonts())
        if (f) TTF_CloseFont(f);
    painter_fonts().clear();
}

// Always returns a strip of the clamped size, with a placeholder in it if the recipe fails. It
// touches no renderer, so worker threads can run it; text layers wait for each other on the font
// lock.
PaintedStrip paint_recipe(const SpriteInfo& s, int max_width, bool* placeholder) {
    PaintedStrip out;
    out.w = std::clamp(s.w, 1, 8192);
    out.h = std::clamp(s.h, 1, 8192);
    out.frames = std::clamp(s.frames, 1, 1024);
    // As many frames per row as fit the texture width: 512 wide frames and a limit of 4096 give 8
    // columns. The lower bound keeps one column when even a single frame is too wide.
    out.cols = std::clamp(max_width / out.w, 1, out.frames);
    out.pixels.assign(static_cast<size_t>(out.width()) * out.height(), 0);
    // The frames are painted from the clamped sizes, so that they match the buffer just allocated.
    SpriteInfo clamped = s;
    clamped.w = out.w, clamped.h = out.h, clamped.frames = out.frames;
    // With exceptions turned off, bad JSON, an empty recipe included, comes back as a discarded
    // value.
    json recipe = json::parse(s.recipe, nullptr, false);
    bool ok = !recipe.is_discarded() && paint_frames(clamped, recipe, out);
    if (!ok) {
        std::fill(out.pixels.begin(), out.pixels.end(), 0);
        paint_frames(clamped, placeholder_recipe(clamped), out);
    }
    if (placeholder) *placeholder = !ok;
    return out;
}

// ---------------------------------------------------------------------------------------------

SpriteTextures::SpriteTextures(SDL_Renderer* r) : r_(r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r_, &info) == 0 && info.max_texture_width > 0)
        max_width_ = info.max_texture_width;
}

// Must run while the renderer still exists, since SDL destroys a renderer's textures along with
// it.
SpriteTextures::~SpriteTextures() {
    for (auto& t : tex_)
        if (t.tex) SDL_DestroyTexture(t.tex);
}

uint64_t SpriteTextures::bytes() const {
    uint64_t n = 0;
    for (const SpriteTexture& t : tex_)
        if (t.tex) {
            // Rounds up to whole rows, so empty cells at the end count too: 10 frames in 4 columns
            // take 3 rows, or 12 cells, at 4 bytes a pixel.
            const uint64_t rows = static_cast<uint64_t>((t.frames + t.cols - 1) / t.cols);
            n += static_cast<uint64_t>(t.cols) * t.w * rows * t.h * 4;
        }
    return n;
}

// Maps each PNG's name without its extension to the reason it cannot be used, empty when it can.
// The map is made even if the folder cannot be read, so the scan is not repeated, and files added
// later are not noticed.
void SpriteTextures::scan_pngs() {
    pngs_ = std::make_unique<std::unordered_map<std::string, std::string>>();
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::path(assets_dir()) / "sprites";
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".png") continue;
        // Only a file is a strip: a pipe in its place would hang the loader, so it is told, not read.
        std::string why;
        asset_file_usable(it->path().string(), why);
        (*pngs_)[it->path().stem().string()] = why;
    }
}

// Fills out only when it returns true; on false the caller paints the recipe. It may build or
// shorten pngs_ without a lock, so it must not run on several threads.
bool SpriteTextures::load_png(const SpriteInfo& s, PaintedStrip& out) {
    if (!pngs_) scan_pngs();
    const auto found = pngs_->find(s.name);
    if (found == pngs_->end()) return false;
    std::string path = (std::filesystem::path(assets_dir()) / "sprites" / (s.name + ".png")).string();
    if (!found->second.empty()) {
        std::fprintf(stderr, "sprite %s: %s: %s; painting it from its recipe\n", printable(s.name).c_str(),
                     printable(path).c_str(), found->second.c_str());
        pngs_->erase(found);  // told once: the next time it is painted like any sprite without a PNG
        return false;
    }
    SDL_Surface* img = IMG_Load(path.c_str());
    if (!img) {
        std::fprintf(stderr, "sprite %s: %s does not load (%s); painting it from its recipe\n",
                     printable(s.name).c_str(), printable(path).c_str(), IMG_GetError());
        return false;
    }
    const int frames = std::max(1, s.frames);
    // The file must hold all frames in a single row: 4 frames of 32 by 16 need an image of exactly
    // 128 by 16.
    if (img->w != s.w * frames || img->h != s.h) {
        std::fprintf(
            stderr,
            "sprite %s: %s is %dx%d, not a strip of %d frames of %dx%d; painting it from its recipe\n",
            printable(s.name).c_str(), printable(path).c_str(), img->w, img->h, frames, s.w, s.h);
        SDL_FreeSurface(img);
        return false;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(img);
    if (!c) return false;
    out = PaintedStrip{};
    out.w = s.w, out.h = s.h, out.frames = frames;
    // The single row is cut into a grid here, because a long strip can be wider than the
    // renderer's largest texture.
    out.cols = std::clamp(max_width_ / out.w, 1, frames);
    out.pixels.assign(static_cast<size_t>(out.width()) * out.height(), 0);
    for (int i = 0; i < frames; ++i)
        for (int y = 0; y < s.h; ++y) {
            auto* src =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch) +
                i * s.w;
            std::copy(src, src + s.w,
                      &out.pixels[static_cast<size_t>((i / out.cols) * s.h + y) * out.width() +
                                  (i % out.cols) * s.w]);
        }
    SDL_FreeSurface(c);
    return true;
}

// Adds an entry even when the texture cannot be made, so the sprite counts as handled and is not
// painted again on each pass.
void SpriteTextures::upload(const SpriteInfo& s, PaintedStrip strip) {
    SpriteTexture t;
    t.w = strip.w, t.h = strip.h, t.frames = strip.frames, t.cols = strip.cols;
    t.xorig = static_cast<float>(s.xorig), t.yorig = static_cast<float>(s.yorig);
    t.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, strip.width(),
                              strip.height());
    if (t.tex) {
        SDL_UpdateTexture(t.tex, nullptr, strip.pixels.data(), strip.width() * 4);
        SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
    } else {
        std::fprintf(stderr, "sprite %s: no texture (%s); it draws nothing\n", printable(s.name).c_str(),
                     SDL_GetError());
    }
    // The limit bounds how far one large id can grow slot_, which is indexed by id; -1 marks an id
    // without an entry.
    if (s.id >= 0 && s.id < (1 << 22)) {
        if (static_cast<int>(slot_.size()) <= s.id) slot_.resize(s.id + 1, -1);
        // Takes the index before the push_back below, so it points at the entry about to be added.
        slot_[s.id] = static_cast<int>(tex_.size());
    }
    tex_.push_back(t);
}

// Handles only sprites that have no entry yet, so it can be called again after more sprites are
// added.
void SpriteTextures::paint_all() {
    const auto& all = sprites().all();
    std::vector<const SpriteInfo*> todo;
    for (const auto& s : all)
        if (s.id >= 0 && s.id < (1 << 22) && (s.id >= static_cast<int>(slot_.size()) || slot_[s.id] < 0))
            todo.push_back(&s);
    // Ids that were unknown before may exist by now, so get_slow is allowed to look them up again.
    missing_.clear();
    if (todo.empty()) return;

    // Painting is CPU work on independent sprites, so it runs on every core; batches keep the
    // painted-but-not-uploaded pixels small.
    const size_t batch = 128;
    // The lower bound matters because hardware_concurrency may return 0 when the count is not
    // known.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<PaintedStrip> strips;
    // char and not bool: vector<bool> packs its flags into shared words, and threads writing
    // neighbouring flags would race.
    std::vector<char> from_png, placeholder;
    size_t placeholders = 0;
    const SpriteInfo* first_placeholder = nullptr;
    for (size_t b0 = 0; b0 < todo.size(); b0 += batch) {
        size_t b1 = std::min(todo.size(), b0 + batch);
        strips.assign(b1 - b0, {});
        from_png.assign(b1 - b0, 0);
        placeholder.assign(b1 - b0, 0);
        for (size_t i = b0; i < b1; ++i) from_png[i - b0] = load_png(*todo[i], strips[i - b0]);
        std::atomic<size_t> next{b0};
        auto work = [&] {
            // The atomic counter hands each index to one thread only, so the threads write to
            // separate elements and need no lock.
            for (size_t i; (i = next++) < b1;) {
                if (from_png[i - b0]) continue;
                bool ph = false;
                strips[i - b0] = paint_recipe(*todo[i], max_width_, &ph);
                placeholder[i - b0] = ph;
            }
        };
        std::vector<std::thread> pool;
        // Counting starts at 1 because the calling thread works too: a batch of 3 starts at most 2
        // more threads.
        for (unsigned k = 1; k < workers && k < b1 - b0; ++k) pool.emplace_back(work);
        work();
        // All workers must finish before the strips are moved out below, and before next and work,
        // which they use by reference, go out of scope.
        for (auto& t : pool) t.join();
        for (size_t i = b0; i < b1; ++i) {
            upload(*todo[i], std::move(strips[i - b0]));
            tex_.back().from_png = from_png[i - b0];
            if (placeholder[i - b0] && !todo[i]->recipe.empty() && !first_placeholder)
                first_placeholder = todo[i];
            // A sprite with an empty recipe gets its placeholder without being counted; only
            // recipes that were written but failed are reported.
            placeholders += placeholder[i - b0] && !todo[i]->recipe.empty();
        }
    }
    if (placeholders)
        std::fprintf(
            stderr, "painter: %zu sprite recipe(s) paint nothing usable, drawn as placeholders (first: %s)\n",
            placeholders, printable(first_placeholder->name).c_str());
}

// Makes a single sprite on demand. It does not look in slot_, so call it only for an id without an
// entry; otherwise a second texture is made and the first stays in tex_ until the end. Unknown ids
// are remembered, which spares repeated lookups.
const SpriteTexture* SpriteTextures::get_slow(int id) {
    if (id < 0 || id >= (1 << 22) || missing_.count(id)) return nullptr;
    const SpriteInfo* s = sprites().by_id(id);
    if (!s) {
        missing_.insert(id);
        return nullptr;
    }
    PaintedStrip strip;
    bool png = load_png(*s, strip);
    if (!png) strip = paint_recipe(*s, max_width_);
    upload(*s, std::move(strip));
    // upload always appends, so the last entry is this sprite's, even if its texture failed.
    tex_.back().from_png = png;
    return &tex_.back();
}

}  // namespace eng::sdl
