#pragma once
// The town shop's three shelves above the shopkeeper; each offers one piece of equipment at a time,
// put out at the first hub frame after every run and sold on a release.
#include "engine/instance.h"
#include "engine/world.h"

class O_equip_father;

// What sets the three shelves apart: the number the goods follow, the offset from the shopkeeper,
// and the offer: level above the shop level, tier, stat roll range and price factor.
struct ShelfRow {
    int number;
    double dx, dy;
    int level_min, level_max;
    double tier;
    double roll_min, roll_max;
    double price_factor;
};

class shop_father : public eng::Instance {
    OBJECT(shop_father, eng::Instance)
public:
    explicit shop_father(const ShelfRow& row) : row_(row) {}
    double can_buy = 0;    // 1 while an unsold offer stands on the shelf
    double show_item = 1;  // 1: put a new offer out at the next hub frame
    double level = 0;
    double item_value = 0;  // the price
    FIELDS(can_buy, show_item, level, item_value)
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void released() override;
    void global_released() override;

    int number() const { return row_.number; }
    // The piece on offer, or null (sold, or none put out yet).
    O_equip_father* offer() const;

private:
    const ShelfRow& row_;
    // The shelf's own piece: never whatever other equipment lies nearest.
    eng::Ref<O_equip_father> offer_;
    void put_out();
    bool refused() const;
};

class NPC_shop : public shop_father {
    OBJECT(NPC_shop, shop_father)
public:
    NPC_shop();
};
class NPC_shop2 : public shop_father {
    OBJECT(NPC_shop2, shop_father)
public:
    NPC_shop2();
};
class NPC_shop3 : public shop_father {
    OBJECT(NPC_shop3, shop_father)
public:
    NPC_shop3();
};

// Shelf n (1..3), or null.
shop_father* shop_shelf(eng::World& w, int n);
