#pragma once
// Boss 1 of dungeon 1 and its arena: it summons guards of the dungeon's strongest tiers, heals
// itself a few times and stuns every hero at once; its totem heals it a little every 300 frames.
#include "enemies/boss_father.h"
#include "enemies/boss_room.h"

class enemy_1_boss : public BOSS_FATHER {
    OBJECT(enemy_1_boss, BOSS_FATHER)
public:
    double enemy_num = 3;     // guards per summon
    double enemy_maxnum = 5;  // summon only while at most this many common enemies live
    double zhaohuan_cd = 0;
    double ziyu_num = 3;  // self-heals left
    double zhiliao_value = 0.1;
    double ziyu_cd = 900;
    double xuanyun_timer = 120;  // frames added to each stun's own 60
    double bskill_zhaohuan = 1, bskill_ziyu = 1, bskill_xuanyun = 1;
    FIELDS(enemy_num, enemy_maxnum, zhaohuan_cd, ziyu_num, zhiliao_value, ziyu_cd, xuanyun_timer,
           bskill_zhaohuan, bskill_ziyu, bskill_xuanyun)

    const BossProfile& profile() const override;
    void create() override;

protected:
    void cast() override;
    void cast_effect() override;
    void readiness() override;
    void cooldowns() override;
    void on_enrage() override;
    void on_interrupted() override;
};

// The casting of boss 1 (its cast state's action).
void boss_1_skill(enemy_1_boss& self);

// The totem: counts the frames of the fight and casts a heal (or, with no boss, an attack buff).
class O_bg1_4 : public arena_father {
    OBJECT(O_bg1_4, arena_father)
public:
    double timer = 0;
    FIELDS(timer)
    void create() override;
    void step() override;
    void animation_end() override;
};

// The glow of the totem's heal: it follows the heroes' target of the moment it was made.
class O_bg1_4_effect : public eng::Instance {
    OBJECT(O_bg1_4_effect, eng::Instance)
public:
    eng::Ref<enemy_father> target;
    FIELDS(target)
    void create() override;
    void step() override;
    void animation_end() override;
};

// The two arena pieces: pictures, the first drawn behind the fight.
class O_bg1_5 : public arena_father {
    OBJECT(O_bg1_5, arena_father)
public:
    void create() override;
};
class O_bg1_6 : public arena_father {
    OBJECT(O_bg1_6, arena_father)
public:
    void create() override;
};
