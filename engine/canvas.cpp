/*
 * Mixes colours and implements a canvas that puts nothing on a screen: each drawing call is packed
 * into a DrawOp and handed to push. Text is measured by arithmetic on the sizes that font_add
 * stored. Arguments a DrawOp has no field for, such as angle, outline and line width, are dropped.
 */
#include <algorithm>
#include <cmath>

#include "engine/null_canvas.h"

namespace eng {

// Channels are mixed one by one, since mixing the packed integers would carry between bytes. Red
// (255) to yellow (65535) at 0.5 gives green lround(127.5) = 128, so 33023. Clamping t keeps each
// channel between its two ends.
int merge_color(int a, int b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto mix = [&](int ca, int cb) { return static_cast<int>(std::lround(ca + (cb - ca) * t)); };
    return make_color_rgb(mix(color_r(a), color_r(b)), mix(color_g(a), color_g(b)),
                          mix(color_b(a), color_b(b)));
}

// The handle is the index into font_sizes_, so the first font is 0. The name is ignored and every
// size is accepted.
int NullCanvas::font_add(const std::string&, int size) {
    font_sizes_.push_back(size);
    return static_cast<int>(font_sizes_.size()) - 1;
}

void NullCanvas::sprite(int sprite, double frame, double x, double y, double, double, double, int color,
                        double alpha) {
    DrawOp op;
    op.kind = DrawOp::Sprite;
    op.x = x, op.y = y, op.sprite = sprite, op.frame = frame, op.color = color, op.alpha = alpha;
    push(std::move(op));
}

// Recorded as a plain Sprite op, with x2, y2 as the scaled far corner: x 100, w 10 and xs -2 give
// x2 80. The source offset is not kept.
void NullCanvas::sprite_part(int sprite, double frame, double, double, double w, double h, double x, double y,
                             double xs, double ys, int color, double alpha) {
    DrawOp op;
    op.kind = DrawOp::Sprite;
    op.x = x, op.y = y, op.x2 = x + w * xs, op.y2 = y + h * ys, op.sprite = sprite, op.frame = frame;
    op.color = color, op.alpha = alpha;
    push(std::move(op));
}

void NullCanvas::text(double x, double y, const std::string& s, const TextStyle& st) {
    DrawOp op;
    op.kind = DrawOp::Text;
    op.x = x, op.y = y, op.text = s, op.color = st.color, op.alpha = st.alpha, op.font = st.font;
    push(std::move(op));
}

// Rough metrics: half the font size per byte of ASCII, the full size per other character.
double NullCanvas::text_width(const std::string& s, const TextStyle& st) {
    // A handle outside the list, -1 included, is measured as size 20.
    const double size = st.font >= 0 && static_cast<size_t>(st.font) < font_sizes_.size()
                            ? font_sizes_[static_cast<size_t>(st.font)]
                            : 20;
    double w = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Unsigned, because a signed char would make bytes from 0x80 up negative and count them as
        // ASCII. UTF-8 continuation bytes match no branch below, so a multi-byte character counts
        // once, at its lead byte: "aé" at size 20 is 10 + 20 = 30.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\n')
            best = std::max(best, w), w = 0;
        else if (c < 0x80)
            w += size / 2;
        else if ((c & 0xC0) == 0xC0)
            w += size;
    }
    // The last line has no newline to close it, so it is compared here. wrap_width plays no part.
    return std::max(best, w) * st.xscale;
}

double NullCanvas::text_height(const std::string& s, const TextStyle& st) {
    const double size = st.font >= 0 && static_cast<size_t>(st.font) < font_sizes_.size()
                            ? font_sizes_[static_cast<size_t>(st.font)]
                            : 20;
    // Empty text counts as one line; "a\nb" at size 20 with no line_sep is 2 * 24 = 48 before
    // yscale.
    const double lines = 1 + static_cast<double>(std::count(s.begin(), s.end(), '\n'));
    return lines * (st.line_sep > 0 ? st.line_sep : size * 1.2) * st.yscale;
}

void NullCanvas::rect(double x1, double y1, double x2, double y2, int color, double alpha, bool) {
    DrawOp op;
    op.kind = DrawOp::Rect;
    op.x = x1, op.y = y1, op.x2 = x2, op.y2 = y2, op.color = color, op.alpha = alpha;
    push(std::move(op));
}

void NullCanvas::line(double x1, double y1, double x2, double y2, double, int color, double alpha) {
    DrawOp op;
    op.kind = DrawOp::Line;
    op.x = x1, op.y = y1, op.x2 = x2, op.y2 = y2, op.color = color, op.alpha = alpha;
    push(std::move(op));
}

// The radius travels in x2, and y2 stays 0.
void NullCanvas::circle(double x, double y, double r, int color, double alpha, bool) {
    DrawOp op;
    op.kind = DrawOp::Circle;
    op.x = x, op.y = y, op.x2 = r, op.color = color, op.alpha = alpha;
    push(std::move(op));
}

// Only the centre vertex is kept, with the vertex count in frame; an empty fan is still recorded,
// with a count of 0.
void NullCanvas::triangle_fan(const std::vector<FanVertex>& v) {
    DrawOp op;
    op.kind = DrawOp::Fan;
    if (!v.empty()) op.x = v[0].x, op.y = v[0].y, op.color = v[0].color, op.alpha = v[0].alpha;
    op.frame = static_cast<double>(v.size());
    push(std::move(op));
}

}  // namespace eng
