#pragma once
// The passive skills: icons that a hero's class creates in its party row during a run. Each icon is
// the passive itself: it holds its bonus, or runs its heals and procs, for as long as it lives; all
// of them slide left to the row's icon stop and are gone when the hub shows again.
#include <cmath>

#include "engine/instance.h"
#include "engine/world.h"
#include "heroes/player_father.h"
#include "skills/skill_scripts.h"

class Player_father_skill_beidong : public eng::Instance {
    OBJECT(Player_father_skill_beidong, eng::Instance)
public:
    eng::Ref<Player_father> father;  // the hero it serves
    eng::Ref<Player_father_skill_zhudong>
        father_zhudong;  // its hero's active skill button, or the nearest one without
    double skill_level = 0;
    double xiaoguo = 0;  // what it added, taken back exactly
    double skill_damage = 0, skill_critical = 0;
    double buff_timer = 0;  // ticks or stacks left
    // What an icon shares with a skill button; the passives leave them at these values.
    double skill_2_level = 0, skill_3_level = 0, skill_4_level = 0;
    double skill_timer = 0, skill_timer_speed = 1, skill_MAXtimer = 1800, can_skill = 1;
    FIELDS(father, father_zhudong, skill_level, xiaoguo, skill_damage, skill_critical, buff_timer,
           skill_2_level, skill_3_level, skill_4_level, skill_timer, skill_timer_speed, skill_MAXtimer,
           can_skill)

    void create() override;
    void step() override;
    void destroy() override;
    void draw() override;

    Player_father* owner() const;
    // Runs what the passive does on creation, once its owner and its values are set.
    void begin();

protected:
    Player_father_skill_beidong(const char* sprite, int slot, bool ends_at_zero = false)
        : sprite_(sprite), slot_(slot), ends_at_zero_(ends_at_zero) {}
    virtual void start(Player_father& owner) { (void)owner; }
    virtual void passive_step(Player_father& owner) { (void)owner; }
    virtual void finish(Player_father& owner) { (void)owner; }
    // What the icon shows over itself (the counter), or nothing below 0.
    virtual double counter() const { return -1; }
    double level_now() const;  // the owner's level of this passive's skill
    // Takes back what the icon added, unless the hub's reset has cleared it already.
    void take_back(double& field, double amount) const;

private:
    const char* sprite_;
    int slot_;
    bool ends_at_zero_;
    bool started_ = false;
};

// Makes a passive for `owner` at (x, y): the owner is given, not guessed from nearness (rows are 64
// pixels apart, and an icon made on the row line could fall to the next row's hero). `setup` hands
// over its values before what it does on creation.
template <class T, class F>
T* create_passive(eng::World& w, Player_father& owner, double x, double y, F&& setup) {
    T* p = w.create<T>(x, y);
    p->father = &owner;
    setup(*p);
    p->begin();
    return p;
}
template <class T>
T* create_passive(eng::World& w, Player_father& owner, double x, double y) {
    return create_passive<T>(w, owner, x, y, [](T&) {});
}

// The icons' stop at the left of each row's passive strip.
class skill_wall : public eng::Instance {
    OBJECT(skill_wall, eng::Instance)
public:
    void create() override;
};

// The assassins' strike flash: the assassin's skill impact and the ghost swordsman's lifesteal on attack.
class cike_skill_buff : public eng::Instance {
    OBJECT(cike_skill_buff, eng::Instance)
public:
    void create() override;
    void animation_end() override;
};

// ---- kinds ----

// A timed buff in the passive strip (an accessory's proc, a shrine's blessing): it adds `xiaoguo` to
// one hero field at its start, counts its frames down with the seconds shown over it, and gives exactly
// that back at its end. Its maker may set `timer` to its own length.
class timed_buff_icon : public Player_father_skill_beidong {
    OBJECT(timed_buff_icon, Player_father_skill_beidong)
public:
    double timer = 3600;  // frames left
    FIELDS(timer)

    void create() override;
    void draw() override;

protected:
    using Field = double Player_father::*;
    timed_buff_icon(const char* sprite, Field field)
        : Player_father_skill_beidong(sprite, 0), field_(field) {}
    void passive_step(Player_father& owner) override;
    void finish(Player_father& owner) override;
    Field field_;  // the hero field it raises
};

