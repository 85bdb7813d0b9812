#pragma once
// The chests of a key run's treasure rooms.
#include "engine/instance.h"

class chest_father : public eng::Instance {
    OBJECT(chest_father, eng::Instance)
};

class O_chest_cloth : public chest_father {
    OBJECT(O_chest_cloth, chest_father)
};
