#include "loot/bag.h"

#include <cmath>
#include <vector>

#include "engine/sprites.h"
#include "loot/accessories.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/slots.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/sound.h"

REGISTER_OBJECT(O_bag)
REGISTER_OBJECT(O_ui_bag)
REGISTER_OBJECT(O_ui_salses)
REGISTER_OBJECT(Equip_ui)

namespace {
bool same_point(const eng::Instance& a, double x, double y) {
    return a.x == x && a.y == y;
}

// The three families that lie in the bag.
template <class F>
void each_bag_thing(eng::World& w, F&& fn) {
    w.each<O_equip_father>(fn);
    w.each<item_father>(fn);
    w.each<SHIPIN_father>(fn);
}

// The thing in the player's hand is never pulled, and its home cell is kept for it.
bool in_hand(eng::World& w, const eng::Instance& i) {
    if (const auto* e = eng::as<O_equip_father>(&i)) return e->held();
    if (const auto* s = eng::as<SHIPIN_father>(&i)) return s->held();
    if (const auto* t = eng::as<item_father>(&i)) return t->held();
    return w.input().dragging && w.g().target_sales.id == i.id();
}

// Where things that the bag has no room for lie aside: along the bottom of the map, right of the
// accessory slot, a row at a time upwards.
constexpr double aside_left = 200, aside_bottom = 570, aside_step = 48;
constexpr int aside_per_row = 7, aside_rows = 4;

// Loose equipment below the map is out of sight and out of reach.
bool out_of_reach(const eng::Instance& i) {
    const auto* e = eng::as<O_equip_father>(&i);
    return e && e->hidden_low();
}
}  // namespace

O_ui_bag* first_free_cell(eng::World& w) {
    // A cell learns in its own step that something came to lie on it, and a thing in the hand does
    // not count for it at all: what lies on a centre is looked at here, so that two placements in one
    // frame, or one made while a cell is still catching up, never pick the same cell.
    std::vector<std::pair<double, double>> kept;
    auto keep = [&](eng::Instance& i) {
        kept.emplace_back(i.x, i.y);
        if (const auto* e = eng::as<O_equip_father>(&i); e && e->held()) {
            kept.emplace_back(e->save_x, e->save_y);
        } else if (const auto* s = eng::as<SHIPIN_father>(&i); s && s->held()) {
            kept.emplace_back(s->save_x, s->save_y);
        } else if (const auto* t = eng::as<item_father>(&i); t && t->held()) {
            kept.emplace_back(t->save_x, t->save_y);
        }
    };
    each_bag_thing(w, keep);
    O_ui_bag* found = nullptr;
    w.each<O_ui_bag>([&](O_ui_bag& c) {
        if (found || c.can_bag != 1 || c.reserved()) return;
        for (auto& [kx, ky] : kept)
            if (same_point(c, kx, ky)) return;
        found = &c;
    });
    return found;
}

void bag_put_in(eng::Instance& thing, O_ui_bag& cell) {
    thing.path_end_now();
    thing.x = cell.x;
    thing.y = cell.y;
    cell.reserve();
}

bool bag_put(eng::World& w, eng::Instance& thing) {
    O_ui_bag* cell = first_free_cell(w);
    if (!cell) return false;
    bag_put_in(thing, *cell);
    return true;
}

void bag_go_back(eng::World& w, eng::Instance& thing, double from_x, double from_y) {
    if (bag_thing_at(w, from_x, from_y, &thing)) {
        bag_put(w, thing);
        return;
    }
    if (O_ui_bag* cell = bag_cell_at(w, from_x, from_y))
        bag_put_in(thing, *cell);
    else
        thing.x = from_x, thing.y = from_y;
}

