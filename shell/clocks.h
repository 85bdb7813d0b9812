#pragma once
// Shared animation clocks: placed instances that only run their sprite's animation, so that the
// cursors, arrows, auras and icons that borrow their current frame pulse in step.
#include "engine/world.h"

class speed_father : public eng::Instance {
    OBJECT(speed_father, eng::Instance)
public:
    void create() override;
    void draw() override {}
};

#define FIVEROWS_CLOCK(Name)           \
    class Name : public speed_father { \
        OBJECT(Name, speed_father)     \
    };
FIVEROWS_CLOCK(speed_6)
FIVEROWS_CLOCK(speed_7)
FIVEROWS_CLOCK(speed_8)
FIVEROWS_CLOCK(speed_9)
FIVEROWS_CLOCK(speed_12)
FIVEROWS_CLOCK(speed_13)
FIVEROWS_CLOCK(speed_23)
FIVEROWS_CLOCK(speed_30)
FIVEROWS_CLOCK(speed_34)
#undef FIVEROWS_CLOCK

// The current frame of a clock (0 while the room holds none).
template <class Clock>
double clock_frame(const eng::World& w) {
    const Clock* c = w.first<Clock>();
    return c ? c->image_index : 0;
}
