#pragma once
// The boss treasure boxes a won key run leaves, the effect that brings one to the middle of the
// screen, the flash of the run reward clock reaching its next stage, and the chests' rising sparkle.
#include "engine/instance.h"

// A box of grade 1..3: it glows, opens on a tap (or by itself in the hub) and spills its contents
// where it stood once its opening has played.
class treasure_box_father : public eng::Instance {
    OBJECT(treasure_box_father, eng::Instance)
public:
    explicit treasure_box_father(int grade) : grade_(grade) {}
    double zhuanzhi_num = 1;  // book number 1..150
    double timer = 0;         // glow picture
    double can_sound = 1;     // 1 until the first tap has played the opening sound
    FIELDS(zhuanzhi_num, timer, can_sound)
    void create() override;
    void step() override;
    void tap() override;
    void draw() override;
    void animation_end() override;

    int grade() const { return grade_; }
    bool opening() const { return image_speed > 0; }

private:
    int grade_;
    bool spilled_ = false;
    void open();
};

class O_i_treasure_box : public treasure_box_father {
    OBJECT(O_i_treasure_box, treasure_box_father)
public:
    O_i_treasure_box() : treasure_box_father(1) {}
};
class O_i_treasure_box2 : public treasure_box_father {
    OBJECT(O_i_treasure_box2, treasure_box_father)
public:
    O_i_treasure_box2() : treasure_box_father(2) {}
};
class O_i_treasure_box3 : public treasure_box_father {
    OBJECT(O_i_treasure_box3, treasure_box_father)
public:
    O_i_treasure_box3() : treasure_box_father(3) {}
};

// Carries a box to the middle of the screen and leaves it there when its animation ends.
class O_i_treasure_box_effect : public eng::Instance {
    OBJECT(O_i_treasure_box_effect, eng::Instance)
public:
    const eng::ObjectType* treasurebox_num = &O_i_treasure_box::static_type();  // the box to leave
    void create() override;
    void animation_end() override;
    void destroy() override;
};

// The flash of the run reward clock losing a grade; it plays once.
class tresure_box_effect : public eng::Instance {
    OBJECT(tresure_box_effect, eng::Instance)
public:
    void create() override;
    void animation_end() override;
};

// The chest sparkle: set up once on the chest with its two colours, then one frame of it per call.
// The chest keeps its system, type and emitter in ps_1, pt_1 and em_1.
struct TresureSparkle {
    int ps_1 = -1, pt_1 = -1, em_1 = -1;
};
void S_particle_tresure(eng::Instance& self, TresureSparkle& s, int col_a, int col_b);
void S_particle_tresure_create(eng::Instance& self, TresureSparkle& s);
