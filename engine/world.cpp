#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/sprites.h"

namespace eng {

namespace {
std::function<std::unique_ptr<GlobalsBase>()>& globals_factory() {
    static std::function<std::unique_ptr<GlobalsBase>()> f;
    return f;
}
}  // namespace

void set_globals_factory(std::function<std::unique_ptr<GlobalsBase>()> f) {
    globals_factory() = std::move(f);
}

World::World(Services s, uint64_t seed) : services_(s), rng_(seed) {
    Registry::get().finalize();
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

Instance* World::create_scaled(const ObjectType& t, double x, double y, double sx, double sy) {
    if (t.abstract()) {
        std::fprintf(stderr, "cannot create abstract object %s\n", t.name.c_str());
        return nullptr;
    }
    if (by_type_.size() < Registry::get().all().size()) {
        Registry::get().finalize();
        by_type_.resize(Registry::get().all().size());
    }
    std::unique_ptr<Instance> up = t.make();
    Instance* inst = up.get();
    inst->world_ = this;
    inst->id_ = next_id_++;
    inst->x = inst->xstart = inst->xprevious = x;
    inst->y = inst->ystart = inst->yprevious = y;
    inst->image_xscale = sx;
    inst->image_yscale = sy;
    inst->last_speed_ = inst->speed, inst->last_dir_ = inst->direction;
    inst->last_h_ = inst->hspeed, inst->last_v_ = inst->vspeed;
    instances_.push_back(std::move(up));
    by_id_[inst->id_] = inst;
    for (size_t i = 0; i < t.ancestors.size(); ++i)
        if (t.ancestors[i]) by_type_[i].push_back(inst);
    inst->create();
    return inst;
}

Instance* World::create(const std::string& object_name, double x, double y) {
    const ObjectType* t = Registry::get().find(object_name);
    if (!t) return nullptr;
    return create(*t, x, y);
}

void World::destroy(Instance* inst) {
    if (!inst || inst->destroyed_ || inst->world_ != this) return;
    inst->destroyed_ = true;  // first, so a destroy from inside the handler is a no-op
    inst->destroy();
    tweens_.stop_instance(inst->id_);
    particles_.owner_destroyed(inst->id_);
}

void World::deactivate(Instance* inst) {
    if (inst && !inst->destroyed_) inst->active_ = false;
}
void World::activate(Instance* inst) {
    if (inst && !inst->destroyed_) inst->active_ = true;
}
void World::deactivate(const ObjectType& family) {
    for (Instance* i : by_type_[static_cast<size_t>(family.index)]) i->active_ = false;
}
void World::activate(const ObjectType& family) {
    for (Instance* i : by_type_[static_cast<size_t>(family.index)])
        if (!i->destroyed_) i->active_ = true;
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
    const auto& list = by_type_[static_cast<size_t>(family.index)];
    // A snapshot: instances created inside fn are not visited; destroyed ones are skipped.
    std::vector<Instance*> snap;
    snap.reserve(list.size());
    for (Instance* i : list)
        if (i->active()) snap.push_back(i);
    for (Instance* i : snap)
        if (i->active()) fn(*i);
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

void World::room_goto(const std::string& name) {
    if (in_frame_)
        pending_room_ = name;
    else
        enter_room(name);
}

void World::clear_room() {
    for (auto& up : instances_)
        if (up->active()) up->room_end();
    // Leaving a room drops its instances without their destroy handlers.
    for (auto& up : instances_) up->destroyed_ = true;
    for (auto& up : instances_) graveyard_.push_back(std::move(up));
    instances_.clear();
    by_id_.clear();
    for (auto& l : by_type_) l.clear();
    tweens_.clear();
    particles_.clear();
    input_.drag_targets_.clear();
    input_.dragging = false;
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
    if (depth > 8) {
        std::fprintf(stderr, "%s: includes nest too deep\n", path.c_str());
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "room file missing: %s\n", path.c_str());
        return false;
    }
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
            if (!(ls >> inc) || inc.find('/') != std::string::npos || !read_room(inc, placed, depth + 1)) {
                std::fprintf(stderr, "%s:%d: bad include\n", path.c_str(), lineno);
                return false;
            }
            continue;
        }
        Placed p{nullptr, 0, 0, 1, 1};
        if (!(ls >> p.x >> p.y)) {
            std::fprintf(stderr, "%s:%d: expected: OBJECT X Y [XSCALE [YSCALE]]\n", path.c_str(), lineno);
            return false;
        }
        if (ls >> p.sx) {
            if (!(ls >> p.sy)) p.sy = p.sx;
        }
        p.t = Registry::get().lookup(obj);
        if (!p.t || p.t->abstract()) {
            std::fprintf(stderr, "%s:%d: no such object: %s\n", path.c_str(), lineno, obj.c_str());
            return false;
        }
        placed.push_back(p);
    }
    return true;
}
}  // namespace

bool World::enter_room(const std::string& name) {
    std::vector<Placed> placed;
    if (!read_room(name, placed, 0)) return false;
    clear_room();
    room_ = name;
    // A placed instance is already scaled when its creation runs.
    for (const Placed& p : placed) create_scaled(*p.t, p.x, p.y, p.sx, p.sy);
    std::vector<Instance*> snap;
    for (auto& up : instances_) snap.push_back(up.get());
    for (Instance* i : snap)
        if (i->active()) i->room_start();
    return true;
}

// ---- the frame ----

void World::run_phase(uint32_t bit, void (*call)(Instance&)) {
    const size_t n = instances_.size();
    for (size_t k = 0; k < n; ++k) {
        Instance* i = instances_[k].get();
        if ((i->type().events & bit) && i->active()) call(*i);
    }
}

