// The common enemies in play: group tables, creation with level scaling and elite grades, the frame
// (walls, slows, poison, attacks on the party pool), death and rewards, spawning and the target tap.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "enemies/affix_flags.h"
#include "enemies/battle_walls.h"
#include "enemies/boss_1.h"
#include "enemies/enemy_families.h"
#include "enemies/spawn.h"
#include "engine/asset_lists.h"
#include "engine/sprites.h"
#include "heroes/hero_classes.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "runs/keys.h"
#include "runs/run_ui.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/fight_fixture.h"
#include "tests/sim.h"

// A monster that names a number the monster list has no row for.
class t_stray_monster : public enemy_A_father {
    OBJECT(t_stray_monster, enemy_A_father)
public:
    t_stray_monster() : enemy_A_father(50) {}
};
REGISTER_OBJECT(t_stray_monster)

namespace {

using fight::Fight;
using fight::in_play;

// Uses find and not [], so asking for a missing key leaves the table as it is. Such a key comes
// back as an empty name and fails the comparison.
std::string name_of(const ObjectTable& t, int key) {
    auto it = t.find(key);
    return it == t.end() ? "" : it->second->name;
}

}  // namespace

TEST(EnemyTables, DungeonTablesAreInTierOrderAndTheLevellingTableHoldsAll45) {
    Fight f;
    EXPECT_EQ(name_of(f.g.enemy_E_list, 3), "enemy_44");
    EXPECT_EQ(name_of(f.g.enemy_E_list, 4), "enemy_45");
    EXPECT_EQ(name_of(f.g.enemy_A_list, 0), "enemy_1");
    EXPECT_EQ(name_of(f.g.enemy_C_list, 8), "enemy_29");
    for (EnemyGroup gr : {EnemyGroup::A, EnemyGroup::B, EnemyGroup::C, EnemyGroup::D, EnemyGroup::E})
        EXPECT_EQ(f.g.enemy_table(gr).size(), 9u);
    // Five groups of nine tiers make 45. The keys run by tier, five to a tier: key 15 is the first
    // of tier 4 (enemy_4), key 30 the first of tier 7 (enemy_7).
    EXPECT_EQ(f.g.enemy_X_list.size(), 45u);
    EXPECT_EQ(name_of(f.g.enemy_X_list, 15), "enemy_4");
    EXPECT_EQ(name_of(f.g.enemy_X_list, 30), "enemy_7");
    EXPECT_EQ(name_of(f.g.enemy_X_list, 44), "enemy_49");
}

// The affixes are instances that stay in the fight once made, so the multipliers build up down the
// test and the order of its blocks matters. Each expected value is a multiple of the normal
// monster's 447.71 hit points.
TEST(EnemyCreation, TierFiveAtLevelTenWithGradesAndTough) {
    Fight f;
    enemy_5* m = f.make_grade<enemy_5>(0);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->enemy_number, 5);
    EXPECT_NEAR(m->hp, 447.7119, 1e-3);
    EXPECT_EQ(m->hp, m->max_hp);
    EXPECT_NEAR(m->min_atk, 13.3222, 1e-3);
    EXPECT_NEAR(m->max_atk, 22.2037, 1e-3);
    EXPECT_NEAR(m->critical, 0.0828467, 1e-6);
    EXPECT_NEAR(m->attack_speed, 1.1046221, 1e-6);
    EXPECT_NEAR(m->nengliang, 12.968712, 1e-5);
    // A whole number between the attack bounds: 13.32 goes up to 14 and 22.20 down to 22.
    EXPECT_GE(m->raw_damage, 14);
    EXPECT_LE(m->raw_damage, 22);
    EXPECT_EQ(m->depth, -1);
    EXPECT_EQ(m->image_xscale == 3 || m->image_xscale == -3, true);

    f.g.boss_nandu = 3;
    enemy_5* elite = f.make_grade<enemy_5>(1);
    ASSERT_TRUE(elite);
    EXPECT_NEAR(elite->hp, 5 * 447.71194, 1e-3);
    EXPECT_NEAR(elite->min_atk, 1.2 * 13.32220, 1e-3);
    f.make<buff_qiangren>(0, 0);
    enemy_5* tough = f.make_grade<enemy_5>(1);
    ASSERT_TRUE(tough);
    // 5 for the elite plus 2 for tough: the terms are added, not multiplied.
    EXPECT_NEAR(tough->hp, 7 * 447.71194, 1e-3);
    EXPECT_EQ(tough->canskill_qiangren, 1);
    // Brutal adds to elites only: 5 + 2 + 3 for grade 1, 1 + 2 for a normal monster.
    f.make<buff_canbao>(0, 0);
    enemy_5* brutal = f.make_grade<enemy_5>(1);
    EXPECT_NEAR(brutal->hp, 10 * 447.71194, 1e-3);
    // Difficulty 3 gives grades 1 to 4, so it goes back to 1 for a normal monster.
    f.g.boss_nandu = 1;
    enemy_5* plain = f.make_grade<enemy_5>(0);
    EXPECT_NEAR(plain->hp, 3 * 447.71194, 1e-3);
}

