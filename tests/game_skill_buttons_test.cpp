// The active skill buttons: the shared step, the cooldown, the firing rule, the casts of the classes
// through their buttons, and the channels.
#include <gtest/gtest.h>

#include "heroes/attack_effects.h"
#include "heroes/damage_numbers.h"
#include "heroes/hero_classes.h"
#include "heroes/hit_boxes.h"
#include "loot/bag.h"
#include "skills/bats.h"
#include "skills/skill_buttons.h"
#include "skills/skill_passives.h"
#include "tests/heroes_fixture.h"

namespace {

using heroes_test::Room;
using heroes_test::t_enemy;

// Every test first places its heroes and buttons in the hub with pair and only then calls fight,
// which starts the run and sets a target. Casts are made either by calling released() on the
// button or through the pointer.
struct Buttons : Room {
    explicit Buttons(uint64_t seed = 1) : Room(seed) {}
    // A hero of the class at rest in its row with skill 1 at `level` and its button beside it.
    template <class H, class B>
    std::pair<H*, B*> pair(int row, double level = 1) {
        H* h = hero<H>(row, 20);
        h->skill_1_level = level;
        h->hit_end = 1e12;  // its own basic attacks stay out of the counts
        // Nothing here creates the button. It is looked for after these two frames, once the hero
        // is in place.
        s.run(2);
        B* b = nullptr;
        // Two heroes of one class give two buttons of the same type, so the type alone is not
        // enough: the button is the one whose y equals the hero's.
        w.each<B>([&](B& i) {
            if (i.y == h->y) b = &i;
        });
        // ASSERT_NE does not compile in a function that returns a value, so a missing button is
        // recorded as a failure and the null still goes back to the caller.
        EXPECT_NE(b, nullptr);
        return {h, b};
    }
    t_enemy* fight() {
        t_enemy* e = enemy();
        run_run();
        s.run(1);
        // The target is written last, after the frame, so the caller goes on with exactly this
        // enemy as the target.
        g.target_enemy = e;
        return e;
    }
    template <class T>
    int count_exact() {
        int n = 0;
        // Comparing the addresses of the type objects counts T itself and leaves out derived
        // types. The comparison and alive() together add 1 or 0.
        for (eng::Instance* i : w.all_instances()) n += &i->type() == &T::static_type() && i->alive();
        return n;
    }
};

TEST(SkillButtons, StartLookAndPlace) {
    Buttons r;
    auto [h, b] = r.pair<player_zhanshi, zhanshi_skill>(1);
    EXPECT_EQ(b->x, h->x + 220);
    EXPECT_EQ(b->y, h->y);
    EXPECT_EQ(b->skill_level, 1);
    EXPECT_EQ(b->skill_MAXtimer, 1800);
    EXPECT_EQ(b->skill_timer_speed, 1);
    EXPECT_EQ(b->can_skill, 1);
    EXPECT_NEAR(b->image_xscale, 1.5, 1e-6);
    EXPECT_EQ(b->depth, -6);
    EXPECT_EQ(b->father.get(r.w), h);
    EXPECT_NEAR(b->image_alpha, 0.1, 1e-6) << "faint in the hub";
    r.fight();
    // The copied values and the full alpha are read during the run. In the hub the same button was
    // still at alpha 0.1.
    r.s.run(1);
    EXPECT_NEAR(b->image_alpha, 1, 1e-6);
    EXPECT_EQ(b->skill_damage, h->damage) << "copies during a run";
    EXPECT_EQ(b->skill_critical, h->player_critical);
    EXPECT_EQ(b->skill_spd, h->raw_hit_speed);
}

TEST(SkillButtons, RefusedWithoutATargetWhileCoolingOrWithTheBagOpen) {
    struct Case {
        const char* what;
        void (*set)(Buttons&, zhanshi_skill&);
    };
    const Case cases[] = {
        {"no target", [](Buttons& r, zhanshi_skill&) { r.g.target_enemy.clear(); }},
        {"cooling down", [](Buttons&, zhanshi_skill& b) { b.start_cooldown(); }},
        {"bag open", [](Buttons& r, zhanshi_skill&) { r.w.first<O_bag>()->image_index = 2; }},
    };
    // Each case gets its own world with a running fight and a target, so the one condition that it
    // sets is the only difference from a button that fires.
    for (const Case& c : cases) {
        Buttons r;
        auto [h, b] = r.pair<player_zhanshi, zhanshi_skill>(1);
        r.fight();
        c.set(r, *b);
        // Read after the case is set, because start_cooldown changes the timer itself. The
        // comparison below then shows only what pressed() and released() did.
        const double timer = b->skill_timer;
        // Both sounds are added up, since the press plays one and the release the other. A refused
        // button must play neither.
        const int sounds =
            r.s.audio.count_calls("play", "ui_button_6") + r.s.audio.count_calls("play", "ui_button");
        b->pressed();
        EXPECT_EQ(b->image_index, 0) << c.what;
        b->released();
        EXPECT_EQ(r.w.count<player_damage_box>(), 0) << c.what;
        EXPECT_EQ(b->skill_timer, timer) << c.what;
        EXPECT_EQ(r.s.audio.count_calls("play", "ui_button_6") + r.s.audio.count_calls("play", "ui_button"),
                  sounds)
            << c.what;
    }
}

TEST(SkillButtons, ATapFiresAndStartsTheCooldown) {
    Buttons r;
    auto [h, b] = r.pair<player_zhanshi, zhanshi_skill>(1);
    t_enemy* e = r.fight();
    // This cast goes through the pointer, with a frame after the press and another after the
    // release, so the input path is tested along with the button's own rules.
    r.w.pointer_press(b->x + 10, b->y + 10);
    r.s.run(1);
    EXPECT_EQ(b->image_index, 1);
    EXPECT_EQ(r.s.audio.count_calls("play", "ui_button_6"), 1);
    const double hp = e->hp;
    // During a run the button copies the hero's damage in its step. Giving both the same 100 keeps
    // the value fixed whether or not a copy happens before the cast.
    b->skill_damage = 100;
    h->damage = 100;
    r.w.pointer_release(b->x + 10, b->y + 10);
    r.s.run(1);
    EXPECT_EQ(b->image_index, 0);
    EXPECT_EQ(r.s.audio.count_calls("play", "ui_button"), 1);
    EXPECT_EQ(b->can_skill, 0);
    EXPECT_EQ(b->image_blend, 8421504);
    EXPECT_EQ(b->skill_timer, 1799 - 1) << "set to 1799 and one frame off in the next step";
    EXPECT_LT(e->hp, hp);
    // Cooling down: white again when the count runs out.
    b->skill_timer = 2;
    // At a skill_timer_speed of 1, two frames take the 2 down to 0, and the button is ready again.
    r.s.run(2);
    EXPECT_EQ(b->can_skill, 1);
    EXPECT_EQ(b->image_blend, eng::c_white);
}

TEST(SkillButtons, TheFanStandsWhileThePartyIsDownAndTheHubClearsIt) {
    Buttons r;
    auto [h, b] = r.pair<player_zhanshi, zhanshi_skill>(1);
    r.fight();
    b->released();
    r.s.run(1);
    bool fan = false;
    for (const auto& op : *r.s.canvas.ops()) fan |= op.kind == eng::DrawOp::Fan;
    EXPECT_TRUE(fan);
    const double t = b->skill_timer;
    r.g.player_hp = 0;
    // Calling step() directly moves this button alone, so nothing else in the room can change
    // player_hp between the two calls. With the pool at 0 the count stays where it is, and with
    // 100 it drops by 1.
    b->step();
    b->step();
    EXPECT_EQ(b->skill_timer, t);
    r.g.player_hp = 100;
    b->step();
    EXPECT_EQ(b->skill_timer, t - 1);
    r.g.zhandou_restart = 0;
    r.s.run(2);
    EXPECT_EQ(b->can_skill, 1) << "ready within two frames in the hub";
}

TEST(SkillButtons, TwoMagesGreyOutTogether) {
    Buttons r;
    auto [h1, b1] = r.pair<player_fashi, fashi_skill>(1);
    auto [h2, b2] = r.pair<player_fashi, fashi_skill>(2);
    auto [h3, b3] = r.pair<player_leidianfashi, leidian_skill>(3);
    r.fight();
    // Only the first mage's button is released. The second must grey out from that same call,
    // because no frame runs before the checks.
    b1->released();
    EXPECT_EQ(b1->can_skill, 0);
    EXPECT_EQ(b2->can_skill, 0);
    EXPECT_EQ(b2->image_blend, 8421504);
    // No step has run yet, so the timer still holds the start value, one below the maximum.
    EXPECT_EQ(b2->skill_timer, b2->skill_MAXtimer - 1);
    EXPECT_EQ(b3->can_skill, 1) << "another class keeps its own";
}

TEST(SkillButtons, TheMagesCooldownComesFromTheLastRunsLevel) {
    Buttons r;
    auto [h, b] = r.pair<player_fashi, fashi_skill>(1, 3);
    EXPECT_EQ(b->skill_MAXtimer, 1740) << "a new button: level 1";
    t_enemy* e = r.fight();
    // The frame in the run copies level 3 to the button, but the maximum is checked only after the
    // return to the hub, where it changes.
    r.s.run(1);
    EXPECT_EQ(b->skill_level, 3);
    r.g.zhandou_restart = 0;
    r.s.run(1);
    // The maxima in this test fit 1800 - 60 * level: 1740 at level 1, 1620 at level 3 and 1500 at
    // level 5.
    EXPECT_EQ(b->skill_MAXtimer, 1620);
    h->skill_1_level = 5;  // raised in the hub
    r.s.run(5);
    EXPECT_EQ(b->skill_MAXtimer, 1620);
    r.run_run();
    r.s.run(1);
    // The target is set again because a button without one refuses to fire.
    r.g.target_enemy = e;
    b->released();
    // The cast still uses the maximum from level 3, so the timer starts at 1620 - 1 = 1619. Level
    // 5 was copied in this run and shows only after the next return to the hub.
    EXPECT_EQ(b->skill_timer, 1619);
    r.g.zhandou_restart = 0;
    r.s.run(1);
    EXPECT_EQ(b->skill_MAXtimer, 1500);
}

TEST(SkillButtons, TheWarriorHitsFromItsLevel) {
    for (double level : {1.0, 10.0}) {
        Buttons r;
        auto [h, b] = r.pair<player_zhanshi, zhanshi_skill>(1, level);
        r.fight();
        // No frame runs between these lines and released(), so the cast uses exactly these values.
        // A critical chance of 0 keeps the damage fixed.
        b->skill_damage = 100;
        b->skill_critical = 0;
        b->skill_level = level;
        b->released();
        ASSERT_EQ(r.w.count<player_damage_box>(), 1);
        // With a damage of 100 both results fit 200% + 20% per level: 220 at level 1 and 400 at
        // level 10.
        EXPECT_NEAR(r.w.first<player_damage_box>()->damage, level == 1 ? 220 : 400, 1e-6);
        EXPECT_EQ(r.w.count<zhanshi_skill_effect>(), 1);
    }
}

TEST(SkillButtons, TheBerserkerHitsFiveTimesAndStacksAtMostThree) {
    for (double level : {1.0, 10.0}) {
        Buttons r;
        auto [h, b] = r.pair<player_kuang_zhanshi, kuangbao_skill>(1, level);
        // A second hero stands in the room so that the father check below can tell the button's
        // own hero from another one.
        auto* other = r.hero<player_zhanshi>(2);
        (void)other;
        r.fight();
        b->skill_damage = 100;
        b->skill_critical = 0;
        b->skill_level = level;
        b->skill_2_level = 100;  // every stack roll succeeds
        b->released();
        auto boxes = 0;
        for (eng::Instance* i : r.w.all_instances())
            if (auto* box = eng::as<player_damage_box>(i)) {
                ++boxes;
                // Both results fit 30% + 5% per level of the 100 damage: 35 at level 1 and 80 at
                // level 10.
                EXPECT_NEAR(box->damage, level == 1 ? 35 : 80, 1e-6);
            }
        EXPECT_EQ(boxes, 5);
        // Five hits with a sure roll would give five stacks. Three show that the cap holds.
        EXPECT_EQ(r.w.count<kuangbao_skill2>(), 3);
        EXPECT_EQ(h->skill_2_buff_timer, 3);
        r.w.each<kuangbao_skill2>([&](kuangbao_skill2& k) {
            EXPECT_EQ(k.father.get(r.w), h) << "the button's hero, not the nearest one";
            EXPECT_DOUBLE_EQ(k.x, b->x + 432);
            EXPECT_DOUBLE_EQ(k.y, b->y + 16);
        });
    }
    // Each hit its own roll: over three casts of five hits at even odds, some crit and some do not.
    int crits = 0;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        Buttons r(seed);
        auto [h, b] = r.pair<player_kuang_zhanshi, kuangbao_skill>(1, 1);
        r.fight();
        b->skill_damage = 100;
        b->skill_critical = 0.5;
        b->released();
        r.w.each<player_critical_damage_box>([&](player_critical_damage_box&) { ++crits; });
    }
    EXPECT_GT(crits, 0);
    EXPECT_LT(crits, 15);
}

