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

#define FIVEROWS_ROOM(Name)          \
    class Name : public map_father { \
        OBJECT(Name, map_father)     \
    };
FIVEROWS_ROOM(key1_enemy1_start)
FIVEROWS_ROOM(key1_enemy1_1)
FIVEROWS_ROOM(key1_enemy1_2)
FIVEROWS_ROOM(key1_enemy1_3)
FIVEROWS_ROOM(key1_enemy2_1)
FIVEROWS_ROOM(key1_enemy2_2)
FIVEROWS_ROOM(key1_enemy2_3)
FIVEROWS_ROOM(key1_enemy3_1)
FIVEROWS_ROOM(key1_enemy3_2)
FIVEROWS_ROOM(key1_enemy3_3)
FIVEROWS_ROOM(key1_baowu)
FIVEROWS_ROOM(key1_shenxiang)
FIVEROWS_ROOM(key1_shop)
FIVEROWS_ROOM(key1_gold)
FIVEROWS_ROOM(key1_chongzhu)
FIVEROWS_ROOM(key1_boss)
#undef FIVEROWS_ROOM

class door_father : public eng::Instance {
    OBJECT(door_father, eng::Instance)
};

// The exit door of a won key run.
class door_back : public door_father {
    OBJECT(door_back, door_father)
};

// Table builders: each appends the 25 rooms of one map layout to key1_list_1 .. key1_list_3.
void C_MAP_1_spawn_1(eng::World& w);
void C_MAP_1_spawn_2(eng::World& w);
void C_MAP_1_spawn_3(eng::World& w);
