#pragma once
// What enemies and bosses put on the heroes: the stun, the freeze and the poison cloud on the party;
// and the evolution effect an evolving monster turns into for one animation.
#include "engine/instance.h"

class Player_father;

// The stun: the hero it covers stops attacking until its timer runs out.
class O_debuff_xuanyun : public eng::Instance {
    OBJECT(O_debuff_xuanyun, eng::Instance)
public:
    double timer = 60;  // frames left; the creator adds to it or sets it
    FIELDS(timer)
    void create() override;
    void step() override;
    void collision(eng::Instance& other) override;
    void destroy() override;
};

// The freeze: takes a share of its hero's attack speed for 300 frames and gives exactly that back.
class O_debuff_bing : public eng::Instance {
    OBJECT(O_debuff_bing, eng::Instance)
public:
    double timer = 0;  // frames of contact so far
    double max_timer = 300;
    double can_jiansu = 1;         // the slow is still to be taken
    double jiansu_value = 0;       // attack speed taken
    double jiansu_level = 1;       // strength: 20 % of the speed per level
    eng::Ref<Player_father> hero;  // the hero it took its share from
    FIELDS(timer, max_timer, can_jiansu, jiansu_value, jiansu_level)
    void create() override;
    void step() override;
    void collision(eng::Instance& other) override;
    void animation_end() override;
    void destroy() override;

private:
    void give_back();
};

// The poison cloud over the party: every loop of its animation takes its damage from the party pool.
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

// An evolving monster for the length of one animation; then the monster two tiers up stands there.
class O_buff_jinhua : public eng::Instance {
    OBJECT(O_buff_jinhua, eng::Instance)
public:
    double enemy_number = 0;  // key of the current group table to bring in
    double jy = 0;            // elite grade handed on
    FIELDS(enemy_number, jy)
    void create() override;
    void animation_end() override;
};

// A random hero of the party (each equally likely); null with nobody in the party.
Player_father* random_hero(eng::World& w);
