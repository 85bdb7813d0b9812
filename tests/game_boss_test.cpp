// Bosses: the shared framework (stats, states, clocks, enrage, death and the victory), the boss
// room with its warning banner, and boss 1 with its totem, headless in the game room during a key run.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/affix_control.h"
#include "enemies/boss_1.h"
#include "enemies/boss_2.h"
#include "enemies/boss_3.h"
#include "enemies/boss_4.h"
#include "enemies/boss_5.h"
#include "enemies/debuffs.h"
#include "enemies/spawn.h"
#include "engine/sprites.h"
#include "heroes/damage_numbers.h"
#include "heroes/hit_boxes.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "runs/doors.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/run_ui.h"
#include "runs/victory.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "skills/daduan.h"
#include "tests/boss_run.h"
#include "tests/sim.h"

namespace boss_run {
REGISTER_OBJECT(boss_hero)
}  // namespace boss_run

namespace {

// A common enemy that remembers the hit points it had when it went.
class boss_test_monster : public enemy_xiaoguai_father {
    OBJECT(boss_test_monster, enemy_xiaoguai_father)
public:
    // Static, so one list serves every instance, guards included, and outlives a single test; a
    // test that reads it must clear it first.
    static inline std::vector<double> gone_with;
    // Sets the hit points outright, so each instance starts at 100 whatever level or difficulty
    // the run has.
    void create() override {
        sprite_index = eng::spr("s_ui_target");
        hp = max_hp = 100;
    }
    // Recording at removal is what tells an enemy killed with 0 hit points from one simply taken
    // away with its 100 left.
    void destroy() override { gone_with.push_back(hp); }
};
REGISTER_OBJECT(boss_test_monster)
class boss_test_guard : public boss_test_monster {
    // Adds no behaviour, only a type of its own: put in some slots of an enemy table, it shows
    // which slot a spawn was taken from.
    OBJECT(boss_test_guard, boss_test_monster)
};
REGISTER_OBJECT(boss_test_guard)

// A key run with boss 1 at hand.
struct KeyRun : boss_run::KeyRun {
    using boss_run::KeyRun::KeyRun;
    // Makes a new boss on each call and aims the heroes at it. The boss takes its stats as it is
    // created, so difficulty, level and buffs must be set before the call.
    enemy_1_boss& boss() {
        auto* b = s.world.create<enemy_1_boss>(274, 366);
        g.target_enemy = b;
        return *b;
    }
};

TEST(BossStats, ByDifficultyLevelAndBrutal) {
    struct Case {
        double nandu, level;
        bool brutal;
        double hp, min_atk, max_atk, critical, speed;
    } cases[] = {
        {1, 0, false, 8000, 20, 30, 0.3, 1.5},
        {2, 0, false, 10000, 30, 40, 0.4, 1.6},
        {3, 0, false, 15000, 50, 60, 0.5, 1.8},
        {1, 10, false, 8000 * std::pow(1.06, 10), 20 * std::pow(1.04, 10), 30 * std::pow(1.04, 10),
         0.3 * std::pow(1.01, 10), 1.5 * std::pow(1.01, 10)},
        {2, 5, true, 40000 * std::pow(1.06, 5), 39 * std::pow(1.04, 5), 52 * std::pow(1.04, 5),
         0.4 * 1.2 * std::pow(1.01, 5), 1.6 * 1.2 * std::pow(1.01, 5)},
    };
    // Each level multiplies the base: 6 % for hit points, 4 % for attack, 1 % for critical and
    // speed. In the last row the brutal buff first turns 10000 into 40000, and five levels then
    // give 40000 x 1.06^5, about 53529.
    for (const Case& c : cases) {
        KeyRun r(1, c.nandu);
        // The buff has to stand in the world before the boss is made, as the stats are read below
        // without running a frame.
        if (c.brutal) r.s.world.create<buff_canbao>(0, 0);
        r.g.boss_nandu = c.nandu;
        r.g.enemy_level = c.level;
        enemy_1_boss& b = r.boss();
        // Labels a failure with difficulty and level in one number: difficulty 2 at level 5 shows
        // as 205.
        SCOPED_TRACE(c.nandu * 100 + c.level);
        EXPECT_NEAR(b.hp, c.hp, 1e-6);
        EXPECT_NEAR(b.max_hp, c.hp, 1e-6);
        EXPECT_NEAR(b.min_atk, c.min_atk, 1e-6);
        EXPECT_NEAR(b.max_atk, c.max_atk, 1e-6);
        EXPECT_NEAR(b.critical, c.critical, 1e-6);
        EXPECT_NEAR(b.attack_speed, c.speed, 1e-6);
        // The sign only mirrors the sprite, so either facing is accepted; the size must be 2.
        EXPECT_EQ(b.image_xscale == 2 || b.image_xscale == -2, true);
        EXPECT_EQ(b.enemy_number, 0);
        EXPECT_EQ(r.g.can_open_box, 1);
    }
}

TEST(BossFramework, FirstCastAfter600WalkingFramesAndStatesChangeOnTheFirstFrame) {
    KeyRun r;
    enemy_1_boss& b = r.boss();
    // The loop holds a plain reference to the boss, so this handle is checked after every frame,
    // before the boss is read again.
    const eng::InstanceRef ref(&b);
    int walking = 0, attacks = 0;
    double last_state = b.boss_state;
    for (int f = 0; f < 3000 && b.boss_state != BossState::casting; ++f) {
        // Taken before the frame runs, because the state change happens inside the frame and a new
        // state may start its animation afresh.
        const double index_before = b.image_index;
        r.s.run(1);
        ASSERT_TRUE(ref.get(r.s.world));
        // Attacks and casts start only on a first frame (they end at the end of their animation).
        if (b.boss_state != last_state && b.boss_state != BossState::walking) {
            EXPECT_LT(index_before, 1) << "state " << last_state << " to " << b.boss_state;
            if (b.boss_state == BossState::attacking) ++attacks;
        }
        // Counts by the state the frame began in, so the frame that leaves walking is still
        // included.
        if (last_state == BossState::walking) ++walking;
        last_state = b.boss_state;
    }
    ASSERT_EQ(b.boss_state, BossState::casting);
    EXPECT_GE(walking, 600);
    EXPECT_LE(walking, 660);  // the cast waits for a full clock and a first frame
    EXPECT_GT(attacks, 0);
    EXPECT_LT(r.g.player_hp, 1e9);
    // The first cast is the summon, with its caption over the boss.
    r.s.run(1);
    EXPECT_EQ(b.sprite_index, eng::spr("s_enemy_1_boss_zhaohuan"));
    ASSERT_TRUE(r.s.first<TEXT>());
    EXPECT_EQ(r.s.first<TEXT>()->text_letter, "守卫集结");
    EXPECT_EQ(r.plays("boss_1_zhaohuan"), 1);
}

// A party is down when its hit points are 0 while its maximum is above 0. After 400 frames both
// clocks must still hold their starting values, 0 and 600.
TEST(BossFramework, NoClockRunsWhileThePartyIsDown) {
    KeyRun r;
    enemy_1_boss& b = r.boss();
    r.g.player_hp = 0;
    r.g.player_max_hp = 100;
    r.s.run(400);
    EXPECT_EQ(b.attack_timer, 0);
    EXPECT_EQ(b.skill_timer, 600);
    EXPECT_EQ(b.boss_state, BossState::walking);
    EXPECT_EQ(r.g.player_hp, 0);
}

TEST(BossFramework, EnrageOnceAtThirtyPercentWithItsBanner) {
    KeyRun r;
    enemy_1_boss& b = r.boss();
    // Just above the threshold, so this frame must change nothing; the exact 30 % set further down
    // must already count as enraged.
    b.hp = b.max_hp * 0.31;
    r.s.run(1);
    EXPECT_EQ(b.kuangbao_buff, 0);
    b.hp = b.max_hp * 0.3;
    r.s.run(1);
    EXPECT_EQ(b.kuangbao_buff, 1);
    // The one-time latch. It is spent here, so the later drop to 10 % neither enrages again nor
    // plays the sound twice.
    EXPECT_EQ(b.can_kuangbao, 0);
    EXPECT_EQ(b.attack_Maxtimer, 100);
    EXPECT_EQ(b.enemy_num, 5);
    EXPECT_EQ(b.enemy_maxnum, 10);
    // A stun cast while enraged lasts 240 frames in the Boss1 stun test, 60 more than this field
    // holds.
    EXPECT_EQ(b.xuanyun_timer, 180);
    EXPECT_EQ(b.ziyu_num, 5);
    EXPECT_NEAR(b.zhiliao_value, 0.2, 1e-9);
    auto* k1 = r.s.first<boss_kuangbao1>();
    ASSERT_TRUE(k1);
    EXPECT_EQ(r.s.count<boss_kuangbao1>(), 2);  // the second piece is of the family
    EXPECT_EQ(r.s.count<boss_kuangbao2>(), 1);
    EXPECT_EQ(k1->x, 180);
    EXPECT_EQ(r.s.first<boss_kuangbao2>()->x, 360);
    EXPECT_EQ(r.plays("BUFF_1"), 1);
    b.hp = b.max_hp * 0.1;
    r.s.run(1);
    EXPECT_EQ(r.plays("BUFF_1"), 1);
    r.s.run(100);
    EXPECT_EQ(r.s.count<boss_kuangbao1>(), 0);
    EXPECT_EQ(r.plays("wenzi_baozha2"), 2);
}

// The boss spends one frame at half health, not enraged, and then loses everything at once. Enrage
// and death must both be handled in that next frame, and the removal with its victory banner comes
// one frame later.
TEST(BossFramework, OneHitFromHalfToNothingStillEnragesThenDies) {
    KeyRun r;
    enemy_1_boss& b = r.boss();
    b.hp = b.max_hp * 0.5;
    r.s.run(1);
    b.hp = 0;
    r.s.run(1);
    EXPECT_EQ(b.boss_state, BossState::dead);
    EXPECT_EQ(b.kuangbao_buff, 1);
    EXPECT_EQ(r.s.count<boss_kuangbao1>(), 2);
    r.s.run(1);
    EXPECT_EQ(r.s.count<BOSS_FATHER>(), 0);
    EXPECT_EQ(r.s.count<win_effect>(), 1);
}

TEST(BossDeath, EveryCommonEnemyPaysOutAndTheBannerStandsAtAQuarter) {
    KeyRun r;
    // The list is shared between tests, so entries left by an earlier one would spoil the count of
    // two.
    boss_test_monster::gone_with.clear();
    r.s.world.create<boss_test_monster>(150, 400);
    r.s.world.create<boss_test_monster>(350, 420);
    enemy_1_boss& b = r.boss();
    r.s.run(1);
    b.hp = -5;
    // Two frames are needed: the first puts the boss in its dead state, the second removes it
    // together with the common enemies and raises the banner.
    r.s.run(2);
    EXPECT_EQ(r.s.count<enemy_father>(), 0);
    ASSERT_EQ(boss_test_monster::gone_with.size(), 2u);
    // Nobody hit these enemies, so a 0 here means the boss's death took their hit points before
    // removing them. A plain removal would have recorded 100.
    for (double hp : boss_test_monster::gone_with) EXPECT_EQ(hp, 0);
    auto* win = r.s.first<win_effect>();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->x, 544 / 2.0);
    EXPECT_EQ(win->y, 1024 / 4.0);
    EXPECT_EQ(r.s.count<win_effect>(), 1);
    EXPECT_EQ(r.plays("ui_victory"), 1);
    // With the banner up, a single frame must bring a party at 3 hit points back to its maximum.
    r.g.player_hp = 3;
    r.s.run(1);
    EXPECT_EQ(r.g.player_hp, r.g.player_max_hp);
}

