#pragma once
// Spawning: monsters are announced by a short effect at the spot where they will stand, and come
// in when its animation ends.
#include "engine/instance.h"
#include "engine/world.h"

class enemy_spawneffect : public eng::Instance {
    OBJECT(enemy_spawneffect, eng::Instance)
public:
    const eng::ObjectType* enemy = nullptr;  // the monster to bring in; its creator sets it
    void create() override;
    void animation_end() override;

protected:
    // Brings the monster in at the effect and removes the effect; null when there was none to bring.
    eng::Instance* bring_in();
};

// A monster called by the summon affix: it comes in marked as summoned.
class enemy_spawneffect_zhaohuan : public enemy_spawneffect {
    OBJECT(enemy_spawneffect_zhaohuan, enemy_spawneffect)
public:
    void create() override;
    void animation_end() override;
};

// A levelling-ground monster: it comes in at the levelling level.
class enemy_spawneffect_lianji : public enemy_spawneffect {
    OBJECT(enemy_spawneffect_lianji, enemy_spawneffect)
public:
    void create() override;
    void animation_end() override;
};

// Each places its spawn effect at a random spot of the fight area, carrying the monster.
void enemy_spawn(eng::World& w, const eng::ObjectType& monster);
void enemy_spawn_zhaohuan(eng::World& w, const eng::ObjectType& monster);
void enemy_spawn_lianji(eng::World& w, const eng::ObjectType& monster);

// The spawn area: every whole-pixel point with x 100..450 and y 380..500.
constexpr int spawn_x_min = 100, spawn_x_max = 450, spawn_y_min = 380, spawn_y_max = 500;