// The two levels are set apart, 1 and 7, to show which one is read: the key's in a dungeon group,
// enemy_level in group X.
TEST(EnemyCreation, LevelComesFromTheKeyOrTheLevellingGround) {
    Fight f;
    f.g.key_level = 1;
    f.g.enemy_level = 7;
    enemy_1* m = f.make<enemy_1>();
    EXPECT_EQ(m->level, 1);
    // make leaves the grade to the roll, so the hit points are checked just for a normal monster.
    if (m->jy == 0) {
        EXPECT_NEAR(m->hp, 106, 1e-9);
    }
    f.g.set_enemy_group(EnemyGroup::X);
    EXPECT_EQ(f.make<enemy_1>()->level, 7);
}

// Difficulty 2 is expected to give grade 5 each time and 3 one of grades 1 to 4. At 0 and 1 elites
// are rare, 2 % for grades 1 to 4 together and 5 % for grade 5, so the shares need many draws.
TEST(EnemyCreation, EliteGradesByDifficulty) {
    struct Case {
        double nandu;
        double min_grade, max_grade;
    };
    for (const Case& c : {Case{2, 5, 5}, Case{3, 1, 4}}) {
        Fight f;
        f.g.boss_nandu = c.nandu;
        for (int i = 0; i < 300; ++i) {
            enemy_11* m = f.make<enemy_11>();
            EXPECT_GE(m->jy, c.min_grade);
            EXPECT_LE(m->jy, c.max_grade);
            f.s.world.destroy(m);
        }
    }
    for (double nandu : {0.0, 1.0}) {
        // The seed is fixed, 11 or 12, so the draws are the same each time the test runs.
        Fight f(static_cast<uint64_t>(nandu) + 11);
        f.g.boss_nandu = nandu;
        const int n = 20000;
        int boosted = 0, champion = 0;
        for (int i = 0; i < n; ++i) {
            enemy_21* m = f.make<enemy_21>();
            if (m->jy >= 1 && m->jy <= 4) ++boosted;
            if (m->jy == 5) ++champion;
            f.s.world.destroy(m);
        }
        // For 20000 draws at 2 % the standard deviation is about 0.001, so 0.005 allows five of
        // them; 0.007 at 5 % allows about 4.5.
        EXPECT_NEAR(boosted / double(n), 0.02, 0.005) << nandu;
        EXPECT_NEAR(champion / double(n), 0.05, 0.007) << nandu;
    }
}

