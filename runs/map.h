#pragma once
// The rooms and doors of a key run's map. The map builder lays them out from the three layout lists.
#include "engine/instance.h"
#include "engine/world.h"

class map_father : public eng::Instance {
    OBJECT(map_father, eng::Instance)
public:
    double can_enemy = 1;     // 1 until the room's monsters were brought in
    double can_show = 0;      // 1 while the room lies in the battle area
    double fansheng_num = 0;  // extra monsters per spawn group under the flourish affix
    FIELDS(can_enemy, can_show, fansheng_num)
    void create() override;
};

// The room cells of the layouts, one object per kind of room.
class key1_enemy1_start : public map_father {
    OBJECT(key1_enemy1_start, map_father)
};
class key1_enemy1_1 : public map_father {
    OBJECT(key1_enemy1_1, map_father)
};
class key1_enemy1_2 : public map_father {
    OBJECT(key1_enemy1_2, map_father)
};
class key1_enemy1_3 : public map_father {
    OBJECT(key1_enemy1_3, map_father)
};
class key1_enemy2_1 : public map_father {
    OBJECT(key1_enemy2_1, map_father)
};
class key1_enemy2_2 : public map_father {
    OBJECT(key1_enemy2_2, map_father)
};
class key1_enemy2_3 : public map_father {
    OBJECT(key1_enemy2_3, map_father)
};
class key1_enemy3_1 : public map_father {
    OBJECT(key1_enemy3_1, map_father)
};
class key1_enemy3_2 : public map_father {
    OBJECT(key1_enemy3_2, map_father)
};
class key1_enemy3_3 : public map_father {
    OBJECT(key1_enemy3_3, map_father)
};
class key1_baowu : public map_father {
    OBJECT(key1_baowu, map_father)
};
class key1_shenxiang : public map_father {
    OBJECT(key1_shenxiang, map_father)
};
class key1_shop : public map_father {
    OBJECT(key1_shop, map_father)
};
class key1_gold : public map_father {
    OBJECT(key1_gold, map_father)
};
class key1_chongzhu : public map_father {
    OBJECT(key1_chongzhu, map_father)
};

// The boss cell: the first time the party stands in it, it lays out the arena of the run's dungeon
// and brings the warning banner letter by letter; it never gets doors.
class key1_boss : public map_father {
    OBJECT(key1_boss, map_father)
public:
    void create() override;
    void step() override;
    void alarm_event(int n) override;
    void draw() override;
    void destroy() override;
};

class door_father : public eng::Instance {
    OBJECT(door_father, eng::Instance)
};

// The exit door of a won key run.
class door_back : public door_father {
    OBJECT(door_back, door_father)
};

// First form of the map builder: a key run's start creates it; laying out the 5 by 5 room cells
// from a layout list comes with the runs.
class KEY1_map_create : public eng::Instance {
    OBJECT(KEY1_map_create, eng::Instance)
};

// Table builders: each appends the 25 rooms of one map layout to key1_list_1 .. key1_list_3.
void C_MAP_1_spawn_1(eng::World& w);
void C_MAP_1_spawn_2(eng::World& w);
void C_MAP_1_spawn_3(eng::World& w);
