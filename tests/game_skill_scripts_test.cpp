// The skill hit and heal scripts, the active skills' casts and the dark priest's bats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/boss_1.h"
#include "enemies/boss_2.h"
#include "enemies/boss_3.h"
#include "enemies/boss_4.h"
#include "enemies/boss_5.h"
#include "enemies/enemy_families.h"
#include "heroes/attack_effects.h"
#include "heroes/class_table.h"
#include "heroes/damage_numbers.h"
#include "heroes/hit_boxes.h"
#include "heroes/player_hp.h"
#include "skills/bats.h"
#include "skills/daduan.h"
#include "skills/skill_casts.h"
#include "skills/skill_scripts.h"
#include "tests/heroes_fixture.h"

namespace {

using heroes_test::Room;
using heroes_test::t_enemy;

// Everything the tests call works on this room's world `w` and globals `g`. Frames pass only
// through `s.run`, so a test that reads boxes straight after a script sees them as the script left
// them.
struct Scripts : Room {
    // A key run of the first difficulty with a party of 1000 hit points at most (a row's share), full.
    explicit Scripts(uint64_t seed = 1) : Room(seed) {
        run_run();
        // Both values go in before the single frame below, which works out the party maximum.
        // Filling the pool any earlier would copy the maximum from before the change.
        g.boss_nandu = 1;
        g.player_hp_1 = 1000;
        s.run(1);
        g.player_hp = g.player_max_hp;
    }
    // The boxes and effects in creation order, by object name.
    std::vector<std::string> made() {
        // Both families are gathered in one pass because tests compare the order of effects
        // against boxes, which two separate lists would lose. Unlike all(), this does not skip
        // deactivated instances.
        std::vector<std::string> out;
        for (eng::Instance* i : w.all_instances())
            if (i->is_a<player_box_father>() || i->is_a<Player_father_skill_effect>())
                out.push_back(i->object_name());
        return out;
    }
    // Derived types match too, so asking for player_damage_box also returns critical boxes. Tests
    // rely on this to count hits first and ask for the kind afterwards.
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> out;
        for (eng::Instance* i : w.all_instances())
            if (T* t = eng::as<T>(i); t && t->active()) out.push_back(t);
        return out;
    }
    // The single-target scripts need g.target_enemy to be set; the area scripts only need enemies
    // in the room and are tested with plain enemy() calls.
    t_enemy* target(double x = 272, double y = 300) {
        t_enemy* e = enemy(x, y);
        g.target_enemy = e;
        return e;
    }
};

// Only these three fields are filled. A test that depends on skill_2_level, skill_3_level or
// skill_spd has to set it on the returned value.
SkillNumbers numbers(double damage, double critical, double level = 1) {
    SkillNumbers n;
    n.skill_damage = damage;
    n.skill_critical = critical;
    n.skill_level = level;
    return n;
}

// The scripts receive a type, not an instance, and create the impact themselves; its object name
// then turns up in made().
const eng::ObjectType& impact() {
    return zhanshi_skill_effect::static_type();
}

// A chance of 0 never gives a critical, 1 always does, and 2.5 has to behave like 1, so no row
// depends on the seed. Base 100 with factor 2.2 makes 220, and a critical doubles it to 440.
TEST(SkillScripts, OneRollPerTargetDecidesTheBox) {
    struct Case {
        double chance;
        bool critical;
    };
    for (Case c : {Case{0, false}, Case{1, true}, Case{2.5, true}}) {
        Scripts s;
        t_enemy* e = s.target();
        C_Player_skill_att(s.w, numbers(100, c.chance), 0, impact(), 2.2);
        auto boxes = s.all<player_damage_box>();
        ASSERT_EQ(boxes.size(), 1u) << c.chance;
        EXPECT_EQ(boxes[0]->is_a<player_critical_damage_box>(), c.critical) << c.chance;
        EXPECT_NEAR(boxes[0]->damage, c.critical ? 440 : 220, 1e-6);
        // The 0 handed to the script is the class whose colour the damage number takes.
        EXPECT_EQ(boxes[0]->damage_text_col, hero_class(0)->col);
        EXPECT_DOUBLE_EQ(boxes[0]->x, e->x);
        EXPECT_EQ(s.made().front(), "zhanshi_skill_effect") << "the impact first";
    }
}

