#pragma once
// Bag items: forging stones, potions, potion skills, cures and the job-change books.
#include "engine/instance.h"
#include "engine/sprites.h"

class item_father : public eng::Instance {
    OBJECT(item_father, eng::Instance)
public:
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
};

// The five job-change books, one per class line 1..5.
class O_equip_zhuanzhi : public item_father {
    OBJECT(O_equip_zhuanzhi, item_father)
public:
    virtual int line() const = 0;
    // A job change spends one book of the stack.
    void spend();
};

#define FIVEROWS_ITEM(Name, Parent, Sprite)  \
    class Name : public Parent {             \
        OBJECT(Name, Parent)                 \
    public:                                  \
        void create() override {             \
            Parent::create();                \
            sprite_index = eng::spr(Sprite); \
        }                                    \
    };
FIVEROWS_ITEM(O_i_red, item_father, "s_i_red")
FIVEROWS_ITEM(O_i_green, item_father, "s_i_green")
FIVEROWS_ITEM(O_i_blue2, item_father, "s_i_blue2")
FIVEROWS_ITEM(O_i_potion1, item_father, "s_i_potion1")
FIVEROWS_ITEM(O_i_potion2, item_father, "s_i_potion2")
FIVEROWS_ITEM(O_skill_du, item_father, "s_skill_du")
FIVEROWS_ITEM(O_skill_bing, item_father, "s_skill_bing")
FIVEROWS_ITEM(O_skill_jiebing, item_father, "s_skill_jiebing")
FIVEROWS_ITEM(O_skill_jiedu, item_father, "s_skill_jiedu")
FIVEROWS_ITEM(O_skill_jieyun, item_father, "s_skill_jieyun")
#undef FIVEROWS_ITEM

#define FIVEROWS_BOOK(Name, Line, Sprite)          \
    class Name : public O_equip_zhuanzhi {         \
        OBJECT(Name, O_equip_zhuanzhi)             \
    public:                                        \
        int line() const override { return Line; } \
        void create() override {                   \
            O_equip_zhuanzhi::create();            \
            sprite_index = eng::spr(Sprite);       \
        }                                          \
    };
FIVEROWS_BOOK(O_zhuanzhi_zhanshi, 1, "s_zhuanzhi_zhanshi")
FIVEROWS_BOOK(O_zhuanzhi_sheshou, 2, "s_zhuanzhi_sheshou")
FIVEROWS_BOOK(O_zhuanzhi_cike, 3, "s_zhuanzhi_cike")
FIVEROWS_BOOK(O_zhuanzhi_fashi, 4, "s_zhuanzhi_fashi")
FIVEROWS_BOOK(O_zhuanzhi_mushi, 5, "s_zhuanzhi_mushi")
#undef FIVEROWS_BOOK

// The book of class line 1..5, on the ground or in the bag; null while there is none.
O_equip_zhuanzhi* zhuanzhi_book(eng::World& w, int line);
