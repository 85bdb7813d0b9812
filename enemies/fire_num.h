#pragma once
// A fire token: what the last monster of a dungeon-5 room leaves. It slides left and queues in its
// colour's row against the left wall of the battle area; a boss's arrival banks it, the hub loses it.
#include "engine/instance.h"

class fire_num : public eng::Instance {
    OBJECT(fire_num, eng::Instance)
public:
    void create() override;
    void step() override;
    void destroy() override;
};
