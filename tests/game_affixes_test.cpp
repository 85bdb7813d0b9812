// The affixes of a run and the family traits: the controller and its flag row, the affix skills
// (summon, split, invincible, inspire, self-heal, explode), evolution, the blue soul and the fires,
// and the debuffs the monsters put on the heroes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "enemies/affix_control.h"
#include "enemies/affix_flags.h"
#include "enemies/affix_skills.h"
#include "enemies/debuffs.h"
#include "enemies/enemy_families.h"
#include "enemies/fire_num.h"
#include "enemies/spawn.h"
#include "engine/sprites.h"
#include "heroes/hero_classes.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "runs/keys.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/fight_fixture.h"
#include "tests/sim.h"

namespace {

using fight::in_play;

// Fixture shared by the tests here, adding two builders to the fight. Monsters come out with a
// random jy, and affixes are rolled, so still picks out a quiet monster and controller fixes the
// affixes by hand, which leaves a test with exact numbers to expect.
struct AffixRun : fight::Fight {
    using Fight::Fight;
    // A normal monster (grade 0) standing still with its attacks held back.
    template <class T>
    T* still(double x = 272, double y = 440) {
        // Makes and destroys monsters until one has jy 0, and gives up with nullptr after 1000
        // tries. Rejected ones go through the normal destroy, so whatever their removal leaves in
        // the world stays there. Flags and globals that creation reads must be set before the
        // call.
        for (int i = 0; i < 1000; ++i) {
            T* m = make<T>(x, y);
            if (m->jy == 0) {
                m->move_speed = 0;
                // The attack timer counts up to an attack, so a hugely negative value holds it
                // back for any test length. Tests that want an attack set it to 200 later and run
                // one frame.
                m->attack_timer = -1e9;
                return m;
            }
            s.world.destroy(m);
        }
        return nullptr;
    }
    BG_buff_control* controller(std::initializer_list<int> affixes) {
        auto* c = make<BG_buff_control>(0, 0);
        // Random rolling is switched off before the slots are written, so the affixes listed are
        // the ones the run keeps. Slots count from 1, and those past the list stay as created.
        c->can_random = 0;
        int k = 1;
        for (int a : affixes) c->slot(k++) = a;
        return c;
    }
};

}  // namespace

// The slots are filled as 9, 3, 7, yet the row must read split, explosion, invincible from left to
// right. Position follows the affix and not the slot that holds it.
TEST(AffixRow, SlotsGiveTheirFlagsPackedLeftInAffixOrderAndGoWithTheRun) {
    AffixRun r;
    r.controller({9, 3, 7});
    // Sixty frames let the flags slide in and come to rest. Only then are hspeed 0 and the x order
    // meaningful.
    r.s.run(60);
    ASSERT_EQ(r.s.count<buff_father>(), 3);
    const buff_fenlie* a = r.s.first<buff_fenlie>();
    const buff_baozha* b = r.s.first<buff_baozha>();
    const buff_wudi* c = r.s.first<buff_wudi>();
    ASSERT_TRUE(a && b && c);
    for (const eng::Instance* f : {static_cast<const eng::Instance*>(a), static_cast<const eng::Instance*>(b),
                                   static_cast<const eng::Instance*>(c)}) {
        EXPECT_EQ(f->y, 28);
        EXPECT_EQ(f->hspeed, 0) << "packed against the stop";
    }
    EXPECT_LT(a->x, b->x);
    EXPECT_LT(b->x, c->x);
    EXPECT_LT(a->x, 80);
    std::set<std::string> labels;
    // Labels are gathered from the text really drawn, so this also catches a flag that exists but
    // shows the wrong name. The summon label is the counter-check, since no slot asked for it.
    for (const eng::DrawOp& op : r.s.drawn(eng::DrawOp::Text)) labels.insert(op.text);
    EXPECT_TRUE(labels.count("分裂") && labels.count("爆炸") && labels.count("无敌"));
    EXPECT_FALSE(labels.count("召唤"));

    // Setting zhandou_restart to 0 ends the run. One frame must clear the flags, and the five
    // after it show that the controller, still holding its slots, does not make them again.
    r.g.zhandou_restart = 0;
    r.s.run(1);
    EXPECT_EQ(r.s.count<buff_father>(), 0);
    r.s.run(5);
    EXPECT_EQ(r.s.count<buff_father>(), 0) << "the controller makes none in the hub";
}