// A bonus to one stat of its owner, from the owner's skill level on creation.
class passive_stat : public Player_father_skill_beidong {
    OBJECT(passive_stat, Player_father_skill_beidong)
protected:
    passive_stat(const char* sprite, int slot, double Player_father::*stat, double per_level, bool ends)
        : Player_father_skill_beidong(sprite, slot, ends), stat_(stat), per_level_(per_level) {}
    void start(Player_father& owner) override;
    void finish(Player_father& owner) override;

private:
    double Player_father::*stat_;
    double per_level_;
};

// A party aura on one hero: ten frames after creation it adds its amount to that hero's stat.
class passive_aura : public Player_father_skill_beidong {
    OBJECT(passive_aura, Player_father_skill_beidong)
protected:
    passive_aura(const char* sprite, double Player_father::*stat)
        : Player_father_skill_beidong(sprite, 4), stat_(stat) {}
    virtual double amount(const Player_father& hero) const = 0;
    void passive_step(Player_father& owner) override;
    void finish(Player_father& owner) override;

private:
    double Player_father::*stat_;
    int age_ = 0;
    bool held_ = false;
};

// A series of party heals, `buff_timer` of them, 100 frames apart.
class passive_heals : public Player_father_skill_beidong {
    OBJECT(passive_heals, Player_father_skill_beidong)
protected:
    passive_heals(const char* sprite, int first_wait)
        : Player_father_skill_beidong(sprite, 2), first_wait_(first_wait) {}
    virtual double amount(const Player_father& owner) const = 0;
    void start(Player_father& owner) override;
    void passive_step(Player_father& owner) override;
    double counter() const override { return buff_timer; }

private:
    int first_wait_;
};

// Every critical roll of its owner succeeds for three counts of 60 frames, once per run.
class passive_sure_critical : public Player_father_skill_beidong {
    OBJECT(passive_sure_critical, Player_father_skill_beidong)
protected:
    passive_sure_critical(const char* sprite, int first_wait)
        : Player_father_skill_beidong(sprite, 2, true), first_wait_(first_wait) {}
    void start(Player_father& owner) override;
    void passive_step(Player_father& owner) override;
    void finish(Player_father& owner) override;
    double counter() const override { return buff_timer > 0 ? buff_timer : -1; }

private:
    int first_wait_;
};

// A poison box on the target at every attack of its owner.
class passive_poison : public Player_father_skill_beidong {
    OBJECT(passive_poison, Player_father_skill_beidong)
protected:
    passive_poison(const char* sprite, int slot) : Player_father_skill_beidong(sprite, slot, true) {}
    void passive_step(Player_father& owner) override;
};

// A skill hit of its owner on its own clock: 600 frames first, then 600 - 30 per level.
class passive_periodic : public Player_father_skill_beidong {
    OBJECT(passive_periodic, Player_father_skill_beidong)
protected:
    passive_periodic(const char* sprite, int slot) : Player_father_skill_beidong(sprite, slot, true) {}
    void start(Player_father& owner) override;
    void passive_step(Player_father& owner) override;
    double counter() const override { return alarm[0] > 0 ? std::round(alarm[0] / 60.0) : -1; }
    // Its skill hit, from the copies it holds.
    virtual void cast(eng::World& w, const SkillNumbers& n) = 0;
};

// ---- the passives ----

