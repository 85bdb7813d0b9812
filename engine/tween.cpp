/*
 * Moves instance fields over time by stepping a list of tweens once per frame. Starting a tween
 * records the field's present value, the target and the times as whole frames; each update then
 * turns elapsed frames into a fraction, bends it with the easing curve and writes the blend to the
 * field. Tweens on the same field do not replace each other: all run, and the one started last
 * writes last.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace eng {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;

// Four parabolas that meet at 1, with low points at 0.75, 0.9375 and 0.984375 after the first.
// Each branch shifts t to its own low point before squaring: t = 0.5 becomes about -0.045 and
// gives 0.765625.
double out_bounce(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5 / d, n * t * t + 0.75;
    if (t < 2.5 / d) return t -= 2.25 / d, n * t * t + 0.9375;
    return t -= 2.625 / d, n * t * t + 0.984375;
}
}  // namespace

double ease(Ease e, double t) {
    // Only the input is clamped; the back and elastic curves still return values outside 0 to 1.
    // OutBack, for one, peaks near 1.1 at about t = 0.58.
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            const double u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack: {
            const double s = kBack * 1.525;
            return t < 0.5 ? (std::pow(2 * t, 2) * ((s + 1) * 2 * t - s)) / 2
                           : (std::pow(2 * t - 2, 2) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
        }
        case Ease::InElastic:
            // The formula does not vanish at the start: at t = 0 it would give about -0.0005, so
            // the ends are returned as they are.
            if (t == 0 || t == 1) return t;
            return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * kPi / 3));
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) return t;
            const double c = 2 * kPi / 4.5;
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c)) / 2
                           : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c)) / 2 + 1;
        }
        case Ease::InBounce:
            // The in curve is the out curve turned round in both time and value; the in-out case
            // joins a half-size copy of each at 0.5.
            return 1 - out_bounce(1 - t);
        case Ease::OutBounce:
            return out_bounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - out_bounce(1 - 2 * t)) / 2 : (1 + out_bounce(2 * t - 1)) / 2;
    }
    return t;
}

int64_t Tweens::to(World& w, Instance& inst, const std::string& field, double target, double seconds,
                   TweenOptions opts) {
    (void)w;
    FieldPtr f = find_field(inst, field);
    if (!f) return -1;
    T t;
    t.id = next_++;
    t.inst = inst.id();
    t.field = f;
    // Taken now, not when the delay ends, so a change made to the field during the delay is
    // overwritten by the first step.
    t.from = f.get();
    t.to = target;
    // At least one frame, so a time of 0 lands on the target in the first update past the delay;
    // 0.25 s becomes 15 frames.
    t.frames = std::max<int64_t>(1, std::llround(seconds * frames_per_second));
    t.delay = std::max<int64_t>(0, std::llround(opts.delay * frames_per_second));
    t.opts = opts;
    list_.push_back(t);
    return t.id;
}

int Tweens::to_all(World& w, const ObjectType& family, const std::string& field, double target,
                   double seconds, TweenOptions opts) {
    int n = 0;
    w.each(family, [&](Instance& i) { n += to(w, i, field, target, seconds, opts) >= 0; });
    return n;
}

// The field keeps the value last written; it does not jump to the target.
void Tweens::stop(int64_t id) {
    list_.erase(std::remove_if(list_.begin(), list_.end(), [&](const T& t) { return t.id == id; }),
                list_.end());
}

void Tweens::stop_instance(int64_t inst) {
    list_.erase(std::remove_if(list_.begin(), list_.end(), [&](const T& t) { return t.inst == inst; }),
                list_.end());
}

// Delayed and waiting tweens count as running too.
bool Tweens::running(int64_t id) const {
    return std::any_of(list_.begin(), list_.end(), [&](const T& t) { return t.id == id; });
}

void Tweens::update(World& w) {
    // Tweens started while updating (from a field write side effect) wait for the next frame.
    const size_t n = list_.size();
    std::vector<bool> done(n, false);
    for (size_t k = 0; k < n; ++k) {
        T& t = list_[k];
        Instance* inst = w.find_any(t.inst);
        if (!inst) {
            done[k] = true;  // its instance is gone: end silently
            continue;
        }
        if (!inst->active()) continue;  // deactivated: wait
        // A delay of 3 uses up three updates, and the fourth makes the first step. It comes once,
        // not before each leg.
        if (t.delay > 0) {
            --t.delay;
            continue;
        }
        const FieldPtr f = t.field;
        ++t.elapsed;
        // On the way back the ends swap, so the curve is applied afresh from the target towards
        // the start.
        const double a = t.back ? t.to : t.from, b = t.back ? t.from : t.to;
        if (t.elapsed >= t.frames) {
            f.set(b);  // land exactly on the target
            ++t.legs_done;
            // A Patrol with 2 repeats goes out and returns; with 1 it stops at the target.
            const bool more =
                t.opts.mode != TweenMode::Once && (t.opts.repeats < 0 || t.legs_done < t.opts.repeats);
            if (!more) {
                done[k] = true;
                continue;
            }
            t.elapsed = 0;
            if (t.opts.mode == TweenMode::Patrol)
                t.back = !t.back;
            else
                f.set(t.from);
        } else {
            const double e =
                ease(t.opts.ease, static_cast<double>(t.elapsed) / static_cast<double>(t.frames));
            f.set(a + (b - a) * e);
        }
    }
    // Closes the gaps in place and keeps the order; entries from n on were added during this
    // update and have no done flag.
    size_t out = 0;
    for (size_t k = 0; k < list_.size(); ++k)
        if (k >= n || !done[k]) list_[out++] = list_[k];
    list_.resize(out);
}

}  // namespace eng
