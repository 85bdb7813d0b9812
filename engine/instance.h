#pragma once
// The base of every object.
#include <array>
#include <cstdint>
#include <string>

#include "engine/fields.h"
#include "engine/object.h"

struct Globals;  // the game's globals: the game defines them, g() reaches them

namespace eng {

class World;
struct Path;

enum class PathEnd { Stop = 0, Restart = 1, Continue = 2, Reverse = 3 };

class Instance {
public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    static ObjectType& static_type();
    virtual const ObjectType& type() const { return static_type(); }
    using Self = Instance;

    // ---- built-in fields ----
    double x = 0, y = 0, xprevious = 0, yprevious = 0, xstart = 0, ystart = 0;
    double speed = 0, direction = 0, hspeed = 0, vspeed = 0, friction = 0, gravity = 0,
           gravity_direction = 270;
    int sprite_index = -1;
    int mask_index = -1;  // collision box from this sprite instead of sprite_index, when set
    double image_index = 0, image_speed = 1, image_xscale = 1, image_yscale = 1, image_angle = 0;
    int image_blend = 16777215;
    double image_alpha = 1;
    double depth = 0;
    bool visible = true;
    std::array<int, 12> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // path state
    double path_position = 0, path_speed = 0, path_scale = 1;
    int path_index = -1;

    virtual void fields(FieldVisitor& v);

    // ---- identity ----
    int64_t id() const { return id_; }
    const std::string& object_name() const { return type().name; }
    bool is_a(const ObjectType& family) const { return type().is_a(family); }
    template <class T>
    bool is_a() const {
        return type().is_a(T::static_type());
    }
    bool alive() const { return !destroyed_; }
    bool active() const { return active_ && !destroyed_; }
    World& world() const { return *world_; }
    // The game's globals as its own struct (::Globals, complete wherever the game calls this).
    template <class G = ::Globals>
    G& g() const {
        return static_cast<G&>(globals());
    }

    // ---- events (empty by default; the default draw draws the instance's own sprite) ----
    virtual void create() {}
    virtual void destroy() {}
    virtual void room_start() {}
    virtual void room_end() {}
    virtual void begin_step() {}
    virtual void step() {}
    virtual void end_step() {}
    virtual void alarm_event(int n) { (void)n; }
    virtual void draw();
    virtual void animation_end() {}
    virtual void path_end() {}
    virtual void outside_room() {}
    virtual void collision(Instance& other) { (void)other; }
    // pointer events on this instance (the point is inside its box)
    virtual void pressed() {}
    virtual void released() {}
    virtual void tap() {}
    virtual void drag_start() {}
    virtual void dragging() {}
    virtual void drag_end() {}
    virtual void mouse_enter() {}
    virtual void mouse_leave() {}
    // pointer events anywhere on the screen
    virtual void global_pressed() {}
    virtual void global_released() {}
    virtual void global_tap() {}
    virtual void global_drag_start() {}
    virtual void global_dragging() {}
    virtual void global_drag_end() {}

    // ---- helpers ----
    void draw_self();
    // Collision box in room coordinates; false when the instance has no sprite or mask.
    bool box(double& l, double& t, double& r, double& b) const;
    bool contains_point(double px, double py) const;
    bool overlaps(const Instance& o) const;
    // Box test as if this instance stood at (px, py).
    bool overlaps_at(const Instance& o, double px, double py) const;
    int image_number() const;  // frames of the current sprite (1 without one)

    // Motion: speed and direction (degrees counterclockwise, y down) kept consistent with
    // hspeed/vspeed. Writing the fields directly also works: the motion phase reconciles whichever
    // pair changed.
    void motion_set(double dir, double spd);
    void set_speed(double spd);
    void set_direction(double dir);
    void set_hspeed(double h);
    void set_vspeed(double v);
    void move_towards_point(double tx, double ty, double spd);

    // Paths. absolute: the path's own points; otherwise relative to where the instance stands.
    void path_start(int path, double speed, PathEnd end, bool absolute);
    void path_start(const std::string& path_name, double speed, PathEnd end, bool absolute);
    void path_end_now();
    bool on_path() const { return path_index >= 0; }