TEST(AffixRow, LevellingControllerRollsOneDistinctAffixPerStartedTenLevels) {
    // The expected count is the level divided by 10 and rounded up: 11 gives 1.1 and so 2, while
    // 20 gives exactly 2. Level 101 would ask for 11, but the result stays at 10, one for each
    // slot read below.
    const struct {
        double level;
        size_t affixes;
    } cases[] = {{1, 1}, {11, 2}, {20, 2}, {95, 10}, {101, 10}};
    for (const auto& c : cases) {
        AffixRun r(static_cast<uint64_t>(c.level));
        auto* ctl = r.make<BG_buff_control>(0, 0);
        ctl->skill_num = std::ceil(c.level / 10);
        citiao_buff_reset(*ctl);
        r.s.run(1);
        std::set<double> held;
        int filled = 0;
        // The set drops duplicates while filled counts every used slot. Both equal the expected
        // number only when no affix was rolled twice.
        for (int k = 1; k <= 10; ++k)
            if (ctl->slot(k) != 0) held.insert(ctl->slot(k)), ++filled;
        EXPECT_EQ(held.size(), c.affixes) << c.level;
        EXPECT_EQ(static_cast<size_t>(filled), c.affixes) << c.level;
        // The request is used up by the roll, so later frames do not add more affixes. The flags
        // themselves are counted one frame later.
        EXPECT_EQ(ctl->skill_num, 0);
        r.s.run(1);
        EXPECT_EQ(static_cast<size_t>(r.s.count<buff_father>()), c.affixes) << c.level;
    }
}

// A monster copies the standing flags into its own canskill fields when it is created. Removing
// the flags afterwards leaves the old monster's skills alone and only affects monsters made later.
TEST(AffixSkills, CreationReadsTheFlagsOnce) {
    AffixRun r;
    r.make<buff_zhaohuan>(0, 0);
    r.make<buff_ziyu>(0, 0);
    enemy_5* m = r.make<enemy_5>();
    EXPECT_EQ(m->canskill_zhaohuan, 1);
    EXPECT_EQ(m->canskill_ziyu, 1);
    EXPECT_EQ(m->canskill_wudi, 0);
    r.s.world.destroy_all<buff_father>();
    EXPECT_EQ(m->canskill_zhaohuan, 1);
    EXPECT_EQ(r.make<enemy_5>()->canskill_zhaohuan, 0);
}

TEST(AffixSkills, SummonCastsFor150FramesThenCallsOneTierDownMarked) {
    AffixRun r;
    r.make<buff_zhaohuan>(0, 0);
    enemy_5* m = r.still<enemy_5>();
    ASSERT_TRUE(m);
    // At 60 % of its maximum the monster is already hurt enough to start the summon on the next
    // frame.
    m->hp = m->max_hp * 0.6;
    int frames = 0;
    // canskill_zhaohuan drops to 0 when the cast completes, which ends the loop. The limit of 400
    // frames keeps a cast that never completes from hanging the test.
    while (m->canskill_zhaohuan == 1 && frames < 400) {
        r.s.run(1);
        ++frames;
        // The flag is checked again after the frame because on the last one, the 150th, the state
        // has already gone back to moving.
        if (m->canskill_zhaohuan == 1) {
            EXPECT_EQ(m->enemy_state, EnemyState::casting);
        }
    }
    EXPECT_EQ(frames, 150);
    EXPECT_EQ(m->enemy_state, EnemyState::moving);
    EXPECT_GT(m->skill_timer, 0);
    ASSERT_EQ(r.s.count<enemy_spawneffect_zhaohuan>(), 1);
    // The summon first leaves a spawn effect, and the monster appears only when that effect is
    // over. An enemy_5 calls an enemy_4, and been_zhaohuan marks it as summoned.
    for (int i = 0; i < 600 && r.s.count<enemy_spawneffect_zhaohuan>(); ++i) r.s.run(1);
    enemy_4* summoned = r.s.first<enemy_4>();
    ASSERT_TRUE(summoned);
    EXPECT_EQ(summoned->been_zhaohuan, 1);

    // A tier-1 monster never summons.
    enemy_1* small = r.still<enemy_1>();
    // The skill is forced on, so it is the tier that holds the summon back and not a lack of the
    // affix.
    small->canskill_zhaohuan = 1;
    small->hp = small->max_hp * 0.5;
    r.s.run(200);
    EXPECT_EQ(small->skill_timer_zhaohuan, 0);
    EXPECT_EQ(small->enemy_state, EnemyState::moving);
}

