/*
 * Tests the particle engine by counting what it keeps alive and by recording what it draws. Most
 * tests build a Particles with a seeded Random, register a type, create a system, fill it by a
 * burst or an emitter, and call update once per frame. Those that check looks or positions pass
 * the result through draw_all, which plays the systems into a CountingCanvas and returns one Call
 * per drawing request, so no window or renderer is involved. The rest rely on counts, ids and slot
 * numbers to show that finished systems, particles and types are given back.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/canvas.h"
#include "engine/random.h"

namespace {

using eng::EmitDist;
using eng::EmitShape;
using eng::Particles;
using eng::ParticleType;
using eng::PartShape;

// Keeps what the particles asked for, one record per call.
struct Call {
    eng::DrawOp::Kind kind;
    // What x2 and y2 hold depends on kind: the second corner of a rect, the far end of a line, the
    // radius twice for a circle, and 0 for the rest.
    double x, y, x2, y2;
    int color;
    double alpha;
    bool outline;
    // Compares every field exactly, doubles included, so two recordings are equal only if the runs
    // agree to the last bit.
    bool operator==(const Call&) const = default;
};

// Stands in for a real canvas. Shape calls keep their geometry, colour and alpha, while sprite and
// text calls keep only their kind, which is enough to count them. Text measures as 0 and no font
// is ever added.
class CountingCanvas : public eng::Canvas {
public:
    std::vector<Call> calls;

    int font_add(const std::string&, int) override { return -1; }
    void sprite(int, double, double, double, double, double, double, int, double) override {
        add(Op::Sprite);
    }
    void sprite_part(int, double, double, double, double, double, double, double, double, double, int,
                     double) override {
        add(Op::Sprite);
    }
    void text(double, double, const std::string&, const eng::TextStyle&) override { add(Op::Text); }
    double text_width(const std::string&, const eng::TextStyle&) override { return 0; }
    double text_height(const std::string&, const eng::TextStyle&) override { return 0; }
    void rect(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) override {
        calls.push_back({Op::Rect, x1, y1, x2, y2, color, alpha, outline});
    }
    void line(double x1, double y1, double x2, double y2, double, int color, double alpha) override {
        calls.push_back({Op::Line, x1, y1, x2, y2, color, alpha, false});
    }
    void circle(double x, double y, double r, int color, double alpha, bool outline) override {
        calls.push_back({Op::Circle, x, y, r, r, color, alpha, outline});
    }
    // Keeps only the first vertex, so a fan must have at least one. The other vertices do not show
    // up in the record.
    void triangle_fan(const std::vector<eng::FanVertex>& v) override {
        calls.push_back({Op::Fan, v[0].x, v[0].y, 0, 0, v[0].color, v[0].alpha, false});
    }

private:
    using Op = eng::DrawOp;
    void add(Op::Kind k) { calls.push_back({k, 0, 0, 0, 0, 0, 0, false}); }
};

// Follows the order of draw_list, so the calls come out in the order the systems would be painted.
// It runs no update, so the result shows the particles as they stand at that moment.
std::vector<Call> draw_all(const Particles& ps) {
    CountingCanvas c;
    for (auto [depth, sys] : ps.draw_list()) ps.draw(sys, c);
    return c.calls;
}

// Equal bounds leave the life nothing to vary by, so tests can count frames exactly. All other
// fields keep the defaults of ParticleType, and tests override what they need on the returned
// copy.
ParticleType still_disk(int life) {
    ParticleType t;
    t.life_min = t.life_max = life;
    return t;
}

TEST(Particles, BurstLivesItsLifeThenItsSystemIsFreed) {
    Particles ps;
    eng::Random rng(3);
    ParticleType t = still_disk(0);
    t.life_min = 5;
    t.life_max = 12;
    t.speed_min = 1;
    t.speed_max = 3;
    const int type = ps.type_create(t);
    const int sys = ps.system_create(0, -4, true);
    ps.burst_at(sys, 100, 200, type, 40, rng);
    EXPECT_EQ(ps.system_count(sys), 40);

    // Runs 4 updates for a shortest life of 5. A particle with life n goes in its n-th update, so
    // none may be missing yet.
    for (int f = 1; f < t.life_min; ++f) ps.update(rng);
    EXPECT_EQ(ps.system_count(sys), 40) << "nobody dies before the shortest life";
    // Seven more updates make 11 in all, one short of the longest life of 12. The single update
    // after the checks is the one that must empty the system and free it.
    for (int f = t.life_min; f < t.life_max; ++f) ps.update(rng);
    EXPECT_TRUE(ps.system_exists(sys)) << "the longest-lived are still flying";
    EXPECT_GT(ps.system_count(sys), 0);
    EXPECT_LT(ps.system_count(sys), 40);

    ps.update(rng);
    EXPECT_FALSE(ps.system_exists(sys));
    EXPECT_EQ(ps.systems(), 0u);
    EXPECT_TRUE(ps.draw_list().empty());
}

TEST(Particles, StreamsEmitAtTheirRateAndKeepAnAutoFreeSystemAlive) {
    struct Case {
        int n, frames, min_count, max_count;
    };
    // Negative n: one particle every -n frames on average. The slow stream spends its first
    // frames with no particle at all, which must not free its auto-free system.
    const Case cases[] = {{3, 10, 30, 30}, {1, 50, 50, 50}, {-4, 4000, 900, 1100}, {-60, 6000, 70, 130}};
    for (const Case& k : cases) {
        Particles ps;
        eng::Random rng(11);
        // The life is one frame longer than the counting phase, so nothing dies while it runs and
        // the count equals the number emitted. For n = 3 over 10 frames that is exactly 30; for n
        // = -4 over 4000 frames it is about 1000, hence the range 900 to 1100.
        const int type = ps.type_create(still_disk(k.frames + 1));
        const int sys = ps.system_create(0, -4, true);
        const int em = ps.emitter_create(sys);
        ps.emitter_region(sys, em, 10, 20, 10, 20, EmitShape::Rectangle, EmitDist::Uniform);
        ps.emitter_stream(sys, em, type, k.n);
        for (int f = 0; f < k.frames; ++f) ps.update(rng);
        EXPECT_GE(ps.system_count(sys), k.min_count) << "n " << k.n;
        EXPECT_LE(ps.system_count(sys), k.max_count) << "n " << k.n;

        // Stopping the stream lets the auto-free system go once its particles are gone.
        ps.emitter_stream(sys, em, type, 0);
        // Runs frames + 1 updates, the full life of a particle, so even one emitted in the last
        // streaming frame is gone by the end.
        for (int f = 0; f <= k.frames; ++f) ps.update(rng);
        EXPECT_FALSE(ps.system_exists(sys)) << "n " << k.n;
    }
}

TEST(Particles, OwnerDestroyedTakesOnlyItsOwnSystems) {
    Particles ps;
    eng::Random rng(1);
    const int type = ps.type_create(still_disk(100));
    const int a = ps.system_create(5, 7);
    const int b = ps.system_create(-3, 7);
    const int c = ps.system_create(2, 8);
    const int loose = ps.system_create(9);
    for (int s : {a, b, c, loose}) ps.burst_at(s, 0, 0, type, 2, rng);

    ps.owner_destroyed(7);
    EXPECT_FALSE(ps.system_exists(a));
    EXPECT_FALSE(ps.system_exists(b));
    EXPECT_TRUE(ps.system_exists(c));
    ps.owner_destroyed(-4);  // "no owner" is nobody's owner
    EXPECT_TRUE(ps.system_exists(loose));

    // A reused slot gets a new id, so the destroyed system's id stays dead.
    const int d = ps.system_create(1);
    EXPECT_FALSE(ps.system_exists(a) || ps.system_exists(b));
    // The id of a is stale here. Destroying it again must do nothing, even if d now sits in the
    // slot that a once had.
    ps.system_destroy(a);
    EXPECT_TRUE(ps.system_exists(d));

    ps.burst_at(d, 0, 0, type, 1, rng);
    const auto list = ps.draw_list();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], std::make_pair(9.0, loose)) << "larger depth draws first";
    EXPECT_EQ(list[1], std::make_pair(2.0, c));
    EXPECT_EQ(list[2], std::make_pair(1.0, d));
}

TEST(Particles, HundredThousandBurstsStayBounded) {
    Particles ps;
    eng::Random rng(5);
    // Together with the next line this gives lives of 1 to 4 frames. A system is created and
    // updated in each pass, so only those of the last few passes can still hold particles, which
    // is where the small bounds below come from.
    ParticleType t = still_disk(1);
    t.life_max = 4;
    t.speed_max = 2;
    const int type = ps.type_create(t);
    size_t most_systems = 0;
    for (int i = 0; i < 100000; ++i) {
        ps.burst_at(ps.system_create(0, -4, true), i % 544, 300, type, 1 + i % 6, rng);
        ps.update(rng);
        most_systems = std::max(most_systems, ps.systems());
    }
    EXPECT_LE(most_systems, 4u);
    EXPECT_LE(ps.system_slots(), 5u) << "slots are reused, not appended";
    // Bursts have 1 to 6 particles, so the bound allows 8 places for each of at most 5 slots.
    // Storage that grew with every burst would pass it early in the 100000 passes.
    EXPECT_LE(ps.particle_capacity(), 5u * 8u) << "particle storage is reused, not regrown";
    for (int f = 0; f < 4; ++f) ps.update(rng);
    EXPECT_EQ(ps.systems(), 0u);
}

TEST(Particles, SameSeedSameParticles) {
    // Each run builds its own Particles and Random, so the seed is the only thing that can differ
    // between runs. The type varies life, speed and size, and particles come from both a burst and
    // a random stream, so many kinds of draw from the generator affect the recording.
    auto run = [](uint64_t seed) {
        Particles ps;
        eng::Random rng(seed);
        ParticleType t;
        t.shape = PartShape::Spark;
        t.life_min = 10;
        t.life_max = 40;
        t.speed_min = 0.5;
        t.speed_max = 4;
        t.dir_incr = 2;
        t.grav_amount = 0.1;
        t.size_min = 0.3;
        t.size_max = 1;
        t.size_wiggle = 0.1;
        const int type = ps.type_create(t);
        const int sys = ps.system_create(0);
        const int em = ps.emitter_create(sys);
        ps.emitter_region(sys, em, 0, 544, 0, 100, EmitShape::Ellipse, EmitDist::Gaussian);
        ps.emitter_stream(sys, em, type, -3);
        ps.emitter_burst(sys, em, type, 20, rng);
        for (int f = 0; f < 30; ++f) ps.update(rng);
        return draw_all(ps);
    };
    const auto first = run(42);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run(42));
    EXPECT_NE(first, run(43));
}

TEST(Particles, EmittersStartEveryParticleInsideTheirRegion) {
    struct Case {
        EmitShape shape;
        EmitDist dist;
        double x1, x2, y1, y2;
    };
    const Case cases[] = {
        {EmitShape::Rectangle, EmitDist::Uniform, 100, 300, 400, 450},
        {EmitShape::Rectangle, EmitDist::Gaussian, 100, 300, 400, 450},
        {EmitShape::Ellipse, EmitDist::Uniform, 0, 544, 100, 300},
        {EmitShape::Ellipse, EmitDist::Gaussian, 0, 544, 100, 300},
        {EmitShape::Line, EmitDist::Uniform, 50, 250, 900, 700},
        {EmitShape::Line, EmitDist::Gaussian, 50, 250, 900, 700},
    };
    for (const Case& k : cases) {
        Particles ps;
        eng::Random rng(9);
        const int type = ps.type_create(still_disk(10));
        const int sys = ps.system_create(0);
        const int em = ps.emitter_create(sys);
        ps.emitter_region(sys, em, k.x1, k.x2, k.y1, k.y2, k.shape, k.dist);
        // No update follows the burst, so the recorded circle centres are the starting positions
        // themselves.
        ps.emitter_burst(sys, em, type, 2000, rng);

        // Positions are rescaled so that the region's centre is 0 and its edges are -1 and 1. For
        // x from 100 to 300, cx is 200 and hw is 100, so x = 250 gives u = 0.5.
        const double cx = (k.x1 + k.x2) / 2, cy = (k.y1 + k.y2) / 2;
        const double hw = std::abs(k.x2 - k.x1) / 2, hh = std::abs(k.y2 - k.y1) / 2;
        // These start outside any region, so the fill checks at the end also fail if nothing was
        // drawn.
        double lo_x = 1e9, hi_x = -1e9;
        for (const Call& c : draw_all(ps)) {
            const double u = (c.x - cx) / hw, v = (c.y - cy) / hh;
            switch (k.shape) {
                case EmitShape::Rectangle:
                    EXPECT_LE(std::abs(u), 1.0);
                    EXPECT_LE(std::abs(v), 1.0);
                    break;
                case EmitShape::Ellipse:
                    EXPECT_LE(u * u + v * v, 1.0 + 1e-9);
                    break;
                case EmitShape::Line:
                    // On the segment from (x1, y1) to (x2, y2): u and v move together.
                    EXPECT_LE(std::abs(u), 1.0);
                    // The half sizes are absolute, so a line whose y falls as x grows has v = -u.
                    // From (50, 900) to (250, 700) the start gives u = -1 and v = 1.
                    EXPECT_NEAR(v, (k.y2 > k.y1 ? u : -u), 1e-9);
                    break;
            }
            lo_x = std::min(lo_x, c.x);
            hi_x = std::max(hi_x, c.x);
        }
        // And they fill the region rather than piling on its centre.
        EXPECT_LT(lo_x, cx - hw / 2) << static_cast<int>(k.shape);
        EXPECT_GT(hi_x, cx + hw / 2) << static_cast<int>(k.shape);
    }
}

TEST(Particles, ColourAndAlphaFollowTheirStopsOverLife) {
    struct Case {
        // Stops are spread evenly over the life. With 3 stops in 20 frames the middle one is at
        // age 10, so age 5 is halfway from red to green with alpha 0.75, and age 15 is halfway
        // from green to blue with alpha 0.25. A single stop holds its value throughout.
        int stops;
        int age;         // of a 20-frame life
        double r, g, b;  // expected channels
        double alpha;
    };
    // Stops: red, then green, then blue; alpha 1, then 0.5, then 0.
    const Case cases[] = {
        {1, 10, 255, 0, 0, 1},   {2, 0, 255, 0, 0, 1},          {2, 10, 127.5, 127.5, 0, 0.75},
        {3, 10, 0, 255, 0, 0.5}, {3, 5, 127.5, 127.5, 0, 0.75}, {3, 15, 0, 127.5, 127.5, 0.25},
    };
    for (const Case& k : cases) {
        Particles ps;
        eng::Random rng(2);
        ParticleType t = still_disk(20);
        t.colors[0] = eng::c_red;
        t.colors[1] = eng::make_color_rgb(0, 255, 0);
        t.colors[2] = eng::make_color_rgb(0, 0, 255);
        t.alphas[0] = 1;
        t.alphas[1] = 0.5;
        t.alphas[2] = 0;
        // All three entries are filled in every case, so a case with fewer stops also shows that
        // the entries beyond its count are ignored.
        t.color_stops = t.alpha_stops = k.stops;
        const int sys = ps.system_create(0);
        ps.burst_at(sys, 0, 0, ps.type_create(t), 1, rng);
        for (int f = 0; f < k.age; ++f) ps.update(rng);

        const auto calls = draw_all(ps);
        ASSERT_EQ(calls.size(), 1u);
        // Channels are whole numbers, so a mix such as 127.5 cannot be met exactly and a
        // difference of 1 is allowed. Alpha is a double and is held much closer.
        EXPECT_NEAR(eng::color_r(calls[0].color), k.r, 1) << k.stops << " stops, age " << k.age;
        EXPECT_NEAR(eng::color_g(calls[0].color), k.g, 1) << k.stops << " stops, age " << k.age;
        EXPECT_NEAR(eng::color_b(calls[0].color), k.b, 1) << k.stops << " stops, age " << k.age;
        EXPECT_NEAR(calls[0].alpha, k.alpha, 1e-9) << k.stops << " stops, age " << k.age;
    }
}

TEST(Particles, EachShapeIsOneDrawCall) {
    struct Case {
        PartShape shape;
        eng::DrawOp::Kind kind;
        bool outline;
    };
    const Case cases[] = {
        {PartShape::Disk, eng::DrawOp::Circle, false},      {PartShape::Sphere, eng::DrawOp::Circle, false},
        {PartShape::Flare, eng::DrawOp::Circle, false},     {PartShape::Cloud, eng::DrawOp::Circle, false},
        {PartShape::Smoke, eng::DrawOp::Circle, false},     {PartShape::Snow, eng::DrawOp::Circle, false},
        {PartShape::Explosion, eng::DrawOp::Circle, false}, {PartShape::Circle, eng::DrawOp::Circle, true},
        {PartShape::Ring, eng::DrawOp::Circle, true},       {PartShape::Square, eng::DrawOp::Rect, false},
        {PartShape::Pixel, eng::DrawOp::Rect, false},       {PartShape::Line, eng::DrawOp::Line, false},
        {PartShape::Spark, eng::DrawOp::Line, false},       {PartShape::Star, eng::DrawOp::Fan, false},
    };
    for (const Case& k : cases) {
        Particles ps;
        eng::Random rng(4);
        ParticleType t = still_disk(30);
        t.shape = k.shape;
        t.size_min = t.size_max = 2;
        const int sys = ps.system_create(0);
        ps.burst_at(sys, 50, 60, ps.type_create(t), 3, rng);
        const auto calls = draw_all(ps);
        ASSERT_EQ(calls.size(), 3u) << static_cast<int>(k.shape);
        EXPECT_EQ(calls[0].kind, k.kind) << static_cast<int>(k.shape);
        EXPECT_EQ(calls[0].outline, k.outline) << static_cast<int>(k.shape);
        if (k.kind == eng::DrawOp::Circle) {
            // For a circle x2 is the recorded radius, so 16 means a width of 32, or 16 px for each
            // unit of size.
            EXPECT_DOUBLE_EQ(calls[0].x2, 16.0) << "size 2 is 32 px across";
        }
    }
}

TEST(Particles, GravityBendsTheFlightAndSizeShrinksToNothing) {
    Particles ps;
    eng::Random rng(6);
    ParticleType t = still_disk(100);
    t.speed_min = t.speed_max = 2;
    t.dir_min = t.dir_max = 0;  // to the right
    t.grav_amount = 0.5;        // down
    t.size_incr = -0.1;
    const int sys = ps.system_create(0);
    ps.burst_at(sys, 100, 100, ps.type_create(t), 1, rng);
    for (int f = 0; f < 6; ++f) ps.update(rng);

    // Six frames: 2 px a frame across; the fall grows 0.5 each frame (0.5 + 1 + ... + 3).
    const auto calls = draw_all(ps);
    ASSERT_EQ(calls.size(), 1u);
    // Across: 100 + 6 * 2 = 112. Down: 100 + 10.5 = 110.5, which holds only if gravity is added
    // before the move in each frame, so that the first frame already falls by 0.5.
    EXPECT_NEAR(calls[0].x, 112, 1e-9);
    EXPECT_NEAR(calls[0].y, 110.5, 1e-9);

    // After 16 frames in all the size has lost 1.6, while the life of 100 is far from over. Size
    // alone must therefore not end a particle.
    for (int f = 0; f < 10; ++f) ps.update(rng);
    EXPECT_EQ(ps.system_count(sys), 1) << "a shrunk particle lives on";
    EXPECT_TRUE(draw_all(ps).empty()) << "but has nothing to draw";
}

}  // namespace

// A burst with colours of its own gives its type back when its system goes, so bursts with new
// colours every time do not pile up types.
TEST(Particles, OwnedTypesGoWithTheirSystem) {
    eng::Particles p;
    eng::Random rng(3);
    eng::ParticleType t;
    t.life_min = t.life_max = 2;
    int first = -1;
    for (int i = 0; i < 1000; ++i) {
        const int sys = p.system_create(0, eng::noone, true);
        t.colors[0] = i;
        const int type = p.type_create_owned(sys, t);
        if (first < 0) first = type;
        // Ids may be reused only because the system that owned the type has been freed. If types
        // stayed behind, the id would climb with i and leave this range within a few passes.
        EXPECT_LE(type, first + 1);  // the same one or two slots, reused
        p.burst_at(sys, 0, 0, type, 3, rng);
        // The life is 2 frames, so 3 updates are enough to empty the auto-free system before the
        // next pass creates another.
        for (int f = 0; f < 3; ++f) p.update(rng);
    }
    EXPECT_EQ(p.systems(), 0u);
    EXPECT_EQ(p.type_create_owned(12345, t), -1);  // no such system
}
