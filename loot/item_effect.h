#pragma once
// The small puff where a piece of loot vanishes: expired, cleared by the boss door, or sold.
#include "engine/instance.h"

class item_effect : public eng::Instance {
    OBJECT(item_effect, eng::Instance)
public:
    void create() override;
    void animation_end() override;
};
