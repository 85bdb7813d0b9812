#pragma once
// The active skill buttons of the fifteen classes, each beside its hero in the party row. A button
// serves the hero nearest to it, copies during a run what its cast reads of that hero, and shows
// its cooldown; the casts themselves come with the hero skills.
#include "engine/instance.h"

class Player_father;

class Player_father_skill_zhudong : public eng::Instance {
    OBJECT(Player_father_skill_zhudong, eng::Instance)
public:
    eng::InstanceRef father;
    double skill_1_level = 0, skill_2_level = 0, skill_3_level = 0, skill_4_level = 0;
    double damage = 0, player_critical = 0, raw_hit_speed = 0, hp = 0;
    double skill_timer = 0;        // frames of cooldown left
    double skill_MAXtimer = 1800;  // the whole cooldown
    FIELDS(father, skill_1_level, skill_2_level, skill_3_level, skill_4_level, damage, player_critical,
           raw_hit_speed, hp, skill_timer, skill_MAXtimer)
    void create() override;
    void step() override;
    void draw() override;

protected:
    explicit Player_father_skill_zhudong(const char* sprite) : sprite_(sprite) {}

private:
    const char* sprite_;
    void follow_owner();
};

class zhanshi_skill : public Player_father_skill_zhudong {
    OBJECT(zhanshi_skill, Player_father_skill_zhudong)
public:
    zhanshi_skill() : Player_father_skill_zhudong("zhanshi_1") {}
};
class sheshou_skill : public Player_father_skill_zhudong {
    OBJECT(sheshou_skill, Player_father_skill_zhudong)
public:
    sheshou_skill() : Player_father_skill_zhudong("sheshou_1") {}
};
class cike_skill : public Player_father_skill_zhudong {
    OBJECT(cike_skill, Player_father_skill_zhudong)
public:
    cike_skill() : Player_father_skill_zhudong("cike_1") {}
};
class fashi_skill : public Player_father_skill_zhudong {
    OBJECT(fashi_skill, Player_father_skill_zhudong)
public:
    fashi_skill() : Player_father_skill_zhudong("fashi_1") {}
};
class mushi_skill : public Player_father_skill_zhudong {
    OBJECT(mushi_skill, Player_father_skill_zhudong)
public:
    mushi_skill() : Player_father_skill_zhudong("mushi_1") {}
};
class kuangbao_skill : public Player_father_skill_zhudong {
    OBJECT(kuangbao_skill, Player_father_skill_zhudong)
public:
    kuangbao_skill() : Player_father_skill_zhudong("kuangbao_1") {}
};
class qishi_skill : public Player_father_skill_zhudong {
    OBJECT(qishi_skill, Player_father_skill_zhudong)
public:
    qishi_skill() : Player_father_skill_zhudong("qishi_1") {}
};
class hanbin_skill : public Player_father_skill_zhudong {
    OBJECT(hanbin_skill, Player_father_skill_zhudong)
public:
    hanbin_skill() : Player_father_skill_zhudong("hanbin_1") {}
};
class shouliezhe_skill : public Player_father_skill_zhudong {
    OBJECT(shouliezhe_skill, Player_father_skill_zhudong)
public:
    shouliezhe_skill() : Player_father_skill_zhudong("shouliezhe_1") {}
};
class shuangdao_skill : public Player_father_skill_zhudong {
    OBJECT(shuangdao_skill, Player_father_skill_zhudong)
public:
    shuangdao_skill() : Player_father_skill_zhudong("shuangdao_1") {}
};
class guijianshi_skill : public Player_father_skill_zhudong {
    OBJECT(guijianshi_skill, Player_father_skill_zhudong)
public:
    guijianshi_skill() : Player_father_skill_zhudong("xixuegui_1") {}
};
class leidian_skill : public Player_father_skill_zhudong {
    OBJECT(leidian_skill, Player_father_skill_zhudong)
public:
    leidian_skill() : Player_father_skill_zhudong("leidian_1") {}
};
class huoyan_skill : public Player_father_skill_zhudong {
    OBJECT(huoyan_skill, Player_father_skill_zhudong)
public:
    huoyan_skill() : Player_father_skill_zhudong("huoyan_1") {}
};
class shenmu_skill : public Player_father_skill_zhudong {
    OBJECT(shenmu_skill, Player_father_skill_zhudong)
public:
    shenmu_skill() : Player_father_skill_zhudong("shenmu_1") {}
};
class anmu_skill : public Player_father_skill_zhudong {
    OBJECT(anmu_skill, Player_father_skill_zhudong)
public:
    anmu_skill() : Player_father_skill_zhudong("anmu_1") {}
};