TEST(SkillButtons, TheKnightRaisesThePoolForSixHundredFrames) {
    Buttons r;
    auto [h, b] = r.pair<player_qishi, qishi_skill>(1, 10);
    r.fight();
    r.s.run(1);
    b->skill_level = 10;
    // The expected gain is twice the hero's own share at level 10, so the share, the pool and its
    // maximum are all read before the cast.
    const double own = h->player_hp;
    const double max = r.g.player_max_hp;
    const double pool = r.g.player_hp;
    b->released();
    auto* box = r.w.first<player_hp_box>();
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->buff_xueliang, 2 * own, 1e-6);
    EXPECT_EQ(box->buff_timer, 600);
    auto* fx = r.w.first<qishi_skill_effect>();
    ASSERT_NE(fx, nullptr);
    EXPECT_DOUBLE_EQ(fx->x, h->x + 24);
    EXPECT_DOUBLE_EQ(fx->y, h->y + 24);
    r.s.run(2);
    EXPECT_NEAR(r.g.player_max_hp, max + 2 * own, 1e-6);
    EXPECT_NEAR(r.g.player_hp, pool + 2 * own, 1e-6);
    // With the two frames above, 602 frames have passed, more than the box's 600. The maximum is
    // then back, and the pool must not stand above it.
    r.s.run(600);
    EXPECT_NEAR(r.g.player_max_hp, max, 1e-6);
    EXPECT_LE(r.g.player_hp, max + 1e-6);
}

