#pragma once
// Enemy families. enemy_father is the root of everything the heroes can target: common enemies,
// bosses and the arena objects that count as enemies.
#include "engine/instance.h"

class enemy_father : public eng::Instance {
    OBJECT(enemy_father, eng::Instance)
};

// The common enemy: parent of the five monster families.
class enemy_xiaoguai_father : public enemy_father {
    OBJECT(enemy_xiaoguai_father, enemy_father)
};

// The six bosses.
class BOSS_FATHER : public enemy_father {
    OBJECT(BOSS_FATHER, enemy_father)
};
