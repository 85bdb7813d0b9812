/*
 * Moves, tests and draws a single object instance. Each frame's motion runs through apply_motion,
 * which reconciles the polar pair (speed, direction) with the cartesian pair (hspeed, vspeed),
 * applies friction and then gravity, and finally shifts x and y. The setters funnel into set_speed
 * or set_hspeed, which refresh the last_ copies that sync_motion compares against. Path following
 * keeps a room origin plus a position from 0 to 1: path_start sets both and step_path advances
 * them. Overlap and point tests share one axis-aligned box computed from the mask or sprite.
 */
#include "engine/instance.h"

#include <algorithm>
#include <cmath>

#include "engine/report.h"
#include "engine/sprites.h"
#include "engine/world.h"

namespace eng {

void report_wrong_family(const Instance& i, const ObjectType& wanted) {
    report_fault("instance " + std::to_string(i.id()) + " is a " + i.object_name() + ", not a " +
                 wanted.name);
}

// The static local is built on the first call, so a type can be asked for from another file's
// static initialiser before this file's own have run.
ObjectType& Instance::static_type() {
    static ObjectType& t = []() -> ObjectType& {
        ObjectType& r = Registry::get().add("Instance");
        return r;
    }();
    return t;
}
// Calls static_type at startup so that the type is in the registry even if nothing else asks for
// it.
static const ObjectType& eng_reg_Instance = Instance::static_type();

void Instance::fields(FieldVisitor& v) {
    v.field("x", x);
    v.field("y", y);
    v.field("xprevious", xprevious);
    v.field("yprevious", yprevious);
    v.field("xstart", xstart);
    v.field("ystart", ystart);
    v.field("speed", speed);
    v.field("direction", direction);
    v.field("hspeed", hspeed);
    v.field("vspeed", vspeed);
    v.field("friction", friction);
    v.field("gravity", gravity);
    v.field("gravity_direction", gravity_direction);
    v.field("sprite_index", sprite_index);
    v.field("mask_index", mask_index);
    v.field("image_index", image_index);
    v.field("image_speed", image_speed);
    v.field("image_xscale", image_xscale);
    v.field("image_yscale", image_yscale);
    v.field("image_angle", image_angle);
    v.field("image_blend", image_blend);
    v.field("image_alpha", image_alpha);
    v.field("depth", depth);
    v.field("visible", visible);
    static const char* names[12] = {"alarm0", "alarm1", "alarm2", "alarm3", "alarm4",  "alarm5",
                                    "alarm6", "alarm7", "alarm8", "alarm9", "alarm10", "alarm11"};
    for (int i = 0; i < 12; ++i) v.field(names[i], alarm[static_cast<size_t>(i)]);
    v.field("path_index", path_index);
    v.field("path_position", path_position);
    v.field("path_speed", path_speed);
    v.field("path_scale", path_scale);
}

GlobalsBase& Instance::globals() const {
    return world().globals();
}

void Instance::draw() {
    draw_self();
}

void Instance::draw_self() {
    if (sprite_index < 0) return;
    world().canvas().sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                            image_blend, image_alpha);
}

void Instance::instance_destroy() {
    world().destroy(this);
}

// Never gives less than 1, even for a missing sprite or one that reports zero frames.
int Instance::image_number() const {
    const SpriteInfo* s = sprite_index >= 0 ? sprites().by_id(sprite_index) : nullptr;
    return s ? std::max(1, s->frames) : 1;
}

// The outputs are written only on success. A mask that is set but not found gives false; the
// sprite is not tried instead. image_angle plays no part, so a rotated instance keeps its
// unrotated box.
bool Instance::box(double& l, double& t, double& r, double& b) const {
    const int m = mask_index >= 0 ? mask_index : sprite_index;
    if (m < 0) return false;
    const SpriteInfo* s = sprites().by_id(m);
    if (!s) return false;
    double x1 = x + (s->box_l - s->xorig) * image_xscale;
    double x2 = x + (s->box_r - s->xorig) * image_xscale;
    double y1 = y + (s->box_t - s->yorig) * image_yscale;
    double y2 = y + (s->box_b - s->yorig) * image_yscale;
    // A negative scale swaps the edges. With x = 100, box 0 to 32, xorig 16 and xscale -1, x1 is
    // 116 and x2 is 84, so l must become 84 and r 116.
    l = std::min(x1, x2);
    r = std::max(x1, x2);
    t = std::min(y1, y2);
    b = std::max(y1, y2);
    return true;
}

