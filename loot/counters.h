#pragma once
// Money and diamonds on their way: the three coins that fly to the money counter, the diamond gem and
// the diamond counter it flies to.
#include "engine/canvas.h"
#include "engine/instance.h"

// The diamond counter: owns the diamonds of a new game and pulses when a gem lands.
class O_ui_blue : public eng::Instance {
    OBJECT(O_ui_blue, eng::Instance)
public:
    double image_scalse = 1.5;  // pulse scale, 1.5 at rest
    int text_color = eng::c_white;
    double text_alpha = 1;
    FIELDS(image_scalse, text_color, text_alpha)
    void create() override;
    void step() override;
    void draw() override;
};

// What sets one coin apart: its worth before the money accessory, its sound and its picture.
struct CoinKind {
    double worth;
    const char* sound;
    const char* sprite;
};

// Coins and the gem alike: a short hop on a drop arc, then straight at their counter.
class ui_flyer : public eng::Instance {
    OBJECT(ui_flyer, eng::Instance)
public:
    double money = 0;  // what it carries: money for a coin, diamonds for a gem
    double move_speed = 8;
    double can_drop = 1;  // 1 until the hop has started
    FIELDS(money, move_speed, can_drop)
    void step() override;

protected:
    // Where it flies once the hop is over; null while there is no counter.
    virtual const eng::Instance* counter() const = 0;
};

class ui_coin : public ui_flyer {
    OBJECT(ui_coin, ui_flyer)
public:
    explicit ui_coin(const CoinKind& kind) : kind_(kind) {}
    void create() override;
    void collision(eng::Instance& other) override;

protected:
    const eng::Instance* counter() const override;

private:
    const CoinKind& kind_;
};

class O_ui_gold : public ui_coin {
    OBJECT(O_ui_gold, ui_coin)
public:
    O_ui_gold();
};
class O_ui_sliver : public ui_coin {
    OBJECT(O_ui_sliver, ui_coin)
public:
    O_ui_sliver();
};
class O_ui_copper : public ui_coin {
    OBJECT(O_ui_copper, ui_coin)
public:
    O_ui_copper();
};

// The diamond gem: 1..5 diamonds.
class O_i_blue : public ui_flyer {
    OBJECT(O_i_blue, ui_flyer)
public:
    void create() override;
    void collision(eng::Instance& other) override;

protected:
    const eng::Instance* counter() const override;
};