TEST(BossDeath, ABossRemovedByTheEndOfTheRunGivesNoBanner) {
    for (double hp : {100.0, 0.0}) {  // alive, and in its dying frame when the party leaves
        KeyRun r;
        enemy_1_boss& b = r.boss();
        r.s.run(1);
        b.hp = hp;
        // One frame at 0 leaves the boss dead but not yet removed. The next frame would normally
        // bring the banner, and the end of the run has to get in before it.
        if (hp <= 0) r.s.run(1);
        run_end_restore(r.s.world);
        // Gives a pending victory two frames to show itself, as many as a normal death takes.
        r.s.run(2);
        EXPECT_EQ(r.s.count<BOSS_FATHER>(), 0);
        EXPECT_EQ(r.s.count<win_effect>(), 0) << hp;
    }
}

TEST(BossDeath, ARegenerationInTheDeathFrameCannotCancelTheVictory) {
    KeyRun r(1, 3);
    enemy_1_boss& b = r.boss();
    ASSERT_EQ(r.g.boss_nandu, 3);
    r.s.run(10);
    b.huifu_timer = 1;  // the regeneration lands in the frame the boss falls
    b.hp = 0;
    r.s.run(1);
    EXPECT_EQ(b.boss_state, BossState::dead);
    // The timer has restarted, so the regeneration did come due in this very frame; the hit points
    // staying at or below 0 show that it did not revive the boss.
    EXPECT_EQ(b.huifu_timer, 600);
    EXPECT_LE(b.hp, 0);
    // A totem heal landing after the fall does not lift it either.
    b.hp += b.max_hp * 0.01;
    r.s.run(1);
    EXPECT_EQ(r.s.count<BOSS_FATHER>(), 0);
    EXPECT_EQ(r.s.count<win_effect>(), 1);
}

