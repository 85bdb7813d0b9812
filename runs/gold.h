#pragma once
// The gold room's gold monster: a harmless creature that wanders the arena for at most ten seconds,
// throws a coin at every hit and tap, and showers coins when it goes. Damage never kills it: its gauge
// is the time it has left.
#include "enemies/enemy_father.h"

class O_enemy_gold : public enemy_father {
    OBJECT(O_enemy_gold, enemy_father)
public:
    double mp = 1800, max_mp = 1800;  // frames of life times 3
    double move_dir = 0;              // heading in degrees, counterclockwise
    double HP_X = 0, HP_Y = 0;        // half width and drop of its gauge
    double debuff_timer = 0, poison_timer = 0, poison_damage = 0;
    FIELDS(mp, max_mp, move_dir, HP_X, HP_Y, debuff_timer, poison_timer, poison_damage)
    void create() override;
    void step() override;
    void collision(eng::Instance& other) override;
    void tap() override;
    void draw() override;
    void destroy() override;
};

// Coin worths of the gold monster's throws.
enum class GoldCoin { Copper, Silver, Gold };