// The first round has no enemy at all, so the area scripts find nobody either. The second repeats
// only the plain and the lifesteal script, with an enemy present that nobody targets.
TEST(SkillScripts, NothingWithoutATargetOrAnEnemy) {
    Scripts s;
    const SkillNumbers n = numbers(100, 1);
    C_Player_skill_att(s.w, n, 0, impact(), 1);
    C_Player_skill_att_xixue(s.w, n, 2, impact(), 1);
    C_Player_skill_att_critical(s.w, n, 9, impact(), 1);
    C_Player_skill_att_dmb(s.w, n, 11, impact(), 1);
    C_Player_skill_att_dmb_sheshou(s.w, n, 1, impact(), 1);
    C_Player_skill_att_dmb_poison(s.w, n, 8, impact(), 1);
    C_Player_skill_att_dmb_hanbing(s.w, n, 7, impact(), 1);
    s.enemy();  // an enemy that is not the target: the single-target scripts still do nothing
    C_Player_skill_att(s.w, n, 0, impact(), 1);
    C_Player_skill_att_xixue(s.w, n, 2, impact(), 1);
    EXPECT_TRUE(s.made().empty());
    // made() lists only boxes and skill effects, so the lifesteal's heal number needs a check of
    // its own.
    EXPECT_EQ(s.w.count<jiaxue_text>(), 0);
}

// The factor goes to the heal and not to the hit: the critical box carries 100 x 2 = 200, while
// the heal is 200 x 3.5 = 700. The pool lacks only 10, yet the number shown must still be the full
// 700.
TEST(SkillScripts, LifestealHealsTheWholeAmountAndThePoolEndsAtItsMaximum) {
    Scripts s;
    s.target();
    s.g.player_hp = s.g.player_max_hp - 10;
    C_Player_skill_att_xixue(s.w, numbers(100, 1), 2, impact(), 3.5);
    auto boxes = s.all<player_critical_damage_box>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0]->damage, 200, 1e-6);
    auto heals = s.all<jiaxue_text>();
    ASSERT_EQ(heals.size(), 1u);
    EXPECT_NEAR(heals[0]->jiaxuetext, 700, 1e-6);
    // The cap is checked after a frame has run; the test makes no claim about the pool directly
    // after the heal.
    s.s.run(1);
    EXPECT_NEAR(s.g.player_hp, s.g.player_max_hp, 1e-6);
}

// The critical chance is 0 and the box still has to be a critical one, so this cast must not
// depend on the roll. Base 100 gives 300.
TEST(SkillScripts, TheDualBladeCastIsAlwaysThreeTimesTheBaseAtLevelOne) {
    Scripts s;
    s.target();
    shuangdao_skill_cast(s.w, numbers(100, 0, 1));
    auto boxes = s.all<player_critical_damage_box>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0]->damage, 300, 1e-6);
}

// At a chance of 0.5, four separate rolls come out all alike in 2 of 16 cases, so one seed could
// miss the mix. Up to eight seeds are tried, stopping at the first mix. A single roll shared by
// all enemies would give 0 or 4 criticals under every seed and leave `mixed` false.
TEST(SkillScripts, AreaHitsRollForEachEnemyInCreationOrder) {
    bool mixed = false;
    for (uint64_t seed = 1; seed <= 8 && !mixed; ++seed) {
        Scripts s(seed);
        std::vector<t_enemy*> es;
        for (int i = 0; i < 4; ++i) es.push_back(s.enemy(100 + 50 * i, 300));
        C_Player_skill_att_dmb(s.w, numbers(100, 0.5), 11, leidianfashi_skill_effect::static_type(), 1);
        EXPECT_EQ(s.w.count<leidianfashi_skill_effect>(), 4);
        auto boxes = s.all<player_damage_box>();
        ASSERT_EQ(boxes.size(), 4u);
        int crits = 0;
        // Index i pairs an enemy with its box only because both lists follow creation order; a
        // script that visited the enemies in another order would fail here.
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(boxes[i]->x, es[i]->x) << "one box per enemy, in their order";
            crits += boxes[i]->is_a<player_critical_damage_box>();
        }
        mixed = crits > 0 && crits < 4;
    }
    EXPECT_TRUE(mixed) << "four independent rolls give mixed results for some seed";
}