class zhanshi_skill2 : public passive_heals {
    OBJECT(zhanshi_skill2, passive_heals)
public:
    zhanshi_skill2() : passive_heals("zhanshi_2", 0) {}

protected:
    double amount(const Player_father& owner) const override;
};
class zhanshi_skill3 : public Player_father_skill_beidong {
    OBJECT(zhanshi_skill3, Player_father_skill_beidong)
public:
    zhanshi_skill3() : Player_father_skill_beidong("zhanshi_3", 3) {}

protected:
    void start(Player_father& owner) override;
    void finish(Player_father& owner) override;
};
class kuangbao_skill2 : public Player_father_skill_beidong {
    OBJECT(kuangbao_skill2, Player_father_skill_beidong)
public:
    double hit_speed_value = 0;
    FIELDS(hit_speed_value)
    kuangbao_skill2() : Player_father_skill_beidong("kuangbao_2", 2, true) {}

protected:
    void start(Player_father& owner) override;
    void passive_step(Player_father& owner) override;
    void finish(Player_father& owner) override;
    double counter() const override { return buff_timer; }
};
class kuangbao_skill3 : public Player_father_skill_beidong {
    OBJECT(kuangbao_skill3, Player_father_skill_beidong)
public:
    kuangbao_skill3() : Player_father_skill_beidong("kuangbao_3", 3) {}

protected:
    void start(Player_father& owner) override;
    void finish(Player_father& owner) override;
};
class kuangbao_skill4 : public passive_aura {
    OBJECT(kuangbao_skill4, passive_aura)
public:
    kuangbao_skill4();

protected:
    double amount(const Player_father& hero) const override;
};
class qishi_skill2 : public passive_heals {
    OBJECT(qishi_skill2, passive_heals)
public:
    qishi_skill2() : passive_heals("qishi_2", 0) {}

protected:
    double amount(const Player_father& owner) const override;
};
class qishi_skill3 : public Player_father_skill_beidong {
    OBJECT(qishi_skill3, Player_father_skill_beidong)
public:
    qishi_skill3() : Player_father_skill_beidong("qishi_3", 3, true) {}

protected:
    void passive_step(Player_father& owner) override;
    double counter() const override { return buff_timer > 0 ? std::round(buff_timer / 60) : -1; }
};
class qishi_skill4 : public Player_father_skill_beidong {
    OBJECT(qishi_skill4, Player_father_skill_beidong)
public:
    qishi_skill4() : Player_father_skill_beidong("qishi_4", 4) {}

protected:
    void passive_step(Player_father& owner) override;
    void finish(Player_father& owner) override;

private:
    int age_ = 0;
    bool held_ = false;
};
class sheshou_skill2 : public Player_father_skill_beidong {
    OBJECT(sheshou_skill2, Player_father_skill_beidong)
public:
    sheshou_skill2() : Player_father_skill_beidong("sheshou_2", 2, true) {}

protected:
    void passive_step(Player_father& owner) override;
};
class sheshou_skill3 : public passive_poison {
    OBJECT(sheshou_skill3, passive_poison)
public:
    sheshou_skill3() : passive_poison("sheshou_3", 3) {}
};
class hanbin_skill2 : public Player_father_skill_beidong {
    OBJECT(hanbin_skill2, Player_father_skill_beidong)
public:
    hanbin_skill2() : Player_father_skill_beidong("hanbin_2", 2) {}
};
class hanbin_skill3 : public Player_father_skill_beidong {
    OBJECT(hanbin_skill3, Player_father_skill_beidong)
public:
    hanbin_skill3() : Player_father_skill_beidong("hanbin_3", 3) {}

protected:
    void passive_step(Player_father& owner) override;
    void finish(Player_father& owner) override;
};
class hanbin_skill4 : public passive_aura {
    OBJECT(hanbin_skill4, passive_aura)
public:
    hanbin_skill4();

protected:
    double amount(const Player_father& hero) const override;
};
class shouliezhe_skill2 : public passive_poison {
    OBJECT(shouliezhe_skill2, passive_poison)
public:
    shouliezhe_skill2() : passive_poison("shouliezhe_2", 2) {}
};
class shouliezhe_skill3 : public Player_father_skill_beidong {
    OBJECT(shouliezhe_skill3, Player_father_skill_beidong)
public:
    shouliezhe_skill3() : Player_father_skill_beidong("shouliezhe_3", 3, true) {}
};
class shouliezhe_skill4 : public passive_aura {
    OBJECT(shouliezhe_skill4, passive_aura)
public:
    shouliezhe_skill4();

protected:
    double amount(const Player_father& hero) const override;
};
class cike_skill2 : public passive_stat {
    OBJECT(cike_skill2, passive_stat)
public:
    cike_skill2();
};
class cike_skill3 : public passive_stat {
    OBJECT(cike_skill3, passive_stat)
public:
    cike_skill3();
};
class shuangdao_skill2 : public Player_father_skill_beidong {
    OBJECT(shuangdao_skill2, Player_father_skill_beidong)
public:
    shuangdao_skill2() : Player_father_skill_beidong("shuangdao_2", 2, true) {}

protected:
    void start(Player_father& owner) override;
    void passive_step(Player_father& owner) override;
    void finish(Player_father& owner) override;
    double counter() const override { return buff_timer > 0 ? buff_timer : -1; }
};
class shuangdao_skill3 : public passive_stat {
    OBJECT(shuangdao_skill3, passive_stat)
public:
    shuangdao_skill3();
};
class shuangdao_skill4 : public passive_aura {
    OBJECT(shuangdao_skill4, passive_aura)
public:
    shuangdao_skill4();

protected:
    double amount(const Player_father& hero) const override;
};
class guijianshi_skill2 : public Player_father_skill_beidong {
    OBJECT(guijianshi_skill2, Player_father_skill_beidong)
public:
    guijianshi_skill2() : Player_father_skill_beidong("xixuegui_2", 2) {}
};
class guijianshi_skill3 : public passive_stat {
    OBJECT(guijianshi_skill3, passive_stat)
public:
    guijianshi_skill3();
};
class guijianshi_skill4 : public passive_aura {
    OBJECT(guijianshi_skill4, passive_aura)
public:
    guijianshi_skill4();

protected:
    double amount(const Player_father& hero) const override;
};
class fashi_skill2 : public passive_periodic {
    OBJECT(fashi_skill2, passive_periodic)
public:
    fashi_skill2() : passive_periodic("fashi_2", 2) {}

protected:
    void cast(eng::World& w, const SkillNumbers& n) override;
};
class fashi_skill3 : public passive_periodic {
    OBJECT(fashi_skill3, passive_periodic)
public:
    fashi_skill3() : passive_periodic("fashi_3", 3) {}

protected:
    void cast(eng::World& w, const SkillNumbers& n) override;
};
class leidian_skill2 : public passive_sure_critical {
    OBJECT(leidian_skill2, passive_sure_critical)
public:
    leidian_skill2() : passive_sure_critical("leidian_2", 0) {}
};
class leidian_skill3 : public Player_father_skill_beidong {
    OBJECT(leidian_skill3, Player_father_skill_beidong)
public:
    leidian_skill3() : Player_father_skill_beidong("leidian_3", 3) {}

protected:
    void start(Player_father& owner) override;
    void finish(Player_father& owner) override;
};
class leidian_skill4 : public passive_periodic {
    OBJECT(leidian_skill4, passive_periodic)
public:
    leidian_skill4() : passive_periodic("leidian_4", 4) {}

protected:
    void cast(eng::World& w, const SkillNumbers& n) override;
};
class huoyan_skill2 : public passive_sure_critical {
    OBJECT(huoyan_skill2, passive_sure_critical)
public:
    huoyan_skill2() : passive_sure_critical("huoyan_2", 60) {}
};
class huoyan_skill3 : public Player_father_skill_beidong {
    OBJECT(huoyan_skill3, Player_father_skill_beidong)
public:
    huoyan_skill3() : Player_father_skill_beidong("huoyan_3", 3) {}
};
class huoyan_skill4 : public passive_periodic {
    OBJECT(huoyan_skill4, passive_periodic)
public:
    huoyan_skill4() : passive_periodic("huoyan_4", 4) {}

protected:
    void cast(eng::World& w, const SkillNumbers& n) override;
};
class mushi_skill2 : public passive_heals {
    OBJECT(mushi_skill2, passive_heals)
public:
    mushi_skill2() : passive_heals("mushi_2", 0) {}

protected:
    double amount(const Player_father& owner) const override;
};
class mushi_skill3 : public Player_father_skill_beidong {
    OBJECT(mushi_skill3, Player_father_skill_beidong)
public:
    mushi_skill3() : Player_father_skill_beidong("mushi_3", 3) {}
};
class shenmu_skill2 : public passive_heals {
    OBJECT(shenmu_skill2, passive_heals)
public:
    shenmu_skill2() : passive_heals("shenmu_2", 60) {}

protected:
    double amount(const Player_father& owner) const override;
};
class shenmu_skill3 : public Player_father_skill_beidong {
    OBJECT(shenmu_skill3, Player_father_skill_beidong)
public:
    shenmu_skill3() : Player_father_skill_beidong("shenmu_3", 3) {}
};
class shenmu_skill4 : public passive_stat {
    OBJECT(shenmu_skill4, passive_stat)
public:
    shenmu_skill4();
};
// By chance on the dark priest's attacks, a bat of its own numbers of the step before.
class anmu_skill2 : public Player_father_skill_beidong {
    OBJECT(anmu_skill2, Player_father_skill_beidong)
public:
    double atk_spd = 0, atk_dmg = 0, atk_critical = 0;
    FIELDS(atk_spd, atk_dmg, atk_critical)
    anmu_skill2() : Player_father_skill_beidong("anmu_2", 2, true) {}

protected:
    void passive_step(Player_father& owner) override;
};
class anmu_skill3 : public Player_father_skill_beidong {
    OBJECT(anmu_skill3, Player_father_skill_beidong)
public:
    anmu_skill3() : Player_father_skill_beidong("anmu_3", 3) {}
};
class anmu_skill4 : public Player_father_skill_beidong {
    OBJECT(anmu_skill4, Player_father_skill_beidong)
public:
    anmu_skill4() : Player_father_skill_beidong("anmu_4", 4) {}
};
