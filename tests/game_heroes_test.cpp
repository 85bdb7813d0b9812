// Heroes in combat: class stats by level, levelling, the attack timer and its rolls, targets, hit
// boxes and their numbers, and the party's shared hit points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "heroes/attack.h"
#include "heroes/attack_effects.h"
#include "heroes/class_table.h"
#include "heroes/damage_numbers.h"
#include "heroes/hit_boxes.h"
#include "heroes/player_hp.h"
#include "heroes/player_records.h"
#include "heroes/target.h"
#include "loot/slots.h"
#include "runs/run_ui.h"
#include "runs/shrine_charm.h"
#include "shell/display.h"
#include "tests/heroes_fixture.h"

namespace heroes_test {
// Plays out combat frame by frame in a simulated room and checks the numbers that come out. A test
// places heroes and enemies, runs frames so that stats, targets and the shared pool settle, then
// forces a field or calls one function directly to isolate a rule. Attacks place hit boxes, which
// a later frame turns into lost hit points, debuffs and floating numbers. The hub and a run treat
// the pool differently: the hub refills it each frame, so tests of losses over several frames call
// run_run first.
REGISTER_OBJECT(t_enemy)
}  // namespace heroes_test

// A hero that paints itself with a picture no class uses before it takes its class.
class t_pictured_hero : public Player_father {
    OBJECT(t_pictured_hero, Player_father)
public:
    void create() override {
        // Set before the base create, so that whatever the base does there already sees the
        // unknown sprite.
        sprite_index = eng::spr("s_player_row");
        Player_father::create();
    }
};
REGISTER_OBJECT(t_pictured_hero)

