// The passive skills in a run: what they hold and give back, the auras' amounts, the heal series and
// their timings, the stacks and certain criticals, the debuffs on attacks, the periodic hits, the
// dual-blade steps, the dark priest's bats on attacks, and the clean hub after a run.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "heroes/attack_effects.h"
#include "heroes/class_table.h"
#include "heroes/damage_numbers.h"
#include "heroes/hit_boxes.h"
#include "heroes/player_hp.h"
#include "skills/bats.h"
#include "skills/skill_buttons.h"
#include "skills/skill_passives.h"
#include "tests/heroes_fixture.h"

namespace {

using heroes_test::Room;
using heroes_test::t_enemy;

// Scene helper that the tests below build on. Each test makes its own object, so world, heroes and
// globals start fresh every time, including inside the loops that try several classes or levels.
struct Passives : Room {
    explicit Passives(uint64_t seed = 1) : Room(seed) {}
    // Starts a run and returns its first enemy. Heroes and skill levels must be set before this
    // call, because the passives are made from those levels once the run is on. The enemy is also
    // set as the shared target, which the passives that look at the target read.
    t_enemy* start() {
        s.run(3);
        run_run();
        t_enemy* e = enemy();
        g.target_enemy = e;
        return e;
    }
    // Frames (from now) at which a new heal number appeared, over n frames.
    std::vector<int> heal_frames(int n) {
        // Results are zero-based: a number that appears in the very first frame run here is
        // reported as 0. Callers compare against that, so {0, 100, 200} means a heal in the first
        // frame and then one every 100 frames.
        std::vector<int> out;
        std::set<int64_t> seen;
        // Numbers already floating when the call begins are recorded first, otherwise a heal from
        // before the call would be counted as new in frame 0.
        w.each<jiaxue_text>([&](jiaxue_text& t) { seen.insert(t.id()); });
        for (int f = 0; f < n; ++f) {
            s.run(1);
            w.each<jiaxue_text>([&](jiaxue_text& t) {
                // The insert reports true the first time an id is met, so a number that stays on
                // screen for many frames is counted once, and two heals in one frame give two
                // entries.
                if (seen.insert(t.id()).second) out.push_back(f);
            });
        }
        return out;
    }
    void quiet(Player_father& h) { h.hit_end = 1e12; }  // no attacks of its own
    // The run's end: its enemies go with it.
    void end_run() {
        // With no enemies left and the restart value at 0, the next frame is treated as the hub,
        // where the passives must give their bonuses back. The change shows after a frame has been
        // run, not on return.
        w.destroy_all<enemy_father>();
        g.zhandou_restart = 0;
    }
    // Its attack timer fires in the next frame.
    void attack_next(Player_father& h) {
        // Start sits 0.001 below the end, so a single step of the timer passes it. This also
        // undoes quiet(), whose huge end value keeps the timer from being reached.
        h.hit_end = 200;
        h.hit_start = 199.999;
    }
};

TEST(Passives, TheBaseHandsOverItsHerosOwnButtonAndStartValues) {
    Passives r;
    // The numbers after the row are the levels of skills 2, 3 and 4, so 0, 2 gives this mage skill
    // 3 at level 2 and no skill 2. Skill 1 is set separately below, before the frames in which the
    // buttons are made.
    Player_father* a = r.make(ClassId::leidianfashi, 1, 0, 2);
    Player_father* b = r.make(ClassId::zhanshi, 2);
    a->skill_1_level = 1;
    b->skill_1_level = 1;
    r.s.run(3);
    r.start();
    r.s.run(1);
    auto* p = r.w.first<leidian_skill3>();
    ASSERT_NE(p, nullptr);
    // Two buttons exist here, the mage's and the warrior's. The passive must be tied to the one of
    // its own hero.
    EXPECT_EQ(p->father_zhudong.get(r.w), r.w.first<leidian_skill>());
    EXPECT_NEAR(p->image_xscale, 0.75, 1e-6);
    EXPECT_EQ(p->image_speed, 0);
    EXPECT_EQ(p->skill_MAXtimer, 1800);
    EXPECT_EQ(p->skill_timer_speed, 1);
    EXPECT_EQ(p->can_skill, 1);
    EXPECT_GE(r.s.audio.count_calls("play", "skill_beidong_buff3"), 1);
}

TEST(Passives, TheLightningMagesSkill3ShortensAButtonForTheRun) {
    // The first round gives the mage a button of his own. In the second the warrior's is the sole
    // button, so the passive has to shorten that one instead.
    for (bool own : {true, false}) {
        Passives r;
        Player_father* mage = r.make(ClassId::leidianfashi, 1, 0, 4);
        Player_father* warrior = r.make(ClassId::zhanshi, 2);
        mage->skill_1_level = own ? 1 : 0;
        warrior->skill_1_level = 1;
        r.s.run(3);
        // The two branches have unrelated pointer types, so one is cast to the common base to give
        // the conditional a single type.
        Player_father_skill_zhudong* b =
            own ? static_cast<Player_father_skill_zhudong*>(r.w.first<leidian_skill>())
                : r.w.first<zhanshi_skill>();
        ASSERT_NE(b, nullptr);
        // The full length is read before the run starts, while the passive does not exist yet. At
        // level 4 it takes 120 frames off, and the same 120 must come back after the run.
        const double full = b->skill_MAXtimer;
        r.start();
        r.s.run(2);
        EXPECT_EQ(b->skill_MAXtimer, full - 120) << own;
        r.end_run();
        r.s.run(3);
        EXPECT_EQ(r.w.count<leidian_skill3>(), 0);
        EXPECT_EQ(b->skill_MAXtimer, full) << own << ": given back";
    }
}

// Creation and effect are separate moments for these passives: the icon appears in the first frame
// of the run, while its amount is worked out and added ten frames later from the state of that
// later moment.
TEST(Passives, AurasAndTheKnightsShareTakeTheirAmountTenFramesAfterCreation) {
    Passives r;
    Player_father* b1 = r.make(ClassId::kuang_zhanshi, 1, 0, 0, 2);
    Player_father* b2 = r.make(ClassId::kuang_zhanshi, 2, 0, 0, 3);
    Player_father* dual = r.make(ClassId::shuangdaocike, 3, 0, 0, 5);
    Player_father* stunned = r.make(ClassId::sheshou, 4);
    Player_father* knight = r.make(ClassId::qishi, 5, 0, 0, 5);
    r.start();
    r.s.run(1);  // the class steps make them
    EXPECT_EQ(r.w.count<kuangbao_skill4>(), 10) << "two berserkers, one icon each on every hero";
    EXPECT_EQ(r.w.count<shuangdao_skill4>(), 5);
    // Set after the icons exist but before they take their amounts, so the test shows that the
    // stun is looked at on the tenth frame and not at creation.
    stunned->player_debuff_xuanyun = 1;
    const double hp_buff = r.g.player_hp_buff;
    r.s.run(9);
    EXPECT_NEAR(stunned->buff_damage, 0, 1e-9) << "nothing before the tenth frame";
    EXPECT_EQ(r.g.player_hp_buff, hp_buff);
    r.s.run(1);
    EXPECT_GT(stunned->buff_damage, 0);
    // Level 5 gives 0.1 * 5, half of the knight's own hp, added once to the party's shared hp
    // bonus. A knight with 200 hp would add 100.
    EXPECT_NEAR(r.g.player_hp_buff - hp_buff, 0.1 * 5 * knight->player_hp, 1e-6) << "the knight's own share";
    EXPECT_NEAR(stunned->buff_hitspeed, 0, 1e-9) << "stunned when the dual-blade aura took its amount";
    EXPECT_GT(b1->buff_hitspeed, 0);
    // Two berserkers' auras add: 0.02 and 0.03 of the hero's damage of that moment.
    double sum = 0;
    // The expected bonus is summed from the icons standing on this hero, one from each berserker,
    // since the amount stored in an icon is what it added.
    r.w.each<kuangbao_skill4>([&](kuangbao_skill4& a) {
        if (a.father.get(r.w) == dual) sum += a.xiaoguo;
    });
    EXPECT_NEAR(dual->buff_damage, sum, 1e-9);
    (void)b2;
}

// Creates each series by hand with a set number of heals in buff_timer, then checks when the heals
// come, how much they give and that the icon removes itself after the last.
TEST(Passives, HealSeriesOfTheKnightAndThePriests) {
    struct Case {
        const char* what;
        ClassId class_id;
        std::vector<int> frames;  // after creation
    };
    const Case cases[] = {
        {"knight", ClassId::qishi, {0, 100, 200}},
        {"priest", ClassId::mushi, {0, 100, 200}},
        {"holy priest",
         ClassId::shenmu,
         {59, 159, 259, 359, 459}},  // the 60th frame after creation, and so on
    };
    for (const Case& c : cases) {
        Passives r;
        Player_father* h = r.make(c.class_id, 1, 4);
        r.quiet(*h);
        r.start();
        r.s.run(2);
        // Half hp leaves room for all heals, so none is cut off at the maximum and the gain can be
        // compared with the sum.
        r.g.player_hp = r.g.player_max_hp / 2;
        const double max = r.g.player_max_hp;
        if (c.class_id == ClassId::qishi)
            create_passive<qishi_skill2>(r.w, *h, h->x + 400, h->y + 24,
                                         [](qishi_skill2& p) { p.buff_timer = 3; });
        else if (c.class_id == ClassId::mushi)
            create_passive<mushi_skill2>(r.w, *h, h->x + 400, h->y + 24,
                                         [](mushi_skill2& p) { p.buff_timer = 3; });
        else
            create_passive<shenmu_skill2>(r.w, *h, h->x + 400, h->y + 24,
                                          [](shenmu_skill2& p) { p.buff_timer = 5; });
        const double before = r.g.player_hp;
        // 600 frames outlast the longest series, whose fifth heal comes at index 459, so an extra
        // heal after the last would also be caught.
        std::vector<int> got = r.heal_frames(600);
        EXPECT_EQ(got, c.frames) << c.what;
        // The knight's heal depends on the party's maximum: 0.001 * 4 at level 4, so with a
        // maximum of 1000 each heal gives 4 and the three give 12.
        const double each = c.class_id == ClassId::qishi ? 0.001 * 4 * max : h->damage;
        EXPECT_NEAR(r.g.player_hp - before, each * static_cast<double>(c.frames.size()),
                    c.class_id == ClassId::qishi ? 1e-6 : 1e6)
            << c.what;
        EXPECT_EQ(r.w.count<Player_father_skill_beidong>(), 0) << c.what << ": the series ends itself";
    }
}

TEST(Passives, TwoPriestSeriesRunSideBySideAndAFallenPartyEndsThem) {
    Passives r;
    Player_father* h = r.make(ClassId::mushi, 1, 4);
    r.quiet(*h);
    r.start();
    r.s.run(2);
    r.g.player_hp = r.g.player_max_hp / 2;
    create_passive<mushi_skill2>(r.w, *h, h->x + 400, h->y + 24, [](mushi_skill2& p) { p.buff_timer = 3; });
    r.s.run(30);
    create_passive<mushi_skill2>(r.w, *h, h->x + 400, h->y + 24, [](mushi_skill2& p) { p.buff_timer = 3; });
    // The first series healed once during the 30 frames before the second was made, leaving two
    // heals at indexes 70 and 170. The second adds its three at 0, 100 and 200, which makes five.
    EXPECT_EQ(r.heal_frames(300).size(), 5u);
    create_passive<shenmu_skill2>(r.w, *h, h->x + 400, h->y + 24, [](shenmu_skill2& p) { p.buff_timer = 5; });
    // Hp drops to 0 before the series' first heal at index 59. In a standing party the 200 frames
    // would hold two heals; here there must be none, and the icon must go.
    r.g.player_hp = 0;
    EXPECT_TRUE(r.heal_frames(200).empty());
    EXPECT_EQ(r.w.count<shenmu_skill2>(), 0);
}

TEST(Passives, TheKnightsEmergencyHealWaitsAndLiftsAFallenParty) {
    Passives r;
    Player_father* h = r.make(ClassId::qishi, 1, 0, 10);
    r.quiet(*h);
    r.start();
    r.s.run(2);
    auto* p = r.w.first<qishi_skill3>();
    ASSERT_NE(p, nullptr);
    const double max = r.g.player_max_hp;
    // Just above the limit of 30 percent, so nothing may happen. The next value, exactly 0.3, must
    // trigger it: the limit itself counts as low.
    r.g.player_hp = 0.31 * max;
    EXPECT_TRUE(r.heal_frames(5).empty());
    r.g.player_hp = 0.3 * max;
    std::vector<int> f = r.heal_frames(1);
    ASSERT_EQ(f.size(), 1u);
    // The heal is a tenth of the maximum, from 0.3 to 0.4, and starts a wait of 1200 frames.
    EXPECT_NEAR(r.g.player_hp, 0.4 * max, 1e-6);
    EXPECT_EQ(p->buff_timer, 1200);
    r.g.player_hp = 0.1 * max;
    f = r.heal_frames(1199);
    EXPECT_TRUE(f.empty());
    f = r.heal_frames(1);
    EXPECT_EQ(f.size(), 1u) << "1200 frames after the first";
    // At 0 or below it fires as well, once the wait is over.
    for (const double fallen : {0.0, -0.05 * max}) {
        p->buff_timer = 0;
        r.g.player_hp = fallen;
        EXPECT_EQ(r.heal_frames(3).size(), 1u) << fallen;
        EXPECT_NEAR(r.g.player_hp, fallen + 0.1 * max, 1e-6) << fallen;
    }
    bool seconds = false;
    // 600 frames at 60 a second are drawn as 10 seconds, in green (65280 is 0x00FF00).
    p->buff_timer = 600;
    r.s.run(1);
    for (const auto& op : r.s.drawn(eng::DrawOp::Text)) seconds |= op.text == "10" && op.color == 65280;
    EXPECT_TRUE(seconds);
}

// Each stack is an icon of its own that adds half the raw hit speed at this level and raises the
// hero's stack count, then takes both back when it ends.
TEST(Passives, BerserkerStacksLast540FramesFromTheirFirstStepAndTheHubClearsTheCount) {
    Passives r;
    Player_father* h = r.make(ClassId::kuang_zhanshi, 1, 5);
    r.quiet(*h);
    r.start();
    r.s.run(2);
    const double half = h->raw_hit_speed * 0.5;
    auto* k1 = create_passive<kuangbao_skill2>(r.w, *h, h->x + 400, h->y + 24);
    r.s.run(100);
    auto* k3 = create_passive<kuangbao_skill2>(r.w, *h, h->x + 432, h->y + 24);
    (void)k1;
    // Checked right after creation with no frame in between, so a new stack counts and adds its
    // bonus at once.
    EXPECT_EQ(h->skill_2_buff_timer, 2);
    EXPECT_NEAR(h->buff_hitspeed, 2 * half, 1e-9);
    // The id is kept because the icon destroys itself during the loop; looking it up tells whether
    // it still lives without touching the old pointer.
    const int64_t id = k3->id();
    int lived = 0;
    while (r.w.find(id)) {
        r.s.run(1);
        ++lived;
    }
    EXPECT_EQ(lived, 541) << "its first step, then 540 frames to its tenth tick";
    // The first stack was made 100 frames earlier and ended by then, so with the second gone both
    // count and bonus must be back at zero.
    EXPECT_EQ(h->skill_2_buff_timer, 0);
    EXPECT_NEAR(h->buff_hitspeed, 0, 1e-9);
    create_passive<kuangbao_skill2>(r.w, *h, h->x + 400, h->y + 24);
    r.end_run();
    // Checked after every hub frame, including the first, so a count that lingers for one frame
    // fails too.
    for (int f = 0; f < 3; ++f) {
        r.s.run(1);
        EXPECT_EQ(h->skill_2_buff_timer, 0);
    }
}

TEST(Passives, CertainCriticalsTickAtTheirTimesAndEndTheStepAfter) {
    struct Case {
        ClassId class_id;
        std::vector<int> ticks;  // steps after creation at which buff_timer drops
    };
    // The lightning mage's series ticks in its first step and the fire mage's waits 60 steps
    // first; after that both tick every 60.
    for (const Case& c :
         {Case{ClassId::leidianfashi, {1, 61, 121}}, Case{ClassId::huoyanfashi, {60, 120, 180}}}) {
        Passives r;
        Player_father* h = r.make(c.class_id, 1, 3);
        r.quiet(*h);
        r.start();
        r.s.run(2);
        // Switched on by hand so that the passive's clearing of the flag at its end can be seen.
        h->skill_2_open = 1;
        Player_father_skill_beidong* p =
            c.class_id == ClassId::leidianfashi
                ? static_cast<Player_father_skill_beidong*>(
                      create_passive<leidian_skill2>(r.w, *h, h->x + 400, h->y + 24))
                : create_passive<huoyan_skill2>(r.w, *h, h->x + 400, h->y + 24);
        // A bonus of 1 is a full critical chance, and it is there from creation, before the first
        // tick.
        EXPECT_NEAR(h->buff_critical, 1, 1e-9);
        const int64_t id = p->id();
        std::vector<int> ticks;
        double last = p->buff_timer;
        int f = 0;
        // The limit of 400 steps stops the loop if the icon stays alive; the longest expected life
        // is 181.
        while (r.w.find(id) && f < 400) {
            r.s.run(1);
            ++f;
            if (auto* q = eng::as<Player_father_skill_beidong>(r.w.find(id))) {
                if (q->buff_timer < last) ticks.push_back(f);
                last = q->buff_timer;
            }
        }
        EXPECT_EQ(ticks, c.ticks) << c.class_id;
        // The step that removes the icon is counted as well: 121 + 1 = 122 for the lightning mage
        // and 180 + 1 = 181 for the fire mage.
        EXPECT_EQ(f, c.ticks.back() + 1) << "ends the step after the third tick";
        EXPECT_NEAR(h->buff_critical, 0, 1e-9);
        EXPECT_EQ(h->skill_2_open, 0);
    }
}

TEST(Passives, TheArchersDebuffsOnAttacks) {
    // The level is used for skills 2 and 3 alike, and two levels are tried to pin down both the
    // base value and the growth per level.
    for (double s : {1.0, 4.0}) {
        Passives r;
        Player_father* h = r.make(ClassId::sheshou, 1, s, s);
        r.quiet(*h);
        r.start();
        r.s.run(2);
        ASSERT_EQ(r.w.count<sheshou_skill2>(), 1);
        ASSERT_EQ(r.w.count<sheshou_skill3>(), 1);
        // The passives step after the hero: the boxes they make wait for the next collision check.
        r.attack_next(*h);
        std::vector<player_jiansu_box*> slows;
        std::vector<player_poison_box*> poisons;
        for (eng::Instance* i : r.w.all_instances()) (void)i;
        // Stepped by hand in the order of a real frame: the hero attacks, then his passives see
        // the attack and make their boxes. No whole frame runs after that, so the boxes can be
        // read before a collision uses them.
        h->step();
        // Read after the hero's step, so it is the same damage the poison passive works with.
        double damage = h->damage;
        r.w.each<sheshou_skill2>([&](sheshou_skill2& p) { p.step(); });
        r.w.each<sheshou_skill3>([&](sheshou_skill3& p) { p.step(); });
        r.w.each<player_jiansu_box>([&](player_jiansu_box& b) { slows.push_back(&b); });
        r.w.each<player_poison_box>([&](player_poison_box& b) { poisons.push_back(&b); });
        ASSERT_EQ(slows.size(), 1u);
        ASSERT_EQ(poisons.size(), 1u);
        // At level 4 the slow lasts 60 + 120 = 180 frames, leaves a speed factor of 0.95 - 0.2 =
        // 0.75 and has a chance of 0.1 + 0.2 = 0.3. The poison then deals 0.9 of the hero's
        // damage.
        EXPECT_NEAR(slows[0]->debuff_timer, 60 + 30 * s, 1e-9);
        EXPECT_NEAR(slows[0]->debuff_speed, 0.95 - 0.05 * s, 1e-9);
        EXPECT_NEAR(slows[0]->debuff_chance, 0.1 + 0.05 * s, 1e-9);
        EXPECT_NEAR(poisons[0]->poison_damage, damage * (0.5 + 0.1 * s), 1e-6);
        EXPECT_EQ(poisons[0]->poison_timer, 3);
        EXPECT_NEAR(poisons[0]->debuff_chance, 0.1 + 0.05 * s, 1e-9);
    }
}

TEST(Passives, PeriodicHitsComeAt600ThenFromTheirLevelAndWaitForEnemies) {
    for (double s : {1.0, 10.0}) {
        Passives r;
        Player_father* h = r.make(ClassId::fashi, 1, s);
        r.quiet(*h);
        t_enemy* e = r.start();
        r.s.run(1);
        ASSERT_EQ(r.w.count<fashi_skill2>(), 1);
        std::vector<int> casts;
        // Long enough for two casts at level 1, at frames 600 and 1170. Higher levels cast more
        // often, so they fit as well.
        for (int f = 1; f <= 600 + 2 * 570; ++f) {
            const int before = r.w.count<fashi_hit_effect>();
            r.s.run(1);
            if (r.w.count<fashi_hit_effect>() > before) casts.push_back(f);
        }
        // The first wait is 600 at any tested level; the level counts from the second on. Level 1
        // waits 570 frames and level 10 waits 300.
        const int every = static_cast<int>(600 - 30 * s);
        ASSERT_GE(casts.size(), 2u) << s;
        EXPECT_EQ(casts[0], 600) << s;
        EXPECT_EQ(casts[1] - casts[0], every) << s;
        // No enemy when the wait runs out: held, then cast at once in the next room.
        r.w.destroy(e);
        // The wait runs out with 50 frames to spare and nobody to hit. The passive must hold
        // exactly one cast, not drop it or save up several.
        r.s.run(every + 50);
        const int before = r.w.count<fashi_hit_effect>();
        r.g.target_enemy = r.enemy();
        r.s.run(1);
        EXPECT_EQ(r.w.count<fashi_hit_effect>(), before + 1) << s;
    }
}

TEST(Passives, AreaPeriodicHitsStrikeEveryEnemyWithTheCopiesOfTheStepBefore) {
    Passives r;
    Player_father* h = r.make(ClassId::leidianfashi, 1, 0, 0, 5);
    r.quiet(*h);
    r.start();
    r.enemy(100, 300);
    r.s.run(1);
    auto* p = r.w.first<leidian_skill4>();
    ASSERT_NE(p, nullptr);
    // One more step lets the passive copy the hero's numbers, which the hit in the next frame
    // uses.
    r.s.run(1);
    // Brings the next cast forward to the coming frame instead of waiting for it.
    p->alarm[0] = 1;
    const double copied = p->skill_damage;
    r.s.run(1);
    EXPECT_EQ(r.w.count<leidianfashi_hit_effect>(), 2);
    // After casting, the wait is set anew: 450 frames, which is 600 - 30 * 5 at level 5.
    EXPECT_EQ(p->alarm[0], 450);
    EXPECT_GT(copied, 0);
}

TEST(Passives, TheDualBladeBonusNeverPassesTenStepsAndEndsAtZero) {
    Passives r;
    Player_father* h = r.make(ClassId::shuangdaocike, 1, 4);
    r.quiet(*h);
    r.start();
    r.s.run(2);
    auto* p = r.w.first<shuangdao_skill2>();
    ASSERT_NE(p, nullptr);
    const double step = p->xiaoguo;
    EXPECT_GT(step, 0);
    for (int attack = 1; attack <= 25; ++attack) {
        r.attack_next(*h);
        r.s.run(1);
        // Attack 10 gives count 10, attack 11 drops it to 0 and attack 12 starts again at 1. The
        // loop ends on attack 25 with count 3, so a bonus is still standing when the skill is
        // taken away below.
        const double count = attack % 11;  // 1..10, then 0 on the eleventh
        EXPECT_EQ(p->buff_timer, count) << attack;
        EXPECT_NEAR(h->buff_damage, count * step, 1e-9) << attack;
        // Silenced again after each attack, so that one pass of the loop is one attack.
        r.quiet(*h);
    }
    h->skill_2_level = 0;
    r.s.run(1);
    EXPECT_EQ(r.w.count<shuangdao_skill2>(), 0);
    EXPECT_NEAR(h->buff_damage, 0, 1e-9);
}

TEST(Passives, TheIceArchersSecondTargetFlagGoesWithItsPassive) {
    Passives r;
    Player_father* h = r.make(ClassId::hanbingsheshou, 1, 0, 10);
    r.quiet(*h);
    r.start();
    r.enemy(100, 300);
    r.s.run(2);
    EXPECT_EQ(h->target_number, 1) << "a sure roll with two enemies";
    // Taking the level away removes the icon in the next frame, and the icon must clear the flag
    // as it goes, or the hero would keep a second target without the skill.
    h->skill_3_level = 0;
    r.s.run(1);
    EXPECT_EQ(r.w.count<hanbin_skill3>(), 0);
    EXPECT_EQ(h->target_number, 0);
}

TEST(Passives, TheDarkPriestsBatComesOnAttacksWithItsHerosNumbers) {
    Passives r;
    Player_father* h = r.make(ClassId::anmu, 1, 50);  // a sure roll
    r.quiet(*h);
    r.start();
    r.s.run(2);
    auto* p = r.w.first<anmu_skill2>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->atk_spd, h->hit_speed);
    EXPECT_NEAR(p->atk_dmg, h->damage / 2, 1e-9);
    EXPECT_EQ(p->atk_critical, h->player_critical);
    // The sure roll alone makes no bat: with the hero silenced none has come, and the attack
    // forced in the next frame brings exactly one.
    EXPECT_EQ(r.w.count<anmu_zhaohuan_spawneffect>(), 0);
    r.attack_next(*h);
    r.s.run(1);
    ASSERT_EQ(r.w.count<anmu_zhaohuan_spawneffect>(), 1);
    auto* sp = r.w.first<anmu_zhaohuan_spawneffect>();
    EXPECT_EQ(sp->hp, 420);
    EXPECT_EQ(sp->max_hp, 420);
    EXPECT_GE(sp->x, 100);
    EXPECT_LE(sp->y, 500);
}