TEST(SkillScripts, VolleysPutTheirDebuffsBeforeTheHit) {
    // The slow and poison columns are compared only inside loops over boxes of that kind. In a row
    // whose order names no such box, their zeros are mere fillers.
    struct Case {
        const char* what;
        void (*script)(eng::World&, const SkillNumbers&, int, const eng::ObjectType&, double);
        // s1, s2 and s3 become skill_level, skill_2_level and skill_3_level; factor is passed to
        // the script and multiplies the base of 100.
        double s1, s2, s3, factor;
        std::vector<std::string> order;
        double slow_frames, slow_speed, slow_chance;
        double poison, poison_chance;
    };
    // What one enemy receives when no debuff applies: the impact, then the plain hit.
    const std::vector<std::string> hit = {"zhanshi_skill_effect", "player_damage_box"};
    const Case cases[] = {
        {"archer, skills 2 and 3 at 0", C_Player_skill_att_dmb_sheshou, 1, 0, 0, 1.2, hit, 0, 0, 0, 0, 0},
        {"archer, skills 2 and 3 at 3",
         C_Player_skill_att_dmb_sheshou,
         1,
         3,
         3,
         1.2,
         {"zhanshi_skill_effect", "player_jiansu_box", "player_poison_box", "player_damage_box"},
         150,
         0.8,
         0.25,
         80,
         0.25},
        {"ice volley at 10",
         C_Player_skill_att_dmb_hanbing,
         10,
         0,
         0,
         2.5,
         {"zhanshi_skill_effect", "player_jiansu_box", "player_damage_box"},
         360,
         0.25,
         1,
         0,
         0},
        {"hunter at 2",
         C_Player_skill_att_dmb_poison,
         2,
         0,
         0,
         0.6,
         {"zhanshi_skill_effect", "player_poison_box", "player_damage_box"},
         0,
         0,
         0,
         60,
         1},
    };
    for (const Case& c : cases) {
        Scripts s;
        // No target is set on purpose, since a volley has to reach both enemies without one.
        s.enemy(100, 300);
        s.enemy(300, 300);
        // A chance of 0 keeps the last box of each group a plain player_damage_box, as the
        // expected order spells it.
        SkillNumbers n = numbers(100, 0, c.s1);
        n.skill_2_level = c.s2, n.skill_3_level = c.s3;
        c.script(s.w, n, 1, impact(), c.factor);
        // The full group for one enemy is finished before the next enemy's begins. Creating all
        // impacts first and all boxes afterwards would give the same counts but fail this
        // comparison.
        std::vector<std::string> twice = c.order;
        twice.insert(twice.end(), c.order.begin(), c.order.end());
        EXPECT_EQ(s.made(), twice) << c.what;
        for (auto* b : s.all<player_damage_box>()) EXPECT_NEAR(b->damage, 100 * c.factor, 1e-6) << c.what;
        for (auto* b : s.all<player_jiansu_box>()) {
            EXPECT_NEAR(b->debuff_timer, c.slow_frames, 1e-6) << c.what;
            EXPECT_NEAR(b->debuff_speed, c.slow_speed, 1e-6) << c.what;
            EXPECT_NEAR(b->debuff_chance, c.slow_chance, 1e-6) << c.what;
        }
        for (auto* b : s.all<player_poison_box>()) {
            EXPECT_NEAR(b->poison_damage, c.poison, 1e-6) << c.what;
            EXPECT_NEAR(b->poison_timer, 3, 1e-6) << c.what;
            EXPECT_NEAR(b->debuff_chance, c.poison_chance, 1e-6) << c.what;
        }
    }
}

// With base 50 at level 2 and a maximum of 1000, the heal is 0.1 x 1000 + 50 x 4 = 300, lifting
// the pool from 10 to 310. A critical doubles the whole sum, the share of the maximum included, so
// 600 leads to 610.
TEST(SkillScripts, PartyHealsShowAtTheBarAndDoubleOnACritical) {
    for (double chance : {0.0, 1.0}) {
        Scripts s;
        // No frame runs after this, so the maximum written here is the one the heal takes its
        // tenth from.
        s.g.player_max_hp = 1000;
        s.g.player_hp = 10;
        SkillNumbers n = numbers(50, chance, 2);
        mushi_skill_land(s.w, n);
        const Player_HP* bar = s.w.first<Player_HP>();
        auto* fx = s.w.first<mushi_skill_effect>();
        ASSERT_NE(fx, nullptr);
        EXPECT_DOUBLE_EQ(fx->x, bar->x);
        EXPECT_DOUBLE_EQ(fx->y, bar->y + 43);
        auto heals = s.all<jiaxue_text>();
        ASSERT_EQ(heals.size(), 1u);
        EXPECT_NEAR(heals[0]->jiaxuetext, chance > 0 ? 600 : 300, 1e-6);
        EXPECT_NEAR(s.g.player_hp, chance > 0 ? 610 : 310, 1e-6);
    }
}