TEST(EnemyCreation, FamiliesSwitchOnTheirTraitAndMonstersTheirOwnValues) {
    Fight f;
    enemy_3* a = f.make<enemy_3>();
    EXPECT_EQ(a->canskill_hit, 1);
    EXPECT_GE(a->hit_jilv, 1);
    EXPECT_LE(a->hit_jilv, 100);
    EXPECT_EQ(a->atk_sound, 33);
    EXPECT_EQ(f.make<enemy_14>()->canskill_jinhua, 1);
    EXPECT_EQ(f.make<enemy_22>()->canskill_du, 1);
    EXPECT_EQ(f.make<enemy_38>()->canskill_zhiliao, 1);
    enemy_43* e = f.make<enemy_43>();
    EXPECT_EQ(e->canskill_fire, 1);
    EXPECT_GE(e->fire_number, 1);
    EXPECT_LE(e->fire_number, 6);
    EXPECT_EQ(e->HP_Y22, 23);
    EXPECT_EQ(e->HP_X3, -45);
    EXPECT_EQ(f.make<enemy_19>()->image_scalse, 2.7);
    EXPECT_EQ(f.make<enemy_37>()->image_scalse, 2);
    EXPECT_EQ(f.make<enemy_29>()->wudi_scale, 0.9);
    // Every monster is in the game with its own walk and attack animation.
    for (const auto& [key, type] : f.g.enemy_X_list) {
        auto* m = &eng::as<enemy_xiaoguai_father>(*f.s.world.create(*type, 272, 440));
        // Keys 0 to 14 cover tiers 1, 2 and 3, five keys each, so key 12 must be tier 3. Higher
        // keys carry no expectation here.
        EXPECT_EQ(m->enemy_number, key < 5 ? 1 : key < 10 ? 2 : key < 15 ? 3 : m->enemy_number);
        EXPECT_GE(m->state_slier, 0) << type->name;
        EXPECT_GE(m->state_attack, 0) << type->name;
        EXPECT_NE(m->state_slier, m->state_attack) << type->name;
    }
}

// Angles are degrees counterclockwise from the right, with y growing downwards. The new direction
// leads away from the wall: at the left one -89 .. 89 points right, at the top one 181 .. 359
// points down. The limits leave out a walk parallel to the wall.
TEST(EnemyFrame, WallsPushBackAndTurnAway) {
    struct Case {
        const char* wall;
        double x, y, dx, dy, dir_min, dir_max;
    };
    const Case cases[] = {
        {"left", 22, 440, 2, 0, -89, 89},
        {"right", 522, 440, -2, 0, 91, 269},
        {"top", 272, 192, 0, 2, 181, 359},
        {"bottom", 272, 598, 0, -2, 1, 179},
    };
    for (const Case& c : cases) {
        Fight f;
        enemy_1* m = f.make<enemy_1>(c.x, c.y);
        // Held, so that the monster's own step does not mix with the 2 pixels of the push.
        Fight::hold(*m);
        f.s.run(1);
        EXPECT_NEAR(m->x, c.x + c.dx, 1e-9) << c.wall;
        EXPECT_NEAR(m->y, c.y + c.dy, 1e-9) << c.wall;
        EXPECT_GE(m->move_dir, c.dir_min) << c.wall;
        EXPECT_LE(m->move_dir, c.dir_max) << c.wall;
    }
}

TEST(EnemyFrame, WalksItsDirectionAndFacesItsWay) {
    Fight f;
    enemy_2* m = f.make<enemy_2>(272, 440);
    // The attack timer climbs towards 200, so a start this far down rules out an attack during the
    // test.
    m->attack_timer = -1e9;
    m->move_dir = 180;
    f.s.run(1);
    EXPECT_NEAR(m->x, 271, 1e-9);
    EXPECT_NEAR(m->y, 440, 1e-9);
    EXPECT_EQ(m->image_xscale, -3);
    m->move_dir = 90;  // up
    f.s.run(1);
    EXPECT_NEAR(m->y, 439, 1e-9);
    EXPECT_EQ(m->image_xscale, 3);
}

// With the timer at 30 the slow is in force after frames 1 to 29 and lifted in frame 30, hence the
// steps of 1, 28 and 1.
TEST(EnemyFrame, SlowCutsBothSpeedsAndRestoresThemExactly) {
    Fight f;
    enemy_5* m = f.make<enemy_5>();
    m->attack_timer = -1e9;
    const double speed = m->attack_speed;
    m->debuff_jiansu = 1;
    m->debuff_jiansu_timer = 30;
    m->debuff_jiansu_speed = 0.3;
    f.s.run(1);
    EXPECT_NEAR(m->attack_speed, speed * 0.3, 1e-12);
    EXPECT_NEAR(m->move_speed, 0.3, 1e-12);
    f.s.run(28);
    EXPECT_NEAR(m->move_speed, 0.3, 1e-12);
    f.s.run(1);
    EXPECT_NEAR(m->attack_speed, speed, 1e-12);
    EXPECT_NEAR(m->move_speed, 1, 1e-12);
    // Five more frames catch a second restoring: dividing by 0.3 once too often would give 3.33.
    f.s.run(5);
    EXPECT_NEAR(m->move_speed, 1, 1e-12);
}