// Both skills are cast over 150 frames and only one may run at a time. The frame counts below are
// exact: 1 + 148 + 1 frames finish the summon, and the heal's first step falls in that same 150th
// frame.
TEST(AffixSkills, SummonAndSelfHealWaitForEachOther) {
    AffixRun r;
    r.make<buff_zhaohuan>(0, 0);
    r.make<buff_ziyu>(0, 0);
    enemy_6* m = r.still<enemy_6>();
    m->hp = m->max_hp * 0.25;  // below both thresholds at once: the summon starts
    r.s.run(1);
    EXPECT_EQ(m->skill_timer_zhaohuan, 4);
    EXPECT_EQ(m->skill_timer_ziyu, 0);
    r.s.run(148);
    EXPECT_EQ(m->skill_timer_ziyu, 0);
    r.s.run(1);  // the summon completes and the self-heal starts in the same frame
    EXPECT_EQ(m->canskill_zhaohuan, 0);
    EXPECT_EQ(m->skill_timer_ziyu, 4);
    // With the step already made, 149 more frames complete the heal's 150. The flag clears then,
    // but hp is full only on the frame after.
    r.s.run(149);
    EXPECT_EQ(m->canskill_ziyu, 0);
    r.s.run(1);
    EXPECT_EQ(m->hp, m->max_hp);
}

TEST(AffixSkills, SplitGivesTwoWeakerCopiesThatNeverSplit) {
    AffixRun r;
    r.make<buff_fenlie>(0, 0);
    enemy_5* m = r.still<enemy_5>(300, 450);
    // The reference is taken while the monster lives, so in_play can still be asked about it after
    // its death.
    const eng::InstanceRef m_ref = m;
    const double energy_before = r.g.guaiwu_nengliang;
    // Death by split takes two frames: the first makes the copies and the second removes the
    // splitter. Energy is therefore compared only after the second.
    m->hp = 0;
    r.s.run(1);
    std::vector<enemy_4*> copies;
    r.s.world.each<enemy_4>([&](enemy_4& c) { copies.push_back(&c); });
    ASSERT_EQ(copies.size(), 2u);
    for (enemy_4* c : copies) {
        EXPECT_EQ(c->x, 300);
        EXPECT_EQ(c->been_zhaohuan, 1);
        // Each copy is one tier below the splitter and starts at 30 % of its own maximum, not of
        // the splitter's.
        EXPECT_NEAR(c->hp, c->max_hp * 0.3, 1e-9);
        EXPECT_EQ(c->fenlie_number, 2);
        EXPECT_EQ(c->nengliang, 0);
        EXPECT_EQ(c->jy, 0);
    }
    r.s.run(1);  // the splitter dies in the next frame
    EXPECT_FALSE(in_play(r.s, m_ref));
    EXPECT_NEAR(r.g.guaiwu_nengliang - energy_before, 2.5, 1e-12);
    // The split flag still stands while the copies are killed, so the empty field afterwards shows
    // that the copies themselves are barred from splitting. Energy adds up to 2.5 for the enemy_5
    // and 2 for each enemy_4, 6.5 in all, although nengliang reads 0 on the copies.
    for (enemy_4* c : copies) c->move_speed = 0, c->attack_timer = -1e9, c->hp = 0;
    r.s.run(3);
    EXPECT_EQ(r.s.count<enemy_father>(), 0) << "copies never split";
    EXPECT_NEAR(r.g.guaiwu_nengliang - energy_before, 2.5 + 2 + 2, 1e-12);
}

TEST(AffixSkills, InvincibilityCycle) {
    AffixRun r;
    r.make<buff_wudi>(0, 0);
    enemy_3* m = r.still<enemy_3>();
    std::vector<int> changes;
    double last = m->wudi;
    for (int f = 1; f <= 1300; ++f) {
        r.s.run(1);
        // Only the frames on which wudi changes are recorded. It flips at 300, flips back 300
        // frames later and flips again after 600 more, so a full cycle is 900 frames and the next
        // change would fall at 1500, past the end of the loop.
        if (m->wudi != last) changes.push_back(f), last = m->wudi;
    }
    EXPECT_EQ(changes, (std::vector<int>{300, 600, 1200}));
}

