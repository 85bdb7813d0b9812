#pragma once
// The affix controller of a run and the family of its affix flags. A dungeon key creates the
// controller when its run starts, the levelling ground at every level; the hub never has one.
#include "engine/instance.h"

namespace eng {
class Random;
}

// An affix set: up to ten distinct affix numbers 1..10 (summon, tough, split, brutal, freeze, inspire,
// explode, flourish, invincible, self-heal) in skill_1 .. skill_10, 0 in an empty slot. The keys, the
// levelling sign's controller and the controller itself carry one; each declares the members as its
// own named fields.
struct AffixSlots {
    double skill_num = 0;  // affixes still to roll; 0 once the set is rolled
    double skill_1 = 0, skill_2 = 0, skill_3 = 0, skill_4 = 0, skill_5 = 0, skill_6 = 0, skill_7 = 0,
           skill_8 = 0, skill_9 = 0, skill_10 = 0;

    static constexpr int slots = 10;
    // Slot k, 1..10; any other k is a fault of the caller.
    double& slot(int k);
    double slot(int k) const { return const_cast<AffixSlots*>(this)->slot(k); }
};

// Whether one of the slots holds affix number `affix`.
bool affix_held(const AffixSlots& self, int affix);
// Empties the slots above skill_num.
void citiao_buff_reset(AffixSlots& self);
// Draws skill_num distinct affix numbers 1..10 into the first slots, then sets skill_num to 0.
void affix_roll(AffixSlots& self, eng::Random& r);

// The icon sprite of affix number 1..10 (the flags' and the keys' art); any other number is a fault of
// the caller, reported, and -1.
int affix_icon(int affix);

// Turns the run's affix set into one flag per affix, while a run is on.
class BG_buff_control : public eng::Instance, public AffixSlots {
    OBJECT(BG_buff_control, eng::Instance)
public:
    double can_random = 1;  // 1: rolls skill_num affixes itself; 0: its creator wrote the slots
    FIELDS(skill_num, skill_1, skill_2, skill_3, skill_4, skill_5, skill_6, skill_7, skill_8, skill_9,
           skill_10, can_random)
    void step() override;
    void draw() override {}
};

// Whether the run's affix set (its controller's slots) holds affix number `affix`. The set is known from
// the run's start, while the flags come only with the controller's first step.
bool run_affix_held(eng::World& w, int affix);

// One flag object per active affix; monsters look for them when they are created. During a run the
// flags pack left against buff_wall into the affix row, each with its icon and its name.
class buff_father : public eng::Instance {
    OBJECT(buff_father, eng::Instance)
public:
    void create() override;
    void step() override;
    void draw() override;

protected:
    explicit buff_father(int affix = 0) : affix_(affix) {}

private:
    int affix_;  // 1..10
};

// The left stop of the affix row.
class buff_wall : public eng::Instance {
    OBJECT(buff_wall, eng::Instance)
public:
    void create() override;
    void draw() override {}
};

// The flourish: the dungeon rooms of a run whose set holds it, and the levelling waves while its flag
// exists, bring extra monsters.
constexpr int affix_fansheng = 8;
class buff_fansheng : public buff_father {
    OBJECT(buff_fansheng, buff_father)
public:
    buff_fansheng() : buff_father(affix_fansheng) {}
};

// Brutal: elite monsters and every boss come in with raised stat multipliers.
class buff_canbao : public buff_father {
    OBJECT(buff_canbao, buff_father)
public:
    buff_canbao() : buff_father(4) {}
};
