#pragma once
// The chests of a key run's treasure rooms: they ride with the map like every room content.
#include "runs/doors.h"

class chest_father : public door_npc {
    OBJECT(chest_father, door_npc)
};

class O_chest_cloth : public chest_father {
    OBJECT(O_chest_cloth, chest_father)
};