bool Instance::contains_point(double px, double py) const {
    double l, t, r, b;
    if (!box(l, t, r, b)) return false;
    // Left and top edges count as inside, right and bottom do not, so a point on the border
    // between two adjoining boxes belongs to just one.
    return px >= l && px < r && py >= t && py < b;
}

bool Instance::overlaps_at(const Instance& o, double px, double py) const {
    double l1, t1, r1, b1, l2, t2, r2, b2;
    if (!box(l1, t1, r1, b1) || !o.box(l2, t2, r2, b2)) return false;
    // Moves this box by the offset from the real position to the tried one; x and y themselves
    // stay untouched.
    l1 += px - x, r1 += px - x, t1 += py - y, b1 += py - y;
    // Strict comparisons: boxes that merely share an edge do not overlap.
    return l1 < r2 && l2 < r1 && t1 < b2 && t2 < b1;
}

bool Instance::overlaps(const Instance& o) const {
    return overlaps_at(o, x, y);
}

// ---- motion ----

namespace {
constexpr double kPi = 3.14159265358979323846;
// cos/sin of degrees, exact on the quarter turns so that axis-aligned motion never drifts.
void dir_vec(double deg, double& c, double& s) {
    // fmod keeps the sign of its argument, so -90 stays -90 and needs the added 360 to match the
    // 270 case below.
    double d = std::fmod(deg, 360.0);
    if (d < 0) d += 360.0;
    if (d == 0)
        c = 1, s = 0;
    else if (d == 90)
        c = 0, s = 1;
    else if (d == 180)
        c = -1, s = 0;
    else if (d == 270)
        c = 0, s = -1;
    else
        c = std::cos(d * kPi / 180.0), s = std::sin(d * kPi / 180.0);
}
// Inverse of dir_vec. Negating v turns the downward y axis into counterclockwise degrees: h = 0, v
// = -5 (moving up) gives 90. A zero vector gives 0.
double vec_dir(double h, double v) {
    if (h == 0 && v == 0) return 0;
    double d = std::atan2(-v, h) * 180.0 / kPi;
    if (d < 0) d += 360.0;
    return d;
}
}  // namespace

// Direction is taken as it stands, and a negative speed is kept, moving the instance backwards
// along it.
void Instance::set_speed(double spd) {
    speed = spd;
    double c, s;
    dir_vec(direction, c, s);
    hspeed = speed * c;
    vspeed = -speed * s;
    last_speed_ = speed, last_dir_ = direction, last_h_ = hspeed, last_v_ = vspeed;
}
void Instance::set_direction(double dir) {
    direction = std::fmod(dir, 360.0);
    if (direction < 0) direction += 360.0;
    set_speed(speed);
}
void Instance::motion_set(double dir, double spd) {
    // Must be stored before set_direction, which derives hspeed and vspeed from the current speed.
    speed = spd;
    set_direction(dir);
}
void Instance::set_hspeed(double h) {
    hspeed = h;
    speed = std::hypot(hspeed, vspeed);
    // A stopped instance keeps its last direction, since a zero vector has none. The speed found
    // here is never negative: going left at 3 becomes speed 3, direction 180.
    if (speed != 0) direction = vec_dir(hspeed, vspeed);
    last_speed_ = speed, last_dir_ = direction, last_h_ = hspeed, last_v_ = vspeed;
}
void Instance::set_vspeed(double v) {
    vspeed = v;
    // vspeed is already stored, so set_hspeed with the unchanged hspeed recomputes speed and
    // direction from both.
    set_hspeed(hspeed);
}
void Instance::move_towards_point(double tx, double ty, double spd) {
    motion_set(vec_dir(tx - x, ty - y), spd);
}

// Detects direct writes to the fields by comparing them with the last_ copies. If both pairs were
// changed, speed and direction win and the written hspeed and vspeed are overwritten.
void Instance::sync_motion() {
    if (speed != last_speed_ || direction != last_dir_) {
        set_direction(direction);
    } else if (hspeed != last_h_ || vspeed != last_v_) {
        set_hspeed(hspeed);
    }
}