TEST(SkillScripts, AFallenPartyIsHealedToo) {
    Scripts s;
    s.target();
    // Only the first call meets a pool of 0; the two after it add to what it left, so the final
    // sum also checks that the heals stack.
    s.g.player_hp = 0;
    const double max = s.g.player_max_hp;
    mushi_skill_land(s.w, numbers(50, 0, 2));
    shenmu_skill_land(s.w, numbers(50, 0, 2));
    C_Player_skill_att_xixue(s.w, numbers(50, 0), 2, impact(), 2);
    // 0.1 of the maximum + 50 x 4, 0.15 of it + 50 x 6, and 50 x 2 drained.
    EXPECT_NEAR(s.g.player_hp, 0.25 * max + 600, 1e-6);
    EXPECT_EQ(s.w.count<jiaxue_text>(), 3);
    EXPECT_EQ(s.w.count<player_damage_box>(), 1) << "the lifesteal's hit lands as well";
}

// The base is 100 in every row, so the damage column reads as a percentage: 220 means a factor of
// 2.2. The level changes the factor, as the warrior's 220 at level 1 and 400 at level 10 show.
TEST(SkillCasts, FactorsOfTheCasts) {
    struct Case {
        const char* what;
        void (*cast)(eng::World&, const SkillNumbers&);
        double level, critical, damage;
    };
    const Case cases[] = {
        {"warrior 1", zhanshi_skill_cast, 1, 0, 220},
        {"warrior 1, critical", zhanshi_skill_cast, 1, 1, 440},
        {"warrior 10", zhanshi_skill_cast, 10, 0, 400},
        {"mage 5", fashi_skill_cast, 5, 0, 100},
        {"fire mage 5", huoyan_skill_cast, 5, 0, 150},
        {"archer 5", sheshou_skill_cast, 5, 0, 200},
        {"ice archer 4", hanbin_skill_cast, 4, 0, 100},
        {"hunter 10", shouliezhe_skill_cast, 10, 0, 300},
        {"dual blade 10", shuangdao_skill_cast, 10, 0, 1200},
        {"ghost 3", guijianshi_skill_cast, 3, 0, 100},
        {"lightning 5", leidian_skill_land, 5, 0, 150},
    };
    for (const Case& c : cases) {
        Scripts s;
        s.target();
        c.cast(s.w, numbers(100, c.critical, c.level));
        auto boxes = s.all<player_damage_box>();
        // With a single enemy in the room, casts that hit an area and casts that hit the target
        // both leave exactly one box.
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_NEAR(boxes[0]->damage, c.damage, 1e-6) << c.what;
    }
}

TEST(SkillCasts, TheLightningLandingHoldsTheTargetsNextCastOrDoesNothing) {
    Scripts s;
    t_enemy* t = s.target();
    t->skill_timer = 200;
    leidian_skill_land(s.w, numbers(100, 0, 1));
    // The timer is overwritten, not reduced: subtracting 180 from the 200 set above would leave
    // 20.
    EXPECT_EQ(t->skill_timer, -180);
    s.w.destroy(t);
    s.s.run(1);
    // Counted after the frame, because leftovers of the first landing may still be in the room.
    // The second landing is then judged by whether the count grows, not by an empty list.
    const size_t before = s.made().size();
    s.enemy();
    leidian_skill_land(s.w, numbers(100, 0, 1));
    EXPECT_EQ(s.made().size(), before) << "the target gone: nothing, not even on other enemies";
}

