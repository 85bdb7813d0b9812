#pragma once
// The forge master as it stands in the hub scene (the reforge stations are in loot/reforge.h): a hint
// keeper with tips about forging, who idles between two animations.
#include "shell/hub_scene.h"

class npc_1 : public hint_npc {
    OBJECT(npc_1, hint_npc)
public:
    double timer = 0;  // frames since the last idle switch
    FIELDS(timer)
    void create() override;
    void step() override;
    void animation_end() override;

protected:
    const char* tip(int n) const override;
    double bubble_dx() const override { return 15; }
};
