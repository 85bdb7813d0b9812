#pragma once
// Affix skills and the effects they leave.
#include "enemies/enemy_father.h"

// Brutal: raises the stat multipliers before the stats are computed.
void enemyskill_canbao(enemy_father& self);

// The ghost heal effect: heals the heroes' current target (5 % of a common enemy's maximum, 1 % of
// a boss's, nothing for a pod) whoever made it, then follows that target.
class guihun_zhiliao_effect : public eng::Instance {
    OBJECT(guihun_zhiliao_effect, eng::Instance)
public:
    eng::InstanceRef target_ins;
    FIELDS(target_ins)
    void create() override;
    void step() override;
    void animation_end() override;
};