TEST(EnemyFrame, PoisonTicksAtOnceThenEvery61FramesAlsoWhileInvincible) {
    Fight f;
    enemy_9* m = f.make<enemy_9>();
    Fight::hold(*m);
    m->wudi = 1;
    const double hp = m->hp;
    m->debuff_poison_timer = 3;
    m->debuff_poison_damage = 10;
    std::vector<int64_t> ticks;
    double last = hp;
    // Three ticks of 10 come in frames 1, 62 and 123. A fourth would fall in frame 184, so 200
    // frames are enough to show that it does not come.
    for (int i = 0; i < 200; ++i) {
        f.s.run(1);
        if (m->hp < last) ticks.push_back(i + 1), last = m->hp;
    }
    EXPECT_EQ(ticks, (std::vector<int64_t>{1, 62, 123}));
    EXPECT_NEAR(m->hp, hp - 30, 1e-9);
    EXPECT_EQ(m->debuff_poison_timer, 0);
}

TEST(EnemyFrame, AttacksHitThePoolOncePerAttackAndNeverWhileItIsSpent) {
    Fight f;
    f.g.player_hp = 1000;
    enemy_1* m = f.make<enemy_1>();
    m->move_speed = 0;
    // Half a point below the 200 at which an attack starts, so the next frame's gain carries it
    // over.
    m->attack_timer = 199.5;
    f.s.run(1);
    EXPECT_EQ(m->enemy_state, EnemyState::attacking);
    EXPECT_EQ(m->attack_timer, 0);
    const double lost = 1000 - f.g.player_hp;
    // A critical hit takes double damage, and the roll is left open here, so both amounts are
    // right.
    EXPECT_TRUE(lost == m->damage || lost == 2 * m->damage) << lost;
    EXPECT_EQ(f.s.first<Player_HP>()->image_blend, eng::c_red);
    // The attack animation plays to its end, then the monster walks again.
    for (int i = 0; i < 60 && m->enemy_state == EnemyState::attacking; ++i) f.s.run(1);
    EXPECT_EQ(m->enemy_state, EnemyState::moving);

    f.g.player_hp = 0;
    // With the pool at 0 the timer is still set back, but no attack starts. It stands at 0 after
    // five frames, so it does not climb meanwhile either.
    m->attack_timer = 199.5;
    f.s.run(5);
    EXPECT_EQ(m->attack_timer, 0);
    EXPECT_EQ(f.g.player_hp, 0);
    EXPECT_EQ(m->enemy_state, EnemyState::moving);
}

TEST(EnemyFrame, CriticalHitsComeAtTheMonstersChance) {
    Fight f(5);
    enemy_9* m = f.make_grade<enemy_9>(0);
    m->move_speed = 0;
    m->critical = 0.2;
    int crits = 0;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        // Set to 200 before each frame to get a blow from each one, without waiting for the attack
        // animation.
        m->attack_timer = 200;
        const double before = f.g.player_hp;
        f.s.run(1);
        if (before - f.g.player_hp == 2 * m->damage) ++crits;
    }
    // The standard deviation for 3000 blows at 0.2 is about 0.007, so 0.025 leaves room for more
    // than three.
    EXPECT_NEAR(crits / double(n), 0.2, 0.025);
}

TEST(EnemyFrame, DamageBonusTimerRunsOutAndEndsTheBonus) {
    Fight f;
    enemy_8* m = f.make<enemy_8>();
    Fight::hold(*m);
    m->raw_damage = 20;
    m->atk_buff_timer = 2;
    m->atk_buff_level = 1;
    f.s.run(1);
    // Level 1 is worth a fifth of the raw damage: 20 * 0.2 = 4.
    EXPECT_NEAR(m->buff_damage, 4, 1e-12);
    f.s.run(1);
    EXPECT_EQ(m->atk_buff_timer, -1);
    EXPECT_EQ(m->buff_damage, 0);
}

