#pragma once
// The party's shared hit-point pool and its bar. The bar keeps the pool within its maximum, refills
// it in the hub, handles the party's fall in a run (a held revive charm, or the defeat panel with the
// exit and, once per run, the paid revive), and recomputes the maximum from the rows' shares last in
// its frame. Its position anchors every number and effect shown on the party.
#include "engine/instance.h"
#include "engine/world.h"

class Player_HP : public eng::Instance {
    OBJECT(Player_HP, eng::Instance)
public:
    double can_fuhuo = 0;   // 1 while a shrine revive charm is held
    double min_max_hp = 0;  // fill ratio of this frame
    double can_sound = 1;   // the defeat sound may play
    double hurt_timer = 0;
    FIELDS(can_fuhuo, min_max_hp, can_sound, hurt_timer)
    void create() override;
    void step() override;
    void draw() override;
};

// The party row's share of the party hit points (player_hp_1 .. player_hp_5); row 1..5.
double& player_hp_share(eng::World& w, int row);
