#pragma once
// What the heroes' combat looks like: the swing beside a hero at each basic attack, the impact on the
// struck enemy (on the party's bar for the priests) with the class's hit sound, and the pop-ups of a
// landed slow or poison. None of them changes the game; each removes itself when it has played.
#include "engine/instance.h"
#include "heroes/class_table.h"

class Player_father;

// The swing of one class: tinted in the class colour, it grows and fades over 50 frames, and puts
// its class's impact on the target (and the second target) as it appears.
class Player_father_attack_effect : public eng::Instance {
    OBJECT(Player_father_attack_effect, eng::Instance)
public:
    eng::Ref<Player_father> father;  // the hero that swung
    double image_scalse = 1;
    FIELDS(father, image_scalse)
    void create() override;
    void step() override;

protected:
    explicit Player_father_attack_effect(ClassId class_id) : class_id_(class_id) {}

private:
    ClassId class_id_;
};

// Each class's swing, from the class list.
#define HERO_CLASS_SWING(id, hero, swing, card)               \
    class swing : public Player_father_attack_effect {        \
        OBJECT(swing, Player_father_attack_effect)            \
    public:                                                   \
        swing() : Player_father_attack_effect(ClassId::id) {} \
    };
HERO_CLASSES(HERO_CLASS_SWING)
#undef HERO_CLASS_SWING

// The impacts' table (attack_effects.cpp) holds this many kinds, one row each.
constexpr int impact_kind_count = 27;

// Never defined: a kind past the table calls it while the program is compiled, and the compiler's
// message names it.
void impact_kind_outside_the_impact_table();
// An impact's row in the table, checked as the program is compiled.
struct ImpactKind {
    consteval ImpactKind(int kind) : index(kind) {  // NOLINT: each impact names its row by number
        if (kind < 0 || kind >= impact_kind_count) impact_kind_outside_the_impact_table();
    }
    int index;
};

// Impacts: a size and a hit sound each, gone at the end of their animation.
class Player_father_skill_effect : public eng::Instance {
    OBJECT(Player_father_skill_effect, eng::Instance)
public:
    void create() override;
    void animation_end() override;

protected:
    explicit Player_father_skill_effect(ImpactKind kind) : kind_(kind.index) {}

private:
    int kind_;
};