TEST(EnemyFrame, LeavesWhenTheRunIsOverWithoutRewards) {
    Fight f;
    f.hero(1);
    enemy_4* m = f.make<enemy_4>();
    const eng::InstanceRef m_ref = m;
    f.g.zhandou_restart = 0;
    f.s.run(1);
    EXPECT_FALSE(in_play(f.s, m_ref));
    EXPECT_EQ(f.g.guaiwu_nengliang, 0);
    EXPECT_EQ(f.s.first<Player_father>()->Exp_min, 0);
}

// Death takes two frames: the first sees the spent hit points and puts the monster into its dying
// state, the second removes it.
TEST(EnemyDeath, EnergyAndExperienceOfANormalMonster) {
    Fight f;
    f.g.key_level = 5;
    Player_father* a = f.hero(1);
    Player_father* b = f.hero(2);
    enemy_4* m = f.make_grade<enemy_4>(0);
    const eng::InstanceRef m_ref = m;
    Fight::hold(*m);
    m->hp = 0;
    f.s.run(1);
    EXPECT_EQ(m->enemy_state, EnemyState::dying);
    EXPECT_TRUE(in_play(f.s, m_ref));
    f.s.run(1);
    EXPECT_FALSE(in_play(f.s, m_ref));
    EXPECT_NEAR(f.g.guaiwu_nengliang, 2, 1e-12);
    // Each hero gets the full 4 * 1.1^5 = 6.44204 and not a share of it, yet a single number is
    // shown for the kill.
    EXPECT_NEAR(a->Exp_min, 4 * std::pow(1.1, 5), 1e-9);
    EXPECT_NEAR(b->Exp_min, 6.44204, 1e-5);
    EXPECT_EQ(f.s.count<UI_EXP>(), 1);
}

TEST(EnemyDeath, EliteGivesDoubleExperienceAndRedrawsItsDropRoll) {
    Fight f;
    f.g.key_level = 1;
    f.g.boss_nandu = 3;
    Player_father* a = f.hero(1);
    f.s.run(1);
    enemy_4* m = f.make<enemy_4>();
    ASSERT_GT(m->jy, 0);
    // The experience accessory of strength 0.5 worn at the moment of the kill.
    f.g.jingyan = 1;
    f.g.shipin_damage = 0.5;
    m->hp = -3;
    // Destroyed directly with hit points below 0, without passing through the dying state: the
    // rewards are paid by the removal itself.
    f.s.world.destroy(m);
    // Tier 4 at key level 1 gives 4 * 1.1 = 4.4, doubled for the elite and raised by 1 + 0.5
    // through the accessory: 13.2.
    EXPECT_NEAR(a->Exp_min, 2 * 4.4 * 1.5, 1e-9);
    EXPECT_GE(m->drop_num, 1);
    EXPECT_LE(m->drop_num, 1000);
    std::vector<double> numbers;
    f.s.world.each<UI_EXP>([&](UI_EXP& e) { numbers.push_back(e.y - m->y); });
    EXPECT_EQ(numbers, (std::vector<double>{0, 20}));  // the accessory's number 20 pixels lower
}

TEST(EnemyDeath, KilledInItsFrameStaysKilledWhateverHealsItAfter) {
    Fight f;
    Player_father* a = f.hero(1);
    enemy_6* m = f.make_grade<enemy_6>(0);
    const eng::InstanceRef m_ref = m;
    Fight::hold(*m);
    m->hp = 0;
    f.s.run(1);
    ASSERT_EQ(m->enemy_state, EnemyState::dying);
    // The fall counts from the frame in which it was noticed. Hit points gained afterwards neither
    // save the monster nor cancel its rewards, 3 energy for tier 6.
    m->hp = 50;  // an inspire or a heal effect reaching the dying monster
    f.s.run(1);
    EXPECT_FALSE(in_play(f.s, m_ref));
    EXPECT_NEAR(f.g.guaiwu_nengliang, 3, 1e-12);
    EXPECT_GT(a->Exp_min, 0);
}