void Instance::apply_motion() {
    sync_motion();
    if (friction != 0 && speed != 0) {
        // Friction stops at zero instead of reversing the motion: speed 0.3 with friction 0.5
        // gives 0, while -3 gives -2.5.
        const double ns = std::abs(speed) <= friction ? 0 : speed - (speed > 0 ? friction : -friction);
        set_speed(ns);
    }
    if (gravity != 0) {
        double c, s;
        dir_vec(gravity_direction, c, s);
        // Adds gravity as a vector. At the default 270 degrees c is 0 and s is -1, so vspeed grows
        // and the instance accelerates down the screen.
        hspeed += gravity * c;
        vspeed -= gravity * s;
        // Both components have changed; this brings speed, direction and the last_ copies back in
        // line with them.
        set_hspeed(hspeed);
    }
    x += hspeed;
    y += vspeed;
}

// ---- paths ----

void Instance::path_start(int path, double spd, PathEnd end, bool absolute) {
    const Path* p = paths().get(path);
    if (!p || p->points.empty()) return;
    path_index = path;
    path_speed = spd;
    path_position = spd < 0 ? 1 : 0;
    path_end_action_ = end;
    const auto p0 = p->points.front();
    if (absolute) {
        path_ox_ = p0.first, path_oy_ = p0.second;
        auto at = p->at(path_position);
        x = path_ox_ + (at.first - p0.first) * path_scale;
        y = path_oy_ + (at.second - p0.second) * path_scale;
    } else {
        // The path's first point sits where the instance stands now.
        auto at = p->at(path_position);
        path_ox_ = x - (at.first - p0.first) * path_scale;
        path_oy_ = y - (at.second - p0.second) * path_scale;
    }
}

void Instance::path_start(const std::string& name, double spd, PathEnd end, bool absolute) {
    path_start(paths().index(name), spd, end, absolute);
}

// Leaves the instance where it stands, with position and speed kept; only path_index marks a path
// as running.
void Instance::path_end_now() {
    path_index = -1;
}

// One frame along the path. Returns true when the path ended this frame (path_end is due).
bool Instance::step_path() {
    const Path* p = paths().get(path_index);
    if (!p || p->points.empty()) {
        path_index = -1;
        return false;
    }
    // path_speed is a distance per frame: with length 200, scale 0.5 and speed 5, position grows
    // by 5 / 100 = 0.05 a frame. A zero length would divide by zero, so it counts as ended at
    // once.
    const double len = p->length() * std::abs(path_scale);
    bool ended = false;
    if (len <= 0) {
        path_position = 1;
        ended = true;
    } else {
        path_position += path_speed / len;
    }
    const auto p0 = p->points.front();
    auto place = [&] {
        auto at = p->at(path_position);
        x = path_ox_ + (at.first - p0.first) * path_scale;
        y = path_oy_ + (at.second - p0.second) * path_scale;
    };
    const bool fwd_end = path_speed >= 0 && path_position >= 1;
    const bool back_end = path_speed < 0 && path_position <= 0;
    if (ended || fwd_end || back_end) {
        const bool at_end = ended || fwd_end;
        switch (path_end_action_) {
            case PathEnd::Stop:
                path_position = at_end ? 1 : 0;
                place();
                path_index = -1;
                return true;
            case PathEnd::Restart:
                // Carries the overshoot into the next lap: 1.03 becomes 0.03, and going backwards
                // -0.02 becomes 0.98.
                path_position = at_end ? path_position - 1 : path_position + 1;
                break;
            case PathEnd::Continue: {
                // Carry on from where the path ended: shift the origin by the path's own offset.
                const auto pl = p->closed ? p0 : p->points.back();
                // For a closed path pl equals p0, so the origin does not move and this behaves
                // like Restart. Otherwise a path ending 100 to the right moves the origin by 100
                // at scale 1, or by -100 when running backwards.
                const double sgn = at_end ? 1 : -1;
                path_ox_ += sgn * (pl.first - p0.first) * path_scale;
                path_oy_ += sgn * (pl.second - p0.second) * path_scale;
                path_position = at_end ? path_position - 1 : path_position + 1;
                break;
            }
            case PathEnd::Reverse:
                path_speed = -path_speed;
                // Reflects the overshoot off the end: 1.03 becomes 0.97, and -0.02 at the start
                // becomes 0.02.
                path_position = at_end ? 2 - path_position : -path_position;
                break;
        }
        // A step longer than the whole path can still be out of range after one wrap, such as 2.5
        // - 1 = 1.5; the excess is dropped.
        path_position = std::clamp(path_position, 0.0, 1.0);
        place();
        return true;
    }
    place();
    return false;
}

}  // namespace eng
