// Display scripts: toast, speech label, experience number, cooldown fan, bars.
#include <cmath>
#include <functional>
#include <string>

#include "shell/display.h"
#include "shell/globals.h"
#include "sim.h"

namespace {

// A bare instance to call the scripts from.
class display_probe : public eng::Instance {
    OBJECT(display_probe, eng::Instance)
};
REGISTER_OBJECT(display_probe)

// Frames from creation until the instance is gone.
int lifetime(sim::Sim& s, const std::function<eng::InstanceRef()>& make) {
    // A reference is kept, not a pointer: get() turns null once the instance is gone, so nothing
    // dead is read. Frame 1 is the first after creation, and -1 means the instance outlived 1000
    // frames.
    eng::InstanceRef r = make();
    for (int f = 1; f <= 1000; ++f) {
        s.run();
        if (!r.get(s.world)) return f;
    }
    return -1;
}

TEST(DisplayEffects, LifetimesInFrames) {
    struct Case {
        const char* what;
        int frames;
        std::function<eng::InstanceRef(eng::World&)> make;
    };
    const Case cases[] = {
        {"toast", 100,
         [](eng::World& w) {
             UI_tishikuang(w, "hello");
             return eng::InstanceRef(w.first<O_tishikuang>());
         }},
        {"speech label", 150, [](eng::World& w) { return eng::InstanceRef(w.create<TEXT>(100, 300)); }},
        {"experience number", 67, [](eng::World& w) { return eng::InstanceRef(w.create<UI_EXP>(100, 300)); }},
    };
    for (const Case& c : cases) {
        sim::Sim s;
        EXPECT_EQ(lifetime(s, [&] { return c.make(s.world); }), c.frames) << c.what;
    }
}

// Two calls make two instances. The second toast neither moves nor replaces the first: both stand
// at x = 272 - 144 = 128 with the same depth, and both texts are drawn.
TEST(DisplayEffects, ToastsOfOneFrameLieOnTopOfEachOther) {
    sim::Sim s;
    UI_tishikuang(s.world, "a");
    UI_tishikuang(s.world, "b");
    ASSERT_EQ(s.count<O_tishikuang>(), 2);
    s.world.each<O_tishikuang>([](O_tishikuang& t) {
        EXPECT_DOUBLE_EQ(t.x, 544 / 2.0 - 144);
        EXPECT_DOUBLE_EQ(t.y, 1024 / 3.0);
        EXPECT_EQ(t.depth, -9999999);
    });
    s.run();
    EXPECT_EQ(s.drawn(eng::DrawOp::Text).size(), 2u);
}

// The limit is exclusive: at 599 the label is drawn, at 600 no longer. The instance still exists
// then, so only the drawing is skipped.
TEST(DisplayEffects, SpeechLabelIsDrawnOnlyAboveTheRows) {
    for (double y : {599.0, 600.0, 700.0}) {
        sim::Sim s;
        s.world.create<TEXT>(100, y)->text_letter = "吼!";
        s.run();
        const auto texts = s.drawn(eng::DrawOp::Text);
        EXPECT_EQ(texts.size(), y < 600 ? 1u : 0u) << y;
        EXPECT_EQ(s.count<TEXT>(), 1);
    }
}

TEST(DisplayEffects, ExperienceShowsTheAmountRoundedUpAndRises) {
    sim::Sim s;
    UI_EXP* e = s.world.create<UI_EXP>(100, 300);
    e->Exp = 12.2;
    s.run();
    const auto texts = s.drawn(eng::DrawOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Exp 13");
    EXPECT_DOUBLE_EQ(e->y, 299);
}

// Area of the fan the cooldown overlay draws, as a share of its box.
struct FanCanvas : eng::NullCanvas {
    std::vector<std::vector<eng::FanVertex>> fans;
    void triangle_fan(const std::vector<eng::FanVertex>& v) override { fans.push_back(v); }
};

double fan_share(double v) {
    // Declared before the Sim and therefore destroyed after it, so the world does not outlive its
    // canvas.
    FanCanvas c;
    sim::Sim s;
    s.world.set_canvas(&c);
    auto* p = s.world.create<display_probe>(100, 100);
    // As the skill buttons pass it: right edge first.
    EXPECT_EQ(PLAYER_skill_timer(*p, p->x + 48, p->y, p->x, p->y + 48, v), 0);
    s.world.set_canvas(&s.canvas);
    if (c.fans.empty()) return 0;
    const auto& f = c.fans[0];
    double area = 0;
    // Adds up the triangles around f[0] by cross product. For v = 0.5 there are five vertices,
    // giving triangles of 288, 576 and 288, together 1152 of the box's 2304, a share of 0.5.
    for (size_t i = 1; i + 1 < f.size(); ++i) {
        const double ax = f[i].x - f[0].x, ay = f[i].y - f[0].y;
        const double bx = f[i + 1].x - f[0].x, by = f[i + 1].y - f[0].y;
        area += std::abs(ax * by - ay * bx) / 2;
        EXPECT_EQ(f[i].color, eng::c_white);
        EXPECT_DOUBLE_EQ(f[i].alpha, 0.4);
    }
    return area / (48.0 * 48.0);
}

TEST(CooldownFan, CoversTheShareStillToRun) {
    // The fan turns by angle, so its area need not equal v, though it does at the quarters. A
    // tenth of a turn is 36 degrees: the edge point lies 24 * tan(36) = 17.4 pixels from the top
    // middle, and the triangle covers about 209 of 2304, a share of 0.091.
    const double thin = std::tan(2 * M_PI * 0.1) / 8;  // a triangle from the top middle
    const struct {
        double v, share;
    } cases[] = {{-0.5, 0}, {0, 0}, {0.1, thin}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}, {1, 1}};
    for (auto c : cases) EXPECT_NEAR(fan_share(c.v), c.share, 1e-9) << c.v;
}

TEST(CooldownFan, HalfRunsFromTheTopMiddleCounterclockwiseToTheBottomMiddle) {
    FanCanvas c;
    sim::Sim s;
    s.world.set_canvas(&c);
    auto* p = s.world.create<display_probe>(0, 0);
    PLAYER_skill_timer(*p, 48, 0, 0, 48, 0.5);
    s.world.set_canvas(&s.canvas);
    ASSERT_EQ(c.fans.size(), 1u);
    const auto& f = c.fans[0];
    // f[0] is the point the fan turns about, which is why the comparison below starts at f[1].
    ASSERT_EQ(f.size(), 5u);
    const double want[4][2] = {
        {24, 0}, {0, 0}, {0, 48}, {24, 48}};  // top middle, left corners, bottom middle
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(f[i + 1].x, want[i][0], 1e-9) << i;
        EXPECT_NEAR(f[i + 1].y, want[i][1], 1e-9) << i;
    }
}

