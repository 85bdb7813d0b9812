#pragma once
// Potions and potion skills: the two heal potions, the poison and ice potions that strike every
// common monster, and the three cures of the monsters' debuffs on the heroes. Used from the bag by a
// second tap; each stack then cools down for half a minute.
#include "loot/items.h"

class potion_father : public item_father {
    OBJECT(potion_father, item_father)
public:
    using item_father::item_father;
    double can_skill = 1;  // 1 while the stack may be used
    double skill_timer = 0;
    double skill_timer_speed = 1;
    double skill_MAXtimer = 1800;
    FIELDS(can_skill, skill_timer, skill_timer_speed, skill_MAXtimer)
    void create() override;
    void step() override;
    void draw() override;

protected:
    const char* creation_sound() const override { return "ui_item"; }
    double countdown_scale() const override { return 0.5; }
    void tapped() override;
    // What one use does.
    virtual void effect(eng::World& w) = 0;
    // Heal potions need the party alive.
    virtual bool heals() const { return false; }

private:
    bool usable(bool was_selected) const;
};

class O_i_potion1 : public potion_father {
    OBJECT(O_i_potion1, potion_father)
public:
    O_i_potion1();

protected:
    void effect(eng::World& w) override;
    bool heals() const override { return true; }
};
class O_i_potion2 : public potion_father {
    OBJECT(O_i_potion2, potion_father)
public:
    O_i_potion2();

protected:
    void effect(eng::World& w) override;
    bool heals() const override { return true; }
};
class O_skill_du : public potion_father {
    OBJECT(O_skill_du, potion_father)
public:
    O_skill_du();

protected:
    void effect(eng::World& w) override;
};
class O_skill_bing : public potion_father {
    OBJECT(O_skill_bing, potion_father)
public:
    O_skill_bing();

protected:
    void effect(eng::World& w) override;
};
class O_skill_jiebing : public potion_father {
    OBJECT(O_skill_jiebing, potion_father)
public:
    O_skill_jiebing();

protected:
    void effect(eng::World& w) override;
};
class O_skill_jiedu : public potion_father {
    OBJECT(O_skill_jiedu, potion_father)
public:
    O_skill_jiedu();

protected:
    void effect(eng::World& w) override;
};
class O_skill_jieyun : public potion_father {
    OBJECT(O_skill_jieyun, potion_father)
public:
    O_skill_jieyun();

protected:
    void effect(eng::World& w) override;
};
