#pragma once
// Spawn effects: a monster is announced by a short animation where it will stand and created when
// the animation ends.
#include "engine/instance.h"
#include "engine/world.h"

class enemy_spawneffect : public eng::Instance {
    OBJECT(enemy_spawneffect, eng::Instance)
public:
    const eng::ObjectType* enemy = nullptr;  // the monster to create
    void create() override;
    void animation_end() override;
};

// A spawn effect for the monster at a random spot of the fight area.
void enemy_spawn(eng::World& w, const eng::ObjectType& monster);