TEST(SkillCasts, TheDarkPriestSummonsThreeBatsInTheBattleArea) {
    Scripts s;
    SkillNumbers n = numbers(100, 0.3, 4);
    // numbers() leaves the speed alone, so it is set here to show that it reaches the swirl
    // unchanged.
    n.skill_spd = 2.5;
    anmu_skill_cast(s.w, n);
    auto spawns = s.all<anmu_zhaohuan_spawneffect>();
    ASSERT_EQ(spawns.size(), 3u);
    for (auto* sp : spawns) {
        // Positions are checked by range and for whole numbers instead of exact values: x from 100
        // to 450 and y from 380 to 500.
        EXPECT_EQ(sp->x, std::floor(sp->x));
        EXPECT_EQ(sp->y, std::floor(sp->y));
        EXPECT_GE(sp->x, 100);
        EXPECT_LE(sp->x, 450);
        EXPECT_GE(sp->y, 380);
        EXPECT_LE(sp->y, 500);
        EXPECT_EQ(sp->atk_spd, 2.5);
        // The bat's base is 0.7 of the hero's 100. The critical chance is carried along unrolled,
        // since each bite makes its own roll later.
        EXPECT_NEAR(sp->atk_dmg, 70, 1e-6);
        EXPECT_EQ(sp->atk_critical, 0.3);
        // At level 4 this fits 420 + 60 x 4 = 660; the bat test further down expects 480 at level
        // 1 and 1020 at level 10, which fit the same sum.
        EXPECT_EQ(sp->hp, 660);
        EXPECT_EQ(sp->max_hp, 660);
    }
    EXPECT_EQ(s.s.audio.count_calls("play", "am_zhaohuan"), 3);
}

// ---- the interrupt ----

TEST(Interrupt, ACommonEnemyThatHasCastLosesItsCastsAndItsShield) {
    struct Case {
        const char* what;
        double skill_timer, wudi;
        bool cut;
        double wudi_timer_after;
    };
    // The shield's timer starts at 450 and goes to 601 when the enemy is cut or is invincible. It
    // stays at 450 only in the third row, where neither holds.
    const Case cases[] = {
        {"has cast", 30, 0, true, 601},
        {"has cast, invincible", 30, 1, true, 601},
        {"never cast", 0, 0, false, 450},
        {"never cast, invincible", 0, 1, false, 601},
    };
    for (const Case& c : cases) {
        Scripts s;
        auto* e = s.w.create<enemy_1>(300, 300);
        s.g.target_enemy = e;
        e->skill_timer = c.skill_timer;
        e->wudi = c.wudi;
        e->wudi_timer = 450;
        e->canskill_zhaohuan = e->canskill_ziyu = 1;
        e->canskill_jinhua = 0;
        e->skill_timer_jinhua = 40;
        e->jinhua = 1;
        e->enemy_state = EnemyState::casting;
        // No frame runs between the setup and the checks, so each changed field is the interrupt's
        // own work and not a timer ticking.
        C_Player_skill_daduan(s.w);
        EXPECT_EQ(e->canskill_zhaohuan, c.cut ? 0 : 1) << c.what;
        EXPECT_EQ(e->canskill_ziyu, c.cut ? 0 : 1) << c.what;
        EXPECT_EQ(e->skill_timer_jinhua, c.cut ? 0 : 40) << c.what;
        EXPECT_EQ(e->jinhua, c.cut ? 0 : 1) << c.what;
        EXPECT_EQ(e->enemy_state, c.cut ? EnemyState::moving : EnemyState::casting) << c.what;
        EXPECT_EQ(e->wudi, c.cut ? 0 : c.wudi) << c.what;
        EXPECT_EQ(e->wudi_timer, c.wudi_timer_after) << c.what;
        EXPECT_EQ(e->canskill_jinhua, 0) << c.what << ": no evolution is taught";
        // Interrupting a common enemy is silent; the sound belongs to the listed bosses, as the
        // next test shows.
        EXPECT_EQ(s.s.audio.count_calls("play", "skill_daduan"), 0) << c.what;
    }
}

