#pragma once
// The town shop's three shelves above the shopkeeper; each offers one piece of equipment at a time.
#include "engine/instance.h"
#include "engine/world.h"

class shop_father : public eng::Instance {
    OBJECT(shop_father, eng::Instance)
public:
    double can_buy = 0;    // 1 while the shelf holds goods
    double show_item = 1;  // 1: put new goods out at the next hub frame
    double level = 0;
    double item_value = 0;  // price of the goods
    FIELDS(can_buy, show_item, level, item_value)
    void create() override;
    void step() override;
    void draw() override;

    // Per shelf: its number (the goods' follow code), offset from the shopkeeper, and the offer.
    virtual int number() const = 0;
    virtual double dx() const = 0;
    virtual double dy() const = 0;
    virtual int level_min() const = 0;
    virtual int level_max() const = 0;
    virtual double tier() const = 0;
    virtual double roll_min() const = 0;
    virtual double roll_max() const = 0;
    virtual double price_factor() const = 0;

private:
    void put_out();
};

#define FIVEROWS_SHELF(Name, N, Dx, Dy, Lmin, Lmax, Tier, Rmin, Rmax, Price) \
    class Name : public shop_father {                                        \
        OBJECT(Name, shop_father)                                            \
    public:                                                                  \
        int number() const override { return N; }                            \
        double dx() const override { return Dx; }                            \
        double dy() const override { return Dy; }                            \
        int level_min() const override { return Lmin; }                      \
        int level_max() const override { return Lmax; }                      \
        double tier() const override { return Tier; }                        \
        double roll_min() const override { return Rmin; }                    \
        double roll_max() const override { return Rmax; }                    \
        double price_factor() const override { return Price; }               \
    };
FIVEROWS_SHELF(NPC_shop, 1, 31, -140, 4, 8, 0, 0.7, 1, 1)
FIVEROWS_SHELF(NPC_shop2, 2, 128, -140, 2, 4, 0, 0.8, 1, 2)
FIVEROWS_SHELF(NPC_shop3, 3, 222, -142, 1, 3, 2, 0.85, 1.1, 5)
#undef FIVEROWS_SHELF

// Shelf n (1..3), or null.
shop_father* shop_shelf(eng::World& w, int n);
