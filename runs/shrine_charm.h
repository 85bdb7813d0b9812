#pragma once
// The shrine's revive charm: while it is held, the party's fall in a run refills the pool instead of
// opening the defeat panel. The party bar spends it.
#include "engine/instance.h"

class O_skill_fuhuo_icon : public eng::Instance {
    OBJECT(O_skill_fuhuo_icon, eng::Instance)
public:
    void create() override;
    void step() override;
};