TEST(Interrupt, TheListedBossesLoseTheirCastAndBossFiveKeepsIt) {
    struct Case {
        const char* what;
        // The table keeps the accessor function, so one loop can create a different boss type for
        // each row.
        eng::ObjectType& (*type)();
        double boss_state;
        bool cut;
    };
    const Case cases[] = {
        {"boss 1 casting", enemy_1_boss::static_type, BossState::casting, true},
        {"boss 2 casting", enemy_2_boss::static_type, BossState::casting, true},
        {"boss 3 casting", enemy_3_boss::static_type, BossState::casting, true},
        {"boss 4 casting", enemy_4_boss::static_type, BossState::casting, true},
        {"boss 4's pair casting", enemy_4_boss_2::static_type, BossState::casting, true},
        {"boss 5 casting", enemy_5_boss::static_type, BossState::casting, false},
        {"boss 3 walking", enemy_3_boss::static_type, BossState::walking, false},
    };
    for (const Case& c : cases) {
        Scripts s;
        auto* b = &eng::as<BOSS_FATHER>(*s.w.create(c.type(), 300, 300));
        s.g.target_enemy = b;
        // These start values differ from what the interrupt writes (100 against 360, 50 against 0,
        // 20 against 601), so a field left untouched cannot pass for a reset one.
        b->boss_state = c.boss_state;
        b->skill_timer = 100;
        b->wudi = 1;
        b->wudi_timer = 20;
        b->attack_timer = 50;
        b->can_speak = 0;
        C_Player_skill_daduan(s.w);
        // Two separate steps are visible here. The shield falls for every boss in the table, while
        // state, timers and speech change only for a listed boss that is casting. Boss 5 therefore
        // loses its shield but keeps its cast and its 100.
        EXPECT_EQ(b->wudi, 0) << c.what << ": step 1 on a boss that is counting down";
        EXPECT_EQ(b->wudi_timer, 601) << c.what;
        EXPECT_EQ(b->boss_state, c.cut ? BossState::walking : c.boss_state) << c.what;
        EXPECT_EQ(b->skill_timer, c.cut ? 360 : 100) << c.what;
        EXPECT_EQ(b->attack_timer, c.cut ? 0 : 50) << c.what;
        EXPECT_EQ(b->can_speak, c.cut ? 1 : 0) << c.what;
        EXPECT_EQ(b->bei_daduan, c.cut ? 1 : 0) << c.what;
        EXPECT_EQ(s.s.audio.count_calls("play", "skill_daduan"), c.cut ? 1 : 0) << c.what;
    }
    // An invincible boss whose countdown has run out keeps its shield for 601 frames.
    Scripts s;
    auto* b = s.w.create<enemy_2_boss>(300, 300);
    s.g.target_enemy = b;
    // The 0 is what separates this boss from those above, whose 100 made the shield fall. Here
    // only the shield's timer moves, from 20 to 601.
    b->skill_timer = 0;
    b->wudi = 1;
    b->wudi_timer = 20;
    C_Player_skill_daduan(s.w);
    EXPECT_EQ(b->wudi, 1);
    EXPECT_EQ(b->wudi_timer, 601);
    // No target: nothing at all.
    s.g.target_enemy.clear();
    C_Player_skill_daduan(s.w);
    EXPECT_EQ(s.s.audio.count_calls("play", "skill_daduan"), 0);
}

// ---- bats ----

struct Bats : Scripts {
    // summon_bat starts a swirl and the bat appears some frames later, so this steps until the
    // count rises. The last bat visited is taken as the new one. If none appears within 200 frames
    // the result is an older bat, or null when there is none.
    anmu_zhaohuan* bat(double life, double spd = 50, double dmg = 70, double crit = 0) {
        const int before = w.count<anmu_zhaohuan>();
        summon_bat(w, 200, 400, spd, dmg, crit, life);
        for (int i = 0; i < 200 && w.count<anmu_zhaohuan>() == before; ++i) s.run(1);
        anmu_zhaohuan* last = nullptr;
        w.each<anmu_zhaohuan>([&](anmu_zhaohuan& b) { last = &b; });
        return last;
    }
};

TEST(Bats, TheSwirlBecomesABatWithItsNumbers) {
    for (double level : {1.0, 10.0}) {
        Bats b;
        b.target();
        SkillNumbers n = numbers(100, 0, level);
        anmu_skill_cast(b.w, n);
        while (b.w.exists<anmu_zhaohuan_spawneffect>()) b.s.run(1);
        auto bats = b.all<anmu_zhaohuan>();
        ASSERT_EQ(bats.size(), 3u);
        // The level raises the life but leaves the bite interval at 100 for both levels.
        EXPECT_EQ(bats[0]->max_hp, level == 1 ? 480 : 1020);
        EXPECT_NEAR(bats[0]->image_yscale, 0.3, 1e-6);
        EXPECT_EQ(bats[0]->attack_Maxtimer, 100);
    }
    // Frames run from 0 to 9. A life of 41 out of 420 is just under a tenth and still gives 0, and
    // 500 out of 420 stays at 9 instead of running past the last frame.
    EXPECT_EQ(bat_life_frame(420, 420), 9);
    EXPECT_EQ(bat_life_frame(41, 420), 0);
    EXPECT_EQ(bat_life_frame(0, 420), 0);
    EXPECT_EQ(bat_life_frame(500, 420), 9);
    EXPECT_EQ(bat_life_frame(10, 0), 0) << "a life of 0 draws the empty frame";
}

