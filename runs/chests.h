#pragma once
// The chests of a key run's treasure rooms: they ride with the map like every room content. Each of
// the ten shows one chest kind by its sprite, which decides what it holds; they are numbered 1..10 in
// the order below (the chest table picks them by number; number 6, the forging-stone chest, is in no
// key of it).
#include "loot/treasure_box.h"
#include "runs/doors.h"

// One tap opens a chest: it gives the contents of its kind, and every chest of the run goes with it.
class chest_father : public door_npc {
    OBJECT(chest_father, door_npc)
public:
    explicit chest_father(const char* sprite) : sprite_(sprite) {}
    void create() override;
    void step() override;
    void draw() override;
    void tap() override;
    void destroy() override;

    const TresureSparkle& sparkle() const { return sparkle_; }

private:
    const char* sprite_;
    TresureSparkle sparkle_;
};

// What the chest of the given picture gives, around the chest.
void chest_contents(chest_father& chest);

class O_chest_cloth : public chest_father {
    OBJECT(O_chest_cloth, chest_father)
public:
    O_chest_cloth() : chest_father("chest_cloth") {}
};
class O_chest_glove : public chest_father {
    OBJECT(O_chest_glove, chest_father)
public:
    O_chest_glove() : chest_father("chest_glove") {}
};
class O_chest_hat : public chest_father {
    OBJECT(O_chest_hat, chest_father)
public:
    O_chest_hat() : chest_father("chest_hat") {}
};
class O_chest_shield : public chest_father {
    OBJECT(O_chest_shield, chest_father)
public:
    O_chest_shield() : chest_father("chest_shield") {}
};
class O_chest_accessorise : public chest_father {
    OBJECT(O_chest_accessorise, chest_father)
public:
    O_chest_accessorise() : chest_father("chest_accessorise") {}
};
class O_chest_buff : public chest_father {
    OBJECT(O_chest_buff, chest_father)
public:
    O_chest_buff() : chest_father("chest_buff") {}
};
class O_chest_zhuanzhi : public chest_father {
    OBJECT(O_chest_zhuanzhi, chest_father)
public:
    O_chest_zhuanzhi() : chest_father("chest_zhuanzhi") {}
};
class O_chest_gold : public chest_father {
    OBJECT(O_chest_gold, chest_father)
public:
    O_chest_gold() : chest_father("chest_gold") {}
};
class O_chest_diamond : public chest_father {
    OBJECT(O_chest_diamond, chest_father)
public:
    O_chest_diamond() : chest_father("chest_diamond") {}
};
class O_chest_potion : public chest_father {
    OBJECT(O_chest_potion, chest_father)
public:
    O_chest_potion() : chest_father("chest_potion") {}
};
