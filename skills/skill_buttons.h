#pragma once
// The active skill buttons of the fifteen classes, each 220 pixels right of its hero in the party
// row. The family holds what every button shares: the owner taken again every step, the copies of
// its numbers during a run, the cooldown with its fan, the pressed look and the firing rule; each
// class's button adds its cast. Three of them channel for 50 steps before their effect lands.
#include "engine/instance.h"
#include "skills/skill_scripts.h"

class Player_father;

class Player_father_skill_zhudong : public eng::Instance {
    OBJECT(Player_father_skill_zhudong, eng::Instance)
public:
    eng::Ref<Player_father> father;  // the hero nearest to the button
    double skill_level = 1;          // skill 1 of the owner as last copied: the casts' L
    double skill_2_level = 0, skill_3_level = 0, skill_4_level = 0;
    double skill_damage = 0, skill_critical = 0, skill_spd = 0;
    double skill_timer = 0;        // frames of cooldown left
    double skill_MAXtimer = 1800;  // the whole cooldown
    double skill_timer_speed = 1;  // frames taken off per step
    double can_skill = 1;          // 1 ready, 0 cooling down
    FIELDS(father, skill_level, skill_2_level, skill_3_level, skill_4_level, skill_damage, skill_critical,
           skill_spd, skill_timer, skill_MAXtimer, skill_timer_speed, can_skill)
    void create() override;
    void step() override;
    void draw() override;
    void pressed() override;
    void released() override;
    void global_released() override;

    // Ready, a target to strike, the bag closed and the party standing.
    bool can_fire() const;
    // What the skill scripts read of the button.
    SkillNumbers numbers() const;
    Player_father* owner() const;
    // Greys the button and starts its cooldown, as a cast does.
    void start_cooldown();

protected:
    Player_father_skill_zhudong(const char* sprite, bool hub_cooldown = false)
        : sprite_(sprite), hub_cooldown_(hub_cooldown) {}
    // The class's cast, when a release on the ready button fires it.
    virtual void cast() = 0;
    // After the cast: the cooldown of this button (the mages' of every button of their class).
    virtual void cooldown_after_cast() { start_cooldown(); }

private:
    const char* sprite_;
    bool hub_cooldown_;  // the mage line and the priests: 1800 - 60 L computed in the hub
    void shared_step();
};

// A button that channels: its effect lands 50 steps after the firing, whatever happened meanwhile.
class Player_father_skill_zhudong_channel : public Player_father_skill_zhudong {
    OBJECT(Player_father_skill_zhudong_channel, Player_father_skill_zhudong)
public:
    double skill_shifang = 0;  // 1 while the channel runs
    double skill_start = 0;    // its progress
    double skill_end = 100;
    FIELDS(skill_shifang, skill_start, skill_end)
    void step() override;
    void draw() override;

protected:
    Player_father_skill_zhudong_channel(const char* sprite, const char* icon)
        : Player_father_skill_zhudong(sprite, true), icon_(icon) {}
    void cast() override { skill_shifang = 1; }
    virtual void land() = 0;

private:
    const char* icon_;  // the class's skill icon beside the bar
};

class zhanshi_skill : public Player_father_skill_zhudong {
    OBJECT(zhanshi_skill, Player_father_skill_zhudong)
public:
    zhanshi_skill() : Player_father_skill_zhudong("s_zhanshi_skill") {}

protected:
    void cast() override;
};
class sheshou_skill : public Player_father_skill_zhudong {
    OBJECT(sheshou_skill, Player_father_skill_zhudong)
public:
    sheshou_skill() : Player_father_skill_zhudong("s_sheshou_skill") {}

protected:
    void cast() override;
};
class cike_skill : public Player_father_skill_zhudong {
    OBJECT(cike_skill, Player_father_skill_zhudong)
public:
    cike_skill() : Player_father_skill_zhudong("s_cike_skill") {}

protected:
    void cast() override;
};
class fashi_skill : public Player_father_skill_zhudong {
    OBJECT(fashi_skill, Player_father_skill_zhudong)
public:
    fashi_skill() : Player_father_skill_zhudong("s_fashi_skill", true) {}

protected:
    void cast() override;
    void cooldown_after_cast() override;
};
class mushi_skill : public Player_father_skill_zhudong_channel {
    OBJECT(mushi_skill, Player_father_skill_zhudong_channel)
public:
    mushi_skill() : Player_father_skill_zhudong_channel("s_mushi_skill", "mushi_1") {}

protected:
    void land() override;
};
class kuangbao_skill : public Player_father_skill_zhudong {
    OBJECT(kuangbao_skill, Player_father_skill_zhudong)
public:
    kuangbao_skill() : Player_father_skill_zhudong("s_kuangbao_skill") {}

protected:
    void cast() override;
};
class qishi_skill : public Player_father_skill_zhudong {
    OBJECT(qishi_skill, Player_father_skill_zhudong)
public:
    qishi_skill() : Player_father_skill_zhudong("s_qishi_skill") {}

protected:
    void cast() override;
};
class hanbin_skill : public Player_father_skill_zhudong {
    OBJECT(hanbin_skill, Player_father_skill_zhudong)
public:
    hanbin_skill() : Player_father_skill_zhudong("s_hanbin_skill") {}

protected:
    void cast() override;
};
class shouliezhe_skill : public Player_father_skill_zhudong {
    OBJECT(shouliezhe_skill, Player_father_skill_zhudong)
public:
    shouliezhe_skill() : Player_father_skill_zhudong("s_shouliezhe_skill") {}

protected:
    void cast() override;
};
class shuangdao_skill : public Player_father_skill_zhudong {
    OBJECT(shuangdao_skill, Player_father_skill_zhudong)
public:
    shuangdao_skill() : Player_father_skill_zhudong("s_shuangdao_skill") {}

protected:
    void cast() override;
};
class guijianshi_skill : public Player_father_skill_zhudong {
    OBJECT(guijianshi_skill, Player_father_skill_zhudong)
public:
    guijianshi_skill() : Player_father_skill_zhudong("s_guijianshi_skill") {}

protected:
    void cast() override;
};
class leidian_skill : public Player_father_skill_zhudong_channel {
    OBJECT(leidian_skill, Player_father_skill_zhudong_channel)
public:
    leidian_skill() : Player_father_skill_zhudong_channel("s_leidian_skill", "leidian_1") {}

protected:
    void land() override;
};
class huoyan_skill : public Player_father_skill_zhudong {
    OBJECT(huoyan_skill, Player_father_skill_zhudong)
public:
    huoyan_skill() : Player_father_skill_zhudong("s_huoyan_skill", true) {}

protected:
    void cast() override;
    void cooldown_after_cast() override;
};
class shenmu_skill : public Player_father_skill_zhudong_channel {
    OBJECT(shenmu_skill, Player_father_skill_zhudong_channel)
public:
    shenmu_skill() : Player_father_skill_zhudong_channel("s_shenmu_skill", "shenmu_1") {}

protected:
    void land() override;
};
class anmu_skill : public Player_father_skill_zhudong {
    OBJECT(anmu_skill, Player_father_skill_zhudong)
public:
    anmu_skill() : Player_father_skill_zhudong("s_anmu_skill") {}

protected:
    void cast() override;
};