TEST(SkillButtons, ChannelsLandOnTheirFiftiethStep) {
    Buttons r;
    auto [h, b] = r.pair<player_leidianfashi, leidian_skill>(1, 5);
    t_enemy* e = r.fight();
    // A start value far from -180 makes sure that the number checked at the end comes from the
    // cast.
    e->skill_timer = 50;
    b->released();
    EXPECT_EQ(b->skill_shifang, 1);
    EXPECT_EQ(b->can_skill, 0) << "the cooldown starts at once";
    r.s.run(49);
    EXPECT_EQ(r.w.count<leidianfashi_skill_effect>(), 0);
    // The channel gains 2 per step, so 49 steps give 98 and the fiftieth reaches 100.
    EXPECT_NEAR(b->skill_start, 98, 1e-6);
    bool bar = false, icon = false, frame = false;
    for (const auto& op : *r.s.canvas.ops()) {
        icon |= op.kind == eng::DrawOp::Sprite && op.sprite == eng::spr("leidian_1") && op.x == 123 &&
                op.y == 573;
        frame |= op.kind == eng::DrawOp::Sprite && op.sprite == eng::spr("Player_skill_bar") && op.x == 272 &&
                 op.y == 588;
        bar |= op.kind == eng::DrawOp::Rect && op.x == 161 && op.y == 580;
    }
    EXPECT_TRUE(icon);
    EXPECT_TRUE(frame);
    EXPECT_TRUE(bar);
    r.s.run(1);
    EXPECT_EQ(b->skill_shifang, 0);
    EXPECT_EQ(b->skill_start, 0);
    EXPECT_EQ(r.w.count<leidianfashi_skill_effect>(), 1);
    EXPECT_EQ(e->skill_timer, -180);
}

