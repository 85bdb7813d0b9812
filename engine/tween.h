#pragma once
// Tweens move one numeric field of an instance to a target over a time in seconds, advanced by
// exactly 1/60 s per frame. A finished tween lands exactly on its target; a tween whose instance
// is destroyed ends silently; one whose instance is deactivated waits.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/fields.h"

namespace eng {

struct ObjectType;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
double ease(Ease e, double t);  // t 0..1 to eased fraction (back overshoots with 1.70158)

enum class TweenMode {
    Once,    // start to target, then done
    Patrol,  // there and back (counts as one repeat each way)
    Loop,    // start to target, jump back, again
};

struct TweenOptions {
    Ease ease = Ease::Linear;
    TweenMode mode = TweenMode::Once;
    int repeats = 1;   // legs run in Patrol/Loop; -1 forever
    double delay = 0;  // seconds before it starts
};

class Tweens {
public:
    // Tween a field (found by name in the instance's field list) from its current value to `to`.
    // Returns a tween id, or -1 (reported, see engine/report.h) when the instance has no such
    // numeric field.
    int64_t to(World& w, Instance& inst, const std::string& field, double to, double seconds,
               TweenOptions opts = {});
    // The same for every active instance of a family; returns how many tweens started.
    int to_all(World& w, const ObjectType& family, const std::string& field, double to, double seconds,
               TweenOptions opts = {});
    void stop(int64_t id);
    void stop_instance(int64_t instance_id);
    bool running(int64_t id) const;
    size_t size() const { return list_.size(); }
    void update(World& w);  // one frame: 1/60 s
    void clear() { list_.clear(); }

private:
    struct T {
        int64_t id, inst;
        FieldPtr field;  // into the instance, which outlives its tweens (destroy stops them)
        double from, to;
        int64_t frames = 1, elapsed = 0, delay = 0;
        TweenOptions opts;
        int legs_done = 0;
        bool back = false;
    };
    std::vector<T> list_;
    int64_t next_ = 1;
};

}  // namespace eng
