#pragma once
// The creation-time affixes and the effects the affix and trait skills leave: the heal effect, the
// explosion, the blue soul and the inspire effect.
#include "enemies/enemy_father.h"

class enemy_xiaoguai_father;

// Tough and brutal: raise the stat multipliers before the stats are computed.
void enemyskill_qiangren(enemy_father& self);
void enemyskill_canbao(enemy_father& self);

// The ghost heal effect: heals the heroes' current target (5 % of a common enemy's maximum, 1 % of
// a boss's, nothing for a pod) whoever made it, then follows that target.
class guihun_zhiliao_effect : public eng::Instance {
    OBJECT(guihun_zhiliao_effect, eng::Instance)
public:
    eng::Ref<enemy_father> target_ins;
    FIELDS(target_ins)
    void create() override;
    void step() override;
    void animation_end() override;
};

// The explosion: at the end of its animation it hits the party for the damage it was made with.
class guihun_baozha_effect : public eng::Instance {
    OBJECT(guihun_baozha_effect, eng::Instance)
public:
    double damage = 0;
    FIELDS(damage)
    void create() override;
    void animation_end() override;
};

// The blue soul a healing monster leaves: lives 300 frames and heals the heroes' target once.
class O_bg4_5 : public eng::Instance {
    OBJECT(O_bg4_5, eng::Instance)
public:
    double hp = 900, max_hp = 900;
    double atk_timer = 0, atk_maxtimer = 180;
    FIELDS(hp, max_hp, atk_timer, atk_maxtimer)
    void create() override;
    void step() override;
    void draw() override;
    void destroy() override;
};

// The inspire effect: stands on the common enemy nearest to where it was made.
class jili_effect : public eng::Instance {
    OBJECT(jili_effect, eng::Instance)
public:
    eng::Ref<enemy_xiaoguai_father> target_ins;
    FIELDS(target_ins)
    void create() override;
    void step() override;
    void animation_end() override;
};
