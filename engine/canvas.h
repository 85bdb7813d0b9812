#pragma once
// Drawing surface. Colours are 24-bit integers with blue in the high byte and red in the low byte
// (255 is red, 65535 yellow, 16777215 white), alpha 0..1. Coordinates are room coordinates.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

constexpr int c_white = 16777215;
constexpr int c_black = 0;
constexpr int c_red = 255;
constexpr int c_yellow = 65535;

inline int make_color_rgb(int r, int g, int b) {
    return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16);
}
inline int color_r(int c) {
    return c & 255;
}
inline int color_g(int c) {
    return (c >> 8) & 255;
}
inline int color_b(int c) {
    return (c >> 16) & 255;
}
// Linear mix: t 0 gives a, 1 gives b.
int merge_color(int a, int b, double t);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    int font = -1;  // handle from Canvas::font_add; -1 draws with the first font loaded
    int color = c_white;
    double alpha = 1;
    double xscale = 1, yscale = 1;
    double angle = 0;        // degrees counterclockwise
    double line_sep = -1;    // pixels between lines; -1: the font's own line height
    double wrap_width = -1;  // pixels; -1: no wrapping
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
};

struct FanVertex {
    double x, y;
    int color;
    double alpha;
};

// What a canvas was asked to draw; the null backend keeps these for tests to read.
struct DrawOp {
    enum Kind { Sprite, Text, Rect, Line, Circle, Fan } kind = Sprite;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    int sprite = -1;
    double frame = 0;
    int color = c_white;
    double alpha = 1;
    std::string text;
    int font = -1;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Frame bracketing: the world calls begin_frame before the draw phase and end_frame after it.
    virtual void begin_frame() {}
    virtual void end_frame() {}

    // Fonts by the game's names ("num.ttf", "letter.ttf"); returns a handle, or -1 if it cannot load.
    virtual int font_add(const std::string& name, int size) = 0;

    // A sprite from the sprite table, by id. frame is wrapped into the sprite's frame count;
    // xscale/yscale may be negative (mirrored about the origin); angle in degrees counterclockwise;
    // color multiplies (white leaves it as painted).
    virtual void sprite(int sprite, double frame, double x, double y, double xscale = 1, double yscale = 1,
                        double angle = 0, int color = c_white, double alpha = 1) = 0;
    // Part of a sprite frame (left, top, width, height in sprite pixels), drawn with its top-left at x,y.
    virtual void sprite_part(int sprite, double frame, double left, double top, double w, double h, double x,
                             double y, double xscale = 1, double yscale = 1, int color = c_white,
                             double alpha = 1) = 0;

    virtual void text(double x, double y, const std::string& s, const TextStyle& st) = 0;
    virtual double text_width(const std::string& s, const TextStyle& st) = 0;
    virtual double text_height(const std::string& s, const TextStyle& st) = 0;

    virtual void rect(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) = 0;
    virtual void line(double x1, double y1, double x2, double y2, double width, int color, double alpha) = 0;
    virtual void circle(double x, double y, double r, int color, double alpha, bool outline) = 0;
    // First vertex is the centre; each next pair with the centre makes one triangle.
    virtual void triangle_fan(const std::vector<FanVertex>& v) = 0;

    // Tests and tools read what was drawn in the last frame (empty where the backend keeps nothing).
    virtual const std::vector<DrawOp>* ops() const { return nullptr; }
};

}  // namespace eng
