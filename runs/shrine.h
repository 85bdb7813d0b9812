#pragma once
// The shrine room: a shrine with one gift above it, announced by a speech label. A tap plays the
// shrine's animation; at its end the gift is consumed and blesses the party: a heal, a minute of attack
// speed, critical chance or damage for every hero, or a revive charm.
#include "runs/doors.h"

// A shrine's gift: it blesses the party only when its shrine consumes it.
class shenxiang_father : public door_npc {
    OBJECT(shenxiang_father, door_npc)
public:
    void create() override;
    void draw() override;
    virtual void bless() {}

protected:
    explicit shenxiang_father(const char* sprite, const char* label) : sprite_(sprite), label_(label) {}

private:
    const char* sprite_;
    const char* label_;
};

class O_skill_fuhuo : public shenxiang_father {
    OBJECT(O_skill_fuhuo, shenxiang_father)
public:
    O_skill_fuhuo() : shenxiang_father("s_skill_fuhuo", "死亡时恢复满血") {}
    void bless() override;
};
class O_i_potion3 : public shenxiang_father {
    OBJECT(O_i_potion3, shenxiang_father)
public:
    O_i_potion3() : shenxiang_father("s_i_potion3", "恢复30%血量") {}
    void bless() override;
};
class O_skill_jiasu : public shenxiang_father {
    OBJECT(O_skill_jiasu, shenxiang_father)
public:
    O_skill_jiasu() : shenxiang_father("s_skill_jiasu", "增加20%攻击速度") {}
    void bless() override;
};
class O_skill_jiabao : public shenxiang_father {
    OBJECT(O_skill_jiabao, shenxiang_father)
public:
    O_skill_jiabao() : shenxiang_father("s_skill_jiabao", "增加10%暴击率") {}
    void bless() override;
};
class O_skill_jiagong : public shenxiang_father {
    OBJECT(O_skill_jiagong, shenxiang_father)
public:
    O_skill_jiagong() : shenxiang_father("s_skill_jiagong", "增加20%攻击力") {}
    void bless() override;
};

class O_shenxiang : public door_npc {
    OBJECT(O_shenxiang, door_npc)
public:
    double can_tap = 1;    // 1 until tapped
    double can_sound = 1;  // 1 until its second sound has played
    double shenxiang_irandom = 0;
    eng::Ref<shenxiang_father> shenxiang;  // its gift
    FIELDS(can_tap, can_sound, shenxiang_irandom, shenxiang)
    void create() override;
    void step() override;
    void tap() override;
    void animation_end() override;
    void draw() override;
};

// The gift a roll of 1..100 gives.
const eng::ObjectType& shenxiang_gift(int roll);

class shenxiang_effect : public eng::Instance {
    OBJECT(shenxiang_effect, eng::Instance)
public:
    void create() override;
    void animation_end() override;
};