// Each row goes through three bars. A value above the maximum is cut to the full width; a value of
// 0 or below, or a maximum of 0, draws nothing at all.
TEST(Bars, FillByValueOverMaximum) {
    const struct {
        double v, m, width;  // drawn width of a 100-wide bar, -1 for nothing drawn
        // A quarter gives green 255 / 4, rounded to 64: 255 + 64 * 256 = 16639.
        int color;           // red (255) toward yellow (65535) by the fill: half is green 128
    } cases[] = {{5, 10, 50, 33023}, {10, 10, 100, 65535}, {20, 10, 100, 65535}, {1, 4, 25, 16639},
                 {0, 10, -1, 0},     {-3, 10, -1, 0},      {5, 0, -1, 0},        {0, 0, -1, 0}};
    for (auto c : cases) {
        sim::Sim s;
        auto* p = s.world.create<display_probe>(10, 20);
        // The scripts are called directly and not from a frame's drawing, so the recording is
        // opened by hand.
        s.canvas.begin_frame();
        UI_hp_bar(*p, c.v, c.m, 0, 0, 100, 8, eng::c_red, eng::c_yellow);
        UI_hp_bar_2(*p, c.v, c.m, 0, 0, 100, 8, eng::c_red, eng::c_yellow);
        UI_timer_bar(*p, c.v, c.m, 0, 0, 100, 100, eng::c_red, eng::c_yellow);
        const auto rects = s.drawn(eng::DrawOp::Rect);
        if (c.width < 0) {
            EXPECT_TRUE(rects.empty()) << c.v << "/" << c.m;
            continue;
        }
        ASSERT_EQ(rects.size(), 3u);
        // The rectangles follow the order of the three calls, and the probe stands at (10, 20).
        EXPECT_DOUBLE_EQ(rects[0].x, 10);  // relative to the caller
        EXPECT_DOUBLE_EQ(rects[0].x2 - rects[0].x, c.width);
        EXPECT_DOUBLE_EQ(rects[1].x, 0);  // room coordinates
        EXPECT_DOUBLE_EQ(rects[1].x2 - rects[1].x, c.width);
        // The bottom is 20 + 100 = 120; a half-full bar runs from 70 to 120.
        EXPECT_DOUBLE_EQ(rects[2].y2, 120);  // from the bottom up
        EXPECT_DOUBLE_EQ(rects[2].y2 - rects[2].y, c.width);
        EXPECT_EQ(rects[0].color, c.color);
    }
}

}  // namespace
