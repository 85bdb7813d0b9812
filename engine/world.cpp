/*
 * Runs the game's instances through a fixed sequence of phases per tick and builds rooms from text
 * files. The unique_ptrs in instances_ own the objects, while by_id_, by_type_ and event_lists_
 * hold raw pointers to them, so creation, destruction and room changes must keep these in step.
 * Destroying only marks an instance; its memory goes when end_of_frame empties graveyard_, which
 * lets handlers and loops keep their pointers through a tick. Room changes asked for during a tick
 * wait for the same moment. Pointer events queue up outside and are delivered between the alarms
 * and the step handlers.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/asset_lists.h"
#include "engine/report.h"
#include "engine/sprites.h"

namespace eng {

namespace {
// The function-local static is built on first use, so a factory can be installed during static
// initialisation of another source file without depending on link order.
std::function<std::unique_ptr<GlobalsBase>()>& globals_factory() {
    static std::function<std::unique_ptr<GlobalsBase>()> f;
    return f;
}
}  // namespace

// Must run before a World is constructed, as the constructor calls the factory once and keeps the
// result. World::g() casts that result with static_cast, so the factory has to return a non-null
// object of the type the callers name.
void set_globals_factory(std::function<std::unique_ptr<GlobalsBase>()> f) {
    globals_factory() = std::move(f);
}

World::World(Services s, uint64_t seed) : services_(s), rng_(seed) {
    Registry::get().finalize();
    // by_type_ is indexed by a type's registry index, so it needs a slot per registered type
    // before the first instance or query.
    by_type_.resize(Registry::get().all().size());
    globals_ = globals_factory() ? globals_factory()() : std::make_unique<GlobalsBase>();
}

World::~World() {
    // Instances go without their destroy handlers, as at a room change.
    instances_.clear();
    graveyard_.clear();
}

// ---- instances ----

Instance* World::create(const ObjectType& t, double x, double y) {
    return create_scaled(t, x, y, 1, 1);
}

// Sets up the whole instance and enters it in the lookup lists before its create handler runs, so
// that handler already sees its position, scale and id and can find itself through queries. An
// abstract type gives null, which callers have to expect.
Instance* World::create_scaled(const ObjectType& t, double x, double y, double sx, double sy) {
    if (t.abstract()) {
        std::fprintf(stderr, "cannot create abstract object %s\n", t.name.c_str());
        return nullptr;
    }
    // Types may have been registered since the world was built. Without growing by_type_ here, the
    // ancestor loop below could index past its end.
    if (by_type_.size() < Registry::get().all().size()) {
        Registry::get().finalize();
        by_type_.resize(Registry::get().all().size());
    }
    std::unique_ptr<Instance> up = t.make();
    Instance* inst = up.get();
    inst->world_ = this;
    // Ids rise and are not reset by a room change, so an id kept from an earlier room finds
    // nothing instead of a newer instance. The collision phase also relies on id order being
    // creation order.
    inst->id_ = next_id_++;
    inst->x = inst->xstart = inst->xprevious = x;
    inst->y = inst->ystart = inst->yprevious = y;
    inst->image_xscale = sx;
    inst->image_yscale = sy;
    // The last_ copies start equal to the present values, so the motion step in tick sees a change
    // only if the create handler or later code really alters speed or direction.
    inst->last_speed_ = inst->speed, inst->last_dir_ = inst->direction;
    inst->last_h_ = inst->hspeed, inst->last_v_ = inst->vspeed;
    instances_.push_back(std::move(up));
    by_id_[inst->id_] = inst;
    // An instance joins the list of each family it belongs to. With flags set at 2 and 5 it lands
    // in by_type_[2] and by_type_[5], so a query for either family finds it without walking the
    // type tree.
    for (size_t i = 0; i < t.ancestors.size(); ++i)
        if (t.ancestors[i]) by_type_[i].push_back(inst);
    if (t.events & EV_BEGIN_STEP) event_lists_[L_BEGIN_STEP].push_back(inst);
    if (t.events & EV_STEP) event_lists_[L_STEP].push_back(inst);
    if (t.events & EV_END_STEP) event_lists_[L_END_STEP].push_back(inst);
    if (t.events & EV_POINTER) event_lists_[L_POINTER].push_back(inst);
    if (t.events & EV_GLOBAL_POINTER) event_lists_[L_GLOBAL_POINTER].push_back(inst);
    if (t.events & EV_COLLISION) event_lists_[L_COLLISION].push_back(inst);
    // Runs last because the handler may create or destroy instances, this one included. The
    // pointer returned below stays valid even then, since storage is kept until end_of_frame.
    inst->create();
    return inst;
}

Instance* World::create(const std::string& object_name, double x, double y) {
    const ObjectType* t = Registry::get().find(object_name);
    if (!t) return nullptr;
    return create(*t, x, y);
}

// The instance stays in instances_, the type lists and the event lists, only marked. Erasing it
// here would shift the elements under loops that are walking those lists by index; end_of_frame
// does the removal.
void World::destroy(Instance* inst) {
    if (!inst || inst->destroyed_ || inst->world_ != this) return;
    inst->destroyed_ = true;  // first, so a destroy from inside the handler is a no-op
    inst->destroy();
    // Comes after the handler, so whatever the handler started under this id is covered as well.
    tweens_.stop_instance(inst->id_);
    particles_.owner_destroyed(inst->id_);
}

void World::deactivate(Instance* inst) {
    // The comma operator puts both assignments under the if. The lists are only marked stale,
    // since a phase may be walking one of them at this moment.
    if (inst && !inst->destroyed_) inst->active_ = false, event_lists_stale_ = true;
}
void World::activate(Instance* inst) {
    if (inst && !inst->destroyed_) inst->active_ = true, event_lists_stale_ = true;
}
void World::deactivate(const ObjectType& family) {
    for (Instance* i : by_type_[static_cast<size_t>(family.index)]) i->active_ = false;
    event_lists_stale_ = true;
}
void World::activate(const ObjectType& family) {
    for (Instance* i : by_type_[static_cast<size_t>(family.index)])
        if (!i->destroyed_) i->active_ = true;
    event_lists_stale_ = true;
}

// Rebuilds from instances_, which restores creation order. Clearing first matters: an instance
// created while the lists were stale has already been appended and would otherwise appear twice.
// Deactivated instances are left out, which is why activation has to mark the lists stale too.
void World::refresh_event_lists() {
    if (!event_lists_stale_) return;
    event_lists_stale_ = false;
    for (auto& l : event_lists_) l.clear();
    for (auto& up : instances_) {
        Instance* i = up.get();
        if (!i->active()) continue;
        const uint32_t ev = i->type().events;
        if (ev & EV_BEGIN_STEP) event_lists_[L_BEGIN_STEP].push_back(i);
        if (ev & EV_STEP) event_lists_[L_STEP].push_back(i);
        if (ev & EV_END_STEP) event_lists_[L_END_STEP].push_back(i);
        if (ev & EV_POINTER) event_lists_[L_POINTER].push_back(i);
        if (ev & EV_GLOBAL_POINTER) event_lists_[L_GLOBAL_POINTER].push_back(i);
        if (ev & EV_COLLISION) event_lists_[L_COLLISION].push_back(i);
    }
}

Instance* World::find(int64_t id) const {
    auto it = by_id_.find(id);
    if (it == by_id_.end() || !it->second->active()) return nullptr;
    return it->second;
}

Instance* World::find_any(int64_t id) const {
    auto it = by_id_.find(id);
    if (it == by_id_.end() || it->second->destroyed_) return nullptr;
    return it->second;
}

// ---- queries ----

void World::each(const ObjectType& family, const std::function<void(Instance&)>& fn) {
    const size_t f = static_cast<size_t>(family.index);
    const size_t n = by_type_[f].size();
    for (size_t k = 0; k < n && k < by_type_[f].size(); ++k) {
        Instance* i = by_type_[f][k];
        if (i->active()) fn(*i);
    }
}

int World::count(const ObjectType& family) const {
    int n = 0;
    for (Instance* i : by_type_[static_cast<size_t>(family.index)])
        if (i->active()) ++n;
    return n;
}

Instance* World::first(const ObjectType& family) const {
    for (Instance* i : by_type_[static_cast<size_t>(family.index)])
        if (i->active()) return i;
    return nullptr;
}

// Compares squared distances, which order the same way as real ones: an offset of 3 and 4 counts
// as 25. The strict comparison keeps the earliest created instance on a tie. Null means no active
// member other than exclude.
Instance* World::nearest(const ObjectType& family, double x, double y, const Instance* exclude) const {
    Instance* best = nullptr;
    double bd = 0;
    for (Instance* i : by_type_[static_cast<size_t>(family.index)]) {
        if (!i->active() || i == exclude) continue;
        const double d = (i->x - x) * (i->x - x) + (i->y - y) * (i->y - y);
        if (!best || d < bd) best = i, bd = d;
    }
    return best;
}

Instance* World::furthest(const ObjectType& family, double x, double y, const Instance* exclude) const {
    Instance* best = nullptr;
    double bd = 0;
    for (Instance* i : by_type_[static_cast<size_t>(family.index)]) {
        if (!i->active() || i == exclude) continue;
        const double d = (i->x - x) * (i->x - x) + (i->y - y) * (i->y - y);
        if (!best || d > bd) best = i, bd = d;
    }
    return best;
}

Instance* World::instance_position(const ObjectType& family, double x, double y) const {
    for (Instance* i : by_type_[static_cast<size_t>(family.index)])
        if (i->active() && i->contains_point(x, y)) return i;
    return nullptr;
}

std::vector<Instance*> World::all_at_point(const ObjectType& family, double x, double y) const {
    std::vector<Instance*> out;
    for (Instance* i : by_type_[static_cast<size_t>(family.index)])
        if (i->active() && i->contains_point(x, y)) out.push_back(i);
    return out;
}

Instance* World::place_meeting(const Instance& self, double x, double y, const ObjectType& family) const {
    for (Instance* i : by_type_[static_cast<size_t>(family.index)])
        if (i != &self && i->active() && self.overlaps_at(*i, x, y)) return i;
    return nullptr;
}

std::vector<Instance*> World::all_instances() const {
    std::vector<Instance*> out;
    for (auto& up : instances_)
        if (!up->destroyed_) out.push_back(up.get());
    return out;
}

// ---- rooms ----

namespace {
// The callers of room_goto have no answer to look at: a room that cannot be entered is told here.
void go_to_room(World& w, const std::string& name) {
    if (!w.enter_room(name)) report_fault("room_goto: cannot enter room \"" + name + "\"");
}
}  // namespace

// During a tick the name is only stored, because entering a room empties instances_ while the
// phases index it up to a length taken earlier. If several handlers ask in one tick, the last name
// wins.
void World::room_goto(const std::string& name) {
    if (in_frame_)
        pending_room_ = name;
    else
        go_to_room(*this, name);
}

// Works in separate passes: the room_end handlers run while the whole room still exists, and only
// then are the instances marked and moved out.
void World::clear_room() {
    for (auto& up : instances_)
        if (up->active()) up->room_end();
    // Leaving a room drops its instances without their destroy handlers.
    for (auto& up : instances_) up->destroyed_ = true;
    // Moved rather than freed, because the caller may still hold pointers. A room_start handler
    // that changes rooms outside a tick, for example, returns into enter_room's loop over its
    // snapshot, which must still be able to test those instances.
    for (auto& up : instances_) graveyard_.push_back(std::move(up));
    instances_.clear();
    by_id_.clear();
    for (auto& l : by_type_) l.clear();
    for (auto& l : event_lists_) l.clear();
    event_lists_stale_ = false;
    tweens_.clear();
    particles_.clear();
    input_.drag_targets_.clear();
    input_.dragging = false;
    // With down cleared, a move or release that belongs to a press made in the old room is ignored
    // by deliver_pointer, so it cannot become a drag or tap in the new one.
    input_.down = false;
}

namespace {
struct Placed {
    const ObjectType* t;
    double x, y, sx, sy;
};
// Reads a room file; "include NAME" takes in assets/rooms/NAME.room at that point.
bool read_room(const std::string& name, std::vector<Placed>& placed, int depth) {
    const std::string path = assets_dir() + "/rooms/" + name + ".room";
    // The room itself is depth 0, so eight levels of include are allowed and the ninth fails. This
    // is also what ends a file that includes itself, directly or through others.
    if (depth > 8) {
        std::fprintf(stderr, "%s: includes nest too deep\n", printable(path).c_str());
        return false;
    }
    std::string bytes, why;
    if (!read_asset_file(path, bytes, why)) {
        std::fprintf(stderr, "fiverows: room file %s: %s\n", printable(path).c_str(), why.c_str());
        return false;
    }
    std::istringstream in(bytes);
    std::string line;
    int lineno = 0;
    while (std::getline(in, line)) {
        ++lineno;
        if (auto h = line.find('#'); h != std::string::npos) line.resize(h);
        std::istringstream ls(line);
        std::string obj;
        if (!(ls >> obj)) continue;
        if (obj == "include") {
            std::string inc;
            // The nested call appends to the same vector, so included objects take their place in
            // the order at the include line. A failure travels up through all the including files,
            // each adding its own line number to stderr. A name with a slash is refused before any
            // file is opened.
            if (!(ls >> inc) || inc.find('/') != std::string::npos || !read_room(inc, placed, depth + 1)) {
                std::fprintf(stderr, "%s:%d: bad include\n", printable(path).c_str(), lineno);
                return false;
            }
            continue;
        }
        Placed p{nullptr, 0, 0, 1, 1};
        if (!(ls >> p.x >> p.y)) {
            std::fprintf(stderr, "%s:%d: expected: OBJECT X Y [XSCALE [YSCALE]]\n", printable(path).c_str(),
                         lineno);
            return false;
        }
        if (ls >> p.sx) {
            // A single scale serves both axes: "OBJECT 10 20 2" gives sx 2 and sy 2, while "OBJECT
            // 10 20" leaves both at 1.
            if (!(ls >> p.sy)) p.sy = p.sx;
        }
        p.t = Registry::get().lookup(obj);
        if (!p.t) {
            report_unknown("object", printable(obj), printable(path) + ":" + std::to_string(lineno));
            return false;
        }
        if (p.t->abstract()) {
            report_fault(printable(path) + ":" + std::to_string(lineno) + ": " + obj +
                         " is a family, not an object to place");
            return false;
        }
        placed.push_back(p);
    }
    return true;
}

// A room that places nothing would be a blank screen that no tap can leave.
bool read_whole_room(const std::string& name, std::vector<Placed>& placed) {
    if (!read_room(name, placed, 0)) return false;
    if (placed.empty()) {
        std::fprintf(stderr, "fiverows: room file %s places no object\n",
                     printable(assets_dir() + "/rooms/" + name + ".room").c_str());
        return false;
    }
    return true;
}
}  // namespace

bool World::room_file_ok(const std::string& name) {
    std::vector<Placed> placed;
    return read_whole_room(name, placed);
}

bool World::enter_room(const std::string& name) {
    std::vector<Placed> placed;
    // The file and its includes are read completely before the present room is touched, so a bad
    // file leaves the player where they were.
    if (!read_whole_room(name, placed)) return false;
    clear_room();
    room_ = name;
    // A placed instance is already scaled when its creation runs.
    for (const Placed& p : placed) create_scaled(*p.t, p.x, p.y, p.sx, p.sy);
    // The snapshot is needed because a room_start handler may create instances and so reallocate
    // instances_. Those newcomers get no room_start; instances made by the create handlers of
    // placed objects are already in the snapshot and do.
    std::vector<Instance*> snap;
    for (auto& up : instances_) snap.push_back(up.get());
    for (Instance* i : snap)
        if (i->active()) i->room_start();
    return true;
}

// ---- the frame ----

void World::run_phase(EventList list, void (*call)(Instance&)) {
    refresh_event_lists();
    // The reference stays good while handlers create instances, since event_lists_ is a fixed
    // array and only the inner vector grows. Newcomers lie beyond n and wait for the next phase. A
    // deactivation merely sets the stale flag, so the list is not rebuilt under this loop.
    const auto& l = event_lists_[list];
    const size_t n = l.size();
    for (size_t k = 0; k < n && k < l.size(); ++k) {
        Instance* i = l[k];
        if (i->active()) call(*i);
    }
}

void World::tick(bool draw) {
    in_frame_ = true;
    // These flags last from one input phase to the start of the next tick. Begin-step handlers and
    // alarms therefore read false; step handlers and later phases see this tick's input.
    input_.pressed_this_frame = input_.released_this_frame = input_.tapped_this_frame = false;
    for (auto& up : instances_) up->xprevious = up->x, up->yprevious = up->y;

    run_phase(L_BEGIN_STEP, [](Instance& i) { i.begin_step(); });

    // Alarms: every alarm counts, with or without a handler.
    {
        const size_t n = instances_.size();
        for (size_t k = 0; k < n; ++k) {
            Instance* i = instances_[k].get();
            if (!i->active()) continue;
            for (size_t a = 0; a < 12; ++a) {
                // An alarm set to 1 fires at the next count, one set to 3 at the third; zero and
                // negative values are idle. Writing -1 before the call lets the handler set the
                // same alarm again without losing the new value. If it sets a higher-numbered
                // alarm to 1, that one still fires in this same pass.
                if (i->alarm[a] > 0 && --i->alarm[a] == 0) {
                    i->alarm[a] = -1;
                    i->alarm_event(static_cast<int>(a));
                    if (!i->active()) break;
                }
            }
        }
    }

    input_phase();
    run_phase(L_STEP, [](Instance& i) { i.step(); });

    // Motion, paths, then outside-room.
    {
        const size_t n = instances_.size();
        for (size_t k = 0; k < n; ++k) {
            Instance* i = instances_[k].get();
            if (!i->active()) continue;
            if (i->path_index >= 0) {
                // A path takes precedence over ordinary motion: an instance with a path_index of 0
                // or more does not reach apply_motion in this tick.
                i->sync_motion();
                if (i->step_path()) i->path_end();
            } else if (i->speed != 0 || i->hspeed != 0 || i->vspeed != 0 || i->gravity != 0 ||
                       i->speed != i->last_speed_ || i->direction != i->last_dir_) {
                i->apply_motion();
            }
            if (i->active() && (i->type().events & EV_OUTSIDE_ROOM)) {
                double l, t, r, b;
                // Without a box the position stands in for it. The comparisons are strict, so with
                // a width of 544 a left edge at 544 is still inside and one at 545 is out. The
                // event repeats on each tick the instance stays outside.
                if (!i->box(l, t, r, b)) l = r = i->x, t = b = i->y;
                if (r < 0 || l > room_width || b < 0 || t > room_height) i->outside_room();
            }
        }
    }

    collision_phase();
    run_phase(L_END_STEP, [](Instance& i) { i.end_step(); });

    // Animation.
    {
        const size_t n = instances_.size();
        for (size_t k = 0; k < n; ++k) {
            Instance* i = instances_[k].get();
            if (!i->active() || i->sprite_index < 0) continue;
            const SpriteInfo* s = sprites().by_id(i->sprite_index);
            if (!s) continue;
            const double frames = std::max(1, s->frames);
            i->image_index += i->image_speed * s->speed;
            bool wrapped = false;
            if (i->image_index >= frames) {
                // With 4 frames, 4.25 wraps to 0.25 and -0.25 becomes 3.75. An index of exactly -4
                // gives 0 + 4 = 4, which is past the last frame, hence the extra reset to 0 in the
                // branch below.
                i->image_index = std::fmod(i->image_index, frames);
                wrapped = true;
            } else if (i->image_index < 0) {
                i->image_index = std::fmod(i->image_index, frames) + frames;
                if (i->image_index >= frames) i->image_index = 0;
                wrapped = true;
            }
            if (wrapped && (i->type().events & EV_ANIMATION_END)) i->animation_end();
        }
    }

    // Tweens and particles advance even when draw is false, so catch-up ticks do not slow them
    // down.
    tweens_.update(*this);
    particles_.update(rng_);

    if (draw && services_.canvas) draw_phase();
    end_of_frame();
}

namespace {
// The cell of a coordinate, clamped to the grid; a coordinate at no number falls in the first cell.
int clamped_cell(double c, int n) {
    const double k = std::floor(c);
    // Written as a negated comparison so that NaN takes this branch too. The limit is tested
    // before the cast, as converting an out-of-range double to int is undefined. For n = 5, -3
    // gives 0, 2.6 gives 2 and 7.9 gives 4.
    if (!(k > 0)) return 0;
    return k >= n - 1 ? n - 1 : static_cast<int>(k);
}
}  // namespace

int World::FamilyBoxes::cell_x(double x) const {
    return clamped_cell((x - x0) / cell, nx);
}
int World::FamilyBoxes::cell_y(double y) const {
    return clamped_cell((y - y0) / cell, ny);
}

// Builds a family's grid on first request in a frame and hands back the same one afterwards, so a
// member that moves during the collision phase is still met at its earlier box. The reference
// holds until the next call, which may resize family_boxes_.
const World::FamilyBoxes& World::boxes_of(const ObjectType& family) {
    const size_t f = static_cast<size_t>(family.index);
    if (family_boxes_.size() <= f) family_boxes_.resize(by_type_.size());
    FamilyBoxes& fb = family_boxes_[f];
    if (fb.frame == frame_) return fb;
    fb.frame = frame_;
    auto& in = fb.scratch;
    in.clear();
    double x1 = 0, y1 = 0, largest = 1;
    fb.x0 = fb.y0 = 0;
    for (Instance* i : by_type_[f]) {
        BoxEntry e{0, 0, 0, 0, i->id(), i};
        if (!i->active() || !i->box(e.l, e.t, e.r, e.b)) continue;
        // A box at no finite place meets nothing.
        if (!std::isfinite(e.l) || !std::isfinite(e.t) || !std::isfinite(e.r) || !std::isfinite(e.b))
            continue;
        if (in.empty()) fb.x0 = x1 = e.l, fb.y0 = y1 = e.t;
        fb.x0 = std::min(fb.x0, e.l), fb.y0 = std::min(fb.y0, e.t);
        x1 = std::max(x1, e.l), y1 = std::max(y1, e.t);
        largest = std::max({largest, e.r - e.l, e.b - e.t});
        in.push_back(e);
    }
    // Cells as large as the largest box, fewer than a few per box however far apart they lie.
    // Boxes so far apart that the distance overflows share one cell: nothing else divides them.
    fb.cell = largest;
    // Limits the grid's memory. Two boxes allow 24 cells; if they are 10 wide and 10000 apart in
    // x, a cell of 10 would need 1001 columns, so it doubles to 640, which needs 16.
    const double most = 4.0 * static_cast<double>(in.size()) + 16;
    const double span_x = x1 - fb.x0, span_y = y1 - fb.y0;
    if (!std::isfinite(span_x) || !std::isfinite(span_y)) {
        fb.cell = std::numeric_limits<double>::infinity();
        fb.nx = fb.ny = 1;
    } else {
        while ((std::floor(span_x / fb.cell) + 1) * (std::floor(span_y / fb.cell) + 1) > most) fb.cell *= 2;
        fb.nx = static_cast<int>(std::floor(span_x / fb.cell)) + 1;
        fb.ny = static_cast<int>(std::floor(span_y / fb.cell)) + 1;
    }
    const size_t cells = static_cast<size_t>(fb.nx) * static_cast<size_t>(fb.ny);
    fb.start.assign(cells + 1, 0);
    // A counting sort by cell. Counts are stored one slot ahead, so the running sum turns them
    // into start offsets: cells holding 2, 0 and 3 boxes give 0, 2, 2, 5. The boxes of cell c then
    // lie from start[c] up to start[c + 1].
    for (const BoxEntry& e : in) ++fb.start[static_cast<size_t>(fb.cell_y(e.t)) * fb.nx + fb.cell_x(e.l) + 1];
    for (size_t c = 0; c < cells; ++c) fb.start[c + 1] += fb.start[c];
    fb.boxes.resize(in.size());
    std::vector<uint32_t>& fill = meets_fill_;
    // A separate copy of the offsets moves forward as boxes are placed, because start itself must
    // stay intact for the lookups.
    fill.assign(fb.start.begin(), fb.start.end() - 1);
    // Within a cell the boxes keep creation order.
    for (const BoxEntry& e : in)
        fb.boxes[fill[static_cast<size_t>(fb.cell_y(e.t)) * fb.nx + fb.cell_x(e.l)]++] = e;
    return fb;
}

// Only the families that some handler meets are looked at, each box is computed once a frame (where
// the phase begins), and a family's grid gives each instance the few boxes that can touch it. Handlers still
// run in creation order, as if every pair were tested.
void World::collision_phase() {
    refresh_event_lists();
    const auto& selves = event_lists_[L_COLLISION];
    const size_t n = selves.size();
    for (size_t k = 0; k < n; ++k) {
        Instance* self = selves[k];
        if (!self->active()) continue;
        double l1, t1, r1, b1;
        if (!self->box(l1, t1, r1, b1)) continue;
        bool has_box = true;
        for (const ObjectType* fam : self->type().collides) {
            const FamilyBoxes& fb = boxes_of(*fam);
            // Progress is kept as an id because the handler may move this instance and force a new
            // search. If it met 100001 and moved, the search resumes with ids above 100001, so no
            // member is handled twice and an earlier one that only now overlaps is passed over.
            int64_t after = -1;  // members up to this id are done
            bool again = true;
            while (again && has_box && self->active() && !fb.boxes.empty()) {
                again = false;
                // A box that meets this one has its top-left corner less than a cell above and left of it.
                meets_.clear();
                // A cell is at least as wide as the widest box. With cells of 64 from 0 and this
                // box from 100 to 150, the search covers 36 to 150, columns 0 to 2; a box from 40
                // to 104 sits in column 0 and is found.
                const int cx0 = fb.cell_x(l1 - fb.cell), cx1 = fb.cell_x(r1);
                const int cy0 = fb.cell_y(t1 - fb.cell), cy1 = fb.cell_y(b1);
                for (int cy = cy0; cy <= cy1; ++cy) {
                    const size_t row = static_cast<size_t>(cy) * fb.nx;
                    // Cells of a row are adjacent in boxes, so one run covers all the columns. The
                    // overlap tests are strict: boxes that merely share an edge do not meet.
                    for (uint32_t k = fb.start[row + cx0]; k < fb.start[row + cx1 + 1]; ++k) {
                        const BoxEntry& e = fb.boxes[k];
                        if (e.id > after && l1 < e.r && e.l < r1 && t1 < e.b && e.t < b1 && e.inst != self)
                            meets_.emplace_back(e.id, e.inst);
                    }
                }
                // The grid yields matches by place, so sorting by id brings back creation order.
                std::sort(meets_.begin(), meets_.end());
                for (auto [id, o] : meets_) {
                    if (!o->active()) continue;
                    self->collision(*o);
                    after = id;
                    if (!self->active()) break;
                    // The handler may have moved or rescaled this instance: look again from its new box.
                    double l, t, r, b;
                    if (!(has_box = self->box(l, t, r, b))) break;
                    if (l != l1 || t != t1 || r != r1 || b != b1) {
                        l1 = l, t1 = t, r1 = r, b1 = b;
                        again = true;
                        break;
                    }
                }
            }
            if (!self->active() || !has_box) break;
        }
    }
}

void World::draw_phase() {
    Canvas& c = *services_.canvas;
    c.begin_frame();
    auto& items = draw_items_;
    items.clear();
    size_t order = 0;
    // A depth that is no number draws as depth 0.
    auto key = [](double d) { return std::isnan(d) ? 0.0 : d; };
    for (auto& up : instances_)
        if (up->active() && up->visible) items.push_back({key(up->depth), order++, up.get(), -1});
    // Particle systems come after the instances of their own depth.
    for (auto& [d, sys] : particles_.draw_list())
        items.push_back({key(d), SIZE_MAX - 1000000 + order++, nullptr, sys});
    // Larger depth first, then creation order (often already so: a screen of one depth).
    auto before = [](const DrawItem& a, const DrawItem& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    };
    if (!std::is_sorted(items.begin(), items.end(), before)) std::sort(items.begin(), items.end(), before);
    for (const DrawItem& it : items) {
        if (it.inst) {
            // Tested again because an earlier draw handler in this pass may have destroyed or
            // deactivated the instance after the list was made.
            if (it.inst->active()) it.inst->draw();
        } else {
            particles_.draw(it.sys, c);
        }
    }
    c.end_frame();
}

void World::end_of_frame() {
    bool any = false;
    for (auto& up : instances_)
        if (up->destroyed_) {
            any = true;
            break;
        }
    if (any) {
        // The raw-pointer lists are purged first, since the test reads destroyed_ through the
        // pointer and the objects must still be alive for it.
        for (auto& l : by_type_)
            l.erase(std::remove_if(l.begin(), l.end(), [](Instance* i) { return i->destroyed_; }), l.end());
        for (auto& l : event_lists_)
            l.erase(std::remove_if(l.begin(), l.end(), [](Instance* i) { return i->destroyed_; }), l.end());
        std::vector<std::unique_ptr<Instance>> keep;
        keep.reserve(instances_.size());
        for (auto& up : instances_) {
            if (up->destroyed_) {
                by_id_.erase(up->id_);
                graveyard_.push_back(std::move(up));
            } else {
                keep.push_back(std::move(up));
            }
        }
        instances_.swap(keep);
    }
    graveyard_.clear();
    in_frame_ = false;
    ++frame_;
    if (!pending_room_.empty()) {
        std::string r;
        // The name is taken out before entering, so the request is not repeated next frame.
        // in_frame_ is already false here, so a room_goto made by the new room's handlers acts at
        // once.
        r.swap(pending_room_);
        go_to_room(*this, r);
    }
}

// ---- input ----

void World::input_phase() {
    while (!input_.queue_.empty()) {
        // Copied and removed before delivery, so the queue is consistent while handlers run.
        PointerEvent e = input_.queue_.front();
        input_.queue_.pop_front();
        deliver_pointer(e);
    }
    // Enter and leave follow the pointer's last position.
    refresh_event_lists();
    const auto& l = event_lists_[L_POINTER];
    const size_t n = l.size();
    for (size_t k = 0; k < n && k < l.size(); ++k) {
        Instance* i = l[k];
        if (!i->active()) continue;
        // Checked once per tick after the queue is drained: a pointer that crosses an instance
        // between two ticks causes neither event, while an instance that moves under a resting
        // pointer does get mouse_enter. mouse_over_ remembers the last answer so the handlers fire
        // on changes only.
        const bool over = i->contains_point(input_.x, input_.y);
        if (over && !i->mouse_over_) {
            i->mouse_over_ = true;
            i->mouse_enter();
        } else if (!over && i->mouse_over_) {
            i->mouse_over_ = false;
            i->mouse_leave();
        }
    }
}

void World::deliver_pointer(const PointerEvent& e) {
    Input& in = input_;
    in.x = e.x;
    in.y = e.y;
    refresh_event_lists();
    // Returns a copy of the matches, so handlers can create or destroy instances while the list is
    // worked through; the on helper below tests active() again before each call.
    auto under = [&](double px, double py) {
        refresh_event_lists();
        std::vector<Instance*> out;
        for (Instance* i : event_lists_[L_POINTER])
            if (i->active() && i->contains_point(px, py)) out.push_back(i);
        return out;
    };
    auto globals = [&](void (*call)(Instance&)) {
        refresh_event_lists();
        const auto& l = event_lists_[L_GLOBAL_POINTER];
        const size_t n = l.size();
        for (size_t k = 0; k < n && k < l.size(); ++k)
            if (l[k]->active()) call(*l[k]);
    };
    auto on = [&](const std::vector<Instance*>& list, void (*call)(Instance&)) {
        for (Instance* i : list)
            if (i->active()) call(*i);
    };

    switch (e.kind) {
        case PointerEvent::Press: {
            if (in.down) {
                // A second press without a release (a lost release): end the first one cleanly.
                deliver_pointer({PointerEvent::Release, e.x, e.y});
                in.x = e.x, in.y = e.y;
            }
            in.down = true;
            in.pressed_this_frame = true;
            in.press_x = e.x, in.press_y = e.y;
            in.press_frame = frame_;
            in.dragging = false;
            in.moved_too_far_ = false;
            in.drag_targets_.clear();
            on(under(e.x, e.y), [](Instance& i) { i.pressed(); });
            globals([](Instance& i) { i.global_pressed(); });
            break;
        }
        case PointerEvent::Move: {
            if (!in.down) break;
            if (!in.dragging) {
                // The distance is measured from the press point, and the drag belongs to the
                // instances under that point rather than under the pointer now. The move that
                // crosses the threshold sends drag_start and then dragging in the same delivery.
                if (std::hypot(e.x - in.press_x, e.y - in.press_y) <= drag_start_distance) break;
                in.dragging = true;
                in.moved_too_far_ = true;
                auto targets = under(in.press_x, in.press_y);
                // Ids are stored because a drag can outlast its instances. Later lookups through
                // find skip those that are destroyed or deactivated by then.
                for (Instance* i : targets) in.drag_targets_.push_back(i->id());
                on(targets, [](Instance& i) { i.drag_start(); });
                globals([](Instance& i) { i.global_drag_start(); });
            }
            std::vector<Instance*> targets;
            for (int64_t id : in.drag_targets_)
                if (Instance* i = find(id)) targets.push_back(i);
            on(targets, [](Instance& i) { i.dragging(); });
            globals([](Instance& i) { i.global_dragging(); });
            break;
        }
        case PointerEvent::Release: {
            if (!in.down) break;
            in.down = false;
            in.released_this_frame = true;
            on(under(e.x, e.y), [](Instance& i) { i.released(); });
            globals([](Instance& i) { i.global_released(); });
            if (in.dragging) {
                std::vector<Instance*> targets;
                for (int64_t id : in.drag_targets_)
                    if (Instance* i = find(id)) targets.push_back(i);
                on(targets, [](Instance& i) { i.drag_end(); });
                globals([](Instance& i) { i.global_drag_end(); });
                // Reset only after the handlers, so drag_end code still reads dragging as true.
                in.dragging = false;
                in.drag_targets_.clear();
            } else if (!in.moved_too_far_ && frame_ - in.press_frame <= tap_max_frames &&
                       std::hypot(e.x - in.press_x, e.y - in.press_y) <= tap_max_distance) {
                in.tapped_this_frame = true;
                // The instances are looked up anew after the released handlers, so one destroyed
                // there gets no tap and one created there under the pointer does.
                on(under(e.x, e.y), [](Instance& i) { i.tap(); });
                globals([](Instance& i) { i.global_tap(); });
            }
            break;
        }
    }
}

}  // namespace eng
