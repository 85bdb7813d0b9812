#pragma once
// The floor line of the dungeon scene: fresh loot that reaches it stops its flight there and lies
// down, so nothing dropped in a fight falls among the party rows below the map.
#include "engine/instance.h"

class drop_stopper : public eng::Instance {
    OBJECT(drop_stopper, eng::Instance)
public:
    void create() override;
    void draw() override {}
};
