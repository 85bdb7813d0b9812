#pragma once
// The room map of a key run: 25 rooms in 5 rows of 5, laid out by the map builder from one of the three
// layout lists. Only the room on the centre spot stands in the battle area; a door tap scrolls the whole
// map one room step.
#include "engine/instance.h"
#include "engine/tables.h"
#include "engine/world.h"

// The centre spot of the battle area and the room step of the map.
constexpr double room_centre_x = 272, room_centre_y = 352;
constexpr double room_step_x = 550, room_step_y = 570;

// A monster group of a monster room: count lo..hi (plus flourish times `flourish`), table keys from..to.
struct SpawnGroup {
    int lo = 0, hi = -1;
    int flourish = 0;
    int from = 0, to = 0;
};

enum class RoomKind { Start, Monster, Treasure, Shrine, Shop, Gold, Forge, Boss };

// What sets the sixteen rooms apart: the picture, the door that leads into the room, the minimap icon,
// and what the room puts in the first time it is centred.
struct RoomRow {
    RoomKind kind;
    const char* picture;
    eng::ObjectType& (*door)();
    eng::ObjectType& (*icon)();
    SpawnGroup groups[3];
};

class map_father : public eng::Instance {
    OBJECT(map_father, eng::Instance)
public:
    explicit map_father(const RoomRow& row) : row_(row) {}
    double restart = 1;    // 1 until the first step has placed the room
    double mini_num = 0;   // grid place 0..24, row * 5 + column
    double mini = 0;       // minimap icon kind
    double can_show = 0;   // 1 while the room overlaps the battle area's walls
    double map_timer = 0;  // frames since creation or the last door tap, held at 20
    double can_door = 0;   // 1 while the room is settled on the centre spot
    eng::Ref<map_father> door_up, door_down, door_left, door_right;  // neighbours found by the last search
    double can_enemy = 1;     // 1 until the room has put in its contents
    double npc_num = 0;       // the treasure room's chest group
    double fansheng_num = 0;  // flourish count 0..2
    FIELDS(restart, mini_num, mini, can_show, map_timer, can_door, door_up, door_down, door_left, door_right,
           can_enemy, npc_num, fansheng_num)

    void create() override;
    void step() override;
    void draw() override;

    const RoomRow& row() const { return row_; }
    bool centred() const { return x == room_centre_x && y == room_centre_y; }

protected:
    // The family step: placement, visibility, settling, the neighbour search, the picture frame, doors.
    void room_step();
    // What the room puts in the first time it stands on the centre spot.
    void put_contents();

private:
    const RoomRow& row_;
    void make_doors();
};

// The room cells of the layouts, one object per kind of room.
class key1_enemy1_start : public map_father {
    OBJECT(key1_enemy1_start, map_father)
public:
    key1_enemy1_start();
    void create() override;
};
class key1_enemy1_1 : public map_father {
    OBJECT(key1_enemy1_1, map_father)
public:
    key1_enemy1_1();
};
class key1_enemy1_2 : public map_father {
    OBJECT(key1_enemy1_2, map_father)
public:
    key1_enemy1_2();
};
class key1_enemy1_3 : public map_father {
    OBJECT(key1_enemy1_3, map_father)
public:
    key1_enemy1_3();
};
class key1_enemy2_1 : public map_father {
    OBJECT(key1_enemy2_1, map_father)
public:
    key1_enemy2_1();
};
class key1_enemy2_2 : public map_father {
    OBJECT(key1_enemy2_2, map_father)
public:
    key1_enemy2_2();
};
class key1_enemy2_3 : public map_father {
    OBJECT(key1_enemy2_3, map_father)
public:
    key1_enemy2_3();
};
class key1_enemy3_1 : public map_father {
    OBJECT(key1_enemy3_1, map_father)
public:
    key1_enemy3_1();
};
class key1_enemy3_2 : public map_father {
    OBJECT(key1_enemy3_2, map_father)
public:
    key1_enemy3_2();
};
class key1_enemy3_3 : public map_father {
    OBJECT(key1_enemy3_3, map_father)
public:
    key1_enemy3_3();
};
class key1_baowu : public map_father {
    OBJECT(key1_baowu, map_father)
public:
    key1_baowu();
};
class key1_shenxiang : public map_father {
    OBJECT(key1_shenxiang, map_father)
public:
    key1_shenxiang();
};
class key1_shop : public map_father {
    OBJECT(key1_shop, map_father)
public:
    key1_shop();
};
class key1_gold : public map_father {
    OBJECT(key1_gold, map_father)
public:
    key1_gold();
};
class key1_chongzhu : public map_father {
    OBJECT(key1_chongzhu, map_father)
public:
    key1_chongzhu();
};
// The boss cell: the first time the party stands in it, it lays out the arena of the run's dungeon
// and brings the warning banner letter by letter; it never gets doors.
class key1_boss : public map_father {
    OBJECT(key1_boss, map_father)
public:
    key1_boss();
    void create() override;
    void step() override;
    void alarm_event(int n) override;
    void draw() override;
    void destroy() override;
};

// The map builder: its creation lays out the whole map; it stays until the run ends.
class KEY1_map_create : public eng::Instance {
    OBJECT(KEY1_map_create, eng::Instance)
public:
    void create() override;
    void draw() override {}
};

// Deals a layout list row by row onto the 5 by 5 grid around the centre spot, then adds the minimap
// button: the map builder's layout, after its shuffle and pick.
void map_lay_out(eng::World& w, const ObjectList& list);

// What a spawn draws from a table (the chest table, an enemy group table): the object at `key`, or
// null, reported by the table's name, for a key the table does not hold.
const eng::ObjectType* spawn_entry(const ObjectTable& table, int key, const char* table_name);

// The run's backdrops: they leave play for good when the run ends.
class BG_father : public eng::Instance {
    OBJECT(BG_father, eng::Instance)
};

// The fixed arena of a levelling run.
class key_lianji : public BG_father {
    OBJECT(key_lianji, BG_father)
public:
    void create() override;
};

// Table builders: each appends the 25 rooms of one map layout to key1_list_1 .. key1_list_3.
void C_MAP_1_spawn_1(eng::World& w);
void C_MAP_1_spawn_2(eng::World& w);
void C_MAP_1_spawn_3(eng::World& w);
