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

// Each clock runs the sprite of its own name.
class speed_6 : public speed_father {
    OBJECT(speed_6, speed_father)
};
class speed_7 : public speed_father {
    OBJECT(speed_7, speed_father)
};
class speed_8 : public speed_father {
    OBJECT(speed_8, speed_father)
};
class speed_9 : public speed_father {
    OBJECT(speed_9, speed_father)
};
class speed_12 : public speed_father {
    OBJECT(speed_12, speed_father)
};
class speed_13 : public speed_father {
    OBJECT(speed_13, speed_father)
};
class speed_23 : public speed_father {
    OBJECT(speed_23, speed_father)
};
class speed_30 : public speed_father {
    OBJECT(speed_30, speed_father)
};
class speed_34 : public speed_father {
    OBJECT(speed_34, speed_father)
};

// The current frame of a clock (0 while the room holds none).
template <class Clock>
double clock_frame(const eng::World& w) {
    const Clock* c = w.first<Clock>();
    return c ? c->image_index : 0;
}
