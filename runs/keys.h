#pragma once
// The five dungeon keys that hang in the hub's dungeon area, and the key-level sign above them.
#include <string>

#include "enemies/affix_control.h"
#include "engine/instance.h"

// What sets the five keys apart: their dungeon 1..5, their scale in the hub, and the hub panel they
// hang beside with their offset from it.
struct KeyRow {
    int dungeon;
    double hub_scale;
    eng::ObjectType& (*holder)();
    double holder_dx, holder_dy;
};

// Behaviour shared by the five keys.
class O_key_father : public eng::Instance, public AffixSlots {
    OBJECT(O_key_father, eng::Instance)
public:
    explicit O_key_father(const KeyRow& row) : row_(row) {}
    double mouse_offset = 30;                             // height of the selection cursor above the key
    double nandu = 1;                                     // difficulty 1..3
    double key_num = 2, key_min = 10, key_second = 3600;  // display copies of the key clock
    FIELDS(mouse_offset, skill_num, nandu, skill_1, skill_2, skill_3, skill_4, skill_5, skill_6, skill_7,
           skill_8, skill_9, skill_10, key_num, key_min, key_second)

    void create() override;
    void step() override;
    void draw() override;
    void tap() override;

    int dungeon() const { return row_.dungeon; }

private:
    const KeyRow& row_;
    void start_run();
};

class O_key_1 : public O_key_father {
    OBJECT(O_key_1, O_key_father)
public:
    O_key_1();
};
class O_key_2 : public O_key_father {
    OBJECT(O_key_2, O_key_father)
public:
    O_key_2();
};
class O_key_3 : public O_key_father {
    OBJECT(O_key_3, O_key_father)
public:
    O_key_3();
};
class O_key_4 : public O_key_father {
    OBJECT(O_key_4, O_key_father)
public:
    O_key_4();
};
class O_key_5 : public O_key_father {
    OBJECT(O_key_5, O_key_father)
public:
    O_key_5();
};

// The key of dungeon n (1..5), active only; null when it is not there.
O_key_father* key_of(eng::World& w, int n);

// Where the key-level sign hangs (its move_state, a number in saves and the dump).
namespace KeySign {
constexpr int up = 1;
constexpr int down = 2;  // down while a key is selected
}  // namespace KeySign

// The sign on its chain that shows the shared key level; it comes down while a key is selected.
class O_key_level : public eng::Instance {
    OBJECT(O_key_level, eng::Instance)
public:
    double move_state = KeySign::up;
    double can_move = 1;  // 1 while no move runs
    FIELDS(move_state, can_move)
    void create() override;
    void step() override;
    void draw() override;
    void move_to(double target_y);
};
