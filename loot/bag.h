#pragma once
// The bag: a panel that slides in from the right edge and lays out its 5 by 5 cells.
#include "engine/instance.h"
#include "engine/world.h"

class O_bag : public eng::Instance {
    OBJECT(O_bag, eng::Instance)
public:
    double can_sound = 1;
    double open = 0;
    FIELDS(can_sound, open)
    void create() override;
    void step() override;
    void released() override;
};

// Rest positions and the slide.
constexpr double bag_open_x = 339, bag_closed_x = 676;
constexpr double bag_slide_speed = 40;

class O_ui_bag : public eng::Instance {
    OBJECT(O_ui_bag, eng::Instance)
public:
    double can_bag = 1;  // 1 while the cell is free
    FIELDS(can_bag)
    void create() override;
    void step() override;
};

// The sell overlay laid on a bag cell in sell mode.
class O_ui_salses : public eng::Instance {
    OBJECT(O_ui_salses, eng::Instance)
public:
    void create() override;
};

// The first free cell in the bag's order, or null.
O_ui_bag* first_free_cell(eng::World& w);
// The cell standing exactly at (x, y), or null.
O_ui_bag* bag_cell_at(eng::World& w, double x, double y);
