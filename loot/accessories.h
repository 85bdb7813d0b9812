#pragma once
// Accessories: worn on the accessory slot, they proc on a hero's attacks.
#include "engine/instance.h"
#include "engine/sprites.h"

class SHIPIN_father : public eng::Instance {
    OBJECT(SHIPIN_father, eng::Instance)
public:
    explicit SHIPIN_father(const char* sprite) : sprite_(sprite) {}
    double can_tap = 1;
    double gensui = 0;  // 1..5: hangs at reward marker O_jiangli1 .. O_jiangli5
    double level = 1;
    double value = 1000;
    double diaoluo = 0;
    double pingzhi = 1;  // grade 1..3
    double damage = 0, jilv = 0, timer = 0;
    double can_create = 1;          // 1: roll chance, length and strength on the next frame
    double save_x = 0, save_y = 0;  // the drag home
    double drag_offsetX = 0, drag_offsetY = 0;
    FIELDS(can_tap, gensui, level, value, diaoluo, pingzhi, damage, jilv, timer, can_create, save_x, save_y,
           drag_offsetX, drag_offsetY)
    void create() override;
    void step() override;
    // In the player's hand: the drag began on it and has not ended.
    bool held() const { return held_; }

private:
    const char* sprite_;
    bool held_ = false;
};

// The seven kinds, each with its own look.
class SHIPIN_zhiyu : public SHIPIN_father {
    OBJECT(SHIPIN_zhiyu, SHIPIN_father)
public:
    SHIPIN_zhiyu() : SHIPIN_father("s_shipin_zhiyu") {}
};
class SHIPIN_shandian : public SHIPIN_father {
    OBJECT(SHIPIN_shandian, SHIPIN_father)
public:
    SHIPIN_shandian() : SHIPIN_father("s_shipin_shandian") {}
};
class SHIPIN_baoji : public SHIPIN_father {
    OBJECT(SHIPIN_baoji, SHIPIN_father)
public:
    SHIPIN_baoji() : SHIPIN_father("s_shipin_baoji") {}
};
class SHIPIN_gongji : public SHIPIN_father {
    OBJECT(SHIPIN_gongji, SHIPIN_father)
public:
    SHIPIN_gongji() : SHIPIN_father("s_shipin_gongji") {}
};
class SHIPIN_gongsu : public SHIPIN_father {
    OBJECT(SHIPIN_gongsu, SHIPIN_father)
public:
    SHIPIN_gongsu() : SHIPIN_father("s_shipin_gongsu") {}
};
class SHIPIN_jingyan : public SHIPIN_father {
    OBJECT(SHIPIN_jingyan, SHIPIN_father)
public:
    SHIPIN_jingyan() : SHIPIN_father("s_shipin_jingyan") {}
};
class SHIPIN_jinqian : public SHIPIN_father {
    OBJECT(SHIPIN_jinqian, SHIPIN_father)
public:
    SHIPIN_jinqian() : SHIPIN_father("s_shipin_jinqian") {}
};
