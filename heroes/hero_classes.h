#pragma once
// The hero of each class in the class list: a child of the hero base with its class id.
#include "heroes/player_father.h"

#define HERO_CLASS_OBJECT(id, hero, swing, card) \
    class hero : public Player_father {          \
        OBJECT(hero, Player_father)              \
    public:                                      \
        hero() : Player_father(ClassId::id) {}   \
    };
HERO_CLASSES(HERO_CLASS_OBJECT)
#undef HERO_CLASS_OBJECT
