#pragma once
// The forge room: the forge master and his anvil. A piece of equipment let go over the anvil gets five
// fresh stat rolls; the master hammers once and the anvil is gone, so a forge room forges one piece.
#include "runs/doors.h"

class O_dazao_npc : public door_npc {
    OBJECT(O_dazao_npc, door_npc)
public:
    double zhuangtai = 0;  // 0 idle, 1 hammering
    FIELDS(zhuangtai)
    void create() override;
    void step() override;
    void animation_end() override;
    void draw() override;
};

class O_dazao : public door_npc {
    OBJECT(O_dazao, door_npc)
public:
    double can_dazao = 1;  // 1 until it has forged
    FIELDS(can_dazao)
    void create() override;
    void step() override;
    void collision(eng::Instance& other) override;
    void draw() override;
};

// Where the anvil stands when the forge master sets it down.
constexpr double forge_anvil_x = 300, forge_anvil_y = 330;
// A forged roll lies in [forge_roll_min, forge_roll_max].
constexpr double forge_roll_min = 1, forge_roll_max = 1.4;
