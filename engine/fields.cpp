/*
 * Resolves instance references by id through the world, and reads and writes named fields through
 * a tagged pointer with double as the common type. The casts are unchecked, so kind must match
 * what p points to.
 */
#include "engine/fields.h"

#include <cmath>

#include "engine/numbers.h"
#include "engine/report.h"
#include "engine/world.h"

namespace eng {

InstanceRef::InstanceRef(const Instance* inst) : id(inst ? inst->id() : noone) {}
// Negative ids, noone among them, give null without asking the world.
Instance* InstanceRef::get(const World& w) const {
    return id < 0 ? nullptr : w.find(id);
}
Instance* InstanceRef::get_any(const World& w) const {
    return id < 0 ? nullptr : w.find_any(id);
}

void report_unknown_field(std::string_view name, std::string_view owner) {
    report_unknown("field", name, owner);
}

// None and String read as 0.
double FieldPtr::get() const {
    switch (kind) {
        case Double:
            return *static_cast<double*>(p);
        case Int:
            return *static_cast<int*>(p);
        case Bool:
            return *static_cast<bool*>(p) ? 1 : 0;
        case Ref:
            return static_cast<double>(static_cast<InstanceRef*>(p)->id);
        default:
            return 0;
    }
}

bool FieldPtr::set(double v) const {
    // Must come before the range test below: NaN compares false with both limits and would pass
    // it.
    if (!std::isfinite(v)) return false;
    switch (kind) {
        case Double:
            *static_cast<double*>(p) = v;
            return true;
        case Int:
            if (v > 2147483647.0 || v < -2147483648.0) return false;
            *static_cast<int*>(p) = to_whole<int>(v);
            return true;
        // Any nonzero value is true, so 0.5 sets a bool but stores 0 in an int.
        case Bool:
            *static_cast<bool*>(p) = v != 0;
            return true;
        case Ref:
            static_cast<InstanceRef*>(p)->id = to_whole<int64_t>(v);
            return true;
        default:
            return false;
    }
}

}  // namespace eng