bool bag_put_or_lay_aside(eng::World& w, eng::Instance& thing, int k) {
    if (bag_put(w, thing)) return true;
    thing.path_end_now();
    thing.speed = 0;
    thing.x = aside_left + aside_step * (k % aside_per_row);
    thing.y = aside_bottom - aside_step * (k / aside_per_row % aside_rows);
    // Kept, not loose: it never counts down, and a tap or a drag takes it into the bag.
    if (auto* e = eng::as<O_equip_father>(&thing)) {
        e->can_destroy = 0;
        e->can_tap = 1;
        e->can_bag = 1;
        e->can_drop = 0;
        e->can_showself = 1;
    } else if (auto* t = eng::as<item_father>(&thing)) {
        t->can_destroy = 0;
        t->can_bag = 1;
    } else if (auto* s = eng::as<SHIPIN_father>(&thing)) {
        s->can_tap = 1;
        s->diaoluo = 1;
    }
    return false;
}

void bag_free_untouched_cells(eng::World& w) {
    w.each<O_ui_bag>([&](O_ui_bag& c) {
        bool touched = false;
        each_bag_thing(w, [&](eng::Instance& t) { touched = touched || c.overlaps(t); });
        if (!touched) c.can_bag = 1;
    });
}

std::vector<eng::Instance*> bag_things_sharing_a_place(eng::World& w) {
    std::vector<eng::Instance*> out;
    auto one_each = [&](const eng::Instance& place, const eng::ObjectType* only) {
        bool taken = false;
        each_bag_thing(w, [&](eng::Instance& t) {
            if (in_hand(w, t) || !same_point(t, place.x, place.y) || (only && !t.is_a(*only))) return;
            if (taken)
                out.push_back(&t);
            else
                taken = true;
        });
    };
    w.each<O_ui_bag>([&](O_ui_bag& c) { one_each(c, nullptr); });
    w.each<O_ui_equip_father>([&](O_ui_equip_father& s) { one_each(s, &O_equip_father::static_type()); });
    w.each<O_ui_shipin>([&](O_ui_shipin& s) { one_each(s, &SHIPIN_father::static_type()); });
    return out;
}

eng::Instance* bag_thing_at(eng::World& w, double x, double y, const eng::Instance* except) {
    eng::Instance* found = nullptr;
    each_bag_thing(w, [&](eng::Instance& i) {
        if (!found && &i != except && same_point(i, x, y)) found = &i;
    });
    return found;
}

O_ui_bag* bag_cell_at(eng::World& w, double x, double y) {
    O_ui_bag* found = nullptr;
    w.each<O_ui_bag>([&](O_ui_bag& c) {
        if (!found && same_point(c, x, y)) found = &c;
    });
    return found;
}

O_ui_bag* bag_cell_under(eng::World& w, const eng::Instance& thing) {
    O_ui_bag* best = nullptr;
    double bd = 0;
    w.each<O_ui_bag>([&](O_ui_bag& c) {
        if (!thing.overlaps(c)) return;
        const double d = std::hypot(c.x - thing.x, c.y - thing.y);
        if (!best || d < bd) best = &c, bd = d;
    });
    return best;
}

void bag_cell_place(const O_bag& bag, int i, double& x, double& y) {
    x = bag.x + bag_grid_left + bag_cell_step * (i % bag_columns);
    y = bag.y + bag_grid_top + bag_cell_step * (i / bag_columns);
}

bool bag_cells_follow_the_bag(eng::World& w) {
    const O_bag* bag = w.first<O_bag>();
    std::vector<const O_ui_bag*> cells;
    w.each<O_ui_bag>([&](O_ui_bag& c) { cells.push_back(&c); });
    if (!bag || cells.size() != static_cast<size_t>(bag_cell_count)) return false;
    const double x0 = cells[0]->x, y0 = cells[0]->y;
    const double sx = cells[1]->x - x0, sy = cells[bag_columns]->y - y0;
    if (!(sx > 0 && sy > 0 && std::isfinite(sx) && std::isfinite(sy))) return false;
    constexpr double eps = 1e-6;
    for (int i = 0; i < bag_cell_count; ++i) {
        const O_ui_bag& c = *cells[static_cast<size_t>(i)];
        if (!(std::fabs(c.x - (x0 + sx * (i % bag_columns))) <= eps &&
              std::fabs(c.y - (y0 + sy * (i / bag_columns))) <= eps))
            return false;
    }
    for (int i = 0; i < bag_cell_count; ++i) {
        double nx, ny;
        bag_cell_place(*bag, i, nx, ny);
        if (same_point(*cells[static_cast<size_t>(i)], nx, ny)) continue;
        for (int j = 0; j < bag_cell_count; ++j)
            if (j != i && same_point(*cells[static_cast<size_t>(j)], nx, ny)) return false;
    }
    return true;
}

