#pragma once
// The diamond counter and the gold coins that fly to the money counter.
#include "engine/instance.h"

class O_ui_blue : public eng::Instance {
    OBJECT(O_ui_blue, eng::Instance)
public:
    void create() override;
    void draw() override;
};

class O_ui_gold : public eng::Instance {
    OBJECT(O_ui_gold, eng::Instance)
public:
    double timer = 0;  // frames of the drop arc still to fly
    double gold_value = 100;
    FIELDS(timer, gold_value)
    void create() override;
    void step() override;
    void collision(eng::Instance& other) override;
};
