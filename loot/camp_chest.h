#pragma once
// The camp chest: it opens when its clock has run out, then rolls the kind of its next box.
#include "engine/instance.h"

class tz_stock_box : public eng::Instance {
    OBJECT(tz_stock_box, eng::Instance)
public:
    double drop_num = 1;      // drop roll 1..1000
    double zhuanzhi_num = 1;  // book roll 1..100
    double can_sound = 1;
    double mouse_offset = 40;
    double stock_min = 0, stock_second = 0;  // the countdown shown
    FIELDS(drop_num, zhuanzhi_num, can_sound, mouse_offset, stock_min, stock_second)
    void create() override;
    void step() override;
    void draw() override;
    void tap() override;
};