TEST(BossDifficulty, CommonEnemiesStayBuffedAndTheBossRegenerates) {
    KeyRun r(1, 3);
    auto* m = r.s.world.create<boss_test_monster>(150, 400);
    enemy_1_boss& b = r.boss();
    // Half health leaves room for the heals below the maximum and stays clear of the enrage at 30
    // %.
    b.hp = b.max_hp / 2;
    const double start = b.hp;
    // The first regeneration comes at frame 180 and the following ones 600 frames apart, so the
    // second falls at frame 780. Each is checked one frame early and then on time.
    r.s.run(179);
    EXPECT_EQ(m->atk_buff_timer, 999999);
    EXPECT_NEAR(b.hp, start, 1e-6);
    r.s.run(1);
    EXPECT_NEAR(b.hp, start + b.max_hp * 0.01, 1e-6);
    EXPECT_EQ(r.s.count<O_bg3_zhiliao_effect>(), 1);
    r.s.run(599);
    EXPECT_NEAR(b.hp, start + b.max_hp * 0.01, 1e-6);
    r.s.run(1);
    EXPECT_NEAR(b.hp, start + b.max_hp * 0.02, 1e-6);
}

TEST(BossFramework, SlowAndPoison) {
    KeyRun r;
    enemy_1_boss& b = r.boss();
    r.s.run(1);
    const double speed = b.attack_speed;
    b.debuff_jiansu = 1;
    b.debuff_jiansu_timer = 10;
    b.debuff_jiansu_speed = 0.5;
    // This counts ticks, not frames: 2 means two losses of 40, the first at once. It reads 0 after
    // the second.
    b.debuff_poison_timer = 2;
    b.debuff_poison_damage = 40;
    const double hp = b.hp;
    r.s.run(1);
    EXPECT_NEAR(b.attack_speed, speed * 0.5, 1e-9);
    EXPECT_NEAR(b.hp, hp - 40, 1e-9);  // a fresh poison ticks at once
    // With the frame already run this makes ten, the whole length of the slow, and the speed must
    // be back at its full value.
    r.s.run(9);
    EXPECT_NEAR(b.attack_speed, speed, 1e-9);
    // Brings the count to frame 61, still one tick only. The second comes at frame 62 and takes
    // the total loss to 80.
    r.s.run(51);
    EXPECT_NEAR(b.hp, hp - 40, 1e-9);
    r.s.run(1);
    EXPECT_NEAR(b.hp, hp - 80, 1e-9);
    EXPECT_EQ(b.debuff_poison_timer, 0);
}

TEST(BossFramework, TapTargetsAndThePanelShowsOnlyForTheTarget) {
    KeyRun r;
    enemy_1_boss& b = r.boss();
    auto* m = r.s.world.create<boss_test_monster>(450, 500);
    r.g.target_enemy = m;
    r.s.run(1);
    // Looks for the panel by its level text: a drawn string that begins with "Lv" at exactly (180,
    // 95). Level texts drawn elsewhere are not counted.
    auto level_texts = [&] {
        int n = 0;
        for (auto& op : r.s.drawn(eng::DrawOp::Text))
            if (op.text.rfind("Lv", 0) == 0 && op.x == 180 && op.y == 95) ++n;
        return n;
    };
    EXPECT_EQ(level_texts(), 0);
    // The tap makes the boss the target and moves the former target, the monster, to second place
    // instead of dropping it.
    r.s.tap(b);
    EXPECT_EQ(r.g.target_enemy.get(r.s.world), &b);
    EXPECT_EQ(r.g.target_enemy_2.get(r.s.world), m);
    EXPECT_EQ(level_texts(), 1);
    bool frame = false;
    for (auto& op : r.s.drawn(eng::DrawOp::Sprite))
        frame |= op.sprite == eng::spr("UI_boss_hp") && op.x == 270 && op.y == 120;
    EXPECT_TRUE(frame);
}

// ---- the boss room ----

struct BossRoom : KeyRun {
    key1_boss* cell = nullptr;
    explicit BossRoom(int dungeon) : KeyRun(dungeon) {
        // The room cell is created directly, without building a map, so the test has to supply
        // what the map's placement would have left behind.
        cell = s.world.create<key1_boss>(272, 352);
        cell->restart = 0;  // stands on the centre spot already, as after the map's placement
        // This frame is spent before a test begins, so the frame numbers in the room tests count
        // from the end of the set-up.
        s.run(1);           // the set-up frame
    }
    // Counts through the letters' common parent, so the same test serves each dungeon's own set of
    // letters.
    int letters() { return s.count<boss_letter_father>(); }
};

// Letter number k comes at frame 20k, so dungeon 1 shows its four at 20, 40, 60 and 80. The burst
// does not simply follow the number of letters: three letters and four both lead to 220, five lead
// to 240.
TEST(BossRoom, BannerLettersAndTheBossOnTime) {
    struct Case {
        int dungeon, letters, burst;
    } cases[] = {{1, 4, 220}, {2, 3, 220}, {5, 5, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dungeon);
        BossRoom room(c.dungeon);
        EXPECT_EQ(room.cell->can_enemy, 0);
        std::vector<int> appear;
        // Stays at -1 until the first burst is seen and is then never overwritten, so it holds the
        // first frame even though the effect lasts longer.
        int burst_at = -1;
        bool siren_stopped_early = false;
        for (int f = 1; f <= 260; ++f) {
            const int before = room.letters();
            room.s.run(1);
            if (room.letters() > before) appear.push_back(f);
            if (burst_at < 0 && room.s.count<enemy_spawneffect>() > 0) burst_at = f;
            // The siren is checked from frame 21 up to the burst; a gap anywhere in that stretch
            // fails the test.
            if (f > 20 && burst_at < 0 && !room.s.audio.is_playing("jingbao_boss"))
                siren_stopped_early = true;
        }
        std::vector<int> want;
        for (int k = 1; k <= c.letters; ++k) want.push_back(20 * k);
        EXPECT_EQ(appear, want);
        EXPECT_EQ(burst_at, c.burst);
        EXPECT_FALSE(siren_stopped_early);
        EXPECT_EQ(room.letters(), 0);
        // One burst sound for each letter, which ties the sound to the letters' end and not to the
        // banner as a whole.
        EXPECT_EQ(room.s.audio.count_calls("play", "wenzi_baozha2"), c.letters);
        if (c.dungeon == 1) {
            auto* fx = room.s.first<enemy_spawneffect>();
            // The loop ends 40 frames after the burst, when the effect may already be gone, so its
            // place is checked only if it still stands.
            if (fx) {
                EXPECT_EQ(fx->x, 274);
                EXPECT_EQ(fx->y, 366);
                EXPECT_EQ(fx->image_xscale, 2);
            }
            room.s.run(120);
            auto* b = room.s.first<enemy_1_boss>();
            ASSERT_TRUE(b);
            // The starting position is compared because the boss walks as soon as it exists and
            // may have left the spot by now.
            EXPECT_EQ(b->xstart, 274);
            EXPECT_EQ(b->ystart, 366);
            EXPECT_FALSE(room.s.audio.is_playing("jingbao_boss"));
        }
    }
}

