#pragma once
// Debuffs that enemies and bosses put on the heroes.
#include "engine/instance.h"

// The stun: the hero it covers stops attacking until its timer runs out.
class O_debuff_xuanyun : public eng::Instance {
    OBJECT(O_debuff_xuanyun, eng::Instance)
public:
    double timer = 60;  // frames left
    FIELDS(timer)
    void create() override;
    void step() override;
};