TEST(SkillButtons, ChannelsFinishWithTheTargetOrTheRunGone) {
    {
        Buttons r;
        auto [h, b] = r.pair<player_leidianfashi, leidian_skill>(1, 5);
        t_enemy* e = r.fight();
        b->released();
        r.s.run(10);
        r.w.destroy(e);
        // With the 10 frames before, this makes the full 50. The channel ends on time, but without
        // its target it leaves no effect.
        r.s.run(40);
        EXPECT_EQ(b->skill_shifang, 0);
        EXPECT_EQ(r.w.count<leidianfashi_skill_effect>(), 0);
    }
    for (bool priest : {true, false}) {
        Buttons r;
        // The shared base type lets the priest's and the other healer's button go through the same
        // lines below.
        Player_father_skill_zhudong_channel* b = nullptr;
        if (priest)
            b = r.pair<player_mushi, mushi_skill>(1, 2).second;
        else
            b = r.pair<player_shenmu, shenmu_skill>(1, 2).second;
        r.fight();
        b->released();
        // A target is needed only to start the cast. Clearing it and ending the run afterwards
        // must not stop the heal.
        r.g.target_enemy.clear();
        r.g.zhandou_restart = 0;  // the run ends meanwhile
        const int heals = r.w.count<jiaxue_text>();
        r.s.run(50);
        EXPECT_EQ(r.w.count<jiaxue_text>(), heals + 1) << priest;
        EXPECT_EQ(r.w.count(priest ? mushi_skill_effect::static_type() : shenmu_skill_effect::static_type()),
                  1);
    }
}