TEST(BossRoom, LettersSlideToTheirPlaces) {
    BossRoom room(1);
    // The first letter appears at frame 20 and gets 120 frames to slide into place. The fourth
    // appears at 80, so the 60 frames run further down give it the same 120, and frame 200 is
    // still ahead of the burst at 220.
    room.s.run(20 + 120);
    auto* first = room.s.first<O_bg1_7>();
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->x, 120, 1e-6);
    EXPECT_EQ(first->y, 200);
    EXPECT_EQ(first->image_xscale, 4);
    EXPECT_EQ(first->depth, -99);
    room.s.run(60);
    ASSERT_TRUE(room.s.first<O_bg1_10>());
    EXPECT_NEAR(room.s.first<O_bg1_10>()->x, 420, 1e-6);
}

TEST(BossRoom, SetUpOnceWithTheArenaOfDungeonOne) {
    BossRoom room(1);
    auto* totem = room.s.first<O_bg1_4>();
    ASSERT_TRUE(totem);
    EXPECT_EQ(totem->x, 96);
    EXPECT_EQ(totem->y, 256);
    auto* piece = room.s.first<O_bg1_5>();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->image_xscale, 2);
    EXPECT_EQ(piece->depth, 1);
    ASSERT_TRUE(room.s.first<O_bg1_6>());
    // Long enough for the banner to finish and the boss to arrive. Totem and boss must still be
    // single, so the cell may not repeat its set-up or its spawn.
    room.s.run(400);
    EXPECT_EQ(room.s.count<O_bg1_4>(), 1);
    EXPECT_EQ(room.s.count<enemy_1_boss>(), 1);
}

TEST(BossRoom, LeavingDuringTheBannerBringsNoBossAndStopsTheSiren) {
    BossRoom room(1);
    // All four letters are out by frame 100, while the burst is due only at 220, so the party
    // leaves in the middle of the banner.
    room.s.run(100);
    ASSERT_TRUE(room.s.audio.is_playing("jingbao_boss"));
    run_end_restore(room.s.world);
    // Runs well past frame 220, where a banner that had survived the end of the run would have
    // brought the boss.
    room.s.run(300);
    EXPECT_FALSE(room.s.audio.is_playing("jingbao_boss"));
    EXPECT_EQ(room.s.count<enemy_spawneffect>(), 0);
    EXPECT_EQ(room.s.count<BOSS_FATHER>(), 0);
    EXPECT_EQ(room.letters(), 0);
    EXPECT_EQ(room.s.count<arena_father>(), 0);
}

// ---- boss 1 ----

// Walks boss 1 to the end of its next cast; returns false if none came.
bool finish_cast(KeyRun& r, BOSS_FATHER& b, int sprite) {
    // A cast starts when the skill clock has run out, the attack clock is full and the animation
    // is on its first frame. Setting all three makes it begin at once; which skill it is still
    // depends on the boss's cooldowns and flags.
    b.skill_timer = 0;
    b.attack_timer = b.attack_Maxtimer;
    b.image_index = 0;
    int shown = -1;
    for (int f = 0; f < 400; ++f) {
        r.s.run(1);
        // Remembers the last sprite seen while casting, because the boss is already back in
        // another state when the end is noticed.
        if (b.boss_state == BossState::casting) shown = b.sprite_index;
        // The skill clock restarts at 360 when a cast ends, which serves as the end signal. It was
        // set to 0 above, so an older 360 cannot be mistaken for it. A cast with another sprite
        // also returns false.
        if (b.skill_timer == 360) return shown == sprite;
    }
    return false;
}

TEST(Boss1, SummonBringsThreeGuardsFromTheStrongestTiers) {
    KeyRun r;
    ObjectTable& t = r.g.enemy_A_list;
    for (int k = 0; k <= 8; ++k) t[k] = &boss_test_monster::static_type();
    // Overwrites the top three slots, so a summon that reached below slot 6 would bring the plain
    // monster and fail the type check.
    for (int k = 6; k <= 8; ++k) t[k] = &boss_test_guard::static_type();
    enemy_1_boss& b = r.boss();
    ASSERT_TRUE(finish_cast(r, b, eng::spr("s_enemy_1_boss_zhaohuan")));
    EXPECT_EQ(r.s.count<enemy_spawneffect>(), 3);
    EXPECT_EQ(b.zhaohuan_cd, 900);
    r.s.world.each<enemy_spawneffect>([](enemy_spawneffect& e) {
        EXPECT_EQ(e.enemy, &boss_test_guard::static_type());
        EXPECT_GE(e.x, 100);
        EXPECT_LE(e.x, 450);
        EXPECT_GE(e.y, 380);
        EXPECT_LE(e.y, 500);
    });
    // The effects stand for a while before the enemies come out of them, so the guards can only be
    // counted later.
    r.s.run(100);
    EXPECT_EQ(r.s.count<boss_test_guard>(), 3);
}

TEST(Boss1, SummonWaitsForRoomButStaysReadyAtExactlyTheLimit) {
    KeyRun r;
    enemy_1_boss& b = r.boss();
    // Five common enemies leave the summon ready and the sixth, added below, withdraws it. The
    // flag is worked out again each frame, hence one frame after each change.
    for (int i = 0; i < 5; ++i) r.s.world.create<boss_test_monster>(200, 450);
    r.s.run(1);
    EXPECT_EQ(b.bskill_zhaohuan, 1);
    r.s.world.create<boss_test_monster>(200, 450);
    r.s.run(1);
    EXPECT_EQ(b.bskill_zhaohuan, 0);
}