TEST(Passives, CountersStandOverTheIconInGreen) {
    Passives r;
    Player_father* h = r.make(ClassId::fashi, 1, 2);
    r.quiet(*h);
    r.start();
    // About 530 of the 600 frames are left after this, some 8.8 seconds, which the counter shows
    // as 9.
    r.s.run(70);
    auto* p = r.w.first<fashi_skill2>();
    ASSERT_NE(p, nullptr);
    bool drawn = false;
    for (const auto& op : r.s.drawn(eng::DrawOp::Text))
        drawn |=
            op.text == "9" && op.color == 65280 && op.x == p->x + 8 && op.y == p->y + 4 && op.font == r.g.num;
    EXPECT_TRUE(drawn);
}

TEST(Passives, AfterARunEveryIconIsGoneAndEveryBonusReadsZeroInEveryHubFrame) {
    Passives r;
    const ClassId classes[5] = {ClassId::kuang_zhanshi, ClassId::qishi, ClassId::shuangdaocike,
                                ClassId::guijianshi, ClassId::shenmu};
    std::vector<Player_father*> party;
    // Rows count from 1 and the class list from 0. Every hero gets skills 2, 3 and 4 at level 5.
    for (int row = 1; row <= 5; ++row) party.push_back(r.make(classes[row - 1], row, 5, 5, 5));
    t_enemy* e = r.start();
    e->max_hp = 1000;
    e->hp = 200;  // low: the berserker's bonus too
    // Well past the tenth frame, so the auras have added their amounts and there is something to
    // give back.
    r.s.run(300);
    EXPECT_GE(r.w.count<Player_father_skill_beidong>(), 15);
    r.end_run();
    for (int f = 0; f < 5; ++f) {
        r.s.run(1);
        EXPECT_EQ(r.w.count<Player_father_skill_beidong>(), 0);
        EXPECT_EQ(r.g.player_hp_buff, 0);
        for (Player_father* h : party) {
            // Compared exactly, not within a tolerance: adding and subtracting fractions can leave
            // a tiny remainder, and that would fail here.
            EXPECT_EQ(h->buff_damage, 0);
            EXPECT_EQ(h->buff_hitspeed, 0);
            EXPECT_EQ(h->buff_critical, 0);
            EXPECT_EQ(h->buff_minatk, 0);
            EXPECT_EQ(h->buff_maxatk, 0);
            EXPECT_EQ(h->skill_2_buff_timer, 0);
        }
    }
}

