#pragma once
// The shrine's timed blessings: for a minute each raises one hero's attack speed, critical chance or
// damage by a share of that hero's own value at the blessing, and then takes exactly that back. Each
// is an icon of its hero's passive strip, made with create_passive for that hero.
#include "skills/skill_passives.h"

class shrine_buff_father : public timed_buff_icon {
    OBJECT(shrine_buff_father, timed_buff_icon)
protected:
    // The icon's picture, the buff field it raises, the hero value it takes a share of, and that share.
    shrine_buff_father(const char* sprite, Field buff, Field from, double share)
        : timed_buff_icon(sprite, buff), from_(from), share_(share) {}
    void start(Player_father& owner) override;

private:
    Field from_;
    double share_;
};

class O_skill_jiasu_buff : public shrine_buff_father {
    OBJECT(O_skill_jiasu_buff, shrine_buff_father)
public:
    O_skill_jiasu_buff();
};
class O_skill_jiabao_buff : public shrine_buff_father {
    OBJECT(O_skill_jiabao_buff, shrine_buff_father)
public:
    O_skill_jiabao_buff();
};
class O_skill_jiagong_buff : public shrine_buff_father {
    OBJECT(O_skill_jiagong_buff, shrine_buff_father)
public:
    O_skill_jiagong_buff();
};