    // Destroys this instance (see World::destroy).
    void instance_destroy();

private:
    friend class World;
    GlobalsBase& globals() const;
    World* world_ = nullptr;
    int64_t id_ = -4;
    bool active_ = true;
    bool destroyed_ = false;
    // motion bookkeeping
    double last_speed_ = 0, last_dir_ = 0, last_h_ = 0, last_v_ = 0;
    // path bookkeeping
    PathEnd path_end_action_ = PathEnd::Stop;
    double path_ox_ = 0, path_oy_ = 0;  // room position of the path's first point
    bool mouse_over_ = false;
    void sync_motion();
    void apply_motion();
    bool step_path();
};

// The one checked downcast: null unless the instance is a T (or one of T's children).
template <class T>
T* as(Instance* i) {
    return i && i->is_a<T>() ? static_cast<T*>(i) : nullptr;
}
template <class T>
const T* as(const Instance* i) {
    return i && i->is_a<T>() ? static_cast<const T*>(i) : nullptr;
}
void report_wrong_family(const Instance& i, const ObjectType& wanted);
// For a caller that cannot go on without a T (a collision handler's other, a piece it just made):
// one that is not a T is a bug, reported like an unknown name.
template <class T>
T& as(Instance& i) {
    if (!i.is_a<T>()) report_wrong_family(i, T::static_type());
    return static_cast<T&>(i);
}

// A reference to an instance of family T: resolves to null when gone, deactivated or not a T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(const T* t) : r_(t) {}  // NOLINT
    explicit Ref(InstanceRef r) : r_(r) {}
    T* get(const World& w) const { return as<T>(r_.get(w)); }
    // Also finds a deactivated instance (still null once destroyed).
    T* get_any(const World& w) const { return as<T>(r_.get_any(w)); }
    InstanceRef ref() const { return r_; }
    // The plain reference, for the field visitor (saves and the dump hold ids).
    InstanceRef& raw() { return r_; }
    int64_t id() const { return r_.id; }
    bool empty() const { return r_.empty(); }
    explicit operator bool() const { return !empty(); }
    void clear() { r_.clear(); }
    bool operator==(const Ref& o) const { return r_ == o.r_; }

private:
    InstanceRef r_;
};

}  // namespace eng

namespace eng::detail {

// A type has a handler when the member it names is not Instance's own empty one.
#define ENG_HAS(ev) (!std::is_same_v<decltype(&T::ev), decltype(&Instance::ev)>)
template <class T>
uint32_t event_bits() {
    uint32_t b = 0;
    if (ENG_HAS(begin_step)) b |= EV_BEGIN_STEP;
    if (ENG_HAS(step)) b |= EV_STEP;
    if (ENG_HAS(end_step)) b |= EV_END_STEP;
    if (ENG_HAS(alarm_event)) b |= EV_ALARM;
    if (ENG_HAS(animation_end)) b |= EV_ANIMATION_END;
    if (ENG_HAS(path_end)) b |= EV_PATH_END;
    if (ENG_HAS(outside_room)) b |= EV_OUTSIDE_ROOM;
    if (ENG_HAS(pressed) || ENG_HAS(released) || ENG_HAS(tap) || ENG_HAS(drag_start) || ENG_HAS(dragging) ||
        ENG_HAS(drag_end) || ENG_HAS(mouse_enter) || ENG_HAS(mouse_leave))
        b |= EV_POINTER;
    if (ENG_HAS(global_pressed) || ENG_HAS(global_released) || ENG_HAS(global_tap) ||
        ENG_HAS(global_drag_start) || ENG_HAS(global_dragging) || ENG_HAS(global_drag_end))
        b |= EV_GLOBAL_POINTER;
    b |= EV_DRAW;  // everyone draws (the default draws the sprite)
    return b;
}
#undef ENG_HAS

template <class T, class P>
ObjectType& register_type(const char* name) {
    static_assert(std::is_base_of_v<Instance, T>);
    ObjectType& t = Registry::get().add(name);
    t.parent = std::is_same_v<T, P> ? nullptr : &P::static_type();
    t.events |= event_bits<T>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        t.make = [] { return std::unique_ptr<Instance>(new T()); };
    }
    return t;
}

}  // namespace eng::detail
