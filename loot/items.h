#pragma once
// Bag items: forging stones, potions, potion skills, cures and the job-change books.
#include "engine/instance.h"
#include "engine/sprites.h"

class item_father : public eng::Instance {
    OBJECT(item_father, eng::Instance)
public:
    // Each kind of item shows its own sprite.
    explicit item_father(const char* sprite = nullptr) : sprite_(sprite) {}
    double can_tap = 1;
    double can_destroy = 1;
    double des_timer = 1800;  // frames a loose item lies on the ground
    double can_bag = 0;
    double is_bag = 0;  // 1 while it lies exactly on a bag cell
    double num = 1;     // stack size
    FIELDS(can_tap, can_destroy, des_timer, can_bag, is_bag, num)
    void create() override;
    void step() override;
    void tap() override;
    void draw() override;

private:
    const char* sprite_;
};

// The five job-change books, one per class line 1..5.
class O_equip_zhuanzhi : public item_father {
    OBJECT(O_equip_zhuanzhi, item_father)
public:
    O_equip_zhuanzhi(int line, const char* sprite) : item_father(sprite), line_(line) {}
    int line() const { return line_; }
    // A job change spends one book of the stack.
    void spend();

private:
    int line_;
};

// Stones, potions, potion skills and cures.
class O_i_red : public item_father {
    OBJECT(O_i_red, item_father)
public:
    O_i_red() : item_father("s_i_red") {}
};
class O_i_green : public item_father {
    OBJECT(O_i_green, item_father)
public:
    O_i_green() : item_father("s_i_green") {}
};
class O_i_blue2 : public item_father {
    OBJECT(O_i_blue2, item_father)
public:
    O_i_blue2() : item_father("s_i_blue2") {}
};
class O_i_potion1 : public item_father {
    OBJECT(O_i_potion1, item_father)
public:
    O_i_potion1() : item_father("s_i_potion1") {}
};
class O_i_potion2 : public item_father {
    OBJECT(O_i_potion2, item_father)
public:
    O_i_potion2() : item_father("s_i_potion2") {}
};
class O_skill_du : public item_father {
    OBJECT(O_skill_du, item_father)
public:
    O_skill_du() : item_father("s_skill_du") {}
};
class O_skill_bing : public item_father {
    OBJECT(O_skill_bing, item_father)
public:
    O_skill_bing() : item_father("s_skill_bing") {}
};
class O_skill_jiebing : public item_father {
    OBJECT(O_skill_jiebing, item_father)
public:
    O_skill_jiebing() : item_father("s_skill_jiebing") {}
};
class O_skill_jiedu : public item_father {
    OBJECT(O_skill_jiedu, item_father)
public:
    O_skill_jiedu() : item_father("s_skill_jiedu") {}
};
class O_skill_jieyun : public item_father {
    OBJECT(O_skill_jieyun, item_father)
public:
    O_skill_jieyun() : item_father("s_skill_jieyun") {}
};

// The books, by class line.
class O_zhuanzhi_zhanshi : public O_equip_zhuanzhi {
    OBJECT(O_zhuanzhi_zhanshi, O_equip_zhuanzhi)
public:
    O_zhuanzhi_zhanshi() : O_equip_zhuanzhi(1, "s_zhuanzhi_zhanshi") {}
};
class O_zhuanzhi_sheshou : public O_equip_zhuanzhi {
    OBJECT(O_zhuanzhi_sheshou, O_equip_zhuanzhi)
public:
    O_zhuanzhi_sheshou() : O_equip_zhuanzhi(2, "s_zhuanzhi_sheshou") {}
};
class O_zhuanzhi_cike : public O_equip_zhuanzhi {
    OBJECT(O_zhuanzhi_cike, O_equip_zhuanzhi)
public:
    O_zhuanzhi_cike() : O_equip_zhuanzhi(3, "s_zhuanzhi_cike") {}
};
class O_zhuanzhi_fashi : public O_equip_zhuanzhi {
    OBJECT(O_zhuanzhi_fashi, O_equip_zhuanzhi)
public:
    O_zhuanzhi_fashi() : O_equip_zhuanzhi(4, "s_zhuanzhi_fashi") {}
};
class O_zhuanzhi_mushi : public O_equip_zhuanzhi {
    OBJECT(O_zhuanzhi_mushi, O_equip_zhuanzhi)
public:
    O_zhuanzhi_mushi() : O_equip_zhuanzhi(5, "s_zhuanzhi_mushi") {}
};

// The book of class line 1..5, on the ground or in the bag; null while there is none.
O_equip_zhuanzhi* zhuanzhi_book(eng::World& w, int line);
