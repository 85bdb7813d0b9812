#pragma once
// The dungeon merchant and his four shelves. Each shelf offers one hidden piece of equipment above the
// dungeon's level for its value times the shelf's multiplier; a higher multiplier goes with better
// rolls. Letting go of the pointer on a shelf buys its piece.
#include "engine/instance.h"
#include "runs/doors.h"

class O_equip_father;

class o_npc_jianshang : public door_npc {
    OBJECT(o_npc_jianshang, door_npc)
public:
    void create() override;
    void animation_end() override;
    void draw() override;
};

// Where a shelf stands and the follow code its piece carries.
struct ShelfRow {
    double x, y;
    double gensui;
};

class o_jianshang_shop : public door_npc {
    OBJECT(o_jianshang_shop, door_npc)
public:
    double jiabei = 2;       // price multiplier 2..5
    double equip_nandu = 1;  // tier of its piece, 1..2
    double hp_chance = 1, min_atk_chance = 1, max_atk_chance = 1, hit_speed_chance = 1,
           player_critical_chance = 1;
    double show_item = 1;  // 1 until its piece is made
    double can_buy = 0;    // 1 while its piece is for sale
    double item_value = 0;
    eng::Ref<O_equip_father> piece;  // the piece on this shelf, and no other
    FIELDS(jiabei, equip_nandu, hp_chance, min_atk_chance, max_atk_chance, hit_speed_chance,
           player_critical_chance, show_item, can_buy, item_value, piece)
    void create() override;
    void step() override;
    void released() override;
    void draw() override;
    void destroy() override;

    const ShelfRow& row() const { return row_; }

protected:
    explicit o_jianshang_shop(const ShelfRow& row) : row_(row) {}

private:
    const ShelfRow& row_;
    void put_out();
};

class o_jianshang_shop1 : public o_jianshang_shop {
    OBJECT(o_jianshang_shop1, o_jianshang_shop)
public:
    o_jianshang_shop1();
};
class o_jianshang_shop2 : public o_jianshang_shop {
    OBJECT(o_jianshang_shop2, o_jianshang_shop)
public:
    o_jianshang_shop2();
};
class o_jianshang_shop3 : public o_jianshang_shop {
    OBJECT(o_jianshang_shop3, o_jianshang_shop)
public:
    o_jianshang_shop3();
};
class o_jianshang_shop4 : public o_jianshang_shop {
    OBJECT(o_jianshang_shop4, o_jianshang_shop)
public:
    o_jianshang_shop4();
};
