#pragma once
// The party's shared hit-point bar. Its position anchors every number and effect shown on the
// party, and the target choice measures the nearest enemy from it.
#include "engine/instance.h"

class Player_HP : public eng::Instance {
    OBJECT(Player_HP, eng::Instance)
public:
    double can_fuhuo = 0;   // 1 while a shrine revive charm is held
    double min_max_hp = 0;  // fill ratio of this frame
    double can_sound = 1;   // the defeat sound may play
    double hurt_timer = 0;
    FIELDS(can_fuhuo, min_max_hp, can_sound, hurt_timer)
    void create() override;
};
