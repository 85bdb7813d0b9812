#pragma once
// The row equipment slots beside the five party rows, and the party's one accessory slot. A piece
// lying on a row slot lends its stats to that row's hero; the accessory on its slot is the worn one.
#include "engine/instance.h"
#include "engine/world.h"

class O_equip_father;
class SHIPIN_father;

class O_ui_equip_father : public eng::Instance {
    OBJECT(O_ui_equip_father, eng::Instance)
public:
    explicit O_ui_equip_father(int row) : row_(row) {}
    double player_number = 0;  // the party row
    double equip_num = -1;     // class id of the last hero seen in the row
    double can_equip = 0;      // 1 while a piece counts as lying on the slot
    double hp = 0, min_atk = 0, max_atk = 0, hit_speed = 0, player_critical = 0;
    FIELDS(player_number, equip_num, can_equip, hp, min_atk, max_atk, hit_speed, player_critical)
    void create() override;
    void step() override;
    void collision(eng::Instance& other) override;
    void draw() override;
    // The weapon kind the slot takes (its frame): 2..6, or 0 before any hero.
    int accepts() const { return static_cast<int>(image_index); }
    // The piece it counts, or null.
    O_equip_father* counted() const;

private:
    int row_;
    eng::Ref<O_equip_father> counted_;
    void lend(double h, double a1, double a2, double s, double c);
};

class O_ui_equip_1 : public O_ui_equip_father {
    OBJECT(O_ui_equip_1, O_ui_equip_father)
public:
    O_ui_equip_1() : O_ui_equip_father(1) {}
};
class O_ui_equip_2 : public O_ui_equip_father {
    OBJECT(O_ui_equip_2, O_ui_equip_father)
public:
    O_ui_equip_2() : O_ui_equip_father(2) {}
};
class O_ui_equip_3 : public O_ui_equip_father {
    OBJECT(O_ui_equip_3, O_ui_equip_father)
public:
    O_ui_equip_3() : O_ui_equip_father(3) {}
};
class O_ui_equip_4 : public O_ui_equip_father {
    OBJECT(O_ui_equip_4, O_ui_equip_father)
public:
    O_ui_equip_4() : O_ui_equip_father(4) {}
};
class O_ui_equip_5 : public O_ui_equip_father {
    OBJECT(O_ui_equip_5, O_ui_equip_father)
public:
    O_ui_equip_5() : O_ui_equip_father(5) {}
};

class O_ui_shipin : public eng::Instance {
    OBJECT(O_ui_shipin, eng::Instance)
public:
    double can_equip = 0;  // 1 while an accessory counts as lying on the slot
    FIELDS(can_equip)
    void create() override;
    void step() override;
    void collision(eng::Instance& other) override;
    void mouse_enter() override;
    void mouse_leave() override;
    // The accessory it counts, or null.
    SHIPIN_father* counted() const;

private:
    eng::Ref<SHIPIN_father> counted_;
};