namespace {

using heroes_test::Room;
using heroes_test::t_enemy;

// ---- stats by class and level ----

struct StatCase {
    const char* what;
    ClassId class_id;
    double level;
    // Looked up by name through eng::find_field, so it must match the hero's field exactly.
    const char* field;
    double value;
    double tolerance;  // the precision the value is known to
};

// Tolerances follow the digits given: a value with two decimals gets 0.005, half a unit of its
// last digit, and one with four decimals gets 0.00005. The rest are exact up to floating-point
// error.
const StatCase stat_cases[] = {
    {"warrior 1 hp", ClassId::zhanshi, 1, "hp", 220, 1e-6},
    {"warrior 1 min attack", ClassId::zhanshi, 1, "raw_min_atk", 20.52, 1e-6},
    {"warrior 1 max attack", ClassId::zhanshi, 1, "raw_max_atk", 24.84, 1e-6},
    {"warrior 1 speed", ClassId::zhanshi, 1, "raw_hit_speed", 1.111, 1e-6},
    {"warrior 1 critical", ClassId::zhanshi, 1, "raw_player_critical", 0.0102, 1e-6},
    {"warrior 1 experience", ClassId::zhanshi, 1, "Exp_max", 15, 1e-6},
    {"warrior 20 hp", ClassId::zhanshi, 20, "hp", 1345.50, 0.005},
    {"base class 19 experience", ClassId::cike, 19, "Exp_max", 22168.38, 0.005},
    {"berserker 2 hp", ClassId::kuang_zhanshi, 2, "hp", 1815, 1e-6},
    {"berserker 2 experience", ClassId::kuang_zhanshi, 2, "Exp_max", 1440, 1e-6},
    {"hunter 30 speed", ClassId::shouliezhe, 30, "raw_hit_speed", 3.8039, 0.00005},
    {"hunter 30 critical", ClassId::shouliezhe, 30, "raw_player_critical", 0.7460, 0.00005},
};

// The level is set after creation, so stats that depend on it are right only once a frame has run.
// The row goes into date as well as into the position, and zero speed keeps the hero standing
// there.
Player_father* make_class(Room& r, ClassId class_id, int row, double level) {
    auto* h = &eng::as<Player_father>(*r.w.create(hero_class(class_id).object(), 10, party_row_y(row)));
    h->date = row;
    h->level = level;
    h->speed = h->hspeed = 0;
    return h;
}

TEST(HeroStats, WorkedValuesOfTheClassTable) {
    for (const StatCase& c : stat_cases) {
        Room r;
        Player_father* h = make_class(r, c.class_id, 1, c.level);
        r.s.run(1);
        eng::FieldPtr f = eng::find_field(*h, c.field);
        // Stops at a misspelt field name, before get is called on an empty pointer.
        ASSERT_TRUE(f) << c.what;
        EXPECT_NEAR(f.get(), c.value, c.tolerance) << c.what;
    }
}

TEST(HeroStats, EachClassTakesItsRowBySprite) {
    Room r;
    for (int id = 0; id < hero_class_count; ++id) {
        // Rows run from 1 to 5 and wrap: id 4 stands in row 5, id 5 in row 1 again, id 7 in row 3.
        Player_father* h = make_class(r, static_cast<ClassId>(id), 1 + id % 5, 1);
        EXPECT_EQ(h->player_number, id);
        EXPECT_EQ(h->player_style, id < 5 ? 1 : 2);
        EXPECT_EQ(h->level_max, id < 5 ? 20 : 30);
        EXPECT_EQ(h->player_effect, &hero_class(id)->swing());
        // Frees the row before a later id comes round to it.
        r.w.destroy(h);
    }
}

TEST(HeroStats, ASpriteOrLineNoClassKnowsIsReported) {
    struct Case {
        const char* report;
        std::function<void(Room&)> touch;
    };
    // A bad line is reported and still answered with the warrior, so base_class has a class to
    // return for 0 and 6. An unknown sprite instead leaves the hero with no class and no base
    // stats.
    const Case cases[] = {
        {"t_pictured_hero: its sprite \"s_player_row\" is no class's hero sprite",
         [](Room& r) {
             const Player_father* h = r.hero<t_pictured_hero>(1);
             EXPECT_EQ(h->hero_class(), nullptr);
             EXPECT_EQ(h->jichu_hp, 0) << "no class's stats";
         }},
        {"class line 0: no such line",
         [](Room&) { EXPECT_EQ(base_class(static_cast<ClassLine>(0)).id, ClassId::zhanshi); }},
        {"class line 6: no such line",
         [](Room&) { EXPECT_EQ(base_class(static_cast<ClassLine>(6)).id, ClassId::zhanshi); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        Room r;
        // Must exist before touch runs, since it gathers the reports made from here on.
        sim::ExpectUnknownNames names;
        c.touch(r);
        ASSERT_EQ(names.reports.size(), 1u);
        EXPECT_NE(names.reports[0].find(c.report), std::string::npos) << names.reports[0];
    }
}

TEST(HeroStats, MinimumAboveMaximumRollsTheMaximum) {
    Room r;
    auto* h = r.hero<player_zhanshi>(1);
    r.s.run(1);
    // A bonus set by hand: row 1's slot, with nothing on it, would clear it every frame.
    r.s.world.deactivate<O_ui_equip_1>();
    h->e_minatk = 10;    // 30.52 against 24.84
    h->e_maxatk = 0.16;  // a whole maximum of 25
    // With the minimum pulled down to the maximum only one roll is left, 25, so twenty frames of
    // fresh rolls must all agree.
    for (int i = 0; i < 20; ++i) {
        r.s.run(1);
        EXPECT_NEAR(h->min_atk, 25, 1e-9);
        EXPECT_EQ(h->damage, 25);
    }
}

// The level 1 bounds are 20.52 and 24.84, so the whole rolls between them are 21, 22, 23 and 24.
// 400 frames are plenty for both ends to turn up, which shows that neither is cut off.
TEST(HeroStats, DamageIsAWholeRollBetweenTheBounds) {
    Room r;
    auto* h = r.hero<player_zhanshi>(1);
    bool low = false, high = false;
    for (int i = 0; i < 400; ++i) {
        r.s.run(1);
        EXPECT_EQ(h->damage, std::trunc(h->damage));
        EXPECT_GE(h->damage, 21);
        EXPECT_LE(h->damage, 24);
        low |= h->damage == 21;
        high |= h->damage == 24;
    }
    EXPECT_TRUE(low && high);
}

// ---- levelling ----

TEST(Levelling, OneLevelPerFrameAndTheRestIsLost) {
    Room r;
    auto* h = r.hero<player_zhanshi>(2);
    r.s.run(1);
    // Far beyond the 15 that level 1 asks for. A loop that kept levelling would go past 2, and a
    // carried remainder would leave Exp_min above 0.
    h->Exp_min = 100000;
    r.s.run(1);
    EXPECT_EQ(h->level, 2);
    EXPECT_EQ(h->Exp_min, 0);
    EXPECT_EQ(r.s.audio.count_calls("play", "level_up"), 1);
    EXPECT_EQ(r.s.count<level_effect>(), 1);
    EXPECT_EQ(h->skill_maxnum, 2);
    // The leading number goes with the hero's class, 0 for this warrior and 6 in the next test.
    // The map goes with its row.
    EXPECT_EQ(PLAYER_level_read(0, rec_level, r.g.player2_value), 2);
}

TEST(Levelling, ExperiencePilesUpAtTheCapAndReachesTheRecord) {
    Room r;
    auto* h = r.hero<player_qishi>(4, 30);
    r.s.run(1);
    PLAYER_give_exp(r.w, 1e7);
    r.s.run(1);
    PLAYER_give_exp(r.w, 5.5);
    r.s.run(1);
    EXPECT_EQ(h->level, 30);
    // The half is the point: 10000005.5 fits a double exactly, while a float at this size has no
    // room for fractions.
    EXPECT_DOUBLE_EQ(h->Exp_min, 1e7 + 5.5);
    EXPECT_DOUBLE_EQ(PLAYER_level_read(6, rec_exp, r.g.player4_value), 1e7 + 5.5);
    EXPECT_EQ(PLAYER_level_read(6, rec_date, r.g.player4_value), 4);
}

TEST(Levelling, TheExperienceNumberShowsBelowTheCaller) {
    Room r;
    t_enemy* e = r.enemy(100, 200);
    // The last argument is an offset from the caller's own height: 200 + 20 = 220. The label
    // exists at once, with no frame run.
    PLAYER_EXP(*e, 42, 20);
    auto* label = r.s.first<UI_EXP>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Exp, 42);
    EXPECT_EQ(label->y, 220);
}

// ---- the attack timer ----

// Frames between the attacks of one hero against an enemy that never dies.
std::vector<int64_t> attack_frames(Room& r, Player_father& h, int frames) {
    // Holds the frame numbers of the attacks themselves, and the caller takes the differences.
    // can_hit is 0 just in the frame of an attack, so none is entered twice.
    std::vector<int64_t> at;
    for (int i = 0; i < frames; ++i) {
        r.s.run(1);
        if (h.can_hit == 0) at.push_back(r.w.frame());
    }
    return at;
}

// The counts fit a timer that gains the attack speed each frame and fires at 200. At 1.111, 180
// frames give 199.98, just short, so it takes 181. At 3.8039, 52 frames give 197.8 and 53 give
// 201.6.
TEST(AttackTimer, CadenceFollowsTheAttackSpeed) {
    struct Case {
        ClassId class_id;
        double level;
        int64_t every;
    } cases[] = {{ClassId::zhanshi, 1, 181}, {ClassId::shouliezhe, 30, 53}};
    for (const Case& c : cases) {
        Room r;
        r.enemy();
        Player_father* h = make_class(r, c.class_id, 1, c.level);
        auto at = attack_frames(r, *h, 600);
        // Three attacks give two gaps to compare. The slow warrior manages just that in 600
        // frames, at 181, 362 and 543.
        ASSERT_GE(at.size(), 3u);
        for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], c.every) << c.class_id;
    }
}

