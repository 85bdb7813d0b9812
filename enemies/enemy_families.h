#pragma once
// The five monster families and their 45 monsters. A family parent switches on its trait at
// creation; a monster is its family plus its own row of the monster list: picture, sound, scale and
// drawing offsets.
#include "enemies/enemy_monsters.h"
#include "enemies/enemy_xiaoguai.h"

// Family A, stun: some of them stun a random hero on every attack.
class enemy_A_father : public enemy_xiaoguai_father {
    OBJECT(enemy_A_father, enemy_xiaoguai_father)
public:
    void create() override;

protected:
    explicit enemy_A_father(int monster) : enemy_xiaoguai_father(monster) {}
};

// Family B, evolution: ten attacks turn it into the monster two tiers up.
class enemy_B_father : public enemy_xiaoguai_father {
    OBJECT(enemy_B_father, enemy_xiaoguai_father)
public:
    void create() override;

protected:
    explicit enemy_B_father(int monster) : enemy_xiaoguai_father(monster) {}
};

// Family C, poison: every attack drops a poison cloud on the party.
class enemy_C_father : public enemy_xiaoguai_father {
    OBJECT(enemy_C_father, enemy_xiaoguai_father)
public:
    void create() override;

protected:
    explicit enemy_C_father(int monster) : enemy_xiaoguai_father(monster) {}
};

// Family D, healing soul: its death leaves a blue soul that heals the heroes' target.
class enemy_D_father : public enemy_xiaoguai_father {
    OBJECT(enemy_D_father, enemy_xiaoguai_father)
public:
    void create() override;

protected:
    explicit enemy_D_father(int monster) : enemy_xiaoguai_father(monster) {}
};

// Family E, fire: one of six fires for its whole life.
class enemy_E_father : public enemy_xiaoguai_father {
    OBJECT(enemy_E_father, enemy_xiaoguai_father)
public:
    void create() override;

protected:
    explicit enemy_E_father(int monster) : enemy_xiaoguai_father(monster) {}
};

// The 45 monsters, one object each, made from the monster list: enemy_1 .. enemy_49.
#define ENEMY_MONSTER_CLASS(Name, Family, ...)                     \
    class Name : public enemy_##Family##_father {                  \
        OBJECT(Name, enemy_##Family##_father)                      \
    public:                                                        \
        Name() : enemy_##Family##_father(monster_number(#Name)) {} \
    };
ENEMY_MONSTERS(ENEMY_MONSTER_CLASS)
#undef ENEMY_MONSTER_CLASS