TEST(AffixSkills, InspireStacksOnTheRangeAndGrowsTheScale) {
    AffixRun r;
    enemy_2* m = r.still<enemy_2>();
    m->min_atk = 10;
    m->max_atk = 20;
    m->image_scalse = 7.9;
    for (int i = 0; i < 2; ++i) {
        enemy_1* d = r.still<enemy_1>();
        // The affix is given after still has made its pick, so monsters thrown away during the
        // picking do not inspire anyone.
        d->canskill_jili = 1;
        d->hp = 0;
        r.s.world.destroy(d);
    }
    // Each death multiplies both ends of the range by 1.1: 10 goes to 11 and then 12.1, 20 to 22
    // and then 24.2.
    EXPECT_NEAR(m->min_atk, 12.1, 1e-9);
    EXPECT_NEAR(m->max_atk, 24.2, 1e-9);
    // The scale grows by 8 % only once, 7.9 × 1.08 = 8.532. The second death leaves it there,
    // where another step would have given about 9.21.
    EXPECT_NEAR(m->image_scalse, 8.532, 1e-9);
    EXPECT_EQ(r.s.count<jili_effect>(), 4);
}

TEST(AffixSkills, ExplosionTakesAFixedShareOfThePoolAtItsEnd) {
    AffixRun r;
    r.g.player_hp = 400;
    auto* e = r.make<guihun_baozha_effect>();
    const eng::InstanceRef e_ref = e;
    // The damage of 20 is settled when the effect is created. The pool is then lowered to 300 on
    // purpose: the end result of 280 shows that the stored 20 is taken, while 5 % of the new pool
    // would have left 285.
    EXPECT_NEAR(e->damage, 20, 1e-12);
    r.g.player_hp = 300;
    for (int i = 0; i < 300 && in_play(r.s, e_ref); ++i) r.s.run(1);
    EXPECT_FALSE(in_play(r.s, e_ref));
    EXPECT_NEAR(r.g.player_hp, 280, 1e-9);
}

TEST(AffixSkills, HealEffectHealsTheHeroesTarget) {
    AffixRun r;
    enemy_3* t = r.still<enemy_3>();
    t->max_hp = 500;
    t->hp = 100;
    // The effect finds its patient through target_enemy and not by position, as it is made far
    // from the monster. The heal lands on creation, so no frame is run before the check.
    r.g.target_enemy = t;
    r.make<guihun_zhiliao_effect>(100, 100);
    EXPECT_NEAR(t->hp, 125, 1e-12);
}

TEST(Traits, FamilyBEvolvesTwoTiersUpAfterItsTenthAttackWithTheOldGrade) {
    AffixRun r;
    r.s.world.deactivate<O_key_father>();
    r.s.world.activate<O_key_2>();  // dungeon 2, family B's own
    enemy_13* m = r.still<enemy_13>();
    const eng::InstanceRef m_ref = m;
    // The grade is set after the pick, which accepts only 0, so that the evolved monster can be
    // seen to inherit it.
    m->jy = 3;
    // Each pass forces one attack. The first nine leave jinhua at 0 and the tenth sets it.
    for (int i = 0; i < 10; ++i) {
        m->attack_timer = 200;
        r.s.run(1);
        if (i < 9) {
            EXPECT_EQ(m->jinhua, 0);
        }
    }
    EXPECT_EQ(m->jinhua, 1);
    r.s.run(1);
    EXPECT_FALSE(in_play(r.s, m_ref));
    // Evolving removes the monster without paying any energy, unlike a kill. An effect takes its
    // place, and the new monster comes out when that effect ends.
    EXPECT_EQ(r.g.guaiwu_nengliang, 0);
    O_buff_jinhua* e = r.s.first<O_buff_jinhua>();
    const eng::InstanceRef e_ref = e;
    ASSERT_TRUE(e);
    for (int i = 0; i < 600 && in_play(r.s, e_ref); ++i) r.s.run(1);
    enemy_15* up = r.s.first<enemy_15>();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->jy, 3);
    // The evolved monster cannot evolve again, so the chain stops after one step of two tiers,
    // here from enemy_13 to enemy_15.
    EXPECT_EQ(up->canskill_jinhua, 0);
}

