#pragma once
// The newcomer gift of a first start (the tutorial pages themselves are scene members, hub_scene.h).
#include "engine/instance.h"

// A chest that opens on a tap and spills a strong piece of equipment, a heap of coins and two
// job-change books when its opening animation ends.
class O_xinshou_gift : public eng::Instance {
    OBJECT(O_xinshou_gift, eng::Instance)
public:
    double image_scalse = 1.5;
    double can_sound = 1;  // 1 until tapped
    FIELDS(image_scalse, can_sound)
    void create() override;
    void step() override;
    void tap() override;
    void animation_end() override;

private:
    int sparkles_ = -1, emitter_ = -1, sparkle_type_ = -1;
    void spill();
};