TEST(Boss1, StunHoldsEveryHeroFor180FramesAnd240Enraged) {
    for (bool enraged : {false, true}) {
        KeyRun r;
        r.s.world.create<boss_run::boss_hero>(10, 765);
        enemy_1_boss& b = r.boss();
        b.zhaohuan_cd = 5000;  // only the stun is ready
        if (enraged) {
            // Below 30 %, so the next frame enrages the boss.
            b.hp = b.max_hp * 0.2;
            r.s.run(1);
            // Enraging refills the self-heals to 5, and at this low health one could be chosen
            // over the stun. It must be cleared after the enrage frame, or it would be refilled
            // again.
            b.ziyu_num = 0;
        }
        ASSERT_TRUE(finish_cast(r, b, eng::spr("s_enemy_1_boss_xuanyun")));
        EXPECT_EQ(r.s.count<O_debuff_xuanyun>(), 2);
        r.s.world.each<O_debuff_xuanyun>(
            [&](O_debuff_xuanyun& s) { EXPECT_EQ(s.timer, enraged ? 240 : 180); });
        ASSERT_TRUE(r.s.first<TEXT>());
        EXPECT_EQ(r.s.first<TEXT>()->text_letter, "光能冲击！");
    }
}

TEST(Boss1, SelfHealAtHalfWithItsCooldown) {
    KeyRun r;
    enemy_1_boss& b = r.boss();
    // Keeps the summon out of the way, so that the cast further down can be the self-heal.
    b.zhaohuan_cd = 5000;
    b.hp = b.max_hp * 0.5;
    r.s.run(1);
    EXPECT_EQ(b.bskill_ziyu, 0);  // 900 frames of not casting first
    b.ziyu_cd = 0;
    r.s.run(1);
    EXPECT_EQ(b.bskill_ziyu, 1);
    ASSERT_TRUE(finish_cast(r, b, eng::spr("s_enemy_1_boss_ziyu")));
    // Its own tenth, and the ghost heal effect adds 1 % to the heroes' target, the boss itself.
    EXPECT_NEAR(b.hp, b.max_hp * 0.61, 1e-6);
    EXPECT_EQ(b.ziyu_num, 2);
    EXPECT_EQ(b.ziyu_cd, 900);
    EXPECT_EQ(r.s.first<TEXT>()->text_letter, "摄血术");
    // Over the top, it is cut to the maximum on the next frame.
    b.hp = b.max_hp * 1.1;
    r.s.run(1);
    EXPECT_NEAR(b.hp, b.max_hp, 1e-6);
}

TEST(Boss1, AnInterruptCancelsTheCastAndRestartsBothCooldowns) {
    KeyRun r;
    ObjectTable& t = r.g.enemy_A_list;
    // Every slot holds a valid enemy, so a summon that went through in spite of the interrupt
    // would have something to bring.
    for (int k = 0; k <= 8; ++k) t[k] = &boss_test_guard::static_type();
    enemy_1_boss& b = r.boss();
    b.skill_timer = 0;
    b.attack_timer = b.attack_Maxtimer;
    b.image_index = 0;
    r.s.run(3);
    ASSERT_EQ(b.boss_state, BossState::casting);
    // Acts at once: the state, the clocks and the cooldowns below are read without running another
    // frame.
    C_Player_skill_daduan(r.s.world);
    EXPECT_EQ(b.boss_state, BossState::walking);
    EXPECT_EQ(b.skill_timer, 360);
    EXPECT_EQ(b.attack_timer, 0);
    EXPECT_EQ(b.bei_daduan, 1);
    EXPECT_EQ(b.zhaohuan_cd, 900);
    EXPECT_EQ(b.ziyu_cd, 900);
    EXPECT_EQ(r.plays("skill_daduan"), 1);
    // The skill clock was set back to 360, so no new cast can start within these 200 frames; any
    // spawn effect would come from the cancelled one.
    r.s.run(200);
    EXPECT_EQ(r.s.count<enemy_spawneffect>(), 0);
}

TEST(Boss1, TotemHealsOnePercentEvery300CountedFramesOnlyWithEnemies) {
    KeyRun r;
    auto* totem = r.s.world.create<O_bg1_4>(96, 256);
    // With no enemy about, the totem's clock must not even start; otherwise the first heal would
    // come early once the boss arrives.
    r.s.run(400);
    EXPECT_EQ(totem->timer, 0);
    enemy_1_boss& b = r.boss();
    b.hp = b.max_hp / 2;
    double healed = 0;
    int heals = 0;
    double last = b.hp;
    // 680 frames hold two heals of 300 counted frames each, with some to spare, but end well
    // before a third could come at 900.
    for (int f = 0; f < 2 * 340; ++f) {
        r.s.run(1);
        // Counts each rise in hit points as one heal and adds up its size, so two heals of 1 % are
        // told apart from a single one of 2 %.
        if (b.hp > last + 1e-9) {
            healed += b.hp - last;
            ++heals;
        }
        last = b.hp;
    }
    EXPECT_EQ(heals, 2);
    EXPECT_NEAR(healed, b.max_hp * 0.02, 1e-6);
    EXPECT_GE(r.plays("item_jiaxue"), 2);
}

// ---- boss 2 ----

struct Boss2Fight : KeyRun {
    std::vector<O_bg2_4*> eggs;
    enemy_2_boss* b = nullptr;
    explicit Boss2Fight(bool casts = true) : KeyRun(2) {
        ObjectTable& t = g.enemy_B_list;
        for (int k = 0; k <= 8; ++k) t[k] = &boss_test_monster::static_type();
        // Only the top slot holds the guard, so a guard coming out of an egg proves that the egg
        // was still at level 8.
        t[8] = &boss_test_guard::static_type();
        boss_arena_lay_out(s.world, 1);
        // The tests address eggs by their place in this list. The pointers stay usable after an
        // egg breaks, because a broken egg remains in the world and can be revived.
        s.world.each<O_bg2_4>([&](O_bg2_4& e) { eggs.push_back(&e); });
        b = s.world.create<enemy_2_boss>(274, 346);
        g.target_enemy = b;
        // Puts the next cast out of reach, so that no smash, revival or evolution disturbs tests
        // about the eggs or the shield.
        if (!casts) b->skill_timer = 1e9;
    }
};

TEST(Boss2, TenEggsInOrderAndTheBossStandsStill) {
    Boss2Fight f;
    ASSERT_EQ(f.eggs.size(), 10u);
    EXPECT_EQ(f.g.egg_num, 10);
    EXPECT_EQ(f.eggs[0]->x, 155);
    EXPECT_EQ(f.eggs[4]->x, 283);
    EXPECT_EQ(f.eggs[5]->y, 480);
    EXPECT_EQ(f.eggs[9]->x, 411);
    f.s.run(300);
    EXPECT_EQ(f.b->x, 274);
    EXPECT_EQ(f.b->y, 346);
    EXPECT_EQ(f.b->huifu, 1);
}