class zhanshi_hit_effect : public Player_father_skill_effect {
    OBJECT(zhanshi_hit_effect, Player_father_skill_effect)
public:
    zhanshi_hit_effect() : Player_father_skill_effect(0) {}
};
class zhanshi_skill_effect : public Player_father_skill_effect {
    OBJECT(zhanshi_skill_effect, Player_father_skill_effect)
public:
    zhanshi_skill_effect() : Player_father_skill_effect(1) {}
};
class kuangbao_hit_effect : public Player_father_skill_effect {
    OBJECT(kuangbao_hit_effect, Player_father_skill_effect)
public:
    kuangbao_hit_effect() : Player_father_skill_effect(2) {}
};
class kuangbao_skill_effect : public Player_father_skill_effect {
    OBJECT(kuangbao_skill_effect, Player_father_skill_effect)
public:
    kuangbao_skill_effect() : Player_father_skill_effect(3) {}
};
class qishi_hit_effect : public Player_father_skill_effect {
    OBJECT(qishi_hit_effect, Player_father_skill_effect)
public:
    qishi_hit_effect() : Player_father_skill_effect(4) {}
};
class qishi_skill_effect : public Player_father_skill_effect {
    OBJECT(qishi_skill_effect, Player_father_skill_effect)
public:
    qishi_skill_effect() : Player_father_skill_effect(5) {}
};
class sheshou_hit_effect : public Player_father_skill_effect {
    OBJECT(sheshou_hit_effect, Player_father_skill_effect)
public:
    sheshou_hit_effect() : Player_father_skill_effect(6) {}
};
class hanbinsheshou_hit_effect : public Player_father_skill_effect {
    OBJECT(hanbinsheshou_hit_effect, Player_father_skill_effect)
public:
    hanbinsheshou_hit_effect() : Player_father_skill_effect(7) {}
};
class shouliezhe_hit_effect : public Player_father_skill_effect {
    OBJECT(shouliezhe_hit_effect, Player_father_skill_effect)
public:
    shouliezhe_hit_effect() : Player_father_skill_effect(8) {}
};
class cike_hit_effect : public Player_father_skill_effect {
    OBJECT(cike_hit_effect, Player_father_skill_effect)
public:
    cike_hit_effect() : Player_father_skill_effect(9) {}
};
class shuangdao_hit_effect : public Player_father_skill_effect {
    OBJECT(shuangdao_hit_effect, Player_father_skill_effect)
public:
    shuangdao_hit_effect() : Player_father_skill_effect(10) {}
};
class shuangdao_skill_effect : public Player_father_skill_effect {
    OBJECT(shuangdao_skill_effect, Player_father_skill_effect)
public:
    shuangdao_skill_effect() : Player_father_skill_effect(11) {}
};
class guijianshi_hit_effect : public Player_father_skill_effect {
    OBJECT(guijianshi_hit_effect, Player_father_skill_effect)
public:
    guijianshi_hit_effect() : Player_father_skill_effect(12) {}
};
class guijianshi_skill_effect : public Player_father_skill_effect {
    OBJECT(guijianshi_skill_effect, Player_father_skill_effect)
public:
    guijianshi_skill_effect() : Player_father_skill_effect(13) {}
};
class fashi_hit_effect : public Player_father_skill_effect {
    OBJECT(fashi_hit_effect, Player_father_skill_effect)
public:
    fashi_hit_effect() : Player_father_skill_effect(14) {}
};
class fashi_skill_effect : public Player_father_skill_effect {
    OBJECT(fashi_skill_effect, Player_father_skill_effect)
public:
    fashi_skill_effect() : Player_father_skill_effect(15) {}
};
class leidianfashi_hit_effect : public Player_father_skill_effect {
    OBJECT(leidianfashi_hit_effect, Player_father_skill_effect)
public:
    leidianfashi_hit_effect() : Player_father_skill_effect(16) {}
};
class leidianfashi_skill_effect : public Player_father_skill_effect {
    OBJECT(leidianfashi_skill_effect, Player_father_skill_effect)
public:
    leidianfashi_skill_effect() : Player_father_skill_effect(17) {}
};
class huoyanfashi_hit_effect : public Player_father_skill_effect {
    OBJECT(huoyanfashi_hit_effect, Player_father_skill_effect)
public:
    huoyanfashi_hit_effect() : Player_father_skill_effect(18) {}
};
class huoyanfashi_skill_effect : public Player_father_skill_effect {
    OBJECT(huoyanfashi_skill_effect, Player_father_skill_effect)
public:
    huoyanfashi_skill_effect() : Player_father_skill_effect(19) {}
};
class mushi_hit_effect : public Player_father_skill_effect {
    OBJECT(mushi_hit_effect, Player_father_skill_effect)
public:
    mushi_hit_effect() : Player_father_skill_effect(20) {}
};
class mushi_skill_effect : public Player_father_skill_effect {
    OBJECT(mushi_skill_effect, Player_father_skill_effect)
public:
    mushi_skill_effect() : Player_father_skill_effect(21) {}
};
class shenmu_hit_effect : public Player_father_skill_effect {
    OBJECT(shenmu_hit_effect, Player_father_skill_effect)
public:
    shenmu_hit_effect() : Player_father_skill_effect(22) {}
};
class shenmu_skill_effect : public Player_father_skill_effect {
    OBJECT(shenmu_skill_effect, Player_father_skill_effect)
public:
    shenmu_skill_effect() : Player_father_skill_effect(23) {}
};
class anmu_hit_effect : public Player_father_skill_effect {
    OBJECT(anmu_hit_effect, Player_father_skill_effect)
public:
    anmu_hit_effect() : Player_father_skill_effect(24) {}
};
class anmu_skill_effect : public Player_father_skill_effect {
    OBJECT(anmu_skill_effect, Player_father_skill_effect)
public:
    anmu_skill_effect() : Player_father_skill_effect(25) {}
};
// The lightning of the lightning accessory's proc on its target.
class leidianfashi_hit_effect2 : public Player_father_skill_effect {
    OBJECT(leidianfashi_hit_effect2, Player_father_skill_effect)
public:
    leidianfashi_hit_effect2() : Player_father_skill_effect(26) {}
};

// The swing's colour and its impact on the target (and on the second target when its hero strikes two).
void C_Player_effect_att(Player_father_attack_effect& self, int class_col, const eng::ObjectType& impact);
// The priests' swing: the impact lands on the party's bar.
void C_Player_effect_att_jiaxue(Player_father_attack_effect& self, int class_col,
                                const eng::ObjectType& impact);

// Pop-ups of a landed slow and a landed poison.
class Player_father_buff_debuff : public eng::Instance {
    OBJECT(Player_father_buff_debuff, eng::Instance)
public:
    void create() override;
    void animation_end() override;

protected:
    Player_father_buff_debuff(const char* sprite, const char* sound) : sprite_(sprite), sound_(sound) {}

private:
    const char* sprite_;
    const char* sound_;
};
class de_buff_jiansu : public Player_father_buff_debuff {
    OBJECT(de_buff_jiansu, Player_father_buff_debuff)
public:
    de_buff_jiansu() : Player_father_buff_debuff("de_buff_jiansu", "effect_jiansu") {}
};
class de_buff_poison : public Player_father_buff_debuff {
    OBJECT(de_buff_poison, Player_father_buff_debuff)
public:
    de_buff_poison() : Player_father_buff_debuff("de_buff_poison", "effect_du") {}
};
