#pragma once
// The world: one room at a time, every instance, the clock, the services and the globals.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/particles.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/tween.h"

namespace eng {

constexpr int room_width = 544;
constexpr int room_height = 1024;
constexpr int frames_per_second = 60;

// The world makes the game's globals through the factory the game installs, or a bare GlobalsBase
// when there is none (engine tests).
void set_globals_factory(std::function<std::unique_ptr<GlobalsBase>()> f);

struct Services {
    Canvas* canvas = nullptr;  // not owned
    Audio* audio = nullptr;    // not owned
    Files* files = nullptr;    // not owned
};

class World {
public:
    World(Services s, uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- services ----
    Canvas& canvas() const { return *services_.canvas; }
    void set_canvas(Canvas* c) { services_.canvas = c; }
    Audio& audio() const { return *services_.audio; }
    Files& files() const { return *services_.files; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Random& rng() { return rng_; }
    Tweens& tweens() { return tweens_; }
    Particles& particles() { return particles_; }
    GlobalsBase& globals() { return *globals_; }
    // The game's globals as its own struct (::Globals, complete wherever the game calls this).
    template <class G = ::Globals>
    G& g() {
        return static_cast<G&>(*globals_);
    }

    // ---- clock and rooms ----
    int64_t frame() const { return frame_; }
    const std::string& room() const { return room_; }
    // Switches rooms at the end of the current frame (at once when called outside a frame).
    void room_goto(const std::string& name);
    // Builds a room from assets/rooms/NAME.room (lines: OBJECT X Y [XSCALE [YSCALE]], or include OTHER):
    // placed instances first, in the listed order, then every room_start.
    // Returns false (and changes nothing) when the room file is missing or names an unknown object.
    bool enter_room(const std::string& name);
    // Reads a room file as enter_room does, without entering it: false, with its one line on stderr,
    // when it is missing, damaged, not a regular file or places nothing.
    static bool room_file_ok(const std::string& name);
    // Ask the app to end (the exit button).
    void game_end() { end_requested_ = true; }
    bool end_requested() const { return end_requested_; }

    // One frame. draw=false skips the draw phase (catch-up frames of the window loop).
    void tick(bool draw = true);

    // ---- instances ----
    Instance* create(const ObjectType& t, double x, double y);
    // An unknown name is reported (see engine/report.h) and creates nothing.
    Instance* create(const std::string& object_name, double x, double y);
    template <class T>
    T* create(double x, double y) {
        return static_cast<T*>(create(T::static_type(), x, y));
    }
    // Runs destroy once; the instance stops counting at once and is freed at the end of the frame.
    void destroy(Instance* inst);
    void destroy(InstanceRef r) { destroy(r.get_any(*this)); }
    template <class T>
    void destroy_all() {
        each<T>([&](T& i) { destroy(&i); });
    }

    void deactivate(Instance* inst);
    void activate(Instance* inst);
    void deactivate(const ObjectType& family);
    void activate(const ObjectType& family);
    template <class T>
    void deactivate() {
        deactivate(T::static_type());
    }
    template <class T>
    void activate() {
        activate(T::static_type());
    }

    Instance* find(int64_t id) const;      // active only
    Instance* find_any(int64_t id) const;  // deactivated too, not destroyed

    // ---- family queries (active, not destroyed; loops run over a snapshot) ----
    // A family's list only grows during a frame, so its length when the loop begins is the snapshot:
    // instances created inside fn are not visited, destroyed ones are skipped.
    template <class T, class F>
    void each(F&& fn) {
        const size_t f = static_cast<size_t>(T::static_type().index);
        const size_t n = by_type_[f].size();
        for (size_t k = 0; k < n && k < by_type_[f].size(); ++k) {
            Instance* i = by_type_[f][k];
            if (i->active()) fn(static_cast<T&>(*i));
        }
    }
    void each(const ObjectType& family, const std::function<void(Instance&)>& fn);
    int count(const ObjectType& family) const;
    bool exists(const ObjectType& family) const { return first(family) != nullptr; }
    Instance* first(const ObjectType& family) const;
    Instance* nearest(const ObjectType& family, double x, double y, const Instance* exclude = nullptr) const;
    Instance* furthest(const ObjectType& family, double x, double y, const Instance* exclude = nullptr) const;
    // First instance (in creation order) whose box holds the point.
    Instance* instance_position(const ObjectType& family, double x, double y) const;
    std::vector<Instance*> all_at_point(const ObjectType& family, double x, double y) const;
    // Would `self` standing at (x, y) overlap an instance of the family? (self excluded)
    Instance* place_meeting(const Instance& self, double x, double y, const ObjectType& family) const;

    template <class T>
    int count() const {
        return count(T::static_type());
    }
    template <class T>
    bool exists() const {
        return exists(T::static_type());
    }
    template <class T>
    T* first() const {
        return static_cast<T*>(first(T::static_type()));
    }
    template <class T>
    T* nearest(double x, double y, const Instance* exclude = nullptr) const {
        return static_cast<T*>(nearest(T::static_type(), x, y, exclude));
    }
    template <class T>
    T* furthest(double x, double y, const Instance* exclude = nullptr) const {
        return static_cast<T*>(furthest(T::static_type(), x, y, exclude));
    }
    template <class T>
    T* instance_position(double x, double y) const {
        return static_cast<T*>(instance_position(T::static_type(), x, y));
    }
    template <class T>
    T* place_meeting(const Instance& self, double x, double y) const {
        return static_cast<T*>(place_meeting(self, x, y, T::static_type()));
    }

    // Every instance in creation order, deactivated ones included (not destroyed).
    std::vector<Instance*> all_instances() const;

    // Pointer events from the platform (room coordinates), delivered at the next input phase.
    void pointer_press(double x, double y) { input_.push({PointerEvent::Press, x, y}); }
    void pointer_move(double x, double y) { input_.push({PointerEvent::Move, x, y}); }
    void pointer_release(double x, double y) { input_.push({PointerEvent::Release, x, y}); }

private:
    Services services_;
    Random rng_;
    Input input_;
    Tweens tweens_;
    Particles particles_;
    std::unique_ptr<GlobalsBase> globals_;
    std::vector<std::unique_ptr<Instance>> instances_;  // creation order
    std::unordered_map<int64_t, Instance*> by_id_;
    std::vector<std::vector<Instance*>> by_type_;  // type index -> instances of that family
    // The instances whose type handles an event, in creation order: a phase visits only these.
    // Created instances join at once; destroyed ones are skipped, then dropped at the end of the
    // frame; after a deactivation or activation the lists are rebuilt when the next phase begins.
    enum EventList { L_BEGIN_STEP, L_STEP, L_END_STEP, L_POINTER, L_GLOBAL_POINTER, L_COLLISION, L_COUNT };
    std::array<std::vector<Instance*>, L_COUNT> event_lists_;
    bool event_lists_stale_ = false;
    // The collision phase's boxes, computed once a frame: per family that some handler meets, its
    // members' boxes in a grid of square cells no smaller than its largest box, each box in the cell
    // of its top-left corner.
    struct BoxEntry {
        double l, t, r, b;
        int64_t id;
        Instance* inst;
    };
    struct FamilyBoxes {
        int64_t frame = -1;
        double x0 = 0, y0 = 0, cell = 1;
        int nx = 0, ny = 0;
        std::vector<uint32_t> start;  // cell -> first of its boxes; one more at the end
        std::vector<BoxEntry> boxes;  // by cell
        std::vector<BoxEntry> scratch;
        int cell_x(double x) const;
        int cell_y(double y) const;
    };
    std::vector<FamilyBoxes> family_boxes_;
    std::vector<std::pair<int64_t, Instance*>> meets_;
    std::vector<uint32_t> meets_fill_;
    struct DrawItem {
        double depth;
        size_t order;
        Instance* inst;
        int sys;
    };
    std::vector<DrawItem> draw_items_;
    std::vector<std::unique_ptr<Instance>> graveyard_;
    int64_t next_id_ = 100000;
    int64_t frame_ = 0;
    std::string room_, pending_room_;
    bool in_frame_ = false;
    bool end_requested_ = false;

    Instance* create_scaled(const ObjectType& t, double x, double y, double sx, double sy);
    void clear_room();
    void run_phase(EventList list, void (*call)(Instance&));
    void refresh_event_lists();
    const FamilyBoxes& boxes_of(const ObjectType& family);
    void input_phase();
    void collision_phase();
    void draw_phase();
    void end_of_frame();
    void deliver_pointer(const PointerEvent& ev);
    friend class Input;
};

}  // namespace eng
