#pragma once
// Boss 5 of dungeon 5: it charges up in five steps as it loses hit points, each lighting a fire that
// adds a freeze, a poison cloud, a growing damage bonus, a self-heal or a stun to every basic
// attack, each as strong as the fire counter the party let grow during the run; between the steps
// it boosts its speed with the wind and splits into clones with a tenth of its hit points, which
// turn into strong monsters if they live 900 frames. Nothing interrupts its casts.
#include "enemies/boss_father.h"
#include "enemies/boss_room.h"

struct Globals;

class enemy_5_boss : public BOSS_FATHER {
    OBJECT(enemy_5_boss, BOSS_FATHER)
public:
    // Charge steps 1/5 .. 5/5 done, in that pairing.
    double fire_5 = 0, fire_4 = 0, fire_1 = 0, fire_3 = 0, fire_2 = 0;
    double fire_skill = 0;  // 1 blocks the wind boost and the clones
    // The boss's own fires, lit by the charge steps (red is never lit).
    double bluefire = 0, greenfire = 0, yellowfire = 0, pinkfire = 0, grayfire = 0, redfire = 0;
    double bskill_jiasu = 1;  // 1 while no wind boost runs
    double spd_buff_timer = 0;
    double fenshen = 0;  // 1 for a clone
    double fenshen_num = 2;
    double fenshen_timer = 900;
    double cast_picked = 0;  // 1 once this cast has chosen what it casts
    FIELDS(fire_5, fire_4, fire_1, fire_3, fire_2, fire_skill, bluefire, greenfire, yellowfire, pinkfire,
           grayfire, redfire, bskill_jiasu, spd_buff_timer, fenshen, fenshen_num, fenshen_timer, cast_picked)

    const BossProfile& profile() const override;
    void create() override;
    void draw() override;
    void destroy() override;

protected:
    void cast() override;
    void cast_effect() override;
    void readiness() override;
    void on_enrage() override;
    void land_attack() override;
    void roll_damage() override;
    bool enrage_due() const override;
    bool last_of_its_fight() const override;

private:
    void clone_cast();
    void fires_on_attack();
};

// The cast state's action: chooses once, in the cast's first frame, and holds the choice.
void boss_5_skill(enemy_5_boss& self);

// The fire charge counter display of one colour (1 yellow, 2 red, 3 grey, 4 pink, 5 green, 6 blue).
class fire_father : public arena_father {
    OBJECT(fire_father, arena_father)
public:
    void create() override;
    void draw() override;
    virtual int colour() const = 0;
};
#define FIVEROWS_FIRE_DISPLAY(Name, Colour)            \
    class Name : public fire_father {                  \
        OBJECT(Name, fire_father)                      \
    public:                                            \
        int colour() const override { return Colour; } \
    };
FIVEROWS_FIRE_DISPLAY(O_bg5_2_1, 1)
FIVEROWS_FIRE_DISPLAY(O_bg5_2_2, 2)
FIVEROWS_FIRE_DISPLAY(O_bg5_2_3, 3)
FIVEROWS_FIRE_DISPLAY(O_bg5_2_4, 4)
FIVEROWS_FIRE_DISPLAY(O_bg5_2_5, 5)
FIVEROWS_FIRE_DISPLAY(O_bg5_2_6, 6)
#undef FIVEROWS_FIRE_DISPLAY

// The fire charge counter of a colour 1..6 (null for any other number).
double* fire_counter(Globals& g, int colour);
