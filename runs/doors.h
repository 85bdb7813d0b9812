#pragma once
// The doors of a key run's map, and the things that ride with the map when a door scrolls it.
#include "engine/instance.h"

class door_father : public eng::Instance {
    OBJECT(door_father, eng::Instance)
public:
    double door_dir = 0;  // side of the room it stands on and the way it leads: 1 up, 2 down, 3 left, 4 right
    double image_scalse = 0.35;
    FIELDS(door_dir, image_scalse)
    void create() override;
    void draw() override;
    void tap() override;
    void destroy() override;

protected:
    // The icon above the door; -1 for none.
    virtual int icon() const { return -1; }
    void draw_icon();
    // Scrolls the map one room step the door's way and clears every door.
    void walk_through();
};

// Doors by the room behind them.
class door_start : public door_father {
    OBJECT(door_start, door_father)
    int icon() const override;
};
class door_tresure : public door_father {
    OBJECT(door_tresure, door_father)
    int icon() const override;
};
class door_shenxiang : public door_father {
    OBJECT(door_shenxiang, door_father)
    int icon() const override;
};
class door_shop : public door_father {
    OBJECT(door_shop, door_father)
    int icon() const override;
};
class door_gold : public door_father {
    OBJECT(door_gold, door_father)
    int icon() const override;
};
class door_chongzhu : public door_father {
    OBJECT(door_chongzhu, door_father)
    int icon() const override;
};
class door_1a : public door_father {
    OBJECT(door_1a, door_father)
    int icon() const override;
};
class door_1b : public door_father {
    OBJECT(door_1b, door_father)
    int icon() const override;
};
class door_1c : public door_father {
    OBJECT(door_1c, door_father)
    int icon() const override;
};
class door_2a : public door_father {
    OBJECT(door_2a, door_father)
};
class door_2b : public door_father {
    OBJECT(door_2b, door_father)
};
class door_2c : public door_father {
    OBJECT(door_2c, door_father)
};
class door_3a : public door_father {
    OBJECT(door_3a, door_father)
};
class door_3b : public door_father {
    OBJECT(door_3b, door_father)
};
class door_3c : public door_father {
    OBJECT(door_3c, door_father)
};

// Opens only once the monster energy has reached 100, and wipes the floor instead of carrying it.
class door_boss : public door_father {
    OBJECT(door_boss, door_father)
public:
    void draw() override;
    void tap() override;

protected:
    int icon() const override;
};

// The return door of a won key run: it takes the party back to the hub.
class door_back : public door_father {
    OBJECT(door_back, door_father)
public:
    void create() override;
    void draw() override;
    void tap() override;
    void destroy() override;
};

// What the special rooms place: it rides with the map and leaves when the run ends.
class door_npc : public eng::Instance {
    OBJECT(door_npc, eng::Instance)
public:
    // The room below the current one lies under the party rows: what stands there neither shows nor
    // reacts.
    bool in_play_area() const { return y < play_area_bottom; }
    static constexpr double play_area_bottom = 600;
};

// The scroll path that brings the neighbour on side `dir` (1 up .. 4 right) onto the centre spot.
const char* map_move_path(int dir);
// Pixels per frame along a scroll path.
constexpr double map_move_speed = 10;
