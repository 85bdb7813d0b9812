#pragma once
// The walls around the battle area: a room of the map counts as shown while it overlaps one of them.
#include "engine/instance.h"

class wall_father : public eng::Instance {
    OBJECT(wall_father, eng::Instance)
public:
    void create() override;
    void draw() override {}
};
class wall_left : public wall_father {
    OBJECT(wall_left, wall_father)
};
class wall_right : public wall_father {
    OBJECT(wall_right, wall_father)
};
class wall_top : public wall_father {
    OBJECT(wall_top, wall_father)
};
class wall_bottom : public wall_father {
    OBJECT(wall_bottom, wall_father)
};
