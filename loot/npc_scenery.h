#pragma once
// The forge master as it stands in the hub scene (the reforge stations are in loot/reforge.h). It
// scrolls with the scene; its tips come with the forge's own code.
#include "shell/hub_scene.h"

class npc_1 : public BG_move {  // the forge master
    OBJECT(npc_1, BG_move)
public:
    void create() override;
};
