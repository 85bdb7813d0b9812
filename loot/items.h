#pragma once
// Bag items: the two forging stones, the two heal potions, the five potion skills and cures, and the
// five job-change books. They fly out of whatever made them, lie on the floor for half a minute, and
// are tapped or dragged into the bag, where copies of one kind pile up in one stack.
#include <string>

#include "engine/instance.h"
#include "engine/world.h"

// What sets one kind apart: its picture, its tooltip, its size and the worth its sale is based on.
struct ItemKind {
    const char* sprite;
    const char* text;
    double scale;
    double value;
};

class item_father : public eng::Instance {
    OBJECT(item_father, eng::Instance)
public:
    explicit item_father(const ItemKind& kind) : kind_(kind) {}
    double num = 1;     // stack size
    double is_bag = 0;  // 1 while it lies exactly on the centre of its nearest bag cell
    double can_tap = 1;
    double can_destroy = 1;  // 1 while loose on the floor; 0 for good once it has been in a cell
    double des_timer = 1800;
    double can_bag = 0;  // 1 once it has landed or been stopped
    double value = 0;
    double save_x = 0, save_y = 0;  // the drag home
    double drag_offsetX = 0, drag_offsetY = 0;
    std::string ref_letter;
    FIELDS(num, is_bag, can_tap, can_destroy, des_timer, can_bag, value, save_x, save_y, drag_offsetX,
           drag_offsetY, ref_letter)

    void create() override;
    void step() override;
    void end_step() override;
    void draw() override;
    void tap() override;
    void drag_start() override;
    void dragging() override;
    void drag_end() override;
    void collision(eng::Instance& other) override;

    const ItemKind& kind() const { return kind_; }
    // In the player's hand: the drag began on it and has not ended.
    bool held() const { return held_; }
    // Takes one copy: the stack loses one, or the last copy goes.
    void spend_one();

protected:
    // The three behaviours: what a creation sounds like, how large the floor countdown is (0: none),
    // and what a tap does.
    virtual const char* creation_sound() const = 0;
    virtual double countdown_scale() const = 0;
    virtual void tapped();
    // Merges a loose copy into the furthest copy of its kind when that one is a stack in the bag.
    bool merge_on_tap();
    void select();
    bool pointer_on() const;

private:
    const ItemKind& kind_;
    bool held_ = false;
    bool fresh_ = false;  // on its drop arc, or stopped from it in this frame
    bool has_home_ = false;
    double drag_from_x_ = 0, drag_from_y_ = 0;
    int64_t merged_frame_ = -1;
    void merge_on_touch();
    void draw_tooltip();
};

// Sets the tooltip text, both scales and the worth of a bag item; every kind calls it once at creation.
void item_stone_att(item_father& self, const std::string& text, double scale, double value);

// Forging stones: a tap selects first, then merges.
class money_father : public item_father {
    OBJECT(money_father, item_father)
public:
    using item_father::item_father;

protected:
    const char* creation_sound() const override { return "ui_baoshi"; }
    double countdown_scale() const override { return 0.7; }
};

// The five job-change books, one per class line 1..5; a book shows its first picture only.
class O_equip_zhuanzhi : public item_father {
    OBJECT(O_equip_zhuanzhi, item_father)
public:
    O_equip_zhuanzhi(int line, const ItemKind& kind) : item_father(kind), line_(line) {}
    int line() const { return line_; }
    void create() override;
    void step() override;
    // A job change spends one book of the stack.
    void spend();

protected:
    const char* creation_sound() const override { return "ui_book"; }
    double countdown_scale() const override { return 0; }

private:
    int line_;
};

class O_i_green : public money_father {
    OBJECT(O_i_green, money_father)
public:
    O_i_green();
};
class O_i_red : public money_father {
    OBJECT(O_i_red, money_father)
public:
    O_i_red();
};

class O_zhuanzhi_zhanshi : public O_equip_zhuanzhi {
    OBJECT(O_zhuanzhi_zhanshi, O_equip_zhuanzhi)
public:
    O_zhuanzhi_zhanshi();
};
class O_zhuanzhi_sheshou : public O_equip_zhuanzhi {
    OBJECT(O_zhuanzhi_sheshou, O_equip_zhuanzhi)
public:
    O_zhuanzhi_sheshou();
};
class O_zhuanzhi_cike : public O_equip_zhuanzhi {
    OBJECT(O_zhuanzhi_cike, O_equip_zhuanzhi)
public:
    O_zhuanzhi_cike();
};
class O_zhuanzhi_fashi : public O_equip_zhuanzhi {
    OBJECT(O_zhuanzhi_fashi, O_equip_zhuanzhi)
public:
    O_zhuanzhi_fashi();
};
class O_zhuanzhi_mushi : public O_equip_zhuanzhi {
    OBJECT(O_zhuanzhi_mushi, O_equip_zhuanzhi)
public:
    O_zhuanzhi_mushi();
};

// The book of class line 1..5, on the ground or in the bag; null while there is none.
O_equip_zhuanzhi* zhuanzhi_book(eng::World& w, int line);
// Whether a class line has a book: 1..5.
inline bool zhuanzhi_line(int line) {
    return line >= 1 && line <= 5;
}
// Creates the book of class line 1..5 at (x, y); any other line is a fault of the caller, reported,
// and nothing is created (null).
O_equip_zhuanzhi* create_zhuanzhi_book(eng::World& w, int line, double x, double y);
// The first instance of a bag item object, in the bag or loose; null while there is none.
item_father* first_item(eng::World& w, const eng::ObjectType& kind);