TEST(EnemyDeath, ASelfHealCompletingInTheFrameOfTheFallBringsTheMonsterBack) {
    // The poison's last tick spends its hit points in the frame in which the self-heal completes,
    // or one frame before; the run is then left by the exit button.
    struct Case {
        int fall_before_heal;  // frames between the fall and the heal's last cast frame
        bool back;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        Fight f;
        f.make<buff_ziyu>(0, 0);
        Player_father* a = f.hero(1);
        enemy_6* m = f.make_grade<enemy_6>(0);
        ASSERT_EQ(m->canskill_ziyu, 1);
        const eng::InstanceRef m_ref = m;
        Fight::hold(*m);
        m->hp = 250000, m->max_hp = 1000000;  // far more than the hero's blows
        // The cast gains 4 a frame and needs 600, so it completes in frame 150. With 0 the poison
        // is set after 149 frames and both meet in frame 150; with 1 it strikes in frame 149 and
        // the heal comes too late.
        f.s.run(149 - c.fall_before_heal);    // the cast runs at 4 a frame towards 600
        // One tick of 500000 against 250000 hit points is enough for the fall; debuff_poison_time
        // at 60 makes that tick due in the next frame.
        m->debuff_poison_timer = 1, m->debuff_poison_time = 60, m->debuff_poison_damage = 500000;
        f.s.run(1 + c.fall_before_heal);
        f.s.run(5);
        ASSERT_EQ(in_play(f.s, m_ref), c.back) << c.fall_before_heal;
        if (c.back) {
            EXPECT_EQ(m->canskill_ziyu, 0) << "the heal came";
            EXPECT_EQ(m->enemy_state, EnemyState::moving);
            EXPECT_GT(m->hp, 0);
        }
        // Taken before the exit, so that anything paid while the run closes would show as a
        // difference.
        const double energy = f.g.guaiwu_nengliang, exp = a->Exp_min;
        EXPECT_EQ(energy, c.back ? 0 : 3) << c.fall_before_heal;
        const int numbers = f.s.count<UI_EXP>();
        // Loot thrown on the battle floor; the town shop restocks its shelves off screen as the run ends.
        auto dropped = [&] {
            int n = 0;
            f.s.world.each<O_equip_father>([&](O_equip_father& e) { n += e.x >= 0 && e.y < 700; });
            f.s.world.each<item_father>([&](item_father& e) { n += e.x >= 0 && e.y < 700; });
            return n;
        };
        const int loot = dropped();

        f.s.world.activate<PLAYER_UI_exit>();
        f.s.run(1);
        f.s.tap(*f.s.first<PLAYER_UI_exit>());
        ASSERT_EQ(f.g.zhandou_restart, 0);
        EXPECT_FALSE(in_play(f.s, m_ref));
        EXPECT_EQ(f.g.guaiwu_nengliang, energy) << "nothing paid into the hub";
        EXPECT_EQ(a->Exp_min, exp);
        // Less or equal, since a number from the kill may fade out during these frames.
        EXPECT_LE(f.s.count<UI_EXP>(), numbers);
        EXPECT_EQ(dropped(), loot);
    }
}

TEST(EnemyDeath, RemovedAliveGivesNothing) {
    Fight f;
    Player_father* a = f.hero(1);
    enemy_6* m = f.make<enemy_6>();
    f.s.world.destroy(m);
    // Put into its dying state with hit points left (a detonation): still no rewards.
    enemy_7* d = f.make<enemy_7>();
    const eng::InstanceRef d_ref = d;
    Fight::hold(*d);
    // The dying state alone does not pay. This monster gets it by assignment with hit points left,
    // unlike one whose hit points were spent first.
    d->enemy_state = EnemyState::dying;
    f.s.run(1);
    EXPECT_FALSE(in_play(f.s, d_ref));
    EXPECT_EQ(f.g.guaiwu_nengliang, 0);
    EXPECT_EQ(a->Exp_min, 0);
}