void bag_lay_out_cells(eng::World& w) {
    const O_bag* bag = w.first<O_bag>();
    if (!bag) return;
    int i = 0;
    w.each<O_ui_bag>([&](O_ui_bag& c) { bag_cell_place(*bag, i++, c.x, c.y); });
}

void bag_resume_slide(O_bag& bag) {
    if (!(bag.speed > 0)) return;
    bag.move_towards_point(bag.open == 1 ? bag_closed_x : bag_open_x, bag.y, bag.speed);
}

bool bag_sliding(eng::World& w) {
    const O_bag* b = w.first<O_bag>();
    return b && b->speed != 0;
}

bool bag_closed(eng::World& w) {
    const O_bag* b = w.first<O_bag>();
    return !b || b->image_index < 2;
}

double sale_price(double value) {
    return std::ceil(value / 10);
}

// ---- the panel ----

void O_bag::create() {
    x = bag_placed_x;
    y = bag_y;
    image_yscale = 1.05;
    can_sound = 1;
    open = 0;
    image_speed = 0;
    depth = g().show_bag;
    sprite_index = eng::spr("s_bag");
}

void O_bag::step() {
    eng::World& w = world();
    const eng::Input& in = w.input();
    const bool on = contains_point(in.x, in.y);
    const bool on_sell = open == 1 && contains_point(in.x, in.y + 60);
    if (open == 1)
        image_index = on_sell ? 4 : on ? 3 : 2;
    else
        image_index = on ? 1 : 0;
    if ((on || on_sell) && can_sound == 1) {
        sound_play(*this, "ui_button");
        can_sound = 0;
    }

    if (x < bag_open_x) {
        x = bag_open_x;
        speed = 0;
        open = 1;
    }
    if (x > bag_closed_x) {
        x = bag_closed_x;
        speed = 0;
        open = 0;
    }

    int i = 0;
    bool moved = false;
    w.each<O_ui_bag>([&](O_ui_bag& c) {
        double cx, cy;
        bag_cell_place(*this, i, cx, cy);
        if (c.x != cx || c.y != cy) {
            // What lies in a cell rides along with it.
            each_bag_thing(w, [&](eng::Instance& t) {
                if (same_point(t, c.x, c.y) && !in_hand(w, t)) t.x = cx, t.y = cy;
            });
            c.x = cx;
            c.y = cy;
            moved = true;
        }
        ++i;
    });
    // A cell that comes to a thing lying on its way holds two from then on: one of them goes on to a
    // free cell.
    if (moved)
        for (eng::Instance* t : bag_things_sharing_a_place(w)) bag_put(w, *t);
}

void O_bag::mouse_enter() {
    can_sound = 1;
}

void O_bag::mouse_leave() {
    can_sound = 1;
}

void O_bag::released() {
    eng::World& w = world();
    if (w.exists<first_game_1>()) return;
    sound_play(*this, "ui_button_6");
    if (open == 0) {
        move_towards_point(bag_open_x, bag_y, bag_slide_speed);
    } else {
        move_towards_point(bag_closed_x, bag_y, bag_slide_speed);
        w.destroy_all<O_ui_salses>();
    }
}

void O_bag::global_released() {
    if (image_index == 4) sell_pending_ = true;
}

