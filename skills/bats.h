#pragma once
// The dark priest's bats: summoned by its active skill (three) and by chance on its attacks (one),
// each stays where it was summoned for its life in frames, bites the heroes' target on its own timer
// and heals the party's pool by every bite. Bats take no damage and are gone when the run ends.
#include "engine/instance.h"
#include "engine/world.h"

// The summoning swirl: carries the bat's numbers until its animation ends, then becomes the bat.
class anmu_zhaohuan_spawneffect : public eng::Instance {
    OBJECT(anmu_zhaohuan_spawneffect, eng::Instance)
public:
    double atk_spd = 0, atk_dmg = 0, atk_critical = 0, hp = 0, max_hp = 0;
    FIELDS(atk_spd, atk_dmg, atk_critical, hp, max_hp)
    void create() override;
    void animation_end() override;
};

// What a bat does: count its life down, face the target, fill its timer and bite.
class anmu_zhaohuan_father : public eng::Instance {
    OBJECT(anmu_zhaohuan_father, eng::Instance)
public:
    double atk_spd = 0, atk_dmg = 0, atk_critical = 0, hp = 0, max_hp = 0;
    double attack_timer = 0, attack_Maxtimer = 100;
    FIELDS(atk_spd, atk_dmg, atk_critical, hp, max_hp, attack_timer, attack_Maxtimer)
    void create() override;
    void step() override;
};

// The bat with its life bar; it bursts when it goes.
class anmu_zhaohuan : public anmu_zhaohuan_father {
    OBJECT(anmu_zhaohuan, anmu_zhaohuan_father)
public:
    void draw() override;
    void destroy() override;
};

// The bite, shown at the bat and turned towards the target.
class anmu_zhaohuan_effect : public eng::Instance {
    OBJECT(anmu_zhaohuan_effect, eng::Instance)
public:
    void create() override;
    void step() override;
    void animation_end() override;
};

// A summoning at (x, y) with the bat's attack speed, damage base, critical chance and life in frames.
anmu_zhaohuan_spawneffect* summon_bat(eng::World& w, double x, double y, double atk_spd, double atk_dmg,
                                      double atk_critical, double life);
// A whole point of the battle area where bats appear: x 100..450, y 380..500.
void bat_place(eng::World& w, double& x, double& y);
// The frame of the life bar for `hp` of `max_hp`: 9 at full life, one less per tenth spent, within 0..9.
int bat_life_frame(double hp, double max_hp);
