#pragma once
// The bag: a drawer below the map that slides open to the left, its 25 cells, and the sell mode's
// overlays. Whatever goes into the bag goes into the first free cell in reading order.
#include <cstdint>
#include <vector>

#include "engine/instance.h"
#include "engine/world.h"

class O_bag : public eng::Instance {
    OBJECT(O_bag, eng::Instance)
public:
    double can_sound = 1;  // 1: the next hover may play its sound
    double open = 0;       // flips only at the ends of the slide
    FIELDS(can_sound, open)
    void create() override;
    void step() override;
    void end_step() override;
    void released() override;
    void global_released() override;
    void mouse_enter() override;
    void mouse_leave() override;

private:
    bool sell_pending_ = false;  // the sell button was released: overlays at the end of this frame
};

// Rest positions and the slide; the room places the panel a little right of its closed place.
constexpr double bag_open_x = 339, bag_closed_x = 676, bag_placed_x = 678, bag_y = 856;
constexpr double bag_slide_speed = 10;
// The grid: cell i at (panel x + bag_grid_left + 60 col, panel y + bag_grid_top + 60 row).
constexpr double bag_grid_left = -84, bag_grid_top = -120, bag_cell_step = 60;
constexpr int bag_columns = 5, bag_cell_count = 25;
// Where play can leave the panel: anywhere on its slide, and one step past either end, as it stands
// between its move and the next frame's clamp.
constexpr double bag_least_x = bag_open_x - bag_slide_speed, bag_most_x = bag_placed_x + bag_slide_speed;

class O_ui_bag : public eng::Instance {
    OBJECT(O_ui_bag, eng::Instance)
public:
    double can_bag = 1;  // 1 while the cell is free
    FIELDS(can_bag)
    void create() override;
    void step() override;
    // A placement on its way: nobody else is sent here before the thing has arrived.
    void reserve();
    bool reserved() const;

private:
    int64_t reserved_until_ = -1;
};

// The sell overlay laid on a bag cell in sell mode.
class O_ui_salses : public eng::Instance {
    OBJECT(O_ui_salses, eng::Instance)
public:
    void create() override;
    void step() override;
    void end_step() override;
    void released() override;

private:
    bool sell_pending_ = false;
};

// The equipment panel behind everything: frame 1 while the pointer is on it.
class Equip_ui : public eng::Instance {
    OBJECT(Equip_ui, eng::Instance)
public:
    void create() override;
    void step() override;
};

// Where the bag lays out its cell number i (0 is the top left one, in reading order).
void bag_cell_place(const O_bag& bag, int i, double& x, double& y);
// The cells stand as one grid of five by five in their order, and the bag's next layout carries
// each of them, with what lies in it, to its place without passing over the place of another (a
// save made in a slide, or by an older game with a tighter grid, lays them out again so).
bool bag_cells_follow_the_bag(eng::World& w);
// Lays the cells out at the panel's place now, in their order; nothing rides along with them.
void bag_lay_out_cells(eng::World& w);
// A panel saved in its slide goes on towards the end it was heading for: `open` tells which.
void bag_resume_slide(O_bag& bag);

// The first free cell in the bag's order, or null. Free means free at this very moment: nothing lies
// on its centre (whether or not the cell has noticed it yet), nothing is on its way there, and it is
// not the home of a thing in the hand.
O_ui_bag* first_free_cell(eng::World& w);
// Moves a thing to the first free cell and reserves it; false (the thing stays) when the bag is full.
bool bag_put(eng::World& w, eng::Instance& thing);
// Moves a thing onto a cell's centre and reserves the cell.
void bag_put_in(eng::Instance& thing, O_ui_bag& cell);
// The equipment piece, bag item or accessory lying exactly at (x, y), other than `except`, or null.
eng::Instance* bag_thing_at(eng::World& w, double x, double y, const eng::Instance* except = nullptr);
// The cell whose centre is exactly (x, y), or null.
O_ui_bag* bag_cell_at(eng::World& w, double x, double y);
// A drop that is refused sends the thing back where its drag began, if nothing has come to lie there
// meanwhile (a cell pulls what lies over it once its own thing is in the hand); else into the first
// free cell; with the bag full it stays where it was let go.
void bag_go_back(eng::World& w, eng::Instance& thing, double from_x, double from_y);
// Into the first free cell; with the bag full the thing lies aside where the player sees it and can
// take it, and it does not fade (the `k`th such thing of one go gets the `k`th place beside the bag).
// True when it went into a cell.
bool bag_put_or_lay_aside(eng::World& w, eng::Instance& thing, int k);
// Every cell that nothing lies over is free, as its own next step would find it: for a start whose
// saved flags cannot be trusted.
void bag_free_untouched_cells(eng::World& w);
// Every thing that shares a bag cell, a row's equipment slot or the accessory slot with one before it
// (each place holds one thing). Things in the hand are not in any place.
std::vector<eng::Instance*> bag_things_sharing_a_place(eng::World& w);
// Of the cells that `thing` overlaps, the one whose centre is nearest to it, or null.
O_ui_bag* bag_cell_under(eng::World& w, const eng::Instance& thing);
// The bag panel is on its way open or closed. Its cells move under what lies in them, so nothing that
// lies in the bag or on a slot is picked up meanwhile: the home and the start of a drag are places,
// and a place taken before the slide names another cell after it, where the drop would stack two
// things in one cell.
bool bag_sliding(eng::World& w);
// The bag panel's frame is below 2: the skill and send-back buttons may act.
bool bag_closed(eng::World& w);
// Sale price of equipment and accessories: a tenth of the value, rounded up.
double sale_price(double value);