namespace {
// A remover that clears every enemy from its own destroy handler, as the victory and boss deaths do.
class enemies_test_clearer : public enemy_father {
    OBJECT(enemies_test_clearer, enemy_father)
public:
    // The handler's own instance is an enemy_father too, so the sweep has to pass over an instance
    // already being destroyed, or the two calls would go round in circles.
    void destroy() override { world().destroy_all<enemy_father>(); }
};
REGISTER_OBJECT(enemies_test_clearer)
}  // namespace

TEST(EnemyDeath, BulkRemovalFromADestroyHandlerVisitsEachOnce) {
    Fight f;
    f.hero(1);
    // The hit points are spent but no frame runs, so payment can come only from the sweep itself.
    for (int i = 0; i < 3; ++i) f.make<enemy_1>()->hp = 0;
    auto* c = f.make<enemies_test_clearer>();
    f.s.world.destroy(c);
    EXPECT_EQ(f.s.count<enemy_father>(), 0);
    // 3 * 0.5; a monster visited twice would push the sum above 1.5.
    EXPECT_NEAR(f.g.guaiwu_nengliang, 1.5, 1e-12);  // three tier-1 kills, each counted once
}

TEST(EnemySpawn, EffectBringsItsMonsterWhereItStoodAtTheEndOfItsAnimation) {
    Fight f;
    enemy_spawn(f.s.world, enemy_33::static_type());
    enemy_spawneffect* e = f.s.first<enemy_spawneffect>();
    ASSERT_TRUE(e);
    EXPECT_GE(e->x, spawn_x_min);
    EXPECT_LE(e->x, spawn_x_max);
    EXPECT_GE(e->y, spawn_y_min);
    EXPECT_LE(e->y, spawn_y_max);
    EXPECT_GE(e->image_blend, 65535);
    EXPECT_LE(e->image_blend, 16776960);
    // Copied, because the effect is gone by the time the monster is compared.
    const double ex = e->x, ey = e->y;
    int frames = 0;
    while (f.s.first<enemy_spawneffect>() && frames < 600) f.s.run(1), ++frames;
    EXPECT_GT(frames, 5);
    enemy_33* m = f.s.first<enemy_33>();
    ASSERT_TRUE(m);
    // The start position is compared, as the monster may already have walked a step.
    EXPECT_NEAR(m->xstart, ex, 1e-9);
    EXPECT_NEAR(m->ystart, ey, 1e-9);
    EXPECT_EQ(m->been_zhaohuan, 0);
}

// The mark and the level are given at the spawn call but belong to a monster that appears only
// when the effect's animation ends, so the effect has to carry them over.
TEST(EnemySpawn, SummonedAndLevellingMonstersAreMarkedAtOnce) {
    Fight f;
    f.g.enemy_level_lianji = 12;
    enemy_spawn_zhaohuan(f.s.world, enemy_12::static_type());
    enemy_spawn_lianji(f.s.world, enemy_13::static_type());
    for (int i = 0; i < 600 && f.s.first<enemy_spawneffect>(); ++i) f.s.run(1);
    ASSERT_TRUE(f.s.first<enemy_12>());
    ASSERT_TRUE(f.s.first<enemy_13>());
    EXPECT_EQ(f.s.first<enemy_12>()->been_zhaohuan, 1);
    EXPECT_EQ(f.s.first<enemy_13>()->level, 12);
}

TEST(EnemyTarget, TapMakesTheMonsterTheTargetAndRefreshesTheSecond) {
    Fight f;
    enemy_9* far_one = f.make<enemy_9>(120, 300);
    enemy_9* tapped = f.make<enemy_9>(420, 500);
    enemy_9* near_one = f.make<enemy_9>(400, 460);
    for (auto* m : {far_one, tapped, near_one}) Fight::hold(*m);
    f.s.run(1);
    f.s.tap(*tapped);
    EXPECT_EQ(f.g.target_enemy.id(), tapped->id());
    // The second target is not the one closest to the tapped monster: near_one is about 45 pixels
    // away from it, far_one about 361.
    EXPECT_EQ(f.g.target_enemy_2.id(), far_one->id());
    f.s.run(30);
    EXPECT_EQ(f.g.target_enemy.id(), tapped->id());
}

