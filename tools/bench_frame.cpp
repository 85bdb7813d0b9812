// One headless frame of a busy world of N instances (250 to 16,000) in one mix: per thousand, 550
// movers stepping, 200 still sprites, 200 hit boxes colliding against 50 targets, everything drawn to
// the null canvas. BM_HeadlessFrame packs them all into the room; BM_HeadlessFrameSameDensity widens
// the arena with the count, so that each hit box meets as many targets at every size.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/null_canvas.h"
#include "engine/sprites.h"
#include "engine/world.h"

namespace {

int bench_sprite(const char* name, int id, int w, int h) {
    if (const auto* s = eng::sprites().by_name(name)) return s->id;
    eng::SpriteInfo s;
    s.name = name;
    s.id = id;
    s.w = w, s.h = h;
    s.xorig = w / 2.0, s.yorig = h / 2.0;
    s.box_r = w, s.box_b = h;
    s.frames = 4;
    eng::sprites().add(s);
    return id;
}

class bench_mover_father : public eng::Instance {
    OBJECT(bench_mover_father, eng::Instance)
public:
    double t = 0;
    FIELDS(t)
    bench_mover_father() { sprite_index = bench_sprite("bench_mover", 99001, 24, 24); }
    void step() override {
        t += 1;
        if (x < 0 || x > eng::room_width) hspeed = -hspeed;
    }
};
REGISTER_FAMILY(bench_mover_father)

class bench_mover_a : public bench_mover_father {
    OBJECT(bench_mover_a, bench_mover_father)
public:
    void create() override { hspeed = 1.5; }
};
REGISTER_OBJECT(bench_mover_a)

class bench_mover_b : public bench_mover_father {
    OBJECT(bench_mover_b, bench_mover_father)
public:
    void create() override { vspeed = 0.5; }
    void step() override {
        bench_mover_father::step();
        if (y > eng::room_height) y = 0;
    }
};
REGISTER_OBJECT(bench_mover_b)

// Scenery without a step handler of its own: costs nothing at step time.
class bench_still : public eng::Instance {
    OBJECT(bench_still, eng::Instance)
public:
    bench_still() { sprite_index = bench_sprite("bench_still", 99002, 64, 32); }
};
REGISTER_OBJECT(bench_still)

class bench_target : public eng::Instance {
    OBJECT(bench_target, eng::Instance)
public:
    double hp = 1e12;
    FIELDS(hp)
    bench_target() { sprite_index = bench_sprite("bench_target", 99003, 48, 48); }
};
REGISTER_OBJECT(bench_target)

class bench_hitbox : public eng::Instance {
    OBJECT(bench_hitbox, eng::Instance)
public:
    double damage = 1;
    FIELDS(damage)
    bench_hitbox() { sprite_index = bench_sprite("bench_hitbox", 99004, 16, 16); }
    void collision(eng::Instance& other) override { static_cast<bench_target&>(other).hp -= damage; }
};
REGISTER_OBJECT(bench_hitbox)
COLLIDES(bench_hitbox, bench_target)

// The mix in an arena `spread` times the room's width: 1 is the room (the count of meeting pairs
// grows with the square of the instances there), n / 1000 keeps the 1,000 mix's density.
void frame(benchmark::State& state, double spread) {
    eng::NullCanvas canvas;
    canvas.keep_ops = false;
    eng::NullAudio audio;
    eng::Files files("/tmp/fiverows-bench");
    eng::World w({&canvas, &audio, &files}, 7);
    auto& r = w.rng();
    const int64_t n = state.range(0);
    const double width = 544 * spread;
    auto per_thousand = [&](int k) { return static_cast<int>(n * k / 1000); };
    for (int i = 0; i < per_thousand(50); ++i) w.create<bench_target>(r.random(width), r.random(600));
    for (int i = 0; i < per_thousand(200); ++i) w.create<bench_hitbox>(r.random(width), r.random(600));
    for (int i = 0; i < per_thousand(350); ++i) w.create<bench_mover_a>(r.random(width), r.random(1024));
    for (int i = 0; i < per_thousand(200); ++i) w.create<bench_mover_b>(r.random(width), r.random(1024));
    for (int i = 0; i < per_thousand(200); ++i) w.create<bench_still>(r.random(width), r.random(1024));
    for (auto _ : state) w.tick();
    state.counters["instances"] = static_cast<double>(w.all_instances().size());
}

void BM_HeadlessFrame(benchmark::State& state) {
    frame(state, 1);
}
BENCHMARK(BM_HeadlessFrame)->Arg(250)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrameSameDensity(benchmark::State& state) {
    frame(state, static_cast<double>(state.range(0)) / 1000);
}
BENCHMARK(BM_HeadlessFrameSameDensity)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