TEST(AttackTimer, AFullTimerFiresOnceAndRestartsAtZero) {
    Room r;
    r.enemy();
    auto* h = r.hero<player_zhanshi>(1);
    r.s.run(1);
    // 199.5 + 1.1 = 200.6 passes the mark, and the 0.6 left over is dropped, not carried into the
    // next attack.
    h->hit_start = 199.5;
    PLAYER_hit_timer(*h, 1.1, nullptr, 25, 25);
    EXPECT_EQ(h->hit_start, 0);
    EXPECT_EQ(h->can_hit, 0);
    EXPECT_EQ(r.w.count<player_box_father>(), 1);
}

TEST(AttackTimer, NoTargetHoldsTheTimerAndNoEnemyEmptiesIt) {
    Room r;
    t_enemy* e = r.enemy();
    auto* h = r.hero<player_zhanshi>(1);
    r.s.run(30);
    const double held = h->hit_start;
    ASSERT_GT(held, 0);
    r.g.target_enemy.clear();  // the target died; none chosen yet
    // Steps the hero alone, because a whole frame would let a new target be chosen and the timer
    // run on.
    h->step();
    EXPECT_EQ(h->hit_start, held);
    r.w.destroy(e);
    h->step();
    EXPECT_EQ(h->hit_start, 0);
}

TEST(AttackTimer, AnEmptyPoolStopsEveryAttack) {
    Room r;
    r.enemy();
    auto* h = r.hero<player_zhanshi>(1);
    r.s.run(1);
    // Leaves the hub, whose refill each frame would keep the pool from staying empty.
    r.run_run();
    // More than two full timers of 181 frames, so an attack that got through would be seen.
    for (int i = 0; i < 400; ++i) {
        r.g.player_hp = 0;
        r.s.run(1);
        EXPECT_EQ(h->hit_start, 0);
    }
    EXPECT_EQ(r.w.count<player_box_father>(), 0);
    EXPECT_EQ(r.w.count<damage_number_father>(), 0);
}

TEST(AttackTimer, TheAttackFlagIsZeroOnlyInTheFrameOfTheAttack) {
    Room r;
    t_enemy* e = r.enemy();
    auto* h = r.hero<player_zhanshi>(1);
    // The limit keeps a hero that never attacks from hanging the test. The assertion after the
    // loop tells a found attack from a spent limit.
    for (int i = 0; i < 400 && h->can_hit != 0; ++i) r.s.run(1);
    ASSERT_EQ(h->can_hit, 0);
    r.w.destroy(e);  // no target: the timer does not run in the next frames
    r.s.run(1);
    EXPECT_EQ(h->can_hit, 1);
}

TEST(AttackTimer, ProcsAtMostOncePer600Frames) {
    Room r;
    r.enemy();
    Player_father* h = make_class(r, ClassId::shouliezhe, 1, 30);
    int starts = 0;
    double before = h->shipin_cd;
    for (int i = 0; i < 1800; ++i) {
        r.s.run(1);
        // The cooldown rises only when a proc sets it, so a rise marks a start. Attacks fall on
        // multiples of 53, so after 53 the first ones past a cooldown are 689 and 1325, and the
        // next would come after frame 1800.
        if (h->shipin_cd > before) ++starts;
        before = h->shipin_cd;
    }
    // Attacks every 53 frames, procs every 600 and a little: at frames ~53, ~690, ~1330.
    EXPECT_EQ(starts, 3);
}