TEST(Traits, TierEightHealsHalfOnceInsteadOfEvolving) {
    AffixRun r;
    enemy_18* m = r.still<enemy_18>();
    const eng::InstanceRef m_ref = m;
    // Half of the maximum is added to what is left: 20 % + 50 % = 70 %. can_jinhua is then spent,
    // so the second request changes nothing and the monster stays in play.
    m->hp = m->max_hp * 0.2;
    m->jinhua = 1;
    r.s.run(1);
    EXPECT_NEAR(m->hp, m->max_hp * 0.7, 1e-9);
    EXPECT_EQ(m->can_jinhua, 0);
    m->jinhua = 1;
    r.s.run(1);
    EXPECT_NEAR(m->hp, m->max_hp * 0.7, 1e-9);
    EXPECT_TRUE(in_play(r.s, m_ref));
}

TEST(Traits, FamilyDLeavesABlueSoulThatHealsOnceAt180) {
    AffixRun r;
    enemy_34* t = r.still<enemy_34>(100, 300);
    // With hp at 1 there is plenty of room below the maximum, so every heal shows up as a rise
    // between two frames.
    t->hp = 1;
    r.g.target_enemy = t;
    enemy_31* m = r.still<enemy_31>();
    m->hp = 0;
    r.s.run(2);
    O_bg4_5* soul = r.s.first<O_bg4_5>();
    const eng::InstanceRef soul_ref = soul;
    ASSERT_TRUE(soul);
    int heals = 0;
    double last = t->hp;
    for (int i = 0; i < 400; ++i) {
        r.s.run(1);
        if (t->hp > last) ++heals;
        last = t->hp;
    }
    EXPECT_EQ(heals, 1);
    EXPECT_FALSE(in_play(r.s, soul_ref));
}

TEST(Traits, YellowFireDoublesTheDamagePinkHealsOnEachAttack) {
    AffixRun r;
    enemy_45* y = r.still<enemy_45>();
    y->fire_number = 1;
    r.s.run(2);
    EXPECT_EQ(y->yellowfire, 1);
    // The bonus is the whole of the last roll: damage + 100 %.
    EXPECT_NEAR(y->buff_damage, y->raw_damage, 1e-9);
    // The bonus is saved before the attack because the attack rolls raw_damage anew while still
    // adding the bonus of the previous roll. With rolls of 12 and then 15, the damage would be 15
    // + 12 = 27.
    const double bonus = y->buff_damage;
    y->attack_timer = 200;
    r.s.run(1);
    EXPECT_NEAR(y->damage, y->raw_damage + bonus, 1e-9);

    enemy_45* p = r.still<enemy_45>();
    p->fire_number = 4;
    // Half hp leaves room for the heal, which is half of the damage dealt and would otherwise be
    // cut off at the maximum.
    p->hp = p->max_hp / 2;
    const double before = p->hp;
    p->attack_timer = 200;
    r.s.run(1);
    EXPECT_EQ(p->pinkfire, 1);
    EXPECT_NEAR(p->hp, before + p->damage * 0.5, 1e-9);
    EXPECT_EQ(p->atk_buff_timer, 0);
}

TEST(Traits, LastFamilyEMonsterOfADungeonFiveRoomLeavesItsToken) {
    AffixRun r;
    r.g.set_enemy_group(EnemyGroup::E);
    enemy_41* a = r.still<enemy_41>();
    enemy_42* b = r.still<enemy_42>();
    r.s.world.destroy_all<fire_num>();  // left by elites the picking above threw away
    a->fire_number = 2;
    b->fire_number = 4;
    // One family E monster is still standing after this, so no token may appear yet. Removing the
    // second one empties the room and leaves the token at 400, 400, from where it slides left.
    r.s.world.destroy(a);
    EXPECT_EQ(r.s.count<fire_num>(), 0);
    r.s.world.destroy(b);
    fire_num* t = r.s.first<fire_num>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->x, 400);
    EXPECT_EQ(t->y, 400);
    r.s.run(60);
    EXPECT_EQ(t->hspeed, 0) << "queued against the left wall";
    EXPECT_LT(t->x, 60);

    // A second run with the group set to X repeats the removal of the last monster, so only the
    // group differs in what decides about the token.
    AffixRun lv;
    lv.g.set_enemy_group(EnemyGroup::X);
    enemy_43* c = lv.still<enemy_43>();
    lv.s.world.destroy(c);
    EXPECT_EQ(lv.s.count<fire_num>(), 0) << "no tokens on the levelling ground";
}

