// The fifteen hero classes in a run: which passive each creates, when, on whose row and with what,
// the once-per-run flags, the berserker's stacks, the auras, the low-target bonuses and the
// warrior's heal on a wait of its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "heroes/class_table.h"
#include "heroes/player_hp.h"
#include "skills/skill_passives.h"
#include "tests/heroes_fixture.h"

namespace {

using heroes_test::Room;
using heroes_test::t_enemy;

// The party in the hub long enough for the pool to fill, then a run with one enemy.
t_enemy* start_run(Room& r) {
    r.s.run(3);
    r.run_run();
    return r.enemy();
}

// A passive belongs to the hero its father reference resolves to, compared by address, so two
// heroes of one class are told apart. The result keeps the order in which the world visits its
// instances, and the once-per-run test compares that order with OnceCase::made.
std::vector<Player_father_skill_beidong*> passives_of(Room& r, const Player_father& h) {
    std::vector<Player_father_skill_beidong*> out;
    r.w.each<Player_father_skill_beidong>([&](Player_father_skill_beidong& p) {
        if (p.father.get(r.w) == &h) out.push_back(&p);
    });
    return out;
}

struct OnceCase {
    ClassId class_id;
    std::vector<const eng::ObjectType*> made;  // in the order the triggers make them
};

template <class T>
const eng::ObjectType* t() {
    return &T::static_type();
}

// Passives that come in the first frame of the run with an enemy, without any roll.
const OnceCase once_cases[] = {
    {ClassId::sheshou, {t<sheshou_skill2>(), t<sheshou_skill3>()}},
    {ClassId::cike, {t<cike_skill2>(), t<cike_skill3>()}},
    {ClassId::fashi, {t<fashi_skill2>(), t<fashi_skill3>()}},
    {ClassId::mushi, {t<mushi_skill3>()}},
    {ClassId::qishi, {t<qishi_skill3>(), t<qishi_skill4>()}},
    {ClassId::hanbingsheshou, {t<hanbin_skill2>(), t<hanbin_skill3>(), t<hanbin_skill4>()}},
    {ClassId::shouliezhe, {t<shouliezhe_skill2>(), t<shouliezhe_skill3>(), t<shouliezhe_skill4>()}},
    {ClassId::shuangdaocike, {t<shuangdao_skill2>(), t<shuangdao_skill3>(), t<shuangdao_skill4>()}},
    {ClassId::guijianshi, {t<guijianshi_skill2>(), t<guijianshi_skill3>(), t<guijianshi_skill4>()}},
    {ClassId::leidianfashi, {t<leidian_skill3>(), t<leidian_skill4>()}},
    {ClassId::huoyanfashi, {t<huoyan_skill3>(), t<huoyan_skill4>()}},
    {ClassId::shenmu, {t<shenmu_skill3>(), t<shenmu_skill4>()}},
    {ClassId::anmu, {t<anmu_skill2>(), t<anmu_skill3>(), t<anmu_skill4>()}},
};

// Each class gets a room of its own with skills 2, 3 and 4 at level 1, then four stages: five
// frames without an enemy, one with an enemy, 120 more to catch a repeat, and the return to the
// hub.
TEST(ClassTriggers, OncePerRunPassivesComeWithTheFirstEnemyOnTheirHerosRow) {
    for (const OnceCase& c : once_cases) {
        SCOPED_TRACE(c.class_id);
        Room r;
        Player_father* h = r.make(c.class_id, 3, 1, 1, 1);
        // With its skills at 0 it makes nothing itself; a passive attached to it by mistake would
        // be missing from passives_of.
        r.make(ClassId::zhanshi, 2, 0, 0, 0);  // a neighbour one row up
        r.s.run(3);
        r.run_run();
        r.s.run(5);
        EXPECT_TRUE(passives_of(r, *h).empty()) << "no enemy, no passive";
        r.enemy();
        r.s.run(1);
        std::vector<const eng::ObjectType*> made;
        for (Player_father_skill_beidong* p : passives_of(r, *h)) {
            made.push_back(&p->type());
            // y grows downwards, so the passive must lie level with its hero or up to 24 pixels
            // below.
            EXPECT_GE(p->y, h->y) << p->object_name();
            EXPECT_LE(p->y, h->y + 24) << p->object_name();
        }
        EXPECT_EQ(made, c.made);
        // Each row of the table holds a skill3 type, so this flag can be checked for all of them;
        // skills 2 and 4 are missing from some rows.
        EXPECT_EQ(h->skill_3_open, 0);
        r.s.run(120);
        EXPECT_EQ(passives_of(r, *h).size(), c.made.size()) << "once per run";
        // The hub ends them and re-arms the flags (the run's monsters leave with it).
        r.g.zhandou_restart = 0;
        r.w.destroy_all<enemy_father>();
        r.s.run(1);
        EXPECT_TRUE(passives_of(r, *h).empty());
        EXPECT_EQ(h->skill_2_open, 1);
        EXPECT_EQ(h->skill_3_open, 1);
        EXPECT_EQ(h->skill_4_open, 1);
        // A bonus has to be taken back as its passive goes, or it would add up from run to run.
        EXPECT_EQ(h->buff_critical, 0);
        EXPECT_EQ(h->buff_hitspeed, 0);
        EXPECT_EQ(r.g.player_hp_buff, 0);
    }
}

// Level 0 must block a passive even with a run and an enemy at hand. The loop casts 0 ..
// hero_class_count - 1 to ClassId, so the ids have to stay contiguous from 0.
TEST(ClassTriggers, NothingWithEverySkillAtZero) {
    for (int n = 0; n < hero_class_count; ++n) {
        const ClassId id = static_cast<ClassId>(n);
        Room r;
        Player_father* h = r.make(id, 1, 0, 0, 0);
        start_run(r);
        r.s.run(300);
        EXPECT_EQ(r.w.count<Player_father_skill_beidong>(), 0) << id;
        // Flags stay armed: the skills that were never created.
        EXPECT_EQ(h->skill_3_open, 1) << id;
    }
}

TEST(ClassTriggers, AStatPassiveHoldsItsBonusForTheRun) {
    Room r;
    // The last three arguments are the levels of skills 2, 3 and 4: this is skill 3 at level 4,
    // worth 0.4.
    Player_father* h = r.make(ClassId::cike, 1, 0, 4, 0);
    start_run(r);
    r.s.run(1);
    EXPECT_NEAR(h->buff_hitspeed, 0.4, 1e-9);
    r.s.run(1);  // the hero's stats took this frame's values before its class made the passive
    EXPECT_NEAR(h->hit_speed, h->raw_hit_speed + 0.4, 1e-9);
}

// Counts the stacks before and after each of 3000 frames. skill_2_buff_timer must equal the number
// of live stacks each time, so here it is a counter and not a time.
TEST(ClassTriggers, TheBerserkerHoldsAtMostThreeStacks) {
    Room r;
    Player_father* h = r.make(ClassId::kuang_zhanshi, 2, 10, 0, 0);
    start_run(r);
    int most = 0;
    std::vector<double> starts;
    for (int f = 0; f < 3000; ++f) {
        const int before = r.w.count<kuangbao_skill2>();
        r.s.run(1);
        const int now = r.w.count<kuangbao_skill2>();
        most = std::max(most, now);
        EXPECT_EQ(h->skill_2_buff_timer, now);
        if (now > before) {
            r.w.each<kuangbao_skill2>([&](kuangbao_skill2& k) {
                if (k.buff_timer == 10) starts.push_back(k.xstart - h->x);
            });
        }
    }
    // Equality rather than an upper limit: the third stack has to be reached and a fourth must not
    // appear.
    EXPECT_EQ(most, 3);
    // Three places 32 pixels apart: 400 + 32 * 0, 1 and 2.
    for (double dx : starts) EXPECT_TRUE(dx == 400 || dx == 432 || dx == 464) << dx;
}

// An aura's father is the hero who carries it, not the berserker, while its level and slot come
// from the berserker. That is why all five are compared with level 2 and row 3.
TEST(ClassTriggers, OneAuraOnEveryHeroAtTheSlotOfItsOwnersRow) {
    Room r;
    Player_father* berserker = r.make(ClassId::kuang_zhanshi, 3, 0, 0, 2);
    std::vector<Player_father*> party{berserker};
    for (int row : {1, 2, 4, 5}) party.push_back(r.make(ClassId::sheshou, row, 0, 0, 0));
    start_run(r);
    r.s.run(1);
    ASSERT_EQ(r.w.count<kuangbao_skill4>(), 5);
    for (Player_father* h : party) {
        int on = 0;
        r.w.each<kuangbao_skill4>([&](kuangbao_skill4& a) {
            if (a.father.get(r.w) != h) return;
            ++on;
            EXPECT_EQ(a.y, h->y);
            // 400 + 32 * (3 + 2) = 560 pixels right of the carrier; the 3 is the berserker's row,
            // whatever row the carrier stands on.
            EXPECT_EQ(a.xstart, h->x + 400 + 32 * (3 + 2));
            EXPECT_EQ(a.skill_level, 2);
        });
        EXPECT_EQ(on, 1);
    }
    r.s.run(200);
    EXPECT_EQ(r.w.count<kuangbao_skill4>(), 5);
}

// The limit is inclusive: of 1000 hit points, 301 is 30.1 % and gives nothing, 300 is exactly 30 %
// and brings the passive within one frame.
TEST(ClassTriggers, TheWarriorsBonusFollowsATargetAtThirtyPercent) {
    Room r;
    Player_father* h = r.make(ClassId::zhanshi, 1, 0, 2, 0);
    t_enemy* e = start_run(r);
    e->max_hp = 1000;
    e->hp = 301;
    r.s.run(3);
    EXPECT_EQ(r.w.count<zhanshi_skill3>(), 0);
    e->hp = 300;
    r.s.run(1);
    ASSERT_EQ(r.w.count<zhanshi_skill3>(), 1);
    EXPECT_GT(h->buff_damage, 0);
    e->hp = 301;
    r.s.run(1);
    EXPECT_EQ(r.w.count<zhanshi_skill3>(), 0);
    // Here the flag opens again during the run, as soon as the target is above the limit, so the
    // bonus can come back.
    EXPECT_EQ(h->skill_3_open, 1);
    EXPECT_NEAR(h->buff_damage, 0, 1e-9);
}

// The first frame gives 0.02 and ten more bring 0.04, to the owner and the other hero alike. A
// check after one frame alone would see half of the bonus.
TEST(ClassTriggers, TheGhostSwordsmansAuraComesInTwoSteps) {
    Room r;
    Player_father* ghost = r.make(ClassId::guijianshi, 1, 0, 0, 4);
    Player_father* other = r.make(ClassId::sheshou, 2, 0, 0, 0);
    start_run(r);
    r.s.run(1);
    EXPECT_NEAR(ghost->buff_critical, 0.02, 1e-9);
    EXPECT_NEAR(other->buff_critical, 0.02, 1e-9);
    r.s.run(10);
    EXPECT_NEAR(ghost->buff_critical, 0.04, 1e-9);
    EXPECT_NEAR(other->buff_critical, 0.04, 1e-9);
}

TEST(ClassTriggers, TheGhostSwordsmanHealsOnAttacksWithoutAFlag) {
    Room r;
    Player_father* h = r.make(ClassId::guijianshi, 1, 10, 0, 0);
    start_run(r);
    r.s.run(1);
    int heals = 0;
    for (int f = 0; f < 6000; ++f) {
        // Put back to half each frame, so that a heal has room below the maximum and is not cut
        // short.
        r.g.player_hp = r.g.player_max_hp / 2;
        const double before = r.g.player_hp;
        const int flashes = r.w.count<cike_skill_buff>();
        r.s.run(1);
        // The flash marks a heal. One that starts in the very frame in which another ends leaves
        // the count unchanged and is passed over, so heals is a lower bound.
        if (r.w.count<cike_skill_buff>() <= flashes) continue;
        ++heals;
        EXPECT_EQ(h->can_hit, 0);
        // 5 % of the damage per level: at level 10, damage 20 gives back 20 * 10 * 0.05 = 10.
        EXPECT_NEAR(r.g.player_hp - before, h->damage * 10 * 0.05, 1e-9);
    }
    EXPECT_GT(heals, 1) << "no once-per-run flag holds it back";
}

TEST(ClassTriggers, TheWarriorHealsBelowHalfAndThenWaits1800Frames) {
    Room r;
    Player_father* h = r.make(ClassId::zhanshi, 1, 3, 0, 0);
    start_run(r);
    r.s.run(2);
    const double max = r.g.player_max_hp;
    r.g.player_hp = max * 0.45;
    const double hp0 = r.g.player_hp;
    r.s.run(1);
    ASSERT_EQ(r.w.count<zhanshi_skill2>(), 1);
    EXPECT_EQ(h->alarm[0], 1800);
    r.s.run(1);
    r.s.run(300);
    EXPECT_EQ(r.w.count<zhanshi_skill2>(), 0);
    // Level 3 heals 3 % of the maximum in total: of 1000, 450 rises to 480. The sum is checked
    // once the passive has gone and can add no more.
    EXPECT_NEAR(r.g.player_hp - hp0, 3 * 0.01 * max, 1e-6);
    r.g.player_hp = max * 0.45;
    r.s.run(600);
    // 1 + 300 + 600 = 901 frames have passed since the alarm was set to 1800, so the second drop
    // below half must stay unanswered.
    EXPECT_EQ(r.w.count<zhanshi_skill2>(), 0) << "still waiting";
}

// Passives made on attacks by a roll: the once-per-run ones at most once a run, the priests' heal
// series again and again; each handed its count as it is made.
TEST(ClassTriggers, AttackProcsOncePerRunOrRepeating) {
    struct Case {
        ClassId class_id;
        const eng::ObjectType* type;
        int at_most;
        double handed;  // buff_timer before its first step
    } cases[] = {{ClassId::qishi, t<qishi_skill2>(), 1, 3},
                 {ClassId::leidianfashi, t<leidian_skill2>(), 1, 3},
                 {ClassId::huoyanfashi, t<huoyan_skill2>(), 1, 3},
                 {ClassId::mushi, t<mushi_skill2>(), 1000, 3},
                 {ClassId::shenmu, t<shenmu_skill2>(), 1000, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.class_id);
        Room r;
        Player_father* h = r.make(c.class_id, 1, 10, 0, 0);
        start_run(r);
        int made = 0;
        for (int f = 0; f < 6000; ++f) {
            const int before = r.w.count(*c.type);
            r.s.run(1);
            if (r.w.count(*c.type) <= before) continue;
            ++made;
            EXPECT_EQ(h->can_hit, 0) << "made on an attack";
            double newest = -1;
            // newest is overwritten at each visit and ends with the last instance visited. That
            // has to be the one made in this frame, which matters while an earlier heal is still
            // alive.
            r.w.each(*c.type,
                     [&](eng::Instance& i) { newest = eng::as<Player_father_skill_beidong>(i).buff_timer; });
            EXPECT_EQ(newest, c.handed);
        }
        EXPECT_GE(made, 1);
        EXPECT_LE(made, c.at_most);
        if (c.at_most > 1) {
            EXPECT_GT(made, 1);
        }
    }
}

// Both heroes share one class and the passive stands nearer to the second, so neither class nor
// place points to the first; the owner is the hero handed to create_passive.
TEST(ClassTriggers, APassiveServesTheHeroThatMadeItWhereverItStands) {
    Room r;
    Player_father* a = r.make(ClassId::cike, 1, 0, 0, 0);
    Player_father* b = r.make(ClassId::cike, 2, 0, 0, 0);
    start_run(r);
    // Half way between the rows, nearer to the second hero.
    auto* p = create_passive<cike_skill3>(r.w, *a, a->x + 400, (a->y + b->y) / 2 + 5);
    EXPECT_EQ(p->father.get(r.w), a);
}

}  // namespace
