#pragma once
// Boss 3 of dungeon 3 and its arena: an archer whose every attack is a poison volley, whose casts
// are a frost shot or a charged shot, and who raises a reflecting shield every 1200 frames; its
// healing source raises pods that heal it when the heroes break them.
#include "enemies/boss_father.h"
#include "enemies/boss_room.h"

class enemy_3_boss : public BOSS_FATHER {
    OBJECT(enemy_3_boss, BOSS_FATHER)
public:
    double skill_choice = 0;  // the next cast: 1 frost shot, 2 charged shot
    double bullet_dir = 180;  // base direction of its projectiles
    double fantan_timer = 0;  // shield clock
    double bskill_fantan = 0;
    FIELDS(skill_choice, bullet_dir, fantan_timer, bskill_fantan)

    const BossProfile& profile() const override;
    void create() override;
    void destroy() override;

protected:
    void before_stats() override;
    void cast() override;
    void cast_effect() override;
    void readiness() override;
    void on_enrage() override;
    void face() override;
    void land_attack() override;
};

// The casting of boss 3 (its cast state's action).
void boss_3_skill(enemy_3_boss& self);

// The reflecting shield: boss 3 reflects every hero hit onto the party from the moment a shield rises
// until the next one goes.
class O_buff_fantan : public eng::Instance {
    OBJECT(O_buff_fantan, eng::Instance)
public:
    double timer = 300;
    FIELDS(timer)
    void create() override;
    void step() override;
    void collision(eng::Instance& other) override;
    void destroy() override;
};

// Boss 3's projectiles: pictures in flight; the boss deals all the damage itself.
class O_bullet_father : public eng::Instance {
    OBJECT(O_bullet_father, eng::Instance)
public:
    void create() override;
    void step() override;
    void outside_room() override;
};
class O_bullet_poison : public O_bullet_father {
    OBJECT(O_bullet_poison, O_bullet_father)
public:
    void create() override;
};
class O_bullet_ice : public O_bullet_father {
    OBJECT(O_bullet_ice, O_bullet_father)
public:
    void create() override;
};
class O_bullet_power : public O_bullet_father {
    OBJECT(O_bullet_power, O_bullet_father)
public:
    void create() override;
};

// The healing source: pulses every 300 frames.
class O_bg3_1 : public arena_father {
    OBJECT(O_bg3_1, arena_father)
public:
    double timer = 0, timer_max = 300;
    FIELDS(timer, timer_max)
    void create() override;
    void step() override;
};

// A pulse of the source: heals the common enemies and, while a boss lives, raises a pod.
class O_bg3_1_effect : public eng::Instance {
    OBJECT(O_bg3_1_effect, eng::Instance)
public:
    void create() override;
    void animation_end() override;
};

// A pod: an enemy behind a shield wall that heals every boss when it breaks and lets monsters out.
class O_bg3_8 : public enemy_father {
    OBJECT(O_bg3_8, enemy_father)
public:
    double enemy_num = 1;  // the kind of release, 1..3
    double can_zhiliao = 1;
    FIELDS(enemy_num, can_zhiliao)
    void create() override;
    void begin_step() override;
    void step() override;
    void animation_end() override;
    void draw() override;
    void tap() override;
};
