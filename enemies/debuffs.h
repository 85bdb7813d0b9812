#pragma once
// Debuffs that enemies and bosses put on the heroes.
#include "engine/instance.h"

// The stun: the hero it covers stops attacking until its timer runs out.
class O_debuff_xuanyun : public eng::Instance {
    OBJECT(O_debuff_xuanyun, eng::Instance)
public:
    double timer = 60;  // frames left
    FIELDS(timer)
    void create() override;
    void step() override;
    void collision(eng::Instance& other) override;
    void destroy() override;
};

// The freeze: takes a share of the attack speed of the hero it covers while it touches it.
class O_debuff_bing : public eng::Instance {
    OBJECT(O_debuff_bing, eng::Instance)
public:
    double timer = 0;  // frames of contact so far
    double max_timer = 300;
    double can_jiansu = 1;
    double jiansu_value = 0;
    double jiansu_level = 1;
    FIELDS(timer, max_timer, can_jiansu, jiansu_value, jiansu_level)
    void create() override;
    void collision(eng::Instance& other) override;
    void animation_end() override;
};

// The poison cloud on the party: every loop of its animation takes its damage from the party.
class O_debuff_du : public eng::Instance {
    OBJECT(O_debuff_du, eng::Instance)
public:
    double timer = 0;
    double max_timer = 300;
    double damage = 0;  // party hit points per loop
    FIELDS(timer, max_timer, damage)
    void create() override;
    void step() override;
    void animation_end() override;
};