void O_bag::end_step() {
    // The sell mode starts after the touch's own tap, so that tap does not close it again.
    if (!sell_pending_) return;
    sell_pending_ = false;
    eng::World& w = world();
    sound_play(*this, "ui_button_7");
    if (w.exists<O_ui_salses>()) return;
    w.each<O_ui_bag>([&](O_ui_bag& c) { w.create<O_ui_salses>(c.x, c.y); });
}

// ---- the cells ----

void O_ui_bag::create() {
    image_xscale = image_yscale = 1.5;
    can_bag = 1;
    image_speed = 0;
    depth = g().show_bag_gezi;
    sprite_index = eng::spr("s_ui_bag");
}

void O_ui_bag::reserve() {
    reserved_until_ = world().frame() + 1;
}

bool O_ui_bag::reserved() const {
    return world().frame() <= reserved_until_;
}

void O_ui_bag::step() {
    eng::World& w = world();
    bool touched = false;
    eng::Instance* on_centre = nullptr;
    each_bag_thing(w, [&](eng::Instance& t) {
        if (out_of_reach(t) || !overlaps(t)) return;
        touched = true;
        if (!on_centre && same_point(t, x, y) && !in_hand(w, t)) on_centre = &t;
    });
    if (!touched) {
        can_bag = 1;
        return;
    }
    // Pull the nearest thing of each family onto the centre, unless one already lies there.
    if (!on_centre) {
        auto pull = [&](const eng::ObjectType& fam) {
            if (on_centre) return;
            eng::Instance* best = nullptr;
            double bd = 0;
            w.each(fam, [&](eng::Instance& t) {
                if (out_of_reach(t) || in_hand(w, t) || !overlaps(t)) return;
                const double d = std::hypot(t.x - x, t.y - y);
                if (!best || d < bd) best = &t, bd = d;
            });
            if (best) {
                best->path_end_now();
                best->x = x, best->y = y;
                on_centre = best;
            }
        };
        pull(O_equip_father::static_type());
        pull(item_father::static_type());
        pull(SHIPIN_father::static_type());
    }
    if (on_centre && can_bag == 1) {
        sound_play(*this, "bag");
        can_bag = 0;
        if (auto* e = eng::as<O_equip_father>(on_centre)) e->player_number = 0;
    }
}

// ---- the sell overlay ----

void O_ui_salses::create() {
    depth = g().show_sale;
    image_speed = 0;
    image_alpha = 0.5;
    sprite_index = eng::spr("s_ui_salses");
}

void O_ui_salses::step() {
    eng::World& w = world();
    bool on_free = false;
    w.each<O_ui_bag>([&](O_ui_bag& c) { on_free = on_free || (c.can_bag == 1 && overlaps(c)); });
    if (on_free) instance_destroy();
}

void O_ui_salses::released() {
    // The end of a drag sells nothing: only a touch let go where it came down does.
    if (world().input().dragging) return;
    sell_pending_ = true;
}

void O_ui_salses::end_step() {
    // Sold after the touch's tap, so that the tap still finds the thing and keeps the sell mode on.
    if (!sell_pending_) return;
    sell_pending_ = false;
    eng::World& w = world();
    Globals& gl = g();
    eng::Instance* thing = bag_thing_at(w, x, y);
    double price = -1;
    if (const auto* e = eng::as<O_equip_father>(thing)) price = sale_price(e->value);
    if (const auto* s = eng::as<SHIPIN_father>(thing)) price = sale_price(s->value);
    if (const auto* item = eng::as<item_father>(thing)) {
        price = std::ceil(item->value / 10 * item->num);
    }
    if (price >= 0) {
        sound_play(*this, "shop_sales");
        gl.money += price;
        w.destroy(thing);
    }
    instance_destroy();
}

// ---- the equipment panel ----

void Equip_ui::create() {
    depth = g().show_bottom;
    image_speed = 0;
    sprite_index = eng::spr("s_equip_ui");
}

void Equip_ui::step() {
    image_index = contains_point(world().input().x, world().input().y) ? 1 : 0;
}
