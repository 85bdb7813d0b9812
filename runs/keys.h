#pragma once
// The five dungeon keys that hang in the hub's dungeon area, and the key-level sign above them.
#include <string>

#include "engine/instance.h"

// Behaviour shared by the five keys; each child names its dungeon, its scale and its holder.
class O_key_father : public eng::Instance {
    OBJECT(O_key_father, eng::Instance)
public:
    double mouse_offset = 30;  // height of the selection cursor above the key
    double skill_num = 0;      // affixes still to roll
    double nandu = 1;          // difficulty 1..3
    double skill_1 = 0, skill_2 = 0, skill_3 = 0, skill_4 = 0, skill_5 = 0, skill_6 = 0, skill_7 = 0,
           skill_8 = 0, skill_9 = 0, skill_10 = 0;
    double key_num = 2, key_min = 10, key_second = 3600;  // display copies of the key clock
    FIELDS(mouse_offset, skill_num, nandu, skill_1, skill_2, skill_3, skill_4, skill_5, skill_6, skill_7,
           skill_8, skill_9, skill_10, key_num, key_min, key_second)

    void create() override;
    void step() override;
    void draw() override;
    void tap() override;

    double& slot(int k);  // skill_1 .. skill_10

    // Per key: dungeon number 1..5, hub scale, holder object and offset from it.
    virtual int dungeon() const = 0;
    virtual double hub_scale() const = 0;
    virtual const eng::ObjectType& holder() const = 0;
    virtual double holder_dx() const = 0;
    virtual double holder_dy() const = 0;

private:
    void start_run();
};

// Empties the affix slots above the caller's skill_num. Works on any instance that has the affix
// slots as fields (a key, the affix controller).
void citiao_buff_reset(eng::Instance& self);
// Draws skill_num distinct affix numbers 1..10 into the caller's first slots, then sets skill_num 0.
void affix_roll(eng::Instance& self);

#define FIVEROWS_KEY(Name, N, Scale, Holder, Dx, Dy)        \
    class Name : public O_key_father {                      \
        OBJECT(Name, O_key_father)                          \
    public:                                                 \
        int dungeon() const override { return N; }          \
        double hub_scale() const override { return Scale; } \
        const eng::ObjectType& holder() const override;     \
        double holder_dx() const override { return Dx; }    \
        double holder_dy() const override { return Dy; }    \
    };
FIVEROWS_KEY(O_key_1, 1, 0.6, BG_ui_4, 131, 103)
FIVEROWS_KEY(O_key_2, 2, 0.65, BG_ui_3, -131, 103)
FIVEROWS_KEY(O_key_3, 3, 1.2, BG_ui_6, 0, -20)
FIVEROWS_KEY(O_key_4, 4, 0.45, BG_ui_5, -131, 105)
FIVEROWS_KEY(O_key_5, 5, 0.6, BG_ui_2, 131, 107)
#undef FIVEROWS_KEY

// The key of dungeon n (1..5), active only; null when it is not there.
O_key_father* key_of(eng::World& w, int n);

// The sign on its chain that shows the shared key level; it comes down while a key is selected.
class O_key_level : public eng::Instance {
    OBJECT(O_key_level, eng::Instance)
public:
    double move_state = 1;  // 1 up, 2 down
    double can_move = 1;    // 1 while no move runs
    FIELDS(move_state, can_move)
    void create() override;
    void step() override;
    void draw() override;
    void move_to(double target_y);
};
