#pragma once
// Particle types, systems, emitters, bursts and streams.
//
// A system has a depth and is drawn among the instances at that depth. A system owned by an
// instance is destroyed with it. A system made for a one-off burst (auto_free) is freed as soon
// as its last particle dies and it has no stream running.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/fields.h"

namespace eng {

class Canvas;
class Random;

enum class PartShape {
    Pixel,
    Disk,
    Square,
    Line,
    Star,
    Circle,
    Ring,
    Sphere,
    Flare,
    Spark,
    Explosion,
    Cloud,
    Smoke,
    Snow
};
enum class EmitShape { Rectangle, Ellipse, Line };
enum class EmitDist { Uniform, Gaussian };

struct ParticleType {
    PartShape shape = PartShape::Disk;
    double size_min = 1, size_max = 1, size_incr = 0, size_wiggle = 0;  // size 1 is 16 pixels
    double xscale = 1, yscale = 1;
    double speed_min = 0, speed_max = 0, speed_incr = 0;
    double dir_min = 0, dir_max = 360, dir_incr = 0;
    double grav_amount = 0, grav_dir = 270;
    double ang_min = 0, ang_max = 0, ang_incr = 0;
    bool ang_relative = false;
    int life_min = 60, life_max = 60;  // frames
    int colors[3] = {16777215, 16777215, 16777215};
    int color_stops = 1;  // 1, 2 or 3: colour over life
    double alphas[3] = {1, 1, 1};
    int alpha_stops = 1;
    bool additive = false;
};

struct Particle {
    int type = 0;
    double x = 0, y = 0, speed = 0, dir = 0, size = 0, ang = 0;
    double wiggle = 0;  // this frame's size jitter, drawn on top of size
    int life = 0, age = 0;
};

class Particles {
public:
    int type_create(const ParticleType& t);
    // A type that belongs to one system (a burst with colours of its own) and goes with it.
    int type_create_owned(int sys, const ParticleType& t);
    ParticleType* type(int id);

    // A system; owner: an instance id (-4 for none). auto_free: freed once empty with no stream.
    int system_create(double depth, int64_t owner = -4, bool auto_free = false);
    void system_destroy(int sys);
    bool system_exists(int sys) const;
    void system_depth(int sys, double depth);
    int system_count(int sys) const;  // live particles
    size_t systems() const;           // live systems
    // Storage kept for reuse: system slots ever made, and particle room across all of them.
    size_t system_slots() const { return systems_.size(); }
    size_t particle_capacity() const;

    // n particles of a type at a point.
    void burst_at(int sys, double x, double y, int type, int n, Random& rng);
    // Emitters over a region.
    int emitter_create(int sys);
    void emitter_region(int sys, int em, double x1, double x2, double y1, double y2, EmitShape shape,
                        EmitDist dist);
    void emitter_burst(int sys, int em, int type, int n, Random& rng);
    // n per frame (negative: one every -n frames on average), until emitter_stream(..., 0).
    void emitter_stream(int sys, int em, int type, int n);

    // Frame advance (streams emit, particles move and age, dead systems are freed).
    void update(Random& rng);
    // Systems whose owner no longer exists are destroyed (the world calls this on destroy).
    void owner_destroyed(int64_t owner);
    // (depth, id) of the live systems that have something to draw, larger depth first (the
    // world's draw order), and drawing of one system.
    std::vector<std::pair<double, int>> draw_list() const;
    void draw(int sys, Canvas& c) const;
    // Destroys every system (a room change); the types stay, they are made once per game.
    void clear();

private:
    struct Emitter {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        EmitShape shape = EmitShape::Rectangle;
        EmitDist dist = EmitDist::Uniform;
        int stream_type = -1, stream_n = 0;
    };
    struct System {
        bool live = false;
        int gen = 0;  // bumped on destroy so a stale id never reaches the slot's next system
        double depth = 0;
        int64_t owner = -4;
        bool auto_free = false;
        std::vector<Particle> parts;
        std::vector<Emitter> emitters;
        std::vector<int> own_types;
    };
    std::vector<ParticleType> types_;
    std::vector<int> free_types_;  // slots of owned types whose system is gone
    std::vector<System> systems_;
    std::vector<int> free_;
    size_t live_ = 0;
    mutable std::vector<FanVertex> fan_;  // scratch for stars, kept to avoid a per-particle allocation

    System* slot(int sys);
    const System* slot(int sys) const;
    void spawn(System& s, int type, double x, double y, Random& rng);
    void emit_in_region(System& s, const Emitter& e, int type, int n, Random& rng);
};

}  // namespace eng