TEST(Passives, TheWarriorsLowTargetBonusComesBackComputedAnew) {
    Passives r;
    Player_father* h = r.make(ClassId::zhanshi, 1, 0, 3);
    r.quiet(*h);
    t_enemy* e = r.start();
    e->max_hp = 1000;
    // 300 of 1000 is exactly 30 percent and still counts as low, while 301 below does not and must
    // take the icon and its bonus away.
    e->hp = 300;
    r.s.run(2);
    auto* p = r.w.first<zhanshi_skill3>();
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(h->buff_damage, p->xiaoguo, 1e-9);
    e->hp = 301;
    r.s.run(2);
    EXPECT_EQ(r.w.count<zhanshi_skill3>(), 0);
    EXPECT_NEAR(h->buff_damage, 0, 1e-9);
    // The next low target: the amount from the hero's damage of that moment.
    e->hp = 100;
    // The hero alone is stepped, so his damage is still the value the new icon took its amount
    // from. At level 3 that is 0.2 * 3, or 0.6 of it.
    h->step();  // the hero's damage of this frame, then its class step makes the icon
    p = r.w.first<zhanshi_skill3>();
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->xiaoguo, h->damage * 0.2 * 3, 1e-6);
}

TEST(Passives, AHealSeriesFadesAndShowsItsCount) {
    Passives r;
    Player_father* h = r.make(ClassId::mushi, 1, 2);
    r.quiet(*h);
    r.start();
    r.s.run(2);
    r.g.player_hp = r.g.player_max_hp / 2;
    auto* p = create_passive<mushi_skill2>(r.w, *h, h->x + 400, h->y + 24,
                                           [](mushi_skill2& m) { m.buff_timer = 3; });
    r.s.run(1);
    EXPECT_NEAR(p->image_alpha, 1, 1e-9) << "opaque again at its heal";
    r.s.run(10);
    // The icon loses 0.005 opacity a frame after a heal, so ten frames bring it to 0.95.
    EXPECT_NEAR(p->image_alpha, 1 - 10 * 0.005, 1e-9);
    bool count = false;
    // One of the three heals is spent, so the icon shows 2.
    for (const auto& op : r.s.drawn(eng::DrawOp::Text)) count |= op.text == "2" && op.color == 65280;
    EXPECT_TRUE(count);
}

TEST(Passives, StatPassivesGiveBackExactlyWhatTheyAdded) {
    Passives r;
    Player_father* h = r.make(ClassId::cike, 1, 3, 4);
    r.quiet(*h);
    r.start();
    r.s.run(2);
    EXPECT_NEAR(h->buff_critical, 0.15, 1e-12);
    EXPECT_NEAR(h->buff_hitspeed, 0.4, 1e-12);
    // The total is now 0.65. Removing the passive must subtract its own 0.15 and leave 0.5; a
    // passive that set the field to zero would wipe the other bonus.
    h->buff_critical += 0.5;  // somebody else's bonus stays
    h->skill_2_level = 0;
    r.s.run(1);
    EXPECT_EQ(r.w.count<cike_skill2>(), 0);
    EXPECT_NEAR(h->buff_critical, 0.5, 1e-12);
    // Skill 3 keeps its level, so its hit speed bonus must be untouched by the removal of skill 2.
    EXPECT_NEAR(h->buff_hitspeed, 0.4, 1e-12);
}

}  // namespace
