#pragma once
// The timed buff icons a worn accessory's proc puts into its hero's row: for the accessory's buff
// length they raise the hero's critical chance, attack speed or damage, and then give it back.
#include "engine/instance.h"
#include "skills/skill_passives.h"

class Player_father;

// An icon of the row's passive strip; made with create_passive for the hero whose proc made it.
class accessory_buff_father : public timed_buff_icon {
    OBJECT(accessory_buff_father, timed_buff_icon)
protected:
    accessory_buff_father(const char* sprite, Field field) : timed_buff_icon(sprite, field) {}
    // What it adds, from the worn accessory's strength.
    virtual double amount(const Player_father& hero) const;
    void start(Player_father& owner) override;
};

class O_kulou_buff : public accessory_buff_father {  // critical chance
    OBJECT(O_kulou_buff, accessory_buff_father)
public:
    O_kulou_buff();
};
class O_yingyan_buff : public accessory_buff_father {  // attack speed
    OBJECT(O_yingyan_buff, accessory_buff_father)
public:
    O_yingyan_buff();
};
class O_liliang_buff : public accessory_buff_father {  // damage: a share of the hero's damage of the moment
    OBJECT(O_liliang_buff, accessory_buff_father)
public:
    O_liliang_buff();

protected:
    double amount(const Player_father& hero) const override;
};
