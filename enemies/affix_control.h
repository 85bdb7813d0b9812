#pragma once
// The affix controller of a key run and the family of its affix flags. A dungeon key creates the
// controller when its run starts; the hub never has one.
#include "engine/instance.h"

class BG_buff_control : public eng::Instance {
    OBJECT(BG_buff_control, eng::Instance)
};

// One flag object per active affix; monsters look for them when they are created.
class buff_father : public eng::Instance {
    OBJECT(buff_father, eng::Instance)
};
