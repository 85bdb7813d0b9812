// The bosses of dungeons 4 and 5: the pair with their souls, summons and detonations and the rule
// of the second fall; boss 5 with its charge steps, fires, wind boost and clones; the fire tokens
// banked into the counters and the arena's counter displays. Headless in the game room during a key run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/affix_skills.h"
#include "enemies/boss_4.h"
#include "enemies/boss_5.h"
#include "enemies/debuffs.h"
#include "enemies/enemy_xiaoguai.h"
#include "enemies/fire_num.h"
#include "enemies/spawn.h"
#include "engine/sprites.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/victory.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "skills/daduan.h"
#include "tests/boss_run.h"
#include "tests/sim.h"

namespace {

// A common enemy that stands still and remembers how it went.
class late_boss_monster : public enemy_xiaoguai_father {
    // It derives from the common-enemy class, so searches and counts over enemy_xiaoguai_father
    // find it and the bosses' rules for common monsters apply to it.
    OBJECT(late_boss_monster, enemy_xiaoguai_father)
public:
    void create() override {
        sprite_index = eng::spr("s_ui_target");
        hp = max_hp = 100;
        enemy_number = 4;
    }
    // This override takes the place of the inherited step, which is why the monster stays where a
    // test puts it. It leaves the world by either way of dying: the state set from outside, or hp
    // at 0.
    void step() override {
        if (enemy_state == EnemyState::dying || hp <= 0) world().destroy(this);
    }
};
REGISTER_OBJECT(late_boss_monster)

// A key run of dungeon 4 or 5 with the affixes the key rolled still in play.
struct LateRun : boss_run::KeyRun {
    // Difficulty defaults to 1; the tests about regeneration pass 3. Affixes stay as rolled, so a
    // test that needs an exact number has to pin the fields behind it.
    explicit LateRun(int dungeon, double nandu = 1)
        : boss_run::KeyRun({.dungeon = dungeon, .nandu = nandu, .key_affixes = true}) {}
    // Counts the captions alive right now whose text matches exactly. One that has already gone is
    // not counted, so ask while the cast is still showing.
    int captions(const std::string& text) {
        int n = 0;
        s.world.each<TEXT>([&](TEXT& t) { n += t.text_letter == text; });
        return n;
    }
    // Runs until the boss has shown the first frame of a cast (at most `limit` frames).
    bool until_cast(BOSS_FATHER& b, int limit = 2000) {
        // A boss that is already casting on entry counts as well: the wait then ends after two
        // frames and not at a fresh cast.
        for (int f = 0; f < limit; ++f) {
            s.run(1);
            if (b.boss_state == BossState::casting) {
                // The state turns to casting one frame before the tests read the cast's sprite and
                // caption, hence the extra frame.
                s.run(1);
                return true;
            }
        }
        return false;
    }
    // Unlike until_cast there is no extra frame: it stops in the very frame the cast ends, so
    // cooldowns set by that end can be compared exactly (600, not 599).
    bool until_walk(BOSS_FATHER& b, int limit = 400) {
        for (int f = 0; f < limit; ++f) {
            s.run(1);
            if (b.boss_state == BossState::walking) return true;
        }
        return false;
    }
    // Starts a cast at once, whatever the clocks stood at, and shows its first frame.
    void cast_now(BOSS_FATHER& b) {
        // It returns nothing, so a caller that depends on the cast has to check boss_state or the
        // sprite itself. Which cast comes is left to the boss, from its cooldowns and ready flags
        // as they stand.
        b.skill_timer = 0;
        b.attack_timer = 1e6;
        b.image_index = 0;
        s.run(2);
    }
};

// ---- the dungeon-4 pair ----

TEST(Boss4Pair, TheFirstBringsTheSecondWithThePairRows) {
    struct Case {
        double nandu, hp;
    } cases[] = {{1, 5000}, {2, 8000}, {3, 12000}};
    for (const Case& c : cases) {
        LateRun r(4, c.nandu);
        // The level has to be zeroed before the boss is created, because the hp is compared with
        // the plain numbers of the table above and no frame runs in between.
        r.g.enemy_level = 0;
        auto* a = r.s.world.create<enemy_4_boss>(274, 366);
        // The second boss is found without running a frame, so it is made within the creation of
        // the first.
        auto* b = r.s.first<enemy_4_boss_2>();
        ASSERT_TRUE(b);
        EXPECT_GE(b->x, 100);
        EXPECT_LE(b->x, 450);
        EXPECT_GE(b->y, 380);
        EXPECT_LE(b->y, 500);
        EXPECT_DOUBLE_EQ(a->hp, c.hp);
        EXPECT_DOUBLE_EQ(b->max_hp, c.hp);
        EXPECT_EQ(a->image_scalse, 3);
        // These starting clocks settle the first cast: by the time 360 frames have passed, the 6
        // of baihun_cd has run out, while lanhun_cd still has about 240 of its 600 left.
        EXPECT_EQ(a->skill_timer, 360);
        EXPECT_EQ(a->baihun_cd, 6);
        EXPECT_EQ(a->lanhun_cd, 600);
        EXPECT_EQ(b->fuhuo_cd, 0);
        EXPECT_EQ(b->yinbao_cd, 600);
    }
}

TEST(Boss4Pair, TheFirstsFirstCastIsTheWhiteSouls) {
    LateRun r(4);
    auto* a = r.s.world.create<enemy_4_boss>(274, 366);
    ASSERT_TRUE(r.until_cast(*a));
    EXPECT_EQ(a->sprite_index, eng::spr("s_enemy_41_boss_baihun"));
    EXPECT_EQ(r.captions("白色魄能"), 1);
    EXPECT_EQ(r.s.audio.count_calls("play", "boss_4_baihun"), 1);
    // The souls and the full cooldown belong to the end of the cast, not its start. An interrupted
    // cast therefore yields neither, which the interrupt test below relies on.
    ASSERT_TRUE(r.until_walk(*a));
    EXPECT_EQ(r.s.count<O_bg4_4>(), 3);
    EXPECT_EQ(a->baihun_cd, 600);
    r.s.world.each<O_bg4_4>([&](O_bg4_4& w) {
        // The souls gather around a fixed spot near the top of the arena, far from the boss at y
        // 366.
        EXPECT_NEAR(w.x, 271, 50);
        EXPECT_NEAR(w.y, 132, 50);
    });
}

TEST(Boss4Pair, TheSecondsFirstCastIsTheSoulSummonWithThreeSpawnEffects) {
    LateRun r(4);
    r.s.world.create<enemy_4_boss>(274, 366);
    auto* b = r.s.first<enemy_4_boss_2>();
    ASSERT_TRUE(r.until_cast(*b));
    EXPECT_EQ(b->sprite_index, eng::spr("s_enemy_42_boss_fuhuo"));
    EXPECT_EQ(r.captions("魂能召唤"), 1);
    EXPECT_EQ(r.s.audio.count_calls("play", "boss_4_yinhun"), 1);
    // Only the difference is compared, so spawn effects already on the field when the cast shows
    // do not disturb the count of 3.
    const int before = r.s.count<enemy_spawneffect>();
    ASSERT_TRUE(r.until_walk(*b));
    EXPECT_EQ(r.s.count<enemy_spawneffect>() - before, 3);
    EXPECT_EQ(b->fuhuo_cd, 600);
}

TEST(Boss4Pair, WithBothReadyTheChoicePicksTheCastAndItsShout) {
    struct Case {
        double choice;
        const char* sprite;
        const char* shout;
    } cases[] = {{1, "s_enemy_41_boss_lanhun", "蓝色魄能"}, {2, "s_enemy_41_boss_baihun", "白色魂能"}};
    // The white cast is matched here by a different caption from the one in the first-cast test
    // (白色魂能 here, 白色魄能 there). captions() compares whole strings, so the two cannot be swapped.
    for (const Case& c : cases) {
        LateRun r(4);
        auto* a = r.s.world.create<enemy_4_boss>(274, 366);
        // Both cooldowns are emptied, and the single frame that follows lets the boss notice it
        // before the cast is forced. With both casts ready, skill_choice decides.
        a->baihun_cd = a->lanhun_cd = 0;
        a->skill_choice = c.choice;
        r.s.run(1);
        r.cast_now(*a);
        ASSERT_EQ(a->boss_state, BossState::casting);
        EXPECT_EQ(a->sprite_index, eng::spr(c.sprite));
        EXPECT_EQ(r.captions(c.shout), 1);
    }
}

TEST(Boss4Pair, AWhiteSoulOfABossDamageOf50Takes10AHit) {
    LateRun r(4);
    auto* a = r.s.world.create<enemy_4_boss>(274, 366);
    // Equal limits take the chance out of the damage roll. They are set before the cast, since the
    // souls take their damage from the boss: 50 gives 10, a fifth.
    a->min_atk = a->max_atk = 50;
    ASSERT_TRUE(r.until_cast(*a));
    ASSERT_TRUE(r.until_walk(*a));
    O_bg4_4* soul = r.s.first<O_bg4_4>();
    ASSERT_TRUE(soul);
    EXPECT_DOUBLE_EQ(soul->damage, 10);
    // Only the souls strike: the bosses and whatever they called stand aside.
    std::vector<double> hits;
    double hp = r.g.player_hp;
    // The hp is read again just before each frame, so every entry is the loss of one frame. Frames
    // in which the party gains or keeps hp add nothing. The limit of 1200 frames leaves the loop
    // even if a soul stays, and the last check then reports it.
    for (int f = 0; f < 1200 && r.s.world.exists<O_bg4_4>(); ++f) {
        r.s.world.destroy_all<enemy_father>();
        r.s.world.destroy_all<enemy_spawneffect>();
        hp = r.g.player_hp;
        r.s.run(1);
        if (r.g.player_hp < hp) hits.push_back(hp - r.g.player_hp);
    }
    ASSERT_FALSE(hits.empty());
    // Three souls striking in one frame take 30, and 30 modulo 10 is still 0; a hit of any other
    // size would leave a remainder.
    for (double h : hits) EXPECT_NEAR(std::fmod(h, 10), 0, 1e-6) << h;  // 3 souls may strike together
    EXPECT_FALSE(r.s.world.exists<O_bg4_4>()) << "a soul fades after its life";
}

TEST(Boss4Pair, DetonationRemovesTheNearestMonsterWithoutRewardsAndTheBlastTakesFivePercent) {
    LateRun r(4);
    auto* a = r.s.world.create<enemy_4_boss>(274, 366);
    (void)a;
    auto* b = r.s.first<enemy_4_boss_2>();
    // From (300, 400) the near monster is 20 away and the far one about 224, so there is no doubt
    // which is nearest.
    b->x = 300, b->y = 400;
    auto* near = r.s.world.create<late_boss_monster>(320, 400);
    auto* far = r.s.world.create<late_boss_monster>(100, 500);
    // The summon is put on cooldown and the detonation made ready, which leaves the detonation as
    // the one cast to choose. The frame after this raises its ready flag.
    b->fuhuo_cd = 600;
    b->yinbao_cd = 0;
    r.s.run(1);
    EXPECT_EQ(b->bskill_yinbao, 1);
    r.cast_now(*b);
    ASSERT_EQ(b->sprite_index, eng::spr("s_enemy_42_boss_yinbao"));
    EXPECT_EQ(r.captions("能量引爆"), 1);
    const double energy = r.g.guaiwu_nengliang;
    // The near monster is about to be destroyed, so its raw pointer must not be used afterwards.
    // The references can still be asked, and give null once the instance is gone.
    eng::InstanceRef near_ref = near, far_ref = far;
    r.g.player_hp = 1000;
    ASSERT_TRUE(r.until_walk(*b));
    EXPECT_EQ(b->yinbao_cd, 600);
    r.s.run(1);
    EXPECT_FALSE(near_ref.get(r.s.world));
    EXPECT_TRUE(far_ref.get(r.s.world));
    EXPECT_EQ(r.g.guaiwu_nengliang, energy) << "no energy for a detonated monster";
    auto* blast = r.s.first<guihun_baozha_effect>();
    ASSERT_TRUE(blast);
    // The expected damage is worked out from the hp at this moment; with the full 1000 left it is
    // 50.
    EXPECT_NEAR(blast->damage, r.g.player_hp * 0.05, 1e-6);
    EXPECT_EQ(r.s.count<guihun_baozha_effect>(), 1);
}

TEST(Boss4Pair, ADetonationTurnWithNoMonsterStandsAndCastsNothing) {
    LateRun r(4);
    r.s.world.create<enemy_4_boss>(274, 366);
    auto* b = r.s.first<enemy_4_boss_2>();
    b->fuhuo_cd = 600;
    b->yinbao_cd = 0;
    r.s.run(1);
    // Both bosses are on the field, yet neither counts as a target for the detonation.
    EXPECT_EQ(b->bskill_yinbao, 0) << "not ready without a common enemy";
    r.cast_now(*b);
    ASSERT_EQ(b->boss_state, BossState::casting);
    EXPECT_EQ(b->sprite_index, b->state_slier);
    EXPECT_EQ(b->speed, 0);
    ASSERT_TRUE(r.until_walk(*b));
    // An empty turn still uses up the cast: the skill clock starts again from 360 as after a real
    // one.
    EXPECT_EQ(b->skill_timer, 360);
    EXPECT_EQ(r.s.count<TEXT>(), 0);
}

TEST(Boss4Pair, TheFirstFallEnragesThePartnerOnlyTheSecondWins) {
    for (bool second_first : {true, false}) {
        SCOPED_TRACE(second_first);
        LateRun r(4);
        auto* a = r.s.world.create<enemy_4_boss>(274, 366);
        auto* b = r.s.first<enemy_4_boss_2>();
        r.s.world.create<late_boss_monster>(200, 450);
        // The two bosses have different classes, so one branch is cast to the shared base to give
        // the conditional a common type.
        BOSS_FATHER* first = second_first ? static_cast<BOSS_FATHER*>(b) : a;
        BOSS_FATHER* other = second_first ? static_cast<BOSS_FATHER*>(a) : b;
        eng::InstanceRef other_ref = other;
        first->hp = 0;
        r.s.run(3);
        EXPECT_FALSE(r.s.world.exists<enemy_xiaoguai_father>()) << "every monster dies with the first";
        EXPECT_EQ(r.s.count<win_effect>(), 0);
        // This check comes before any read through `other`, which would be a dangling pointer if
        // the partner had left too.
        ASSERT_TRUE(other_ref.get(r.s.world));
        EXPECT_EQ(other->kuangbao_buff, 1);
        // Each partner is also checked for a count of its own: hun_num for the first boss,
        // fuhuo_num for the second.
        EXPECT_EQ(other->attack_Maxtimer, 100);
        if (second_first)
            EXPECT_EQ(a->hun_num, 5);
        else
            EXPECT_EQ(b->fuhuo_num, 5);
        other->hp = 0;
        r.s.run(3);
        EXPECT_EQ(r.s.count<win_effect>(), 1);
        EXPECT_FALSE(r.s.world.exists<BOSS_FATHER>());
    }
}

TEST(Boss4Pair, AHealInTheSecondFallsFrameCannotCancelTheVictory) {
    LateRun r(4, 3);
    auto* a = r.s.world.create<enemy_4_boss>(274, 366);
    // With the second boss gone, the next fall is the one that wins.
    r.s.first<enemy_4_boss_2>()->hp = 0;
    r.s.run(3);
    ASSERT_EQ(r.s.count<BOSS_FATHER>(), 1);
    a->huifu_timer = 1;  // the difficulty-3 regeneration lands in the frame it falls
    a->hp = 0;
    r.s.run(1);
    // The boss is still in the world for this one frame after its fall, so it can be read and
    // healed here. It leaves in the next frame although its hp is then above 0: the fall, once
    // noted, holds.
    EXPECT_LE(a->hp, 0);
    a->hp += 500;  // a heal effect arriving after the fall
    r.s.run(1);
    EXPECT_EQ(r.s.count<BOSS_FATHER>(), 0);
    EXPECT_EQ(r.s.count<win_effect>(), 1);
}

TEST(Boss4Pair, AnInterruptCutsTheCastAndKeepsItsCooldown) {
    LateRun r(4);
    auto* a = r.s.world.create<enemy_4_boss>(274, 366);
    // Ten frames are enough for the starting white-soul cooldown of 6 to run out, so the forced
    // cast is a real one.
    r.s.run(10);
    r.cast_now(*a);
    ASSERT_EQ(a->boss_state, BossState::casting);
    // The interrupt works on the current target, so the boss has to be made the target first.
    r.g.target_enemy = a;
    C_Player_skill_daduan(r.s.world);
    EXPECT_EQ(a->boss_state, BossState::walking);
    EXPECT_EQ(a->bei_daduan, 1);
    EXPECT_EQ(a->skill_timer, 360);
    EXPECT_LE(a->baihun_cd, 0) << "the lost cast stays ready";
    // 200 frames stay well short of the 360 to the next cast, so a soul seen here could only come
    // from the one that was cut.
    r.s.run(200);
    EXPECT_EQ(r.s.count<O_bg4_4>(), 0);
}

TEST(Boss4Pair, BothPanelsAlwaysShow) {
    LateRun r(4);
    r.s.world.create<enemy_4_boss>(274, 366);
    // With no target chosen, the panels cannot be there on account of the targeting.
    r.g.target_enemy.clear();
    r.s.run(1);
    int hp2 = 0, hp3 = 0;
    for (const eng::DrawOp& op : *r.s.canvas.ops()) {
        hp2 += op.kind == eng::DrawOp::Sprite && op.sprite == eng::spr("UI_boss_hp2") && op.x == 138 &&
               op.y == 84;
        hp3 += op.kind == eng::DrawOp::Sprite && op.sprite == eng::spr("UI_boss_hp3") && op.x == 406 &&
               op.y == 84;
    }
    // An exact 1 also catches a panel drawn twice in a frame.
    EXPECT_EQ(hp2, 1);
    EXPECT_EQ(hp3, 1);
}

TEST(Boss4Pair, TheVictoryEndsEverySoulCloudAndBlastStillUnderWay) {
    LateRun r(4);
    auto* a = r.s.world.create<enemy_4_boss>(274, 366);
    // The partner is removed first, so the fall of the remaining boss is the one that ends the
    // fight.
    r.s.world.destroy_all<enemy_4_boss_2>();
    // With 1e12 damage, a single strike from a leftover soul, cloud or blast in the 600 frames
    // below would empty the party's hp.
    r.s.world.create<O_bg4_4>(271, 132)->damage = 1e12;
    r.s.world.create<O_debuff_du>(100, 700)->damage = 1e12;
    r.s.world.create<guihun_baozha_effect>(200, 400)->damage = 1e12;
    a->hp = 0;
    r.s.run(2);
    EXPECT_EQ(r.s.count<win_effect>(), 1);
    EXPECT_EQ(r.s.count<O_bg4_4>() + r.s.count<O_debuff_du>() + r.s.count<guihun_baozha_effect>(), 0);
    r.s.run(600);
    EXPECT_GT(r.g.player_hp, 0);
}

// ---- boss 5 ----

TEST(Boss5, ChargeStepsOneACastFromTheLowestDue) {
    LateRun r(5);
    auto* b = r.s.world.create<enemy_5_boss>(274, 366);
    EXPECT_EQ(b->skill_timer, 180);
    EXPECT_EQ(b->attack_Maxtimer, 150);
    // At 75 % the first two charge steps are both due, and the test shows them taken one cast at a
    // time, in order.
    b->hp = b->max_hp * 0.75;
    ASSERT_TRUE(r.until_cast(*b));
    EXPECT_EQ(b->sprite_index, eng::spr("s_enemy_5_boss_bing"));
    EXPECT_EQ(r.captions("进化充能1/5"), 1);
    // The step is marked as taken when the cast starts, but its fire is lit when the cast ends;
    // bluefire is therefore still 0 here and 1 after until_walk.
    EXPECT_EQ(b->fire_5, 1);
    EXPECT_EQ(b->fire_skill, 1);
    EXPECT_EQ(b->bluefire, 0);
    ASSERT_TRUE(r.until_walk(*b));
    EXPECT_EQ(b->bluefire, 1);
    EXPECT_EQ(b->greenfire, 0);
    // A charge step clears fire_skill, which opens the way for a free cast such as the wind boost;
    // the wind boost sets it to 1.
    EXPECT_EQ(b->fire_skill, 0);
    EXPECT_EQ(b->skill_timer, 180);
    ASSERT_TRUE(r.until_cast(*b));
    EXPECT_EQ(b->sprite_index, eng::spr("s_enemy_5_boss_du"));
    EXPECT_EQ(r.captions("进化充能2/5"), 1);
    ASSERT_TRUE(r.until_walk(*b));
    EXPECT_EQ(b->greenfire, 1);
    // Not due yet at 75 %: the next free cast is the wind boost.
    ASSERT_TRUE(r.until_cast(*b));
    EXPECT_EQ(b->sprite_index, eng::spr("s_enemy_5_boss_jiasu"));
    EXPECT_EQ(r.captions("风之增幅"), 1);
}

TEST(Boss5, EachFireOnABasicAttackByItsCounter) {
    LateRun r(5);
    auto* b = r.s.world.create<enemy_5_boss>(274, 366);
    // Equal limits and no critical make the blow exactly 100, the base of all the sums below.
    b->min_atk = b->max_atk = 100;
    b->critical = 0;
    b->bluefire = b->greenfire = b->grayfire = b->pinkfire = b->yellowfire = 1;
    // Different counters show which effect scales with which: gray 3 gives a stun of 3 x 60 = 180
    // frames, blue 2 a slow of level 2, and green 1 a cloud of 100 x 0.2 = 20.
    r.g.grayfire = 3, r.g.bluefire = 2, r.g.greenfire = 1, r.g.pinkfire = 1, r.g.yellowfire = 1;
    b->hp = b->max_hp / 2;
    b->fire_5 = b->fire_4 = b->fire_1 = b->fire_3 = b->fire_2 = 1;  // no charge step left to cast
    // No skill comes due within the loop, so the effects can only stem from the basic attack. The
    // stun marks the frame it lands.
    b->skill_timer = 1e9;
    const double hp_before = b->hp;
    const double party = r.g.player_hp;
    for (int f = 0; f < 400 && r.s.count<O_debuff_xuanyun>() == 0; ++f) r.s.run(1);
    ASSERT_EQ(r.s.count<O_debuff_xuanyun>(), 1);
    EXPECT_EQ(r.s.first<O_debuff_xuanyun>()->timer, 180);
    EXPECT_EQ(r.s.count<O_debuff_bing>(), 1);
    EXPECT_EQ(r.s.first<O_debuff_bing>()->jiansu_level, 2);
    ASSERT_EQ(r.s.count<O_debuff_du>(), 1);
    EXPECT_DOUBLE_EQ(r.s.first<O_debuff_du>()->damage, 100 * 0.2);
    // The pink heal of 10 % of the damage; the heal effect also lends the heroes' target (the boss) 1 %.
    EXPECT_NEAR(b->hp - hp_before, 100 * 0.1 + b->max_hp * 0.01, 1e-6);
    EXPECT_DOUBLE_EQ(b->buff_damage, 100 * 0.1);
    // The party loses 100 and not 110: the 10 of buff_damage gained with this blow is not part of
    // it.
    EXPECT_NEAR(party - r.g.player_hp, 100, 1e-6) << "the blow of the frame's roll";
}

TEST(Boss5, TheWindBoostRuns1800Frames) {
    LateRun r(5);
    r.g.redfire = 3;
    auto* b = r.s.world.create<enemy_5_boss>(274, 366);
    ASSERT_TRUE(r.until_cast(*b));
    ASSERT_EQ(b->sprite_index, eng::spr("s_enemy_5_boss_jiasu"));
    ASSERT_TRUE(r.until_walk(*b));
    // The frames add up from here: 1 + 1798 leaves the timer at 1 with the boost still on, and one
    // more ends it, 1800 in all.
    EXPECT_EQ(b->spd_buff_timer, 1800);
    EXPECT_EQ(b->fire_skill, 1);
    r.s.run(1);
    EXPECT_EQ(b->bskill_jiasu, 0);
    // Each point of redfire adds half the base attack speed, so 3 of them add 1.5 times the base.
    EXPECT_DOUBLE_EQ(b->buff_attack_speed, b->attack_speed * 0.5 * 3);
    r.s.run(1798);
    EXPECT_EQ(b->bskill_jiasu, 0);
    r.s.run(1);
    EXPECT_EQ(b->spd_buff_timer, 0);
    EXPECT_EQ(b->bskill_jiasu, 1);
    EXPECT_EQ(b->buff_attack_speed, 0);
}

TEST(Boss5, ClonesCarryATenthAndTurnIntoMonstersAtFrame900) {
    LateRun r(5);
    auto* b = r.s.world.create<enemy_5_boss>(520, 590);  // in a corner: the clones must stay inside
    // The wind boost is marked as running and not ready, and at 95 % no charge step is due, so the
    // choice falls on the clones.
    b->bskill_jiasu = 0;
    b->spd_buff_timer = 1e9;
    b->hp = b->max_hp * 0.95;
    r.cast_now(*b);
    ASSERT_EQ(b->sprite_index, eng::spr("s_enemy_5_boss_fenshen"));
    EXPECT_EQ(r.captions("多重分身"), 1);
    ASSERT_TRUE(r.until_walk(*b));
    std::vector<enemy_5_boss*> clones;
    // The real boss has the same class, so the fenshen flag is what tells the clones apart.
    r.s.world.each<enemy_5_boss>([&](enemy_5_boss& c) {
        if (c.fenshen == 1) clones.push_back(&c);
    });
    ASSERT_EQ(clones.size(), 2u);
    for (enemy_5_boss* c : clones) {
        EXPECT_NEAR(c->hp, b->hp / 10, 1e-6);
        EXPECT_NEAR(c->max_hp, b->max_hp / 10, 1e-6);
        EXPECT_GE(c->x, 16);
        EXPECT_LE(c->x, 528);
        EXPECT_GE(c->y, 190);
        EXPECT_LE(c->y, 606);
        EXPECT_EQ(c->kuangbao_buff, 0);
    }
    EXPECT_TRUE(r.g.target_enemy.get(r.s.world)->is_a<enemy_5_boss>());
    EXPECT_EQ(r.s.count<enemy_xiaoguai_father>(), 0);
    // Counted from the end of the cast: after 899 frames the clones are still there, and the 900th
    // turns both into monsters. Their leaving is not a boss fall and brings no victory.
    r.s.run(899);
    EXPECT_EQ(r.s.count<enemy_5_boss>(), 3);
    r.s.run(1);
    EXPECT_EQ(r.s.count<enemy_5_boss>(), 1);
    EXPECT_EQ(r.s.count<win_effect>(), 0);
    ASSERT_EQ(r.s.count<enemy_xiaoguai_father>(), 2);
    r.s.world.each<enemy_xiaoguai_father>([&](enemy_xiaoguai_father& m) {
        EXPECT_EQ(m.been_zhaohuan, 1);
        EXPECT_GE(m.enemy_number, 7);
    });
}

TEST(Boss5, OnlyTheRealBossFallGivesTheVictoryAndNoInterruptCutsItsCast) {
    LateRun r(5);
    auto* b = r.s.world.create<enemy_5_boss>(274, 366);
    auto* c = r.s.world.create<enemy_5_boss>(200, 300);
    // The flag alone makes an ordinary boss 5 count as a clone, which spares the test a whole
    // clone cast.
    c->fenshen = 1;
    c->hp = 0;
    r.s.run(3);
    EXPECT_EQ(r.s.count<win_effect>(), 0);
    EXPECT_EQ(r.s.count<enemy_5_boss>(), 1);
    // At 85 % the first charge step is due. Its fire is lit at the end of the cast, so bluefire at
    // 1 below proves the interrupt cut nothing short.
    b->hp = b->max_hp * 0.85;
    r.cast_now(*b);
    ASSERT_EQ(b->boss_state, BossState::casting);
    r.g.target_enemy = b;
    C_Player_skill_daduan(r.s.world);
    EXPECT_EQ(b->boss_state, BossState::casting);
    ASSERT_TRUE(r.until_walk(*b));
    EXPECT_EQ(b->bluefire, 1) << "the cast ran to its end";
    b->hp = 0;
    r.s.run(3);
    EXPECT_EQ(r.s.count<win_effect>(), 1);
}

TEST(Boss5, AfterAWindBoostCastsPassEmptyUntilTheNextStepIsDue) {
    LateRun r(5);
    auto* b = r.s.world.create<enemy_5_boss>(274, 366);
    // With the first step marked as taken, 85 % lies between the steps: the second comes due at 80
    // %, and exactly 80 % is enough.
    b->fire_5 = 1;
    b->fire_skill = 1;  // a wind boost was the last free cast
    b->hp = b->max_hp * 0.85;
    r.cast_now(*b);
    ASSERT_EQ(b->boss_state, BossState::casting);
    EXPECT_EQ(b->sprite_index, b->state_slier) << "nothing chosen: it stands in its walk";
    EXPECT_EQ(r.s.count<TEXT>(), 0);
    ASSERT_TRUE(r.until_walk(*b));
    EXPECT_EQ(b->skill_timer, 180);
    EXPECT_EQ(b->spd_buff_timer, 0);
    EXPECT_EQ(r.s.count<enemy_5_boss>(), 1);
    b->hp = b->max_hp * 0.8;  // step 2/5 is due now
    r.cast_now(*b);
    EXPECT_EQ(b->sprite_index, eng::spr("s_enemy_5_boss_du"));
}

TEST(Boss5, AFallenCloneStaysFallenAndLeavesNoMonster) {
    LateRun r(5, 3);
    r.s.world.create<enemy_5_boss>(274, 366);
    auto* c = r.s.world.create<enemy_5_boss>(200, 300);
    c->fenshen = 1;
    // Regeneration is timed for the same frame as the fall, as in the test of the pair, to show
    // that a clone's fall also holds against healing.
    c->huifu_timer = 1;
    c->hp = 0;
    r.s.run(1);
    EXPECT_LE(c->hp, 0);
    c->hp += 500;
    r.s.run(1);
    EXPECT_EQ(r.s.count<enemy_5_boss>(), 1);
    // A clone that is struck down leaves nothing behind; the change into a monster belongs to
    // those that live out their 900 frames.
    EXPECT_EQ(r.s.count<enemy_xiaoguai_father>(), 0);
    EXPECT_EQ(r.s.count<win_effect>(), 0);
}

TEST(Boss5, EnrageRaisesTheClonesAndTheAttackLimit) {
    LateRun r(5);
    auto* b = r.s.world.create<enemy_5_boss>(274, 366);
    // One frame at 30 % is enough to enrage. The clone count becomes 3, against the 2 that the
    // clone test gets at 95 %.
    b->hp = b->max_hp * 0.3;
    r.s.run(1);
    EXPECT_EQ(b->kuangbao_buff, 1);
    EXPECT_EQ(b->attack_Maxtimer, 100);
    EXPECT_EQ(b->fenshen_num, 3);
}

// ---- fire tokens and counters ----

TEST(FireCharges, TokensBankTheFrameAfterTheBossComes) {
    LateRun r(5);
    for (int i = 0; i < 3; ++i) {
        auto* t = r.s.world.create<fire_num>(400, 250);
        t->sprite_index = eng::spr("BG_5_3_1");
        r.s.run(10);
    }
    auto* red = r.s.world.create<fire_num>(400, 300);
    red->sprite_index = eng::spr("BG_5_3_2");
    // Tokens left lying do not bank by themselves, however long the wait: 60 frames on, all four
    // are there and yellowfire is still 1.
    r.s.run(60);
    EXPECT_EQ(r.s.count<fire_num>(), 4);
    EXPECT_EQ(r.g.yellowfire, 1);
    r.s.world.create<enemy_5_boss>(274, 366);
    EXPECT_EQ(r.g.yellowfire, 1);
    r.s.run(1);
    EXPECT_EQ(r.s.count<fire_num>(), 0);
    // The counters start at 1 and each token adds one to its own: yellow 1 + 3 = 4, red 1 + 1 = 2,
    // and blue, without a token, stays 1.
    EXPECT_EQ(r.g.yellowfire, 4);
    EXPECT_EQ(r.g.redfire, 2);
    EXPECT_EQ(r.g.bluefire, 1);
}

TEST(FireCharges, LeavingBeforeTheBossLosesTheTokensAndTheHubResetsTheCounters) {
    LateRun r(5);
    auto* t = r.s.world.create<fire_num>(400, 250);
    t->sprite_index = eng::spr("BG_5_3_6");
    // A value other than the resting 1 makes both halves visible: it has to survive the lost token
    // and then be set back by the hub.
    r.g.bluefire = 3;
    r.s.run(5);
    r.g.zhandou_restart = 0;
    r.s.run(2);
    EXPECT_EQ(r.s.count<fire_num>(), 0);
    EXPECT_EQ(r.g.bluefire, 3) << "lost, not banked";
    // Back in the hub with every key on the gate, the counters are 1 again.
    r.s.world.activate<O_key_father>();
    r.s.run(1);
    EXPECT_EQ(r.g.bluefire, 1);
}

TEST(FireCharges, TheArenaShowsEachCounterWithItsLabel) {
    LateRun r(5);
    r.g.boss_num = 4;
    auto* cell = r.s.world.create<key1_boss>(272, 352);
    cell->restart = 0;
    r.s.run(1);
    EXPECT_EQ(r.s.count<fire_father>(), 6);
    r.g.yellowfire = 4;
    // The displays draw from the live counters, so a frame has to run after the change before the
    // new number is among the drawn texts.
    r.s.run(1);
    bool four = false, label = false;
    for (const eng::DrawOp& op : *r.s.canvas.ops()) {
        if (op.kind != eng::DrawOp::Text) continue;
        // The number and its label are matched by text and place together, since the other
        // displays may draw the same digit elsewhere.
        four |= op.text == "4" && op.x == 150 && op.y == 35;
        label |= op.text == "力量充能" && op.x == 125 && op.y == 55;
    }
    EXPECT_TRUE(four);
    EXPECT_TRUE(label);
    // Ending the run takes the displays away as well, so none is left over in the hub.
    r.g.zhandou_restart = 0;
    r.s.run(2);
    EXPECT_EQ(r.s.count<fire_father>(), 0);
}

}  // namespace
