#pragma once
// The four walls around the battle area. Monsters touching one are pushed back and turn away; the
// dungeon map counts a room as shown while it overlaps them; the fire tokens queue against the left one.
#include "engine/instance.h"
#include "engine/random.h"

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

// A walker touching `other`: when it is a wall, steps 2 pixels back from it, takes a new heading
// `move_dir` (degrees) that leads away from it, and says so.
bool turn_from_wall(eng::Instance& self, double& move_dir, const eng::Instance& other, eng::Random& r);