TEST(EnemyDrawing, BarsAndTargetPanel) {
    Fight f;
    enemy_15* m = f.make_grade<enemy_15>(0);
    Fight::hold(*m);
    f.g.target_enemy = m;
    f.s.run(1);
    bool lv = false;
    for (const eng::DrawOp& op : f.s.drawn(eng::DrawOp::Text))
        if (op.text == "Lv10" && op.x == 180 && op.y == 85) lv = true;
    EXPECT_TRUE(lv);
    // The panel's fill at full hit points is dark green, the small bar's too.
    int panel = 0, small = 0;
    for (const eng::DrawOp& op : f.s.drawn(eng::DrawOp::Rect)) {
        if (op.x == 184 && op.y == 108 && op.color == 32768) ++panel;
        // Only the height is compared, since the small bar is placed from the monster and not at a
        // fixed spot.
        if (op.y == m->y + 1.6 * m->HP_Y + 3 && op.color == 32768) ++small;
    }
    EXPECT_EQ(panel, 1);
    EXPECT_EQ(small, 1);
}

TEST(EnemySounds, EveryAttackPlaysTheSoundOfItsIdentifier) {
    std::set<std::string> table;
    for (const eng::JsonList& l : eng::read_json_lists(eng::assets_dir() + "/sounds", "sound"))
        for (const auto& e : l.entries)
            if (e.contains("name")) table.insert(e["name"].get<std::string>());
    Fight f;
    for (const auto& [key, type] : f.g.enemy_X_list) {
        auto* m = &eng::as<enemy_xiaoguai_father>(*f.s.world.create(*type, 272, 440));
        Fight::hold(*m);
        m->attack_timer = 200;
        const std::string snd = "enemy_atk_" + std::to_string(static_cast<int>(m->atk_sound));
        // A difference and not a total: 45 monsters share the sounds 27 .. 48, and the count runs
        // on through the loop.
        const int before = f.s.audio.count_calls("play", snd);
        f.s.run(1);
        EXPECT_EQ(f.s.audio.count_calls("play", snd), before + 1) << type->name;
        // The count goes by the requested name, so a name absent from the sound list would be
        // caught only here.
        EXPECT_TRUE(table.count(snd)) << snd;
        f.s.world.destroy(m);
    }
}

TEST(EnemyFaults, ANumberTheTablesDoNotKnowIsReported) {
    struct Case {
        const char* report;
        // Uses the unknown number and checks what the game does instead, such as falling back to
        // tier 1 or staying silent; the loop below checks the report itself.
        std::function<void(Fight&)> touch;
    };
    const Case cases[] = {
        {"enemy_50: no row in the monster list",
         [](Fight& f) {
             auto* m = f.make<t_stray_monster>();
             EXPECT_EQ(m->enemy_number, 1) << "it fights as a tier-1 monster of family A";
             EXPECT_EQ(m->enemy_style, 1);
             EXPECT_EQ(m->image_scalse, 3);
         }},
        {"enemy attack sound 49: not one of enemy_atk_27 .. enemy_atk_48",
         [](Fight& f) {
             auto* m = f.make<enemy_1>();
             Fight::hold(*m);
             m->atk_sound = 49;
             m->attack_timer = 200;
             f.s.run(1);
             EXPECT_EQ(m->enemy_state, EnemyState::attacking);
             EXPECT_EQ(f.s.audio.count_calls("play", "enemy_atk_48"), 0) << "no sound in its place";
         }},
        {"enemy group 6: no such table",
         [](Fight& f) {
             EXPECT_TRUE(f.g.enemy_table(static_cast<EnemyGroup>(6)).empty()) << "not the levelling table";
         }},
        {"boss_nandu 4: no boss stat row (1 .. 3)",
         [](Fight& f) {
             f.g.boss_nandu = 4;
             f.make<enemy_1_boss>(274, 366);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        Fight f;
        // Created before touch runs, so that it is already collecting when the report is made.
        sim::ExpectUnknownNames names;
        c.touch(f);
        EXPECT_TRUE(names.said(c.report)) << testing::PrintToString(names.reports);
    }
}