TEST(Bats, BitesDealAndHealAsMuchInBlack) {
    for (double crit : {0.0, 1.0}) {
        Bats b;
        t_enemy* t = b.target(400, 300);
        b.s.run(1);
        // A nearly empty pool leaves room for the whole heal, so the cap at the maximum cannot
        // hide part of it.
        b.g.player_hp = 1;
        // A bat from the active skill of a hero with damage 100: 70 as its base.
        anmu_zhaohuan* bat = b.bat(480, 50, 70, crit);
        ASSERT_NE(bat, nullptr);
        // Read only now, because waiting for the bat has let frames pass since the pool was set.
        const double hp_before = b.g.player_hp;
        // Far enough along that the very next step bites.
        bat->attack_timer = 99;
        bat->step();  // outside the frame: the boxes wait for the next collision check
        EXPECT_NEAR(bat->image_xscale, -0.3, 1e-6) << "faces the target on its right";
        auto boxes = b.all<player_damage_box>();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->is_a<player_critical_damage_box>(), crit > 0);
        // A bite deals 0.4 of the bat's base: 70 x 0.4 = 28, or 56 on a critical. The heal below
        // has to match it in both cases.
        EXPECT_NEAR(boxes[0]->damage, crit > 0 ? 56 : 28, 1e-6);
        EXPECT_EQ(boxes[0]->damage_text_col, 0);
        EXPECT_DOUBLE_EQ(boxes[0]->x, t->x);
        auto heals = b.all<jiaxue_text>();
        ASSERT_EQ(heals.size(), 1u);
        EXPECT_NEAR(heals[0]->jiaxuetext, crit > 0 ? 56 : 28, 1e-6);
        EXPECT_NEAR(b.g.player_hp, hp_before + (crit > 0 ? 56 : 28), 1e-6);
        EXPECT_EQ(b.w.count<anmu_zhaohuan_effect>(), 1);
    }
}

// The bite timer and the life run independently: with the pool at 0 the timer stays at 0 over 30
// frames, while the life still drops by 1 a frame.
TEST(Bats, NoBitesAtAFallenPoolOrWithoutATargetAndLifeRunsOn) {
    Bats b;
    b.target();
    anmu_zhaohuan* bat = b.bat(300, 10);
    b.g.player_hp = 0;
    const double life = bat->hp;
    b.s.run(30);
    EXPECT_EQ(bat->attack_timer, 0);
    EXPECT_EQ(b.w.count<player_damage_box>(), 0);
    EXPECT_NEAR(bat->hp, life - 30, 1e-6);
    b.g.player_hp = 100;
    b.s.run(3);
    EXPECT_GT(bat->attack_timer, 0);
    // The timer has already begun to count, so this shows that losing the target sets it back to 0
    // and does not merely halt it.
    b.w.destroy_all<t_enemy>();
    b.s.run(2);
    EXPECT_EQ(bat->attack_timer, 0) << "between rooms the timer waits at 0";
}

TEST(Bats, GoneAtTheEndOfLifeAndInTheHubWithABurst) {
    Bats b;
    b.target();
    anmu_zhaohuan* bat = b.bat(420, 0);
    ASSERT_NE(bat, nullptr);
    // Life is counted in frames: a bat with 420 is still there after 419 and gone after one more.
    b.s.run(419);
    EXPECT_TRUE(b.w.exists<anmu_zhaohuan>());
    b.s.run(1);
    EXPECT_FALSE(b.w.exists<anmu_zhaohuan>());

    b.bat(420, 0);
    b.bat(420, 0);
    ASSERT_EQ(b.w.count<anmu_zhaohuan>(), 2);
    // Taken while both bats live, so the rise by at least 2 in the frame that removes them means
    // one burst for each bat.
    const size_t systems = b.w.particles().systems();
    b.g.zhandou_restart = 0;
    b.s.run(1);
    EXPECT_EQ(b.w.count<anmu_zhaohuan>(), 0);
    EXPECT_GE(b.w.particles().systems(), systems + 2);
}

}  // namespace