TEST(Boss2, AnUntouchedEggHatchesTheStrongestTierAfter1600Frames) {
    Boss2Fight f(false);
    O_bg2_4& egg = *f.eggs[3];
    int hatched_at = -1;
    for (int fr = 1; fr <= 1700 && hatched_at < 0; ++fr) {
        f.s.run(1);
        // The flag drops to 0 in the frame the egg gives up its enemy, which marks the moment of
        // hatching.
        if (egg.can_zhaohuan == 0) hatched_at = fr;
    }
    EXPECT_GE(hatched_at, 1600);
    EXPECT_LE(hatched_at, 1602);
    EXPECT_EQ(f.g.egg_num, 0);  // all ten ran out together
    EXPECT_EQ(f.s.count<boss_test_guard>(), 10);
    EXPECT_EQ(egg.enemy_state, EggState::broken);
}

TEST(Boss2, TapsHurryTheEggAndWeakenTheHatchButNotWhileADoorStands) {
    Boss2Fight f(false);
    O_bg2_4& egg = *f.eggs[0];
    f.s.run(1);
    auto* door = f.s.world.create<door_back>(20, 20);
    // With a door standing the tap must have no effect, so the level is still 8 afterwards.
    f.s.tap(egg);
    EXPECT_EQ(egg.level, 8);
    f.s.world.destroy(door);
    f.s.run(1);
    // Each tap takes one level, 8 to 5, and the level picks the slot of the enemy table; slot 5
    // holds the plain monster.
    for (int i = 0; i < 3; ++i) f.s.tap(egg);
    EXPECT_EQ(egg.level, 5);
    EXPECT_EQ(f.plays("enemy_atk_quanji"), 3);
    egg.cur_hp = 0;
    f.s.run(1);
    EXPECT_EQ(f.g.egg_num, 9);
    auto* m = f.s.world.instance_position<boss_test_monster>(egg.x, egg.y);
    ASSERT_TRUE(m);
    // The lookup above would accept a guard too, since a guard is a kind of test monster, so the
    // exact kind has to be ruled out here.
    EXPECT_FALSE(m->is_a<boss_test_guard>());  // key 5, not key 8
    // No taps before the boss exists or after it is gone.
    f.s.world.destroy(f.b);
    const double hp = f.eggs[1]->cur_hp;
    f.s.tap(*f.eggs[1]);
    EXPECT_EQ(f.eggs[1]->cur_hp, hp);
}

TEST(Boss2, FirstCastAt360SmashesOneWholeEgg) {
    Boss2Fight f;
    int walking = 0;
    for (int fr = 1; fr <= 1000 && f.b->boss_state != BossState::casting; ++fr) {
        // Counted before the frame runs, by the state the boss is in at its start.
        if (f.b->boss_state == BossState::walking) ++walking;
        f.s.run(1);
    }
    ASSERT_EQ(f.b->boss_state, BossState::casting);
    EXPECT_GE(walking, 360);
    EXPECT_LE(walking, 550);  // then it waits for a full attack clock on a first frame
    f.s.run(1);
    EXPECT_EQ(f.b->sprite_index, eng::spr("s_enemy_2_boss_dadan"));
    ASSERT_TRUE(f.s.first<TEXT>());
    EXPECT_EQ(f.s.first<TEXT>()->text_letter, "能量催发");
    EXPECT_EQ(f.s.first<TEXT>()->x, f.b->x + 20);
    while (f.b->boss_state == BossState::casting) {
        // Set again before every frame so that egg 0 is still being hit when the smash picks its
        // victim; the choice then falls on egg 1.
        f.eggs[0]->enemy_state = EggState::hit;  // an egg being hit is passed over
        f.s.run(1);
    }
    // The smashed egg breaks in its own step, which may come a frame after the cast has ended.
    f.s.run(1);
    int smashed = 0;
    for (O_bg2_4* e : f.eggs) smashed += e->can_zhaohuan == 0;
    EXPECT_EQ(smashed, 1);
    EXPECT_EQ(f.eggs[1]->can_zhaohuan, 0);
    EXPECT_EQ(f.g.egg_num, 9);
}

TEST(Boss2, ReviveRestoresUpToTwoBrokenEggs) {
    Boss2Fight f;
    // Three broken eggs leave seven. One cast revives two of them, the first in order, so 2 and 4
    // return, 6 stays broken and the count is 9.
    for (int i : {2, 4, 6}) f.eggs[static_cast<size_t>(i)]->cur_hp = 0;
    f.s.run(1);
    EXPECT_EQ(f.g.egg_num, 7);
    // The revival is on cooldown at the start of a fight, so it is made ready by hand.
    f.b->fuhuo_cd = 0;
    ASSERT_TRUE(finish_cast(f, *f.b, eng::spr("s_enemy_2_boss_fuhuo")));
    EXPECT_EQ(f.g.egg_num, 9);
    EXPECT_EQ(f.eggs[2]->enemy_state, EggState::reviving);
    EXPECT_EQ(f.eggs[4]->enemy_state, EggState::reviving);
    EXPECT_EQ(f.eggs[6]->enemy_state, EggState::broken);
    EXPECT_EQ(f.eggs[2]->cur_hp, 320);
    EXPECT_EQ(f.eggs[2]->level, 8);
    EXPECT_EQ(f.b->fuhuo_cd, 900);
    EXPECT_EQ(f.b->fuhuo_num, 2);  // refilled for the next cast
    EXPECT_EQ(f.s.first<TEXT>()->text_letter, "能量修复");
}

TEST(Boss2, EvolveMarksEveryCommonEnemy) {
    Boss2Fight f;
    auto* a = f.s.world.create<boss_test_monster>(200, 450);
    auto* c = f.s.world.create<boss_test_monster>(300, 450);
    f.b->jinhua_cd = 0;
    ASSERT_TRUE(finish_cast(f, *f.b, eng::spr("s_enemy_2_boss_jinhua")));
    EXPECT_EQ(a->jinhua, 1);
    EXPECT_EQ(c->jinhua, 1);
    EXPECT_EQ(f.b->jinhua_cd, 900);
}

TEST(Boss2, AnEmptyCastShowsNoCaptionAndNoBar) {
    Boss2Fight f;
    // With no whole egg left there is nothing to smash, and the long cooldown set below rules out
    // the revival, which would otherwise have ten eggs to choose from.
    for (O_bg2_4* e : f.eggs) e->cur_hp = 0;
    f.s.run(1);
    ASSERT_EQ(f.g.egg_num, 0);
    f.b->fuhuo_cd = 5000;
    f.b->skill_timer = 0;
    f.b->attack_timer = f.b->attack_Maxtimer;
    f.b->image_index = 0;
    bool cast = false;
    // Ends once a cast has been seen and the boss walks again, or after 200 frames. The drawing
    // has to be checked in every frame of the cast, which finish_cast does not do.
    for (int fr = 0; fr < 200 && !(cast && f.b->boss_state == BossState::walking); ++fr) {
        f.s.run(1);
        if (f.b->boss_state == BossState::casting) {
            cast = true;
            EXPECT_EQ(f.b->sprite_index, eng::spr("s_enemy_2_boss"));
            for (auto& op : f.s.drawn(eng::DrawOp::Sprite)) EXPECT_NE(op.sprite, f.b->skill_bar);
        }
    }
    EXPECT_TRUE(cast);
    EXPECT_EQ(f.s.count<TEXT>(), 0);
    // Even a cast that does nothing restarts the skill clock, so the boss does not try again at
    // once.
    EXPECT_EQ(f.b->skill_timer, 360);
}