TEST(Debuffs, PoisonCloudTicksEachLoopForItsLife) {
    AffixRun r;
    r.g.player_hp = 1000;
    auto* c = r.make<O_debuff_du>(200, 660);
    const eng::InstanceRef c_ref = c;
    // A damage of 7 per tick makes the total easy to read: 18 ticks take 126 and leave 874. The
    // part of a loop left over at the end of its life deals nothing.
    c->damage = 7;
    r.s.run(300);
    EXPECT_FALSE(in_play(r.s, c_ref));
    // 300 frames at half speed over an 8-frame animation: a loop every 16 frames, 18 in its life.
    EXPECT_NEAR(r.g.player_hp, 1000 - 18 * 7, 1e-9);
}

TEST(Debuffs, StunEndingWithNoHeroLeftDoesNothing) {
    AffixRun r;
    Player_father* h = r.hero(2);
    auto* s = r.make<O_debuff_xuanyun>(h->x, h->y);
    const eng::InstanceRef s_ref = s;
    r.s.run(2);
    EXPECT_EQ(h->player_debuff_xuanyun, 1);
    // The hero goes while the stun still runs, so the stun has to reach its end and clean up
    // without anyone to free.
    r.s.world.destroy(h);
    r.s.run(100);
    EXPECT_FALSE(in_play(r.s, s_ref));
}

TEST(Debuffs, FreezeEndsWithItsHeroOrTheRun) {
    AffixRun r;
    Player_father* h = r.hero(1);
    auto* f = r.make<O_debuff_bing>(h->x + 25, h->y + 25);
    const eng::InstanceRef f_ref = f;
    r.s.run(1);
    EXPECT_LT(h->buff_hitspeed, 0);
    // Ending the run must also give back the speed the freeze took, since this hero is still
    // there. In the second half the hero is the one that goes.
    r.g.zhandou_restart = 0;
    r.s.run(1);
    EXPECT_FALSE(in_play(r.s, f_ref));
    EXPECT_NEAR(h->buff_hitspeed, 0, 1e-12);

    // The run has to be on again first, or the new freeze would end at once for the wrong reason.
    r.g.zhandou_restart = 1;
    Player_father* h2 = r.hero(3);
    auto* f2 = r.make<O_debuff_bing>(h2->x + 25, h2->y + 25);
    const eng::InstanceRef f2_ref = f2;
    r.s.run(1);
    r.s.world.destroy(h2);
    r.s.run(1);
    EXPECT_FALSE(in_play(r.s, f2_ref));
}

TEST(Debuffs, TwoFreezesCutAndRestoreTheSpeedExactlyAndNeverBelowZero) {
    AffixRun r;
    Player_father* h = r.hero(2);
    r.s.run(2);
    const double speed = h->hit_speed;
    ASSERT_GT(speed, 0);
    auto* a = r.make<O_debuff_bing>(h->x + 25, h->y + 25);
    const eng::InstanceRef a_ref = a;
    r.s.run(2);
    EXPECT_NEAR(h->hit_speed, speed * 0.8, 1e-12);
    auto* b = r.make<O_debuff_bing>(h->x + 25, h->y + 25);
    r.s.run(2);
    // The second freeze takes 20 % of the speed already cut: 0.8 - 0.16 = 0.64 of the full speed.
    EXPECT_NEAR(h->hit_speed, speed * 0.64, 1e-12);
    // A freeze counts up and ends at max_timer, whereas a stun counts down and ends at 0, so the
    // two cures write opposite ends.
    a->timer = a->max_timer;  // the freeze cure
    r.s.run(2);
    EXPECT_FALSE(in_play(r.s, a_ref));
    // Each freeze gives back exactly what it took itself. The first returns 0.2, giving 0.84, and
    // the second its 0.16, giving the full speed again, whatever the order in which they end.
    EXPECT_NEAR(h->hit_speed, speed * 0.84, 1e-12);
    b->timer = b->max_timer;
    r.s.run(2);
    EXPECT_NEAR(h->hit_speed, speed, 1e-12);

    auto* hard = r.make<O_debuff_bing>(h->x + 25, h->y + 25);
    // A cut this strong stops at speed 0 and does not go below it. The full speed afterwards shows
    // that the floor does not upset what is given back.
    hard->jiansu_level = 6;
    r.s.run(2);
    EXPECT_EQ(h->hit_speed, 0);
    hard->timer = hard->max_timer;
    r.s.run(2);
    EXPECT_NEAR(h->hit_speed, speed, 1e-12);
}

