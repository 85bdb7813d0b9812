#include "loot/bag.h"

#include "engine/sprites.h"
#include "loot/accessories.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/sound.h"

REGISTER_OBJECT(O_bag)
REGISTER_OBJECT(O_ui_bag)
REGISTER_OBJECT(O_ui_salses)

namespace {
// Grid of the cells, relative to the panel's centre.
constexpr double grid_left = -110, grid_top = -112, grid_step = 56;

bool same_point(const eng::Instance& a, double x, double y) {
    return a.x == x && a.y == y;
}

// Loot lying exactly on a cell travels with it.
void carry(eng::World& w, double fx, double fy, double tx, double ty) {
    auto move = [&](eng::Instance& i) {
        if (same_point(i, fx, fy)) i.x = tx, i.y = ty;
    };
    w.each<item_father>(move);
    w.each<O_equip_father>(move);
    w.each<SHIPIN_father>(move);
}

bool loot_at(eng::World& w, double x, double y) {
    bool any = false;
    auto test = [&](eng::Instance& i) { any = any || same_point(i, x, y); };
    w.each<item_father>(test);
    w.each<O_equip_father>(test);
    w.each<SHIPIN_father>(test);
    return any;
}
}  // namespace

O_ui_bag* first_free_cell(eng::World& w) {
    O_ui_bag* found = nullptr;
    w.each<O_ui_bag>([&](O_ui_bag& c) {
        if (!found && c.can_bag == 1) found = &c;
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

void O_bag::create() {
    x = 678;
    y = 856;
    image_yscale = 1.05;
    can_sound = 1;
    open = 0;
    image_speed = 0;
    depth = g().show_bag;
    sprite_index = eng::spr("s_bag");
}

void O_bag::step() {
    eng::World& w = world();
    if (open == 1 && x <= bag_open_x) x = bag_open_x, speed = 0;
    if (open == 0 && x >= bag_closed_x) x = bag_closed_x, speed = 0;
    const bool over = contains_point(w.input().x, w.input().y);
    image_index = open == 1 ? (speed != 0 ? 4 : over ? 3 : 2) : (over ? 1 : 0);

    int i = 0;
    w.each<O_ui_bag>([&](O_ui_bag& c) {
        const double cx = x + grid_left + grid_step * (i % 5), cy = y + grid_top + grid_step * (i / 5);
        if (c.x != cx || c.y != cy) {
            carry(w, c.x, c.y, cx, cy);
            c.x = cx;
            c.y = cy;
        }
        ++i;
    });
}

void O_bag::released() {
    if (world().exists<first_game_1>()) return;
    open = open == 1 ? 0 : 1;
    motion_set(open == 1 ? 180 : 0, bag_slide_speed);
    sound_play(world(), "ui_button");
}

void O_ui_bag::create() {
    image_xscale = image_yscale = 1.5;
    can_bag = 1;
    image_speed = 0;
    depth = g().show_bag_gezi;
    sprite_index = eng::spr("s_ui_bag");
}

void O_ui_bag::step() {
    if (!loot_at(world(), x, y)) can_bag = 1;
}

void O_ui_salses::create() {
    depth = g().show_sale;
    image_speed = 0;
    sprite_index = eng::spr("s_ui_salses");
}
