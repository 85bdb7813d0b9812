#pragma once
// The forge's figures as they stand in the hub scene: the two reforge stations and the forge master.
// They scroll with the scene; their forging and tips come with the forge's own code.
#include "shell/hub_scene.h"

class NPC_chongzhu : public BG_move {  // the low reforge station
    OBJECT(NPC_chongzhu, BG_move)
public:
    void create() override;
};
class NPC_chongzhu2 : public BG_move {  // the high reforge station
    OBJECT(NPC_chongzhu2, BG_move)
public:
    void create() override;
};
class npc_1 : public BG_move {  // the forge master
    OBJECT(npc_1, BG_move)
public:
    void create() override;
};