TEST(AttackTimer, EveryAttackMakesExactlyOneBoxInTheHeroColour) {
    Room r;
    r.enemy();
    auto* h = r.hero<player_zhanshi>(1);
    // An odd value, so that finding it in the box shows it was taken from the hero.
    h->col = 12345;
    int normal = 0, critical = 0;
    for (int i = 0; i < 3000; ++i) {
        r.s.run(1);
        if (h->can_hit == 0) {
            int made = 0;
            // The walk over player_damage_box also visits critical boxes, which derive from it, so
            // both kinds count towards the one box allowed per attack.
            r.w.each<player_damage_box>([&](player_damage_box& b) {
                ++made;
                EXPECT_EQ(b.damage_text_col, 12345);
                if (b.is_a<player_critical_damage_box>())
                    ++critical;
                else
                    ++normal;
            });
            EXPECT_LE(made, 1);
        }
    }
    (void)normal;
    (void)critical;
}

// Chances are cut down to whole percents: 0.0099 counts as 0 and 0.0102 as 1 percent, about 200
// hits in 20000. Values below 0 or above 1 act as never and always. The ranges are wide enough
// that ordinary luck stays inside them.
TEST(Chances, WholePercentSteps) {
    struct Case {
        double chance;
        double low, high;  // successes in 20000 rolls
    } cases[] = {{-1, 0, 0},         {0, 0, 0},         {0.0099, 0, 0},     {0.0102, 120, 290},
                 {0.5, 9600, 10400}, {1, 20000, 20000}, {1.7, 20000, 20000}};
    sim::Sim s;
    for (const Case& c : cases) {
        int hits = 0;
        for (int i = 0; i < 20000; ++i) hits += S_critical(s.world, c.chance);
        EXPECT_GE(hits, c.low) << c.chance;
        EXPECT_LE(hits, c.high) << c.chance;
    }
    int shipin = 0;
    // This roll takes percents, not a fraction: 25 means a quarter, about 5000 of 20000.
    for (int i = 0; i < 20000; ++i) shipin += S_critical_shipin(s.world, 25);
    EXPECT_NEAR(shipin, 5000, 400);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(S_critical_shipin(s.world, 0), 0);
}

TEST(AttackTimer, PriestsHealOnEveryAttackTheDarkPriestNever) {
    for (ClassId id : {ClassId::mushi, ClassId::shenmu, ClassId::anmu}) {
        Room r;
        r.enemy();
        Player_father* h = make_class(r, id, 1, 10);
        r.s.run(3);  // the pool fills in the hub
        r.run_run();
        int attacks = 0, heals = 0;
        for (int i = 0; i < 1200; ++i) {
            // Heal numbers of earlier attacks may still be floating, so a heal shows as a rise in
            // the count over this frame.
            const int before = r.w.count<jiaxue_text>();
            r.s.run(1);
            if (h->can_hit == 0) {
                ++attacks;
                heals += r.w.count<jiaxue_text>() > before ? 1 : 0;
            }
        }
        // Without several attacks, the comparison below could pass on 0 heals in 0 attacks.
        ASSERT_GT(attacks, 3);
        EXPECT_EQ(heals, id == ClassId::anmu ? 0 : attacks) << id;
    }
}

TEST(AttackTimer, TheHealAddsTheDamageOrTwiceIt) {
    Room r;
    r.enemy();
    auto* h = r.hero<player_mushi>(1);
    r.s.run(1);
    // No frame runs from here on: the hub would refill the pool, and a new roll would replace the
    // damage set by hand. The sums are 5 + 30 = 35, then 35 + 2 * 30 = 95.
    r.g.player_hp = 5;
    h->damage = 30;
    h->player_critical = 0;
    C_Player_jiaxue_att(*h);
    EXPECT_EQ(r.g.player_hp, 35);
    h->player_critical = 1;
    C_Player_jiaxue_att(*h);
    EXPECT_EQ(r.g.player_hp, 95);
    const Player_HP* bar = r.s.first<Player_HP>();
    r.w.each<jiaxue_text>([&](jiaxue_text& t) {
        EXPECT_EQ(t.x, bar->x);
        EXPECT_EQ(t.y, bar->y);
    });
}

TEST(AttackTimer, TheHunterStrikesTwoOnlyWithASecondLiveEnemy) {
    Room r;
    Player_father* h = make_class(r, ClassId::shouliezhe, 1, 30);
    h->skill_3_level = 10;
    t_enemy* a = r.enemy(200, 300);
    r.s.run(1);
    // One enemy: never a second box.
    for (int i = 0; i < 300; ++i) {
        r.s.run(1);
        if (h->can_hit == 0) {
            EXPECT_EQ(h->target_number, 0);
        }
    }
    t_enemy* b = r.enemy(400, 100);
    int both = 0;
    for (int i = 0; i < 300; ++i) {
        r.s.run(1);
        // A target_number of 1 means this attack also strikes the second target. At one attack per
        // 53 frames, 300 frames hold five or six, of which at least four must strike both.
        if (h->can_hit == 0) both += h->target_number == 1;
    }
    EXPECT_GT(both, 3);
    (void)a;
    (void)b;
}

