#pragma once
// The town's two diamond chests that a won key run may leave: the book chest beside the job-change
// master and the equipment chest beside the shopkeeper. Each waits in the town for 100 diamonds and
// goes unbought when the next run starts.
#include "engine/world.h"
#include "loot/treasure_box.h"
#include "shell/hub_scene.h"

class chest_zhuanzhi_father : public BG_move {
    OBJECT(chest_zhuanzhi_father, BG_move)
public:
    double can_diaoluo = 0;  // 1 once paid for: its removal then drops the prize
    FIELDS(can_diaoluo)
    void create() override;
    void step() override;
    void draw() override;
    void tap() override;
    void destroy() override;

protected:
    chest_zhuanzhi_father() = default;
    virtual void prize() = 0;

private:
    TresureSparkle sparkle_;
};

// Holds one job-change book of a line drawn from 1 to 5.
class O_chest_zhuanzhi1 : public chest_zhuanzhi_father {
    OBJECT(O_chest_zhuanzhi1, chest_zhuanzhi_father)

protected:
    void prize() override;
};

// Holds one strong piece of equipment: tier 2, five to ten levels above the monsters, every roll
// between 1.2 and 1.3.
class O_chest_zhuanzhi2 : public chest_zhuanzhi_father {
    OBJECT(O_chest_zhuanzhi2, chest_zhuanzhi_father)

protected:
    void prize() override;
};

// The return door's roll of 1..100 as it goes: 90 or more leaves the equipment chest, 10 or less
// the book chest, anything between none.
void town_chest_roll(eng::World& w, int roll);
