/*
 * Stands in for a real canvas by turning drawing into records that can be inspected afterwards.
 * Operations go through push, which counts them and, while keep_ops is set, stores them until
 * begin_frame empties the list for the next frame.
 */
#pragma once
// A canvas that draws nothing and keeps what it was asked to draw in the last frame.
#include "engine/canvas.h"

namespace eng {

class NullCanvas : public Canvas {
public:
    // Leaves count alone, so count runs on across frames until its user resets it.
    void begin_frame() override { ops_.clear(); }
    int font_add(const std::string& name, int size) override;
    void sprite(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                int color, double alpha) override;
    void sprite_part(int sprite, double frame, double left, double top, double w, double h, double x,
                     double y, double xscale, double yscale, int color, double alpha) override;
    void text(double x, double y, const std::string& s, const TextStyle& st) override;
    double text_width(const std::string& s, const TextStyle& st) override;
    double text_height(const std::string& s, const TextStyle& st) override;
    void rect(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) override;
    void line(double x1, double y1, double x2, double y2, double width, int color, double alpha) override;
    void circle(double x, double y, double r, int color, double alpha, bool outline) override;
    void triangle_fan(const std::vector<FanVertex>& v) override;
    // Points at the live list: its contents change with each push and vanish at the next
    // begin_frame, so copy what must outlast the frame.
    const std::vector<DrawOp>* ops() const override { return &ops_; }
    // Keep ops (tests) or only count them (benchmarks).
    bool keep_ops = true;
    size_t count = 0;

private:
    std::vector<DrawOp> ops_;
    std::vector<int> font_sizes_;
    // Counts before testing keep_ops, so the total is the same in both modes.
    void push(DrawOp op) {
        ++count;
        if (keep_ops) ops_.push_back(std::move(op));
    }
};

}  // namespace eng