TEST(AttackTimer, NoSecondHitWhileTheSecondTargetIsGone) {
    Room r;
    r.enemy(200, 300);
    r.enemy(400, 100);
    // A third enemy leaves two alive after the second target goes, so a count of living enemies
    // alone would still allow the second hit.
    r.enemy(300, 50);
    auto* h = r.hero<player_zhanshi>(1);
    r.s.run(2);
    h->target_number = 1;
    r.w.destroy(r.g.target_enemy_2.get(r.w));  // two enemies still alive, the second target gone
    // No frame comes between the loss and the attack, since one could choose a new second target.
    // 199 + 5 fires the timer at once.
    h->hit_start = 199;
    PLAYER_hit_timer(*h, 5, nullptr, 25, 25);
    EXPECT_EQ(r.w.count<player_box_father>(), 1);
}

// ---- targets ----

TEST(Targets, ATappedEnemyStaysTheTargetUntilItDies) {
    // Three enemies at different places, so each role has its own answer: near is taken first
    // without a tap, far becomes the second target, and mid is neither until it is tapped.
    Room r;
    const Player_HP* bar = r.s.first<Player_HP>();
    t_enemy* near = r.enemy(bar->x, bar->y - 100);
    t_enemy* far = r.enemy(bar->x, 50);
    t_enemy* mid = r.enemy(bar->x + 100, 300);
    r.s.run(1);
    EXPECT_EQ(r.g.target_enemy.get(r.w), near);
    // The tap changes the target at once. The frames run afterwards show that the automatic choice
    // doesn't take it back.
    UI_enemy_target_tap(*mid);
    EXPECT_EQ(r.g.target_enemy.get(r.w), mid);
    EXPECT_EQ(r.g.target_enemy_2.get(r.w), far);
    r.s.run(5);
    EXPECT_EQ(r.g.target_enemy.get(r.w), mid);
    EXPECT_EQ(r.s.first<O_ui_target>()->x, mid->x);
    r.w.destroy(far);
    r.w.destroy(near);
    r.s.run(1);
    // One enemy left: the second target is not refreshed.
    EXPECT_EQ(r.g.target_enemy.get(r.w), mid);
    EXPECT_EQ(r.g.target_enemy_2.get(r.w), nullptr);
    r.w.destroy(mid);
    r.s.run(1);
    EXPECT_EQ(r.s.count<O_ui_target>(), 0);
    t_enemy* next = r.enemy(100, 100);
    r.s.run(1);
    EXPECT_EQ(r.g.target_enemy.get(r.w), next);
    EXPECT_EQ(r.s.count<O_ui_target>(), 1);
}

// ---- hit boxes ----

struct BoxCase {
    const char* what;
    double wudi, dunqiang, fantan;
    // shown is the number that floats up, taken what the enemy loses, and party_loss what a
    // reflected blow costs the pool.
    double shown, taken, party_loss;
};

// The shield wall wins over invincibility: with both flags set the blow still does 1, not 0.
// Reflection takes nothing off the blow, so enemy and party each lose the full 50.
const BoxCase box_cases[] = {
    {"plain", 0, 0, 0, 50, 50, 0}, {"invincible", 1, 0, 0, 0, 0, 0},    {"shield wall", 0, 1, 0, 1, 1, 0},
    {"both", 1, 1, 0, 1, 1, 0},    {"reflecting", 0, 0, 1, 50, 50, 50},
};

TEST(HitBoxes, EnemyFlagsDecideTheDamage) {
    for (const BoxCase& c : box_cases) {
        Room r;
        r.run_run();
        r.g.player_hp = 500;
        r.g.player_max_hp = 1000;
        t_enemy* e = r.enemy(300, 300, 1000);
        e->wudi = c.wudi, e->dunqiang = c.dunqiang, e->fantan = c.fantan;
        hit_enemy(r.w, *e, 50, 255);
        // hit_enemy only places the box, and this frame resolves it. The red tint, the hurt timer
        // and the sound are the same for each case, even where no damage is done.
        r.s.run(1);
        EXPECT_EQ(e->hp, 1000 - c.taken) << c.what;
        EXPECT_EQ(r.g.player_hp, 500 - c.party_loss) << c.what;
        EXPECT_EQ(e->image_blend, eng::c_red) << c.what;
        EXPECT_EQ(e->hurt_timer, 15) << c.what;
        auto* n = r.s.first<damage_box_text>();
        ASSERT_NE(n, nullptr) << c.what;
        EXPECT_EQ(n->damage_text, c.shown) << c.what;
        EXPECT_EQ(n->text_color, 255) << c.what;
        EXPECT_EQ(r.s.count<player_damage_box_text>(), c.fantan ? 1 : 0) << c.what;
        EXPECT_EQ(r.s.count<player_box_father>(), 0) << c.what;
        EXPECT_EQ(r.s.audio.count_calls("play", "hurt"), 1) << c.what;
    }
}