TEST(Boss2, ShieldCycle) {
    Boss2Fight f(false);
    std::vector<int> shielded;
    for (int fr = 1; fr <= 1800; ++fr) {
        f.s.run(1);
        if (f.b->wudi == 1) shielded.push_back(fr);
    }
    // First shield after 300 frames for 300, then 900 open and 300 shielded while targeted.
    ASSERT_FALSE(shielded.empty());
    EXPECT_EQ(shielded.front(), 300);
    int first_run = 0;
    while (first_run < static_cast<int>(shielded.size()) &&
           shielded[static_cast<size_t>(first_run)] == 300 + first_run)
        ++first_run;
    // The first shield covers frames 300 to 599. The boss is then open for 900 frames, and the
    // second covers 1500 to 1799, which makes 600 shielded frames in all.
    EXPECT_EQ(first_run, 300);
    EXPECT_EQ(shielded.size(), 600u);
    EXPECT_EQ(shielded[300], 600 + 900);
    // Untargeted when a cycle ends, it stays open.
    f.g.target_enemy.clear();
    f.s.run(1300);
    EXPECT_EQ(f.b->wudi, 0);
    // The run ends at frame 3100, when a shield raised at 2700 would be over as well, so the clock
    // resting at 0 is what shows that no new cycle began.
    EXPECT_EQ(f.b->wudi_timer, 0);
}

TEST(Boss2, AnInterruptRestartsBothCooldowns) {
    Boss2Fight f;
    f.b->skill_timer = 0;
    f.b->attack_timer = f.b->attack_Maxtimer;
    f.b->image_index = 0;
    f.s.run(3);
    ASSERT_EQ(f.b->boss_state, BossState::casting);
    C_Player_skill_daduan(f.s.world);
    EXPECT_EQ(f.b->boss_state, BossState::walking);
    EXPECT_EQ(f.b->jinhua_cd, 900);
    EXPECT_EQ(f.b->fuhuo_cd, 900);
    EXPECT_EQ(f.b->bei_daduan, 1);
}

}  // namespace

namespace {

TEST(BossFramework, TheArenaWallsTurnTheBossBack) {
    KeyRun r;
    enemy_1_boss& b = r.boss();
    b.move_dir = 180;
    double min_x = b.x;
    for (int f = 0; f < 600; ++f) {
        r.s.run(1);
        min_x = std::min(min_x, b.x);
        // State and clocks are put back after each frame, so that neither an attack nor a cast
        // interrupts the walk to the wall.
        b.boss_state = BossState::walking;
        b.attack_timer = 0;
        b.skill_timer = 600;
        // Angles between 90 and 270 point left. The loop goes on while the boss still heads that
        // way and stops at the first turn to the right.
        if (b.move_dir > 90 && b.move_dir < 270) continue;
        break;
    }
    EXPECT_TRUE(b.move_dir < 90 && b.move_dir > -90) << b.move_dir;
    EXPECT_GT(min_x, 0);
}

}  // namespace

// ---- boss 3 ----

namespace {

struct Boss3Fight : KeyRun {
    enemy_3_boss* b = nullptr;
    explicit Boss3Fight(double nandu = 1) : KeyRun(3, nandu) {
        ObjectTable& t = g.enemy_C_list;
        for (int k = 0; k <= 8; ++k) t[k] = &boss_test_monster::static_type();
        // The arena number is one below the dungeon's: 2 here for dungeon 3, 1 for the eggs of
        // dungeon 2.
        boss_arena_lay_out(s.world, 2);
        b = s.world.create<enemy_3_boss>(274, 366);
        g.target_enemy = b;
    }
    // Runs until the boss's attack or cast animation ends; returns the frames it took.
    int until_state_ends(double state) {
        int f = 0;
        while (b->boss_state != state && f < 2000) {
            s.run(1);
            ++f;
        }
        while (b->boss_state == state && f < 4000) {
            s.run(1);
            ++f;
        }
        return f;
    }
};

}  // namespace

TEST(Boss3, AlwaysTheHardestRow) {
    // The run asks for difficulty 1, yet the fight must come out at 3.
    Boss3Fight f(1);
    EXPECT_EQ(f.g.boss_nandu, 3);
    // The hardest row's 15000 at level 0, one 6 % step up for a first key run's level 1, and no
    // affix left to multiply it: 15000 x 1.06 = 15900.
    EXPECT_NEAR(f.b->max_hp, 15900, 1e-6);
    EXPECT_EQ(f.b->image_scalse, 4);
    EXPECT_EQ(f.b->huifu, 0);
    ASSERT_TRUE(f.s.first<O_bg3_1>());
    EXPECT_EQ(f.s.first<O_bg3_1>()->x, 428);
}

TEST(Boss3, AVolleyMakesFiveCloudsAndFiveHitsOfAFifth) {
    Boss3Fight f;
    f.b->skill_timer = 1e9;
    f.b->critical = 0;  // normal hits only, to read the amounts
    double before = f.g.player_hp;
    while (f.b->boss_state != BossState::attacking) f.s.run(1);
    while (f.b->boss_state == BossState::attacking) {
        // Taken anew before each frame, so when the attack ends it holds the party's hit points
        // just before the last frame, the one in which the volley lands.
        before = f.g.player_hp;
        f.s.run(1);
    }
    EXPECT_EQ(f.s.count<O_bullet_poison>(), 5);
    EXPECT_EQ(f.s.count<O_debuff_du>(), 5);
    // Five hits of 20 % each: the party lost exactly the damage of the volley's roll.
    double cloud = f.s.first<O_debuff_du>()->damage;
    // A cloud carries a tenth of the roll. For a roll of 100 the five hits take 20 each, 100
    // together, and each cloud holds 10, so ten times a cloud gives the loss.
    EXPECT_NEAR(before - f.g.player_hp, cloud * 10, 1e-6);
    EXPECT_GE(f.b->skill_choice, 1);
    EXPECT_LE(f.b->skill_choice, 2);
}