void World::tick(bool draw) {
    in_frame_ = true;
    input_.pressed_this_frame = input_.released_this_frame = input_.tapped_this_frame = false;
    for (auto& up : instances_) up->xprevious = up->x, up->yprevious = up->y;

    run_phase(EV_BEGIN_STEP, [](Instance& i) { i.begin_step(); });

    // Alarms: every alarm counts, with or without a handler.
    {
        const size_t n = instances_.size();
        for (size_t k = 0; k < n; ++k) {
            Instance* i = instances_[k].get();
            for (size_t a = 0; a < 12 && i->active(); ++a) {
                if (i->alarm[a] > 0 && --i->alarm[a] == 0) {
                    i->alarm[a] = -1;
                    i->alarm_event(static_cast<int>(a));
                }
            }
        }
    }

    input_phase();
    run_phase(EV_STEP, [](Instance& i) { i.step(); });

    // Motion, paths, then outside-room.
    {
        const size_t n = instances_.size();
        for (size_t k = 0; k < n; ++k) {
            Instance* i = instances_[k].get();
            if (!i->active()) continue;
            if (i->path_index >= 0) {
                i->sync_motion();
                if (i->step_path()) i->path_end();
            } else if (i->speed != 0 || i->hspeed != 0 || i->vspeed != 0 || i->gravity != 0 ||
                       i->speed != i->last_speed_ || i->direction != i->last_dir_) {
                i->apply_motion();
            }
            if (i->active() && (i->type().events & EV_OUTSIDE_ROOM)) {
                double l, t, r, b;
                if (!i->box(l, t, r, b)) l = r = i->x, t = b = i->y;
                if (r < 0 || l > room_width || b < 0 || t > room_height) i->outside_room();
            }
        }
    }

    collision_phase();
    run_phase(EV_END_STEP, [](Instance& i) { i.end_step(); });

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

    tweens_.update(*this);
    particles_.update(rng_);

    if (draw && services_.canvas) draw_phase();
    end_of_frame();
}

void World::collision_phase() {
    const size_t n = instances_.size();
    for (size_t k = 0; k < n; ++k) {
        Instance* self = instances_[k].get();
        if (!(self->type().events & EV_COLLISION) || !self->active()) continue;
        double l1, t1, r1, b1;
        if (!self->box(l1, t1, r1, b1)) continue;
        for (const ObjectType* fam : self->type().collides) {
            const auto& list = by_type_[static_cast<size_t>(fam->index)];
            const size_t m = list.size();
            for (size_t j = 0; j < m && self->active(); ++j) {
                Instance* o = list[j];
                double l2, t2, r2, b2;
                if (o == self || !o->active() || !o->box(l2, t2, r2, b2)) continue;
                if (l1 < r2 && l2 < r1 && t1 < b2 && t2 < b1) {
                    self->collision(*o);
                    // The handler may have moved or rescaled this instance.
                    if (!self->box(l1, t1, r1, b1)) break;
                }
            }
            if (!self->active()) break;
        }
    }
}

void World::draw_phase() {
    Canvas& c = *services_.canvas;
    c.begin_frame();
    struct Item {
        double depth;
        size_t order;
        Instance* inst;
        int sys;
    };
    std::vector<Item> items;
    items.reserve(instances_.size() + 8);
    size_t order = 0;
    for (auto& up : instances_)
        if (up->active() && up->visible) items.push_back({up->depth, order++, up.get(), -1});
    // Particle systems come after the instances of their own depth.
    for (auto& [d, sys] : particles_.draw_list())
        items.push_back({d, SIZE_MAX - 1000000 + order++, nullptr, sys});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    });
    for (const Item& it : items) {
        if (it.inst) {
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
        for (auto& l : by_type_)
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
        r.swap(pending_room_);
        enter_room(r);
    }
}

// ---- input ----

void World::input_phase() {
    while (!input_.queue_.empty()) {
        PointerEvent e = input_.queue_.front();
        input_.queue_.pop_front();
        deliver_pointer(e);
    }
    // Enter and leave follow the pointer's last position.
    const size_t n = instances_.size();
    for (size_t k = 0; k < n; ++k) {
        Instance* i = instances_[k].get();
        if (!(i->type().events & EV_POINTER) || !i->active()) continue;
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
    auto under = [&](double px, double py) {
        std::vector<Instance*> out;
        for (auto& up : instances_)
            if ((up->type().events & EV_POINTER) && up->active() && up->contains_point(px, py))
                out.push_back(up.get());
        return out;
    };
    auto globals = [&](void (*call)(Instance&)) {
        std::vector<Instance*> out;
        for (auto& up : instances_)
            if ((up->type().events & EV_GLOBAL_POINTER) && up->active()) out.push_back(up.get());
        for (Instance* i : out)
            if (i->active()) call(*i);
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
                if (std::hypot(e.x - in.press_x, e.y - in.press_y) <= drag_start_distance) break;
                in.dragging = true;
                in.moved_too_far_ = true;
                auto targets = under(in.press_x, in.press_y);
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
                in.dragging = false;
                in.drag_targets_.clear();
            } else if (!in.moved_too_far_ && frame_ - in.press_frame <= tap_max_frames &&
                       std::hypot(e.x - in.press_x, e.y - in.press_y) <= tap_max_distance) {
                in.tapped_this_frame = true;
                on(under(e.x, e.y), [](Instance& i) { i.tap(); });
                globals([](Instance& i) { i.global_tap(); });
            }
            break;
        }
    }
}

}  // namespace eng