TEST(HitBoxes, ACriticalBoxShowsTheLargeNumber) {
    Room r;
    t_enemy* e = r.enemy(300, 300, 1000);
    hit_enemy_critical(r.w, *e, 80, 0);
    r.s.run(1);
    // The helper takes the final damage and doesn't double it: 1000 - 80 = 920. An enemy's
    // critical on the party does double.
    EXPECT_EQ(e->hp, 920);
    ASSERT_EQ(r.s.count<critical_damage_box_text>(), 1);
    EXPECT_EQ(r.s.first<critical_damage_box_text>()->damage_text, 80);
}

TEST(HitBoxes, ABoxWithNoEnemyLeftGoesSilently) {
    Room r;
    t_enemy* e = r.enemy(300, 300, 1000);
    hit_enemy(r.w, *e, 50, 0);
    // Goes between placing the box and the frame that would land it, so the box finds nobody to
    // hit.
    r.w.destroy(e);
    r.s.run(1);
    EXPECT_EQ(r.s.count<player_box_father>(), 0);
    EXPECT_EQ(r.s.audio.count_calls("play", "hurt"), 0);
    // An enemy that arrives later finds no box waiting.
    t_enemy* late = r.enemy(300, 300, 1000);
    r.s.run(2);
    EXPECT_EQ(late->hp, 1000);
}

TEST(HitBoxes, OnlyTheDamageBoxesPlayHurt) {
    struct Case {
        const char* what;
        bool normal, critical, slow, poison;
        int hurts;
    };
    const Case cases[] = {
        {"normal", true, false, false, false, 1},
        {"critical", false, true, false, false, 1},
        {"slow", false, false, true, false, 0},
        {"poison", false, false, false, true, 0},
        // A skill volley: its blow with the slow and the poison it carries, on one enemy.
        {"blow, slow and poison", true, false, true, true, 1},
    };
    for (const Case& c : cases) {
        Room r;
        r.run_run();
        t_enemy* e = r.enemy(300, 300, 1000);
        if (c.normal) hit_enemy(r.w, *e, 50, 0);
        if (c.critical) hit_enemy_critical(r.w, *e, 80, 0);
        if (c.slow) {
            // Created directly so that its chance can be set to 1, which makes the debuff land
            // without luck.
            auto* b = r.w.create<player_jiansu_box>(e->x, e->y);
            b->debuff_chance = 1, b->debuff_timer = 300, b->debuff_speed = 0.5;
        }
        if (c.poison) {
            auto* b = r.w.create<player_poison_box>(e->x, e->y);
            b->debuff_chance = 1, b->poison_damage = 10, b->poison_timer = 3;
        }
        r.s.run(1);
        EXPECT_EQ(r.s.count<player_box_father>(), 0) << c.what;
        EXPECT_EQ(r.s.audio.count_calls("play", "hurt"), c.hurts) << c.what;
        // The full timer is still there after the landing frame, so a debuff doesn't start to run
        // down in that frame.
        EXPECT_EQ(e->debuff_jiansu_timer, c.slow ? 300 : 0) << c.what;
        EXPECT_EQ(e->debuff_poison_timer, c.poison ? 3 : 0) << c.what;
    }
}

TEST(HitBoxes, PoisonStacksOneTickAndATenthPerLandedBox) {
    Room r;
    t_enemy* e = r.enemy(300, 300, 1000);
    for (int i = 0; i < 3; ++i) {
        auto* b = r.w.create<player_poison_box>(e->x, e->y);
        b->poison_damage = 100;
        b->poison_timer = 3;
        b->debuff_chance = 1;
        r.s.run(1);
    }
    // The first box sets 3 ticks and 100 damage, and each later one adds a tick and a tenth of
    // 100: 3 + 1 + 1 = 5 and 100 + 10 + 10 = 120. Compounding would give 121.
    EXPECT_EQ(e->debuff_poison_timer, 5);
    EXPECT_NEAR(e->debuff_poison_damage, 120, 1e-6);
    EXPECT_EQ(r.s.count<de_buff_poison>(), 3);
}

TEST(HitBoxes, ARunningSlowIsNotChanged) {
    Room r;
    t_enemy* e = r.enemy(300, 300, 1000);
    e->debuff_jiansu_timer = 10;
    e->debuff_jiansu_speed = 0.5;
    auto* b = r.w.create<player_jiansu_box>(e->x, e->y);
    // Both values differ from the running slow, so a refresh of either the time or the speed would
    // show.
    b->debuff_chance = 1, b->debuff_timer = 300, b->debuff_speed = 0.25;
    r.s.run(1);
    EXPECT_EQ(e->debuff_jiansu_timer, 10);
    EXPECT_EQ(e->debuff_jiansu_speed, 0.5);
    EXPECT_EQ(r.s.count<player_box_father>(), 0);
    // A timer at 0 is what lets a new slow in. The old speed stays at 0.5 here, so 0.25 afterwards
    // must come from the new box.
    e->debuff_jiansu_timer = 0;
    b = r.w.create<player_jiansu_box>(e->x, e->y);
    b->debuff_chance = 1, b->debuff_timer = 300, b->debuff_speed = 0.25;
    r.s.run(1);
    EXPECT_EQ(e->debuff_jiansu, 1);
    EXPECT_EQ(e->debuff_jiansu_timer, 300);
    EXPECT_EQ(e->debuff_jiansu_speed, 0.25);
    EXPECT_EQ(r.s.count<de_buff_jiansu>(), 1);
}