TEST(Boss3, FrostFreezesEveryHeroAndTheChargedShotTakesThreeTimes) {
    {
        Boss3Fight f;
        f.s.world.create<boss_run::boss_hero>(10, 765);
        // The choice made by a volley decides the next cast: 1 is the frost, 2 the charged shot.
        // It is set here so that the test does not depend on chance.
        f.b->skill_choice = 1;
        ASSERT_TRUE(finish_cast(f, *f.b, eng::spr("s_enemy_3_boss_bing")));
        EXPECT_EQ(f.s.count<O_debuff_bing>(), 2);
        EXPECT_EQ(f.s.count<O_bullet_ice>(), 5);
        EXPECT_EQ(f.s.first<TEXT>()->text_letter, "冰霜射击！");
    }
    {
        Boss3Fight f;
        f.b->skill_choice = 2;
        f.b->skill_timer = 0;
        f.b->attack_timer = f.b->attack_Maxtimer;
        f.b->image_index = 0;
        double before = f.g.player_hp;
        while (f.b->skill_timer != 360) {
            // Only the last value counts, the one from before the frame in which the cast ends and
            // the shot lands; earlier losses are left out.
            before = f.g.player_hp;
            f.s.run(1);
        }
        const double dmg = f.b->damage;  // the roll of the frame the shot went
        EXPECT_NEAR(before - f.g.player_hp, 3 * dmg, 1e-6);
        EXPECT_EQ(f.s.count<O_bullet_power>(), 5);
        ASSERT_TRUE(f.s.first<player_critical_damage_box_text>());
        // The five projectiles are for show: the damage appears as one critical number of three
        // times the roll.
        EXPECT_NEAR(f.s.first<player_critical_damage_box_text>()->damage_text, 3 * dmg, 1e-6);
    }
}

TEST(Boss3, ShieldEvery1200FramesAndEachShieldsRemovalEndsTheReflect) {
    Boss3Fight f;
    f.b->skill_timer = 1e9;
    // One frame short of the first shield, so the next frame must bring it.
    f.s.run(1199);
    EXPECT_EQ(f.s.count<O_buff_fantan>(), 0);
    f.s.run(1);
    ASSERT_EQ(f.s.count<O_buff_fantan>(), 1);
    EXPECT_EQ(f.b->fantan, 1);
    // While it stands, a hero's hit on the boss costs the party as much.
    const double party = f.g.player_hp, boss_hp = f.b->hp;
    auto* hit = f.s.world.create<player_damage_box>(f.b->x, f.b->y);
    hit->damage = 250;
    f.s.run(1);
    EXPECT_NEAR(party - f.g.player_hp, 250, 1e-6);
    EXPECT_NEAR(boss_hp - f.b->hp, 250, f.b->max_hp * 0.01 + 1e-6);  // a regeneration may land too
    // An enrage now brings the next shield 200 frames later while the first still stands.
    f.b->hp = f.b->max_hp * 0.3;
    // From frame 1201 to 1401. The first shield dates from frame 1200 and still stands, so two
    // overlap.
    f.s.run(200);
    EXPECT_EQ(f.s.count<O_buff_fantan>(), 2);
    EXPECT_EQ(f.b->fantan, 1);
    f.s.run(101);  // the first goes and takes the reflect with it, though the second still shows
    EXPECT_EQ(f.s.count<O_buff_fantan>(), 1);
    EXPECT_EQ(f.b->fantan, 0);
    const double party_open = f.g.player_hp;
    hit = f.s.world.create<player_damage_box>(f.b->x, f.b->y);
    hit->damage = 250;
    f.s.run(1);
    EXPECT_EQ(f.g.player_hp, party_open) << "no reflect under the second shield";
    // Gives the second shield, raised about 200 frames after the first, time to run out as well.
    f.s.run(200);
    EXPECT_EQ(f.s.count<O_buff_fantan>(), 0);
    EXPECT_EQ(f.b->fantan, 0);
}

TEST(Boss3, PodsAtMostTwoBreakAfterTenHitsHealAndRelease) {
    Boss3Fight f;
    f.b->skill_timer = 1e9;
    // Time enough for three pods at one every 300 frames, yet only two may stand at once.
    f.s.run(300 * 3 + 60);
    EXPECT_EQ(f.s.count<O_bg3_8>(), 2);
    O_bg3_8* pod = f.s.first<O_bg3_8>();
    pod->enemy_num = 1;
    EXPECT_EQ(pod->dunqiang, 1);
    EXPECT_EQ(pod->enemy_number, -1);
    // Leaves room for the pod's heal of a tenth and keeps the boss above its enrage.
    f.b->hp = f.b->max_hp / 2;
    for (int i = 0; i < 9; ++i) pod->hp -= 1;  // a shield wall takes 1 a hit
    f.s.run(1);
    EXPECT_EQ(pod->can_zhiliao, 1);
    // Counted just before the last hit, so that only the enemies released by the breaking pod make
    // up the difference of three.
    const int monsters = f.s.count<boss_test_monster>();
    pod->hp -= 1;
    f.s.run(1);
    EXPECT_EQ(pod->can_zhiliao, 0);
    EXPECT_NEAR(f.b->hp, f.b->max_hp * 0.6, f.b->max_hp * 0.011);  // 10 %, and the glow heals nothing
    EXPECT_EQ(f.s.count<boss_test_monster>(), monsters + 3);
    EXPECT_EQ(f.g.target_enemy.get(f.s.world), f.b);
}

TEST(Boss3, DeathClearsThePodsAndGivesOneVictoryBanner) {
    Boss3Fight f;
    f.b->skill_timer = 1e9;
    // Two intervals and a little more, so at least one pod stands when the boss falls.
    f.s.run(300 * 2 + 60);
    ASSERT_GE(f.s.count<O_bg3_8>(), 1);
    f.b->hp = 0;
    f.s.run(2);
    EXPECT_EQ(f.s.count<enemy_father>(), 0);
    EXPECT_EQ(f.s.count<win_effect>(), 1);
}
TEST(BossRoom, EachBannerBringsItsDungeonsBoss) {
    const eng::ObjectType* bosses[] = {&enemy_1_boss::static_type(), &enemy_2_boss::static_type(),
                                       &enemy_3_boss::static_type(), &enemy_4_boss::static_type(),
                                       &enemy_5_boss::static_type()};
    for (int d = 1; d <= 5; ++d) {
        BossRoom room(d);
        // The latest burst comes at frame 240, so 400 frames leave time for the boss to step out
        // in every dungeon.
        room.s.run(400);
        // Dungeon 4's boss brings its partner at once.
        ASSERT_EQ(room.s.count<BOSS_FATHER>(), d == 4 ? 2 : 1) << d;
        // Compares the exact type, with dungeon d at index d - 1. In dungeon 4 the first boss
        // found must be the main one, not its partner.
        EXPECT_EQ(&room.s.first<BOSS_FATHER>()->type(), bosses[d - 1]);
        EXPECT_EQ(room.s.count<enemy_4_boss_2>(), d == 4 ? 1 : 0);
    }
}
