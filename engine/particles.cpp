/*
 * Simulates and draws particle systems held in reusable slots. A system id packs the slot index
 * with a generation number, and slot() turns it back into a system or null, so calls with an
 * outdated id do nothing. Particles enter through spawn, from bursts or from emitter streams;
 * update ages and moves them, feeds the streams and frees finished systems; draw_list and draw
 * then show what is left. Particles refer to their type by index, so later changes to a type
 * affect those already flying.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/random.h"

namespace eng {

namespace {

constexpr double deg = 3.14159265358979323846 / 180.0;
// 20 bits of slot index and 11 of generation fill the 31 value bits of an int.
constexpr int idx_bits = 20;
constexpr int idx_mask = (1 << idx_bits) - 1;
constexpr int gen_mask = (1 << 11) - 1;  // keeps ids positive ints
constexpr double px_per_size = 16;       // a size-1 particle is 16 pixels across

// Slot 5 in generation 2 gives 2 * 1048576 + 5 = 2097157.
int make_id(int idx, int gen) {
    return (gen << idx_bits) | idx;
}

// Where along a stop list a particle at life fraction t sits: 1 stop is constant, 2 blend
// across the whole life, 3 blend first to second over the first half and on to the third.
template <class T, class Mix>
T over_life(const T* v, int stops, double t, Mix mix) {
    if (stops <= 1) return v[0];
    if (stops == 2) return mix(v[0], v[1], t);
    // With three stops, t = 0.75 gives a blend factor of 0.5 between the second and third.
    return t < 0.5 ? mix(v[0], v[1], t * 2) : mix(v[1], v[2], t * 2 - 1);
}

// A Gaussian sample on [-1, 1]: three deviations fill the half-width, and the rare tail beyond
// is drawn again so the region's edge does not collect a rim of clamped particles.
double gaussian_unit(Random& rng) {
    // Eight tries bound the loop; if they all miss, the sample falls back to the centre.
    for (int i = 0; i < 8; ++i) {
        const double g = rng.gaussian() / 3;
        if (g >= -1 && g <= 1) return g;
    }
    return 0;
}

double spread(EmitDist d, Random& rng) {
    return d == EmitDist::Gaussian ? gaussian_unit(rng) : rng.random_range(-1, 1);
}

}  // namespace

// Takes a freed id before growing the table. The whole entry is overwritten, so nothing of the
// previous type remains.
int Particles::type_create(const ParticleType& t) {
    if (!free_types_.empty()) {
        const int id = free_types_.back();
        free_types_.pop_back();
        types_[static_cast<size_t>(id)] = t;
        return id;
    }
    types_.push_back(t);
    return static_cast<int>(types_.size()) - 1;
}

// The type belongs to the system: system_destroy hands its id back for reuse. The system is
// checked first so that a dead one does not leave a type without an owner.
int Particles::type_create_owned(int sys, const ParticleType& t) {
    System* s = slot(sys);
    if (!s) return -1;
    const int id = type_create(t);
    s->own_types.push_back(id);
    return id;
}

ParticleType* Particles::type(int id) {
    return id >= 0 && id < static_cast<int>(types_.size()) ? &types_[id] : nullptr;
}

Particles::System* Particles::slot(int sys) {
    return const_cast<System*>(static_cast<const Particles*>(this)->slot(sys));
}

const Particles::System* Particles::slot(int sys) const {
    if (sys < 0) return nullptr;
    const size_t idx = static_cast<size_t>(sys & idx_mask);
    if (idx >= systems_.size()) return nullptr;
    const System& s = systems_[idx];
    // The generation must match as well as the slot: after a destroy the slot moves from, say, 2
    // to 3, and an id made with 2 no longer resolves even when the slot is live again.
    return s.live && s.gen == (sys >> idx_bits) ? &s : nullptr;
}

// A reused slot keeps the generation that system_destroy advanced, and its particle and emitter
// lists were emptied there, so only the settings need filling in.
int Particles::system_create(double depth, int64_t owner, bool auto_free) {
    int idx;
    if (!free_.empty()) {
        idx = free_.back();
        free_.pop_back();
    } else {
        idx = static_cast<int>(systems_.size());
        systems_.emplace_back();
    }
    System& s = systems_[idx];
    s.live = true;
    s.depth = depth;
    s.owner = owner;
    s.auto_free = auto_free;
    ++live_;
    return make_id(idx, s.gen);
}

// Slots are marked free but not erased, so other systems' indexes stay valid and loops over
// systems_ may call this midway. A second call with the same id finds no slot and does nothing.
void Particles::system_destroy(int sys) {
    System* s = slot(sys);
    if (!s) return;
    s->live = false;
    // The mask wraps 2047 back to 0, keeping the number within its 11 bits.
    s->gen = (s->gen + 1) & gen_mask;
    // clear() keeps the capacity, so a slot reused for the next burst allocates nothing.
    s->parts.clear();
    s->emitters.clear();
    free_types_.insert(free_types_.end(), s->own_types.begin(), s->own_types.end());
    s->own_types.clear();
    free_.push_back(sys & idx_mask);
    --live_;
}

bool Particles::system_exists(int sys) const {
    return slot(sys) != nullptr;
}

void Particles::system_depth(int sys, double depth) {
    if (System* s = slot(sys)) s->depth = depth;
}

int Particles::system_count(int sys) const {
    const System* s = slot(sys);
    return s ? static_cast<int>(s->parts.size()) : 0;
}

size_t Particles::systems() const {
    return live_;
}

// Includes the room still held by free slots, so it measures memory kept, not particles alive.
size_t Particles::particle_capacity() const {
    size_t n = 0;
    for (const System& s : systems_) n += s.parts.capacity();
    return n;
}

// The type must already be checked by the caller. Each value draws from rng in turn, so reordering
// these lines changes what a given seed produces.
void Particles::spawn(System& s, int type, double x, double y, Random& rng) {
    const ParticleType& t = types_[type];
    Particle p;
    p.type = type;
    p.x = x;
    p.y = y;
    p.speed = rng.random_range(t.speed_min, t.speed_max);
    p.dir = rng.random_range(t.dir_min, t.dir_max);
    p.size = rng.random_range(t.size_min, t.size_max);
    p.ang = rng.random_range(t.ang_min, t.ang_max);
    p.life = static_cast<int>(rng.irandom_range(t.life_min, t.life_max));
    s.parts.push_back(p);
}

void Particles::burst_at(int sys, double x, double y, int type, int n, Random& rng) {
    System* s = slot(sys);
    if (!s || !this->type(type)) return;
    for (int i = 0; i < n; ++i) spawn(*s, type, x, y, rng);
}

// The id is an index within this system, not across systems, and it lasts until the system is
// destroyed.
int Particles::emitter_create(int sys) {
    System* s = slot(sys);
    if (!s) return -1;
    s->emitters.emplace_back();
    return static_cast<int>(s->emitters.size()) - 1;
}

void Particles::emitter_region(int sys, int em, double x1, double x2, double y1, double y2, EmitShape shape,
                               EmitDist dist) {
    System* s = slot(sys);
    if (!s || em < 0 || em >= static_cast<int>(s->emitters.size())) return;
    Emitter& e = s->emitters[em];
    e.x1 = x1;
    e.x2 = x2;
    e.y1 = y1;
    e.y2 = y2;
    e.shape = shape;
    e.dist = dist;
}

void Particles::emit_in_region(System& s, const Emitter& e, int type, int n, Random& rng) {
    const double cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2;
    // If x1 exceeds x2 the half-width is negative, which covers the same rectangle because spread
    // is symmetric around 0.
    const double hw = (e.x2 - e.x1) / 2, hh = (e.y2 - e.y1) / 2;
    for (int i = 0; i < n; ++i) {
        double x = cx, y = cy;
        switch (e.shape) {
            case EmitShape::Rectangle:
                x = cx + hw * spread(e.dist, rng);
                y = cy + hh * spread(e.dist, rng);
                break;
            case EmitShape::Ellipse: {
                // The square root keeps a uniform ellipse evenly filled rather than crowded at the
                // centre; a Gaussian one thins out towards the rim instead.
                const double a = rng.random_range(0, 360) * deg;
                // Half the radius encloses a quarter of the area, and sqrt(0.25) = 0.5 puts a
                // quarter of the uniform samples there.
                const double r =
                    e.dist == EmitDist::Gaussian ? std::abs(gaussian_unit(rng)) : std::sqrt(rng.next_unit());
                x = cx + hw * r * std::cos(a);
                y = cy + hh * r * std::sin(a);
                break;
            }
            case EmitShape::Line: {
                // From (x1, y1) to (x2, y2), as the region was given.
                const double f = (spread(e.dist, rng) + 1) / 2;
                // Both coordinates use the same f, which keeps the point on the line; the
                // rectangle takes a separate sample for each axis.
                x = e.x1 + (e.x2 - e.x1) * f;
                y = e.y1 + (e.y2 - e.y1) * f;
                break;
            }
        }
        spawn(s, type, x, y, rng);
    }
}

void Particles::emitter_burst(int sys, int em, int type, int n, Random& rng) {
    System* s = slot(sys);
    if (!s || !this->type(type) || em < 0 || em >= static_cast<int>(s->emitters.size())) return;
    emit_in_region(*s, s->emitters[em], type, n, rng);
}

// A positive n emits that many per update, a negative one emits a single particle about once in -n
// updates. Zero or an unknown type stops the stream. An emitter holds one stream, so a new call
// replaces the last.
void Particles::emitter_stream(int sys, int em, int type, int n) {
    System* s = slot(sys);
    if (!s || em < 0 || em >= static_cast<int>(s->emitters.size())) return;
    Emitter& e = s->emitters[em];
    e.stream_type = n != 0 && this->type(type) ? type : -1;
    e.stream_n = e.stream_type >= 0 ? n : 0;
}

// Existing particles move before the streams emit, so a new particle stays at its birth position
// until the next update.
void Particles::update(Random& rng) {
    for (size_t idx = 0; idx < systems_.size(); ++idx) {
        System& s = systems_[idx];
        if (!s.live) continue;

        // Compact in place so the survivors keep their draw order.
        size_t out = 0;
        for (size_t i = 0; i < s.parts.size(); ++i) {
            Particle p = s.parts[i];
            // Ageing comes first, so a particle with life 1 is dropped on its first update without
            // moving. Since out never passes i, the writes below cannot overwrite a particle not
            // yet read.
            if (++p.age >= p.life) continue;
            const ParticleType& t = types_[p.type];
            // Slowing down ends at rest; a negative speed_incr cannot turn the particle round.
            p.speed = std::max(0.0, p.speed + t.speed_incr);
            p.dir += t.dir_incr;
            double hs = p.speed * std::cos(p.dir * deg), vs = -p.speed * std::sin(p.dir * deg);
            if (t.grav_amount != 0) {
                // Gravity bends the motion itself, so a falling spark turns to face down.
                hs += t.grav_amount * std::cos(t.grav_dir * deg);
                vs -= t.grav_amount * std::sin(t.grav_dir * deg);
                p.speed = std::hypot(hs, vs);
                // Speed and direction are stored back so that the next update starts from the bent
                // motion. At exactly zero speed the old direction is kept.
                if (p.speed > 0) p.dir = std::atan2(-vs, hs) / deg;
            }
            p.x += hs;
            p.y += vs;
            p.ang += t.ang_incr;
            p.size = std::max(0.0, p.size + t.size_incr);
            // Redrawn each update and kept apart from size, so the jitter does not build up over
            // time.
            p.wiggle = t.size_wiggle > 0 ? rng.random_range(-t.size_wiggle, t.size_wiggle) : 0;
            s.parts[out++] = p;
        }
        s.parts.resize(out);

        bool streaming = false;
        for (const Emitter& e : s.emitters) {
            if (e.stream_type < 0) continue;
            streaming = true;
            // For -4, the test below compares a unit sample times 4 with 1, which passes about a
            // quarter of the time. emitter_stream leaves no active stream with a count of 0.
            if (e.stream_n > 0) {
                emit_in_region(s, e, e.stream_type, e.stream_n, rng);
            } else if (rng.next_unit() * -e.stream_n < 1) {
                emit_in_region(s, e, e.stream_type, 1, rng);
            }
        }

        // An auto_free system that is still empty goes too, so give it a burst or a stream before
        // the next update. An active stream keeps it alive even when no particle is.
        if (s.auto_free && !streaming && s.parts.empty())
            system_destroy(make_id(static_cast<int>(idx), s.gen));
    }
}

void Particles::owner_destroyed(int64_t owner) {
    // Negative owners are ignored, so systems created with a negative owner are not swept up
    // together.
    if (owner < 0) return;
    for (size_t idx = 0; idx < systems_.size(); ++idx) {
        const System& s = systems_[idx];
        if (s.live && s.owner == owner) system_destroy(make_id(static_cast<int>(idx), s.gen));
    }
}

// Sorted from the greatest depth down, so drawing in list order puts smaller depths on top.
// Systems without particles are left out.
std::vector<std::pair<double, int>> Particles::draw_list() const {
    std::vector<std::pair<double, int>> out;
    for (size_t idx = 0; idx < systems_.size(); ++idx) {
        const System& s = systems_[idx];
        if (s.live && !s.parts.empty()) out.emplace_back(s.depth, make_id(static_cast<int>(idx), s.gen));
    }
    // Ties keep creation order of the slots, so the order is the same every run.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return out;
}

void Particles::draw(int sys, Canvas& c) const {
    const System* s = slot(sys);
    if (!s) return;
    // The canvas has no blend modes yet, so additive types draw as ordinary alpha blending.
    for (const Particle& p : s->parts) {
        const ParticleType& t = types_[p.type];
        const double f = p.life > 0 ? static_cast<double>(p.age) / p.life : 0;
        const double alpha = over_life(t.alphas, t.alpha_stops, f,
                                       [](double a, double b, double k) { return a + (b - a) * k; });
        // Fully faded or shrunken particles are skipped here but remain in the system until their
        // life runs out.
        if (alpha <= 0) continue;
        const double size = p.size + p.wiggle;
        if (size <= 0) continue;
        const int col = over_life(t.colors, t.color_stops, f, merge_color);
        // Size 0.5 with xscale 2 gives a width of 0.5 * 16 * 2 = 16 pixels. The round shapes use
        // only w, so yscale has no effect on them.
        const double w = size * px_per_size * t.xscale, h = size * px_per_size * t.yscale;
        // With ang_relative the particle turns with its motion. Only lines, sparks and stars use
        // the angle; squares and pixels stay axis-aligned.
        const double ang = (p.ang + (t.ang_relative ? p.dir : 0)) * deg;

        switch (t.shape) {
            case PartShape::Disk:
            case PartShape::Sphere:
            case PartShape::Flare:
            case PartShape::Explosion:
            case PartShape::Cloud:
            case PartShape::Smoke:
            case PartShape::Snow:
                c.circle(p.x, p.y, w / 2, col, alpha, false);
                break;
            case PartShape::Circle:
            case PartShape::Ring:
                c.circle(p.x, p.y, w / 2, col, alpha, true);
                break;
            case PartShape::Square:
                c.rect(p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2, col, alpha, false);
                break;
            case PartShape::Pixel: {
                // A pixel particle is a dot, an eighth of the full-size sprite.
                const double pw = std::max(1.0, w / 8), ph = std::max(1.0, h / 8);
                c.rect(p.x - pw / 2, p.y - ph / 2, p.x + pw / 2, p.y + ph / 2, col, alpha, false);
                break;
            }
            case PartShape::Line:
            case PartShape::Spark: {
                // Half the length to each side of the centre; dy is negated because y grows
                // downwards.
                const double dx = std::cos(ang) * w / 2, dy = -std::sin(ang) * w / 2;
                const double thick = t.shape == PartShape::Spark ? 1.0 : std::max(1.0, h / 8);
                c.line(p.x - dx, p.y - dy, p.x + dx, p.y + dy, thick, col, alpha);
                break;
            }
            case PartShape::Star: {
                // Five points, one fan: ten rim vertices alternating outer and inner, closed.
                fan_.clear();
                fan_.push_back({p.x, p.y, col, alpha});
                // k = 10 lands on 360 degrees, repeating the first rim vertex to close the fan.
                // The added 90 points the first tip up when ang is 0.
                for (int k = 0; k <= 10; ++k) {
                    const double r = (k % 2 == 0 ? 0.5 : 0.2) * w;
                    const double a = ang + (90 + 36 * k) * deg;
                    fan_.push_back({p.x + r * std::cos(a), p.y - r * std::sin(a), col, alpha});
                }
                c.triangle_fan(fan_);
                break;
            }
        }
    }
}

// Destroys systems one by one rather than emptying the table, so the generations advance and ids
// still held elsewhere stop resolving. Types without an owning system remain.
void Particles::clear() {
    for (size_t idx = 0; idx < systems_.size(); ++idx) {
        const System& s = systems_[idx];
        if (s.live) system_destroy(make_id(static_cast<int>(idx), s.gen));
    }
}

}  // namespace eng