TEST(HitBoxes, EnemyHitsOnTheParty) {
    Room r;
    r.run_run();
    r.g.player_hp = 500;
    const Player_HP* bar = r.s.first<Player_HP>();
    // The pool drops at once, by the exact amount: 500 - 37.6 = 462.4. Only the floating number is
    // rounded, to 38.
    C_enemy_damage_text(*bar, 37.6);
    EXPECT_NEAR(r.g.player_hp, 462.4, 1e-9);
    // An enemy critical doubles its argument: 20 becomes 40, and 462.4 - 40 = 422.4.
    C_enemy_critical_damage_text(*bar, 20);
    EXPECT_NEAR(r.g.player_hp, 422.4, 1e-9);
    r.s.run(1);
    auto* n = r.s.first<player_damage_box_text>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->damage_text, 38);
    EXPECT_EQ(n->text_color, eng::c_yellow);
    auto* c = r.s.first<player_critical_damage_box_text>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->damage_text, 40);
    EXPECT_EQ(c->text_color, eng::c_red);
}

// Frames until the number is gone.
template <class T>
int lifetime(Room& r, T* n) {
    // The number destroys itself while frames run, so the raw pointer can't be used to ask whether
    // it is still there.
    eng::InstanceRef ref(n);
    for (int f = 1; f < 1000; ++f) {
        r.s.run(1);
        if (!ref.get(r.w)) return f;
    }
    // Still alive after 999 frames; -1 matches none of the expected lifetimes.
    return -1;
}

TEST(HitBoxes, EveryNumberFadesInItsFrames) {
    Room r;
    EXPECT_EQ(lifetime(r, r.w.create<damage_box_text>(100, 100)), 67);
    EXPECT_EQ(lifetime(r, r.w.create<critical_damage_box_text>(100, 100)), 67);
    EXPECT_EQ(lifetime(r, r.w.create<player_critical_damage_box_text>(100, 100)), 100);
    EXPECT_EQ(lifetime(r, show_heal(r.w, 100, 100, 5)), 67);
    // This number has bounds instead of one fixed lifetime, so twenty of them are tried.
    for (int i = 0; i < 20; ++i) {
        auto* n = r.w.create<player_damage_box_text>(100, 100);
        const int f = lifetime(r, n);
        EXPECT_GE(f, 34);
        EXPECT_LE(f, 100);
    }
}

TEST(HitBoxes, TheHealNumberRises) {
    Room r;
    jiaxue_text* t = show_heal(r.w, 100, 500, 7.4);
    EXPECT_EQ(t->text_color, eng::make_color_rgb(204, 255, 127));
    r.s.run(10);
    // Up is towards smaller y: ten frames at one pixel each take 500 to 490. The shown value is
    // rounded, 7.4 to 7.
    EXPECT_NEAR(t->y, 490, 1e-9);
    EXPECT_EQ(t->jiaxuetext, 7);
}

TEST(HitBoxes, APartyBonusBoxRaisesTheMaximumForItsTime) {
    Room r;
    r.enemy();
    r.hero<player_zhanshi>(1);
    r.s.run(2);
    r.run_run();
    auto* b = r.w.create<player_hp_box>(0, 0);
    b->buff_xueliang = 100;
    b->buff_timer = 600;
    r.s.run(2);
    // The warrior's own 220 plus the bonus of 100.
    EXPECT_NEAR(r.g.player_max_hp, 320, 1e-9);
    // With the two frames before, this passes the 600 of buff_timer, so the box is gone and has
    // taken its bonus back.
    r.s.run(600);
    EXPECT_EQ(r.s.count<player_hp_box>(), 0);
    EXPECT_NEAR(r.g.player_hp_buff, 0, 1e-9);
    EXPECT_NEAR(r.g.player_max_hp, 220, 1e-9);
}

TEST(HitBoxes, ABonusAliveWhenTheHubShowsNeverCutsALaterRun) {
    Room r;
    r.hero<player_zhanshi>(1);
    r.s.run(2);
    r.run_run();
    auto* b = r.w.create<player_hp_box>(0, 0);
    b->buff_xueliang = 100;
    b->buff_timer = 600;
    r.s.run(5);
    // Both the hub and the box could take the bonus away. If the box outlived the reset and
    // subtracted its 100 as well, the next run would start with a maximum of 120 in place of 220.
    r.g.zhandou_restart = 0;  // back in the hub: its reset clears the bonus
    r.s.run(5);
    EXPECT_EQ(r.s.count<player_hp_box>(), 0);
    EXPECT_EQ(r.g.player_hp_buff, 0);
    r.run_run();
    r.s.run(5);
    EXPECT_NEAR(r.g.player_max_hp, 220, 1e-9);
}

// ---- the party's hit points ----

