#pragma once
// First forms of the treasure boxes a won key run leaves, and the effects that bring them; opening a
// box comes with the boxes themselves.
#include "engine/instance.h"

class O_i_treasure_box : public eng::Instance {
    OBJECT(O_i_treasure_box, eng::Instance)
public:
    void create() override;
};
class O_i_treasure_box2 : public O_i_treasure_box {
    OBJECT(O_i_treasure_box2, O_i_treasure_box)
};
class O_i_treasure_box3 : public O_i_treasure_box {
    OBJECT(O_i_treasure_box3, O_i_treasure_box)
};

// Carries a box to the middle of the screen and leaves it there when its animation ends.
class O_i_treasure_box_effect : public eng::Instance {
    OBJECT(O_i_treasure_box_effect, eng::Instance)
public:
    const eng::ObjectType* treasurebox_num = nullptr;  // the box to leave; its creator sets it
    void create() override;
    void animation_end() override;
};

// The flash of the run reward clock reaching its next stage; it plays once.
class tresure_box_effect : public eng::Instance {
    OBJECT(tresure_box_effect, eng::Instance)
public:
    void create() override;
    void animation_end() override;
};