TEST(SkillButtons, AFallenPartyStillCastsWhileTheFanStands) {
    Buttons r;
    auto [h, b] = r.pair<player_zhanshi, zhanshi_skill>(1);
    t_enemy* e = r.fight();
    r.g.player_hp = 0;
    const double hp = e->hp;
    r.w.pointer_press(b->x + 10, b->y + 10);
    r.s.run(1);
    EXPECT_EQ(b->image_index, 1) << "ready: the press shows it down";
    r.w.pointer_release(b->x + 10, b->y + 10);
    r.s.run(1);
    EXPECT_EQ(b->can_skill, 0);
    EXPECT_LT(e->hp, hp) << "the cast lands";
    // Without the empty pool the same tap would read 1798 here, one frame off the 1799.
    EXPECT_EQ(b->skill_timer, 1799) << "the cooldown stands still while the pool is at 0";
}

TEST(SkillButtons, AChannelledHealLandsOnAFallenPartyToo) {
    Buttons r;
    auto [h, b] = r.pair<player_mushi, mushi_skill>(1, 2);
    r.fight();
    b->released();
    r.s.run(49);
    r.g.player_hp = 0;
    const int heals = r.w.count<jiaxue_text>();
    // The fiftieth step is made on the button alone, so the pool can rise above 0 only through the
    // heal.
    b->step();
    EXPECT_EQ(b->skill_shifang, 0);
    EXPECT_EQ(r.w.count<jiaxue_text>(), heals + 1);
    EXPECT_GT(r.g.player_hp, 0);
}

TEST(SkillButtons, OtherCastsThroughTheirButtons) {
    Buttons r;
    auto [h1, cike] = r.pair<player_cike, cike_skill>(1, 1);
    auto [h2, anmu] = r.pair<player_anmu, anmu_skill>(2, 1);
    auto [h3, hunter] = r.pair<player_shouliezhe, shouliezhe_skill>(3, 1);
    // Three different classes share one fight. Their cooldowns are separate, so each button can
    // fire in turn without a frame between them.
    r.fight();
    cike->released();
    EXPECT_EQ(r.w.count<cike_skill_buff>(), 1);
    EXPECT_NEAR(r.w.first<cike_skill_buff>()->image_xscale, 1.5, 1e-6);
    EXPECT_EQ(r.w.first<cike_skill_buff>()->depth, -2);
    EXPECT_EQ(r.s.audio.count_calls("play", "cike_skill_hit"), 1);
    anmu->released();
    EXPECT_EQ(r.w.count<anmu_zhaohuan_spawneffect>(), 3);
    hunter->released();
    EXPECT_EQ(r.w.count<player_poison_box>(), 1);
}

TEST(SkillButtons, ALevelOfZeroCopiedInARunRemovesTheButton) {
    Buttons r;
    auto [h, b] = r.pair<player_zhanshi, zhanshi_skill>(1, 1);
    r.fight();
    // In a run the step copies the hero's level over this 0 before looking at it, so the button
    // survives. In the hub the 0 written below stays and removes it.
    b->skill_level = 0;
    r.s.run(1);
    EXPECT_EQ(r.count_exact<zhanshi_skill>(), 1) << "the run copies the hero's level 1 first";
    r.g.zhandou_restart = 0;
    r.s.run(1);
    auto* again = r.w.first<zhanshi_skill>();
    ASSERT_NE(again, nullptr);
    again->skill_level = 0;
    r.s.run(1);
    EXPECT_EQ(r.count_exact<zhanshi_skill>(), 0) << "in the hub nothing is copied: level 0 removes it";
}

}  // namespace