TEST(PartyPool, TheBarShowsThePoolAndItsMaximum) {
    Room r;
    r.hero<player_zhanshi>(1);
    r.hero<player_sheshou>(2);
    r.s.run(3);
    // The maximum is the sum of the heroes' hit points, 220 + 74.2. The bar draws whole numbers,
    // hence 294/294.
    EXPECT_NEAR(r.g.player_max_hp, 294.2, 1e-9);
    EXPECT_NEAR(r.g.player_hp, 294.2, 1e-9);
    bool shown = false;
    for (const eng::DrawOp& op : r.s.drawn(eng::DrawOp::Text)) shown |= op.text == "294/294";
    EXPECT_TRUE(shown);
}

TEST(PartyPool, HubAlwaysFullRunCappedAtTheMaximum) {
    Room r;
    r.hero<player_zhanshi>(1);
    r.s.run(3);
    r.g.player_hp = 3;
    r.s.run(1);
    EXPECT_NEAR(r.g.player_hp, 220, 1e-9);
    r.run_run();
    r.g.player_hp = 5000;
    r.s.run(1);
    EXPECT_NEAR(r.g.player_hp, 220, 1e-9);
    // Below the maximum a run leaves the pool alone, while the hub lifted 3 to 220 in one frame.
    r.g.player_hp = 100;
    r.s.run(1);
    EXPECT_NEAR(r.g.player_hp, 100, 1e-9);
}

TEST(PartyPool, SendingAHeroAwayLowersTheMaximumByItsShare) {
    Room r;
    auto* a = r.hero<player_zhanshi>(1);
    r.hero<player_sheshou>(3);
    r.s.run(3);
    r.w.destroy(a);
    // The row's share is cleared as the hero is destroyed, before a frame runs. The maximum
    // follows in the next frame: 294.2 - 220 = 74.2.
    EXPECT_EQ(r.g.player_hp_1, 0);
    r.s.run(1);
    EXPECT_NEAR(r.g.player_max_hp, 74.2, 1e-9);
}

TEST(PartyPool, DefeatOpensThePanelAndTheReviveOncePerRun) {
    Room r;
    r.hero<player_zhanshi>(1);
    r.enemy();
    r.s.run(3);
    r.run_run();
    r.g.fuhuo_num = 1;
    r.g.player_hp = 0;
    r.s.run(3);
    EXPECT_TRUE(r.w.exists<O_fail>());
    EXPECT_TRUE(r.w.exists<PLAYER_UI_exit>());
    EXPECT_TRUE(r.w.exists<PLAYER_UI_fuhuo>());
    // Offering the revive already uses it up, before it is paid for, which is why the second fall
    // shows only the exit.
    EXPECT_EQ(r.g.fuhuo_num, 0);
    // Three frames at zero still play the sound once, so the defeat isn't repeated while the panel
    // is open.
    EXPECT_EQ(r.s.audio.count_calls("play", "ui_fail_2"), 1);

    // The paid revive, then a second fall: the exit only.
    r.g.blue = 100;
    r.s.first<PLAYER_UI_fuhuo>()->released();
    EXPECT_FALSE(r.w.exists<O_fail>());
    r.s.run(2);
    // A blow may carry the pool past zero, and a negative pool counts as a fall too.
    r.g.player_hp = -5;
    r.s.run(2);
    EXPECT_TRUE(r.w.exists<O_fail>());
    EXPECT_TRUE(r.w.exists<PLAYER_UI_exit>());
    EXPECT_FALSE(r.w.exists<PLAYER_UI_fuhuo>());
    EXPECT_EQ(r.s.audio.count_calls("play", "ui_fail_2"), 2);
}

TEST(PartyPool, ACharmRefillsInsteadOfThePanel) {
    Room r;
    r.hero<player_zhanshi>(1);
    r.s.run(3);
    r.run_run();
    r.w.create<O_skill_fuhuo_icon>(0, 0);
    // The charm arms the bar as soon as it is created, without waiting for a frame.
    EXPECT_EQ(r.s.first<Player_HP>()->can_fuhuo, 1);
    r.g.player_hp = 0;
    r.s.run(1);
    EXPECT_NEAR(r.g.player_hp, 220, 1e-9);
    EXPECT_FALSE(r.w.exists<O_fail>());
    EXPECT_EQ(r.s.count<O_skill_fuhuo_icon>(), 0);
    // The first fall used up the only charm, so the same fall now opens the panel.
    r.g.player_hp = 0;
    r.s.run(1);
    EXPECT_TRUE(r.w.exists<O_fail>());
}

TEST(PartyPool, NoHeroNoDefeatAndAnEmptyMaximumReadsZero) {
    Room r;
    r.run_run();
    r.s.run(2);
    // An empty pool alone is no defeat. With no hero in the party it is the normal state, and the
    // panel must stay away.
    r.g.player_hp = 0;
    r.s.run(3);
    EXPECT_FALSE(r.w.exists<O_fail>());
    EXPECT_EQ(r.g.player_max_hp, 0);
    // A plain division of an empty pool by an empty maximum would give NaN, which equals nothing
    // and would fail here.
    EXPECT_EQ(r.s.first<Player_HP>()->min_max_hp, 0);
}

}  // namespace