// What one attack of a monster puts on the party, by its trait, fire or affix; a summoned monster
// carries its fire but none of the others.
TEST(Traits, OnAttackStunsFreezesAndClouds) {
    // A fire of 0 means that fire_number is left as created. Zero counts also mean absence: the
    // timer, level and share next to them are then not looked at. The 50 and 49 rows pin the edge
    // at which family A stuns.
    const struct Case {
        const char* what;
        const eng::ObjectType& type;
        double hit_jilv, fire, bing, summoned;
        int stuns;
        double stun_timer;
        int freezes;
        double freeze_level;
        int clouds;
        double cloud_share;
    } cases[] = {
        {"family A, stun number 50", enemy_3::static_type(), 50, 0, 0, 0, 1, 75, 0, 0, 0, 0},
        {"family A, stun number 49", enemy_3::static_type(), 49, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"family A, summoned", enemy_3::static_type(), 100, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {"family C", enemy_23::static_type(), 0, 0, 0, 0, 0, 0, 0, 0, 1, 0.2},
        {"family C, summoned", enemy_23::static_type(), 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {"green fire", enemy_43::static_type(), 0, 5, 0, 0, 0, 0, 0, 0, 1, 0.5},
        {"blue fire, summoned", enemy_43::static_type(), 0, 6, 0, 1, 0, 0, 1, 3, 0, 0},
        {"gray fire", enemy_43::static_type(), 0, 3, 0, 0, 1, 90, 0, 0, 0, 0},
        {"freeze affix", enemy_33::static_type(), 0, 0, 1, 0, 0, 0, 1, 1, 0, 0},
        {"freeze affix, summoned", enemy_33::static_type(), 0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        AffixRun r;
        Player_father* h = r.hero(3);
        r.s.run(1);
        // The type is known only at run time here, so still cannot be used and the monster is made
        // through the world and cast to the common base.
        auto* m = &eng::as<enemy_xiaoguai_father>(*r.s.world.create(c.type, 272, 440));
        m->move_speed = 0;
        // hit_jilv belongs to family A, so it is written only for types derived from it.
        if (c.type.is_a(enemy_A_father::static_type())) m->hit_jilv = c.hit_jilv;
        if (c.fire > 0) m->fire_number = c.fire;
        m->canskill_bing = c.bing;
        m->been_zhaohuan = c.summoned;
        m->attack_timer = 200;
        r.s.run(1);
        // A timer back at 0 proves that the attack took place. Without this, the rows expecting no
        // debuff would pass for a monster that never attacked.
        ASSERT_EQ(m->attack_timer, 0) << c.what << ": it attacked";
        EXPECT_EQ(r.s.count<O_debuff_xuanyun>(), c.stuns) << c.what;
        if (auto* s = r.s.first<O_debuff_xuanyun>()) {
            EXPECT_EQ(s->x, h->x) << c.what;
            EXPECT_EQ(s->y, h->y) << c.what;
            EXPECT_EQ(s->timer, c.stun_timer) << c.what;
        }
        EXPECT_EQ(r.s.count<O_debuff_bing>(), c.freezes) << c.what;
        if (auto* f = r.s.first<O_debuff_bing>()) {
            EXPECT_EQ(f->x, h->x + 25) << c.what;
            EXPECT_EQ(f->y, h->y + 25) << c.what;
            EXPECT_EQ(f->jiansu_level, c.freeze_level) << c.what;
        }
        EXPECT_EQ(r.s.count<O_debuff_du>(), c.clouds) << c.what;
        if (auto* d = r.s.first<O_debuff_du>()) {
            const Player_HP* bar = r.s.first<Player_HP>();
            EXPECT_NEAR(d->damage, m->damage * c.cloud_share, 1e-9) << c.what;
            // The cloud lands at a spot within the party's hp bar, 10 to 200 across and 10 to 40
            // down from its corner, and not on the hero as the stun and freeze do.
            EXPECT_GE(d->x - bar->x, 10) << c.what;
            EXPECT_LE(d->x - bar->x, 200) << c.what;
            EXPECT_GE(d->y - bar->y, 10) << c.what;
            EXPECT_LE(d->y - bar->y, 40) << c.what;
        }
    }
}

TEST(Traits, RedFireExplodesForAShareOfThePartysMaximumWhenKilled) {
    AffixRun r;
    enemy_47* m = r.still<enemy_47>();
    m->fire_number = 2;
    r.s.run(1);
    // Killing by hp 0 is what sets off the explosion. The frame run before it lets the fire number
    // take effect first.
    m->hp = 0;
    r.s.run(2);
    const guihun_baozha_effect* e = r.s.first<guihun_baozha_effect>();
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->damage, r.g.player_max_hp * 0.05, 1e-6);
    // Removed alive, it leaves no explosion.
    enemy_47* alive = r.still<enemy_47>();
    alive->fire_number = 2;
    r.s.run(1);
    // Clears what the first monster left, so the count below speaks only for the one removed
    // alive.
    r.s.world.destroy_all<guihun_baozha_effect>();
    r.s.world.destroy(alive);
    EXPECT_EQ(r.s.count<guihun_baozha_effect>(), 0);
}

TEST(Debuffs, StunsHoldTheirHeroUntilTheLastEndsAndTheCureEndsThem) {
    AffixRun r;
    Player_father* h = r.hero(2);
    enemy_1* m = r.still<enemy_1>(300, 300);
    // The hero gets a target, so its attack would charge if it were free. A charge that stands
    // still is then the work of the stun.
    r.g.target_enemy = m;
    r.s.run(3);
    auto* shorter = r.make<O_debuff_xuanyun>(h->x, h->y);
    shorter->timer = 10;
    auto* longer = r.make<O_debuff_xuanyun>(h->x, h->y);
    longer->timer = 30;
    r.s.run(2);
    const double held = h->hit_start;
    EXPECT_EQ(h->hit_speed, 0);
    // After 22 frames the stun of 10 is over and the one of 30 has about 8 left. The first to end
    // frees the hero, and the other takes hold again, which is why hit_start may move by one
    // frame's worth.
    r.s.run(20);
    EXPECT_EQ(r.s.count<O_debuff_xuanyun>(), 1);
    EXPECT_EQ(h->player_debuff_xuanyun, 1) << "the one still on it stuns it again";
    EXPECT_NEAR(h->hit_start, held, h->raw_hit_speed + 1e-9) << "at most the frame between the two";
    // This makes 32 frames in all, past the longer stun's 30, so both are gone and the hero
    // charges again.
    r.s.run(10);
    EXPECT_EQ(r.s.count<O_debuff_xuanyun>(), 0);
    EXPECT_EQ(h->player_debuff_xuanyun, 0);
    r.s.run(2);
    EXPECT_GT(h->hit_speed, 0);

    // The stun cure sets a stun's timer to 0: it ends on its next frame and frees its hero.
    auto* cured = r.make<O_debuff_xuanyun>(h->x, h->y);
    r.s.run(2);
    ASSERT_EQ(h->player_debuff_xuanyun, 1);
    cured->timer = 0;
    r.s.run(1);
    EXPECT_EQ(r.s.count<O_debuff_xuanyun>(), 0);
    EXPECT_EQ(h->player_debuff_xuanyun, 0);
}

TEST(Debuffs, FreezeCountsOnlyFramesTouchingItsOwnHero) {
    AffixRun r;
    Player_father* a = r.hero(2);
    Player_father* b = r.hero(3);
    r.s.run(2);
    const double speed_b = b->hit_speed;
    auto* f = r.make<O_debuff_bing>(a->x + 25, a->y + 25);
    r.s.run(10);
    EXPECT_NEAR(f->timer, 10, 1e-12);
    EXPECT_LT(a->buff_hitspeed, 0);
    // Moved off its hero onto the next row: it counts nothing and slows nobody else.
    f->x = b->x + 25, f->y = b->y + 25;
    // Twenty frames have passed by the end of this, but the timer stays at 10, because touching
    // another hero does not count.
    r.s.run(10);
    EXPECT_NEAR(f->timer, 10, 1e-12);
    EXPECT_NEAR(b->hit_speed, speed_b, 1e-12);
    EXPECT_EQ(b->buff_hitspeed, 0);
}
