#pragma once
// The pair of dungeon 4: the soul caller, which brings its partner the moment it arrives, calls
// white souls that strike the party and blue souls that heal; the soul master summons monsters and
// detonates the nearest one. Each shows its own HP panel; the first to fall enrages the other, and
// only the second fall wins the fight.
#include "enemies/boss_father.h"
#include "enemies/boss_room.h"

class enemy_xiaoguai_father;

class enemy_4_boss : public BOSS_FATHER {
    OBJECT(enemy_4_boss, BOSS_FATHER)
public:
    double baihun_cd = 6, lanhun_cd = 600;  // white and blue soul cooldowns
    double bskill_baihun = 0, bskill_lanhun = 0;
    double hun_num = 3;       // souls per cast
    double skill_choice = 1;  // drawn at the end of each attack: picks when both casts are ready
    FIELDS(baihun_cd, lanhun_cd, bskill_baihun, bskill_lanhun, hun_num, skill_choice)

    const BossProfile& profile() const override;
    void create() override;

protected:
    void before_stats() override;
    void cast() override;
    void cast_effect() override;
    void readiness() override;
    void cooldowns() override;
    void on_enrage() override;
    void land_attack() override;
    bool enrage_due() const override;
    bool last_of_its_fight() const override;
    void draw_hp_panel() override;
    void draw_cast_bar() override;
    void face() override;
};

class enemy_4_boss_2 : public BOSS_FATHER {
    OBJECT(enemy_4_boss_2, BOSS_FATHER)
public:
    double yinbao_cd = 600, fuhuo_cd = 0;  // detonation and soul summon cooldowns
    double bskill_yinbao = 0, bskill_fuhuo = 0;
    double fuhuo_num = 3;  // monsters per soul summon
    double skill_choice = 1;
    FIELDS(yinbao_cd, fuhuo_cd, bskill_yinbao, bskill_fuhuo, fuhuo_num, skill_choice)

    const BossProfile& profile() const override;
    void create() override;

protected:
    void cast() override;
    void cast_effect() override;
    void readiness() override;
    void cooldowns() override;
    void on_enrage() override;
    void land_attack() override;
    bool enrage_due() const override;
    bool last_of_its_fight() const override;
    void draw_hp_panel() override;
    void draw_cast_bar() override;
    void face() override;
};

// The cast state's actions of the two.
void boss_41_skill(enemy_4_boss& self);
void boss_42_skill(enemy_4_boss_2& self);

// The soul gate: a picture of the arena where the white souls rise.
class O_bg4_3 : public arena_father {
    OBJECT(O_bg4_3, arena_father)
public:
    void create() override;
};

// A white soul: rises, idles about 900 frames striking the party every 180 or so, and fades.
// Heroes neither target nor hit it; its hp is its life.
class O_bg4_4 : public eng::Instance {
    OBJECT(O_bg4_4, eng::Instance)
public:
    double hp = 1800, max_hp = 1800;
    double atk_timer = 0, atk_maxtimer = 180;
    double damage = 0;  // each strike on the party
    FIELDS(hp, max_hp, atk_timer, atk_maxtimer, damage)
    void create() override;
    void step() override;
    void animation_end() override;
};

// The flash of a white soul's strike beside the party panel.
class guihun_attack_effect1 : public eng::Instance {
    OBJECT(guihun_attack_effect1, eng::Instance)
public:
    void create() override;
    void animation_end() override;
};
class guihun_attack_effect2 : public guihun_attack_effect1 {
    OBJECT(guihun_attack_effect2, guihun_attack_effect1)
};

// Carries a detonation through: the marked monster goes at the start of its next frame, and its
// going (during the run) leaves the explosion where it stood.
class boss_4_detonation : public eng::Instance {
    OBJECT(boss_4_detonation, eng::Instance)
public:
    eng::Ref<enemy_xiaoguai_father> target;
    void begin_step() override;
};
