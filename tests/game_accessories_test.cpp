// Accessories: the one roll, the tooltip texts, wearing one on the slot, rewards, drags and the save;
// the procs of the worn one on a hero's attack and the timed buff icons they leave.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "heroes/attack_effects.h"
#include "heroes/damage_numbers.h"
#include "heroes/hit_boxes.h"
#include "heroes/player_hp.h"
#include "loot/accessories.h"
#include "loot/accessory_buffs.h"
#include "loot/accessory_procs.h"
#include "loot/bag.h"
#include "loot/equipment.h"
#include "loot/slots.h"
#include "runs/jiangli.h"
#include "shell/saves.h"
#include "tests/heroes_fixture.h"

namespace {

using heroes_test::Room;

// Sets what the roll depends on but does not roll: chance, timer and strength come in a later
// step. Run the sim before reading them, and set can_create to 0 to keep values written by hand.
template <class T = SHIPIN_gongji>
T* rolled(Room& r, double level, double grade, double x = 272, double y = 300) {
    T* a = r.w.create<T>(x, y);
    a->level = level;
    a->pingzhi = grade;
    a->can_tap = 1;
    return a;
}

// The index in this list is the cell number the tests use, and the bag's search for a free cell
// follows the same order.
std::vector<O_ui_bag*> cells(Room& r) {
    std::vector<O_ui_bag*> out;
    r.w.each<O_ui_bag>([&](O_ui_bag& c) { out.push_back(&c); });
    return out;
}

// An accessory lying in bag cell i, already rolled.
template <class T = SHIPIN_gongji>
T* in_cell(Room& r, int i) {
    // Lying at the cell's coordinates is all that puts an accessory in the bag; nothing is
    // registered. The index is not checked, so i must stay below the number of cells, and the
    // tests go up to 24.
    O_ui_bag* c = cells(r)[static_cast<size_t>(i)];
    T* a = rolled<T>(r, 3, 2, c->x, c->y);
    return a;
}

// Dereferences the first slot found, so the room must already hold one.
O_ui_shipin& slot(Room& r) {
    return *r.w.first<O_ui_shipin>();
}

// ---- the roll ----

TEST(Accessories, RollsByLevelAndGrade) {
    struct Case {
        double level, grade;
        // The chance runs from twice the level up to that plus twice the grade: level 20, grade 3
        // gives 40 to 46. The timer runs from 300 times the grade to 300 more, here 900 to 1200
        // frames.
        double jilv_lo, jilv_hi, timer_lo, timer_hi, buff;
    };
    for (const Case& c : {Case{1, 1, 2, 4, 300, 600, 1}, Case{20, 3, 40, 46, 900, 1200, 2.8},
                          Case{11, 2, 22, 26, 600, 900, 1.9}}) {
        Room r;
        std::vector<SHIPIN_father*> made;
        // The widest chance range, 40 to 46, has seven whole values, so sixty rolls leave ample
        // room for both ends to come up.
        for (int i = 0; i < 60; ++i) made.push_back(rolled(r, c.level, c.grade));
        // One step is enough for the roll, which clears can_create so that it does not happen
        // again.
        r.s.run(1);
        bool lo = false, hi = false;
        for (SHIPIN_father* a : made) {
            EXPECT_EQ(a->can_create, 0);
            EXPECT_EQ(a->jilv, std::trunc(a->jilv));
            EXPECT_TRUE(a->jilv >= c.jilv_lo && a->jilv <= c.jilv_hi) << a->jilv;
            EXPECT_EQ(a->timer, std::trunc(a->timer));
            EXPECT_TRUE(a->timer >= c.timer_lo && a->timer <= c.timer_hi) << a->timer;
            EXPECT_NEAR(a->damage_buff, c.buff, 1e-9);
            EXPECT_EQ(a->value, 100 * c.grade * c.level);
            // The sale price is a tenth of the value: level 20, grade 3 is worth 6000 and sells
            // for 600.
            EXPECT_EQ(sale_price(a->value), 10 * c.grade * c.level);
            lo |= a->jilv == c.jilv_lo;
            hi |= a->jilv == c.jilv_hi;
        }
        EXPECT_TRUE(lo && hi) << "both ends of the chance come up";
    }
}

TEST(Accessories, LightningStrengthAtLevel11Grade2) {
    Room r;
    std::vector<SHIPIN_father*> made;
    for (int i = 0; i < 60; ++i) made.push_back(rolled<SHIPIN_shandian>(r, 11, 2));
    r.s.run(1);
    for (SHIPIN_father* a : made) {
        // The base strength of 0.5 to 0.7 is scaled by 1.9, the multiplier of level 11, giving
        // 0.95 to 1.33. The small margin absorbs rounding in the product.
        EXPECT_TRUE(a->damage >= 0.5 * 1.9 - 1e-9 && a->damage <= 0.7 * 1.9 + 1e-9) << a->damage;
        EXPECT_TRUE(a->damage * 100 >= 95 - 1e-6 && a->damage * 100 <= 133 + 1e-6);
    }
}

TEST(Accessories, TheLevelMultiplierAtEveryLevel) {
    // 10 continues the run from 1 and takes 11's 1.9; past 20 each level adds a tenth.
    const double want[31] = {0,   1,   1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 1.9, 2,   2.1, 2.2, 2.3,
                             2.4, 2.5, 2.6, 2.7, 2.8, 2.9, 3.0, 3.1, 3.2, 3.3, 3.4, 3.5, 3.6, 3.7, 3.8};
    // The index is the level itself, so entry 0 is a filler that is not read.
    for (int l = 1; l <= 30; ++l) EXPECT_NEAR(shipin_damage_buff(l), want[l], 1e-9) << l;
}

TEST(Accessories, FromLevel50TheChanceIsAlwaysFull) {
    Room r;
    auto* a = rolled(r, 50, 1);
    r.s.run(1);
    // The chance starts at twice the level, so even the lowest roll at level 50 is 100. Higher
    // levels go past 100 and are not cut back.
    EXPECT_GE(a->jilv, 100);
}

// ---- the tooltip ----

TEST(Accessories, TooltipTexts) {
    Room r;
    struct Case {
        const eng::ObjectType* kind;
        const char* text;
    };
    const Case cases[] = {
        {&SHIPIN_zhiyu::static_type(), "治愈宝典 攻击有5%的几率 治疗自身,治疗量为 12.50%的伤害"},
        {&SHIPIN_shandian::static_type(), "闪电咒术 攻击有5%的几率 对敌人造成12.50% 的闪电伤害"},
        {&SHIPIN_baoji::static_type(), "骷髅指环 攻击有5%的几率 提高自身暴击12.50% 持续7.50秒"},
        {&SHIPIN_gongji::static_type(), "力量戒指 攻击有5%的几率 提高自身伤害12.50% 持续7.50秒"},
        {&SHIPIN_gongsu::static_type(), "鹰眼指环 攻击有5%的几率 提高自身攻速12.50% 持续7.50秒"},
        {&SHIPIN_jingyan::static_type(), "眼球法杖 提升12.50% 经验获取"},
        {&SHIPIN_jinqian::static_type(), "小丑戏冒 提升12.50% 掉落金币价值"},
    };
    for (const Case& c : cases) {
        // The kind is known here just as a run-time type, so the instance is created through it
        // and then viewed as the common base.
        auto* a = &eng::as<SHIPIN_father>(*r.w.create(*c.kind, 200, 300));
        // Without this the next step would roll the accessory and overwrite the values set below.
        a->can_create = 0;
        // The timer counts frames at 60 a second, so 450 reads as 7.50 seconds, and a strength of
        // 0.125 reads as 12.50%.
        a->jilv = 5, a->damage = 0.125, a->timer = 450;
        EXPECT_EQ(a->tooltip(), c.text);
        // Calling tooltip() returns the string without storing it; the text field changes when the
        // accessory is drawn under the pointer.
        EXPECT_EQ(a->text, "!") << "until it is drawn";
    }
    auto* a = r.w.create<SHIPIN_gongsu>(200, 300);
    a->can_create = 0;
    // Whole results drop their decimals: 0.5 reads as 50% and 600 frames as 10 seconds.
    a->jilv = 12, a->damage = 0.5, a->timer = 600;
    EXPECT_EQ(a->tooltip(), "鹰眼指环 攻击有12%的几率 提高自身攻速50% 持续10秒");
    // Drawn under the pointer, its text is rebuilt.
    r.w.pointer_move(a->x, a->y);
    r.s.run(1);
    EXPECT_EQ(a->text, a->tooltip());
    EXPECT_EQ(a->depth, -26);
    bool drawn = false;
    for (auto& op : r.s.drawn(eng::DrawOp::Text)) drawn |= op.text == a->tooltip();
    EXPECT_TRUE(drawn);
}

// ---- wearing ----

TEST(Accessories, TheOneOnTheSlotIsWorn) {
    Room r;
    // Being at the slot's position is what wears it; there is no separate call to equip.
    auto* a = rolled<SHIPIN_baoji>(r, 5, 2, slot(r).x, slot(r).y);
    r.g.zhiyu = 1;  // a stale flag of another kind
    r.s.run(3);
    EXPECT_EQ(r.g.baoji, 1);
    EXPECT_EQ(r.g.zhiyu + r.g.shandian + r.g.gongji + r.g.gongsu + r.g.jingyan + r.g.jinqian, 0);
    EXPECT_EQ(r.g.shipin_jilv, a->jilv);
    EXPECT_EQ(r.g.shipin_damage, a->damage);
    EXPECT_EQ(r.g.shipin_timer, a->timer);
    const double timer = a->timer;
    // Taken off: flags, chance and strength go, the timer stays.
    a->x = 272, a->y = 300;
    // Moved between steps, the accessory is already off the slot when the slot's own step runs, so
    // a single step clears the state. A drag needs one step more.
    r.s.run(1);
    EXPECT_EQ(r.g.baoji, 0);
    EXPECT_EQ(r.g.shipin_jilv, 0);
    EXPECT_EQ(r.g.shipin_damage, 0);
    EXPECT_EQ(r.g.shipin_timer, timer);
}

TEST(Accessories, DraggedAwayItStaysWornWhileItStillOverlaps) {
    Room r;
    auto* a = rolled<SHIPIN_gongsu>(r, 5, 2, slot(r).x, slot(r).y);
    r.s.run(3);
    // The rest of the test proves that the flag stays, which means nothing unless it was set
    // first.
    ASSERT_EQ(r.g.gongsu, 1);
    r.w.pointer_press(a->x, a->y);
    r.s.run(1);
    double y = a->y;
    r.w.pointer_move(a->x, y - 13);
    r.s.run(1);
    EXPECT_TRUE(a->overlaps(slot(r)));
    EXPECT_EQ(r.g.gongsu, 1) << "unchanged while it still overlaps";
    // Moves away 10 pixels a step until contact is lost. The flag is checked again after each
    // move, but just while the two still touch, because the step that parts them settles nothing
    // yet.
    while (a->overlaps(slot(r))) {
        y -= 10;
        r.w.pointer_move(a->x, y);
        r.s.run(1);
        if (a->overlaps(slot(r))) {
            EXPECT_EQ(r.g.gongsu, 1);
        }
    }
    // The slot's own step comes first: cleared in the step after the accessory left.
    r.s.run(1);
    EXPECT_EQ(r.g.gongsu, 0);
    // The pointer stays pressed until here, so the flag was lost by leaving the slot and not
    // through a drop.
    r.w.pointer_release(a->x, y);
    r.s.run(1);
}

TEST(Accessories, DroppedOnTheWornOneTheySwap) {
    Room r;
    auto* worn = rolled<SHIPIN_baoji>(r, 5, 2, slot(r).x, slot(r).y);
    r.s.run(3);
    auto* other = in_cell<SHIPIN_shandian>(r, 4);
    r.s.run(3);
    O_ui_bag* home = cells(r)[4];
    // Dropped 5 and 4 pixels off the slot's position on purpose: the accessory must snap to the
    // slot exactly, and the worn one must take over the cell it came from.
    r.s.drag(other->x, other->y, slot(r).x + 5, slot(r).y + 4, 10);
    r.s.run(3);
    EXPECT_EQ(other->x, slot(r).x);
    EXPECT_EQ(worn->x, home->x);
    EXPECT_EQ(worn->y, home->y);
    EXPECT_EQ(r.g.shandian, 1);
    EXPECT_EQ(r.g.baoji, 0);
    EXPECT_EQ(r.g.shipin_jilv, other->jilv);
}

TEST(Accessories, DragsIntoTheBagAndSwapsCells) {
    Room r;
    auto* a = in_cell<SHIPIN_baoji>(r, 0);
    auto* b = in_cell<SHIPIN_gongji>(r, 6);
    r.s.run(3);
    // Both the grab and the drop are off the exact positions, so the swap has to work from contact
    // and then align each accessory to its cell.
    r.s.drag(a->x + 3, a->y + 3, b->x + 8, b->y, 10);
    r.s.run(2);
    EXPECT_EQ(a->x, cells(r)[6]->x);
    EXPECT_EQ(b->x, cells(r)[0]->x);
    EXPECT_EQ(b->y, cells(r)[0]->y);
    // Dropped on nothing: the first free cell.
    r.s.drag(a->x, a->y, 272, 300, 10);
    r.s.run(2);
    // After the swap b holds cell 0, so cell 1 is the first free one. The accessory does not go
    // back to cell 6, where this drag began.
    EXPECT_EQ(a->x, cells(r)[1]->x);
}

TEST(Accessories, ADropWithNoHomeOnATakenCellIsRefused) {
    Room r;
    // Fills all 25 cells, so the stray has neither a cell of its own to trade nor a free one to
    // fall back on.
    for (int i = 0; i < 25; ++i) in_cell(r, i);
    auto* stray = rolled(r, 2, 1, 272, 400);
    r.s.run(3);
    const double x = stray->x, y = stray->y;
    r.s.drag(x, y, cells(r)[7]->x, cells(r)[7]->y, 10);
    r.s.run(2);
    EXPECT_EQ(stray->x, x);
    EXPECT_EQ(stray->y, y);
    int in_bag = 0;
    // Each cell counts once however much lies in it, so this shows that no cell was emptied, while
    // the position checks above show that the stray did not join one.
    for (auto* c : cells(r)) in_bag += bag_thing_at(r.w, c->x, c->y) ? 1 : 0;
    EXPECT_EQ(in_bag, 25);
}

TEST(Accessories, ADropWithNoHomeOnTheWornOneIsRefused) {
    Room r;
    // With the bag full and the stray coming from outside it, the worn accessory would have
    // nowhere to go in a swap.
    for (int i = 0; i < 25; ++i) in_cell(r, i);
    auto* worn = rolled<SHIPIN_baoji>(r, 5, 2, slot(r).x, slot(r).y);
    auto* stray = rolled<SHIPIN_zhiyu>(r, 2, 1, 272, 400);
    r.s.run(3);
    ASSERT_EQ(r.g.baoji, 1);
    const double x = stray->x, y = stray->y;
    r.s.drag(x, y, slot(r).x + 4, slot(r).y - 3, 10);
    r.s.run(3);
    EXPECT_EQ(stray->x, x) << "back where its drag began";
    EXPECT_EQ(stray->y, y);
    EXPECT_EQ(worn->x, slot(r).x) << "the worn one stays on the slot";
    EXPECT_EQ(worn->y, slot(r).y);
    EXPECT_EQ(r.g.baoji, 1);
    EXPECT_EQ(r.g.zhiyu, 0);
}

// ---- rewards ----

TEST(Accessories, ARewardIsOnlySelected) {
    Room r;
    O_jiangli* marker = r.w.first<O_jiangli1>();
    ASSERT_NE(marker, nullptr);
    auto* a = r.w.create<SHIPIN_zhiyu>(0, 0);
    // This ties the accessory to the reward marker: created at (0, 0), it stands at the marker
    // after the steps below.
    a->gensui = 1;
    r.s.run(2);
    EXPECT_EQ(a->x, marker->x);
    // A tap makes it the current sales target and leaves it in place.
    r.s.tap(a->x, a->y);
    EXPECT_EQ(r.g.target_sales.id, a->id());
    EXPECT_EQ(a->x, marker->x);
    r.s.drag(a->x, a->y, 272, 500, 10);
    r.s.run(1);
    EXPECT_EQ(a->x, marker->x) << "a reward cannot be dragged";
    EXPECT_EQ(a->y, marker->y);
}

TEST(Accessories, AGrantIntoAFullBagWaitsForATap) {
    Room r;
    std::vector<SHIPIN_father*> full;
    for (int i = 0; i < 25; ++i) full.push_back(in_cell(r, i));
    auto* a = r.w.create<SHIPIN_zhiyu>(0, 0);
    a->gensui = 1;
    r.s.run(3);
    const double x = a->x;
    // Sets by hand the state of a granted reward before trying the bag. When bag_put returns false
    // the accessory stays at the marker.
    a->can_tap = 1, a->diaoluo = 1;
    EXPECT_FALSE(bag_put(r.w, *a)) << "the marker finds the bag full";
    r.s.run(3);
    EXPECT_EQ(a->x, x);
    // Cell 8 becomes the single free cell, so landing there shows that the tap searched the bag
    // again. The steps that follow let the removal finish first.
    r.w.destroy(full[8]);
    r.s.run(2);
    r.s.tap(a->x, a->y);
    r.s.run(1);
    EXPECT_EQ(a->x, cells(r)[8]->x);
    EXPECT_EQ(a->y, cells(r)[8]->y);
    EXPECT_EQ(a->diaoluo, 0);
}

// ---- procs ----

struct Fight : Room {
    player_zhanshi* hero = nullptr;
    heroes_test::t_enemy* foe = nullptr;
    Fight() {
        // Builds a fight in order: hero and foe, a run in progress, full hit points, then the
        // target. The target is assigned by hand because the lightning proc strikes whatever
        // g.target_enemy names.
        hero = this->hero_of_row();
        foe = enemy();
        s.run(2);
        run_run();
        g.player_hp = g.player_max_hp;
        s.run(1);
        g.target_enemy = foe;
    }
    // The member named hero hides the template of the same name in Room, so the template has to be
    // called with its class name in front.
    player_zhanshi* hero_of_row() { return Room::hero<player_zhanshi>(1, 5); }
    // Worn for real: the slot clears a state that no accessory on it writes.
    template <class T>
    void wear(double jilv, double strength, double timer) {
        // Clears any accessory worn earlier, so that exactly one lies on the slot.
        w.destroy_all<SHIPIN_father>();
        const O_ui_shipin* slot = w.first<O_ui_shipin>();
        T* a = w.create<T>(slot->x, slot->y);
        // Keeps the step below from rolling over the chance, strength and timer given by the
        // caller.
        a->can_create = 0, a->can_tap = 1;
        a->jilv = jilv, a->damage = strength, a->timer = timer;
        // The procs read the worn state from the globals, and the slot fills those in during its
        // step. A proc called before this would see the old state.
        s.run(2);
        hero->shipin_cd = 100000;  // its own attacks leave the procs to the test
    }
};

TEST(AccessoryProcs, FullChanceAlwaysNoChanceNever) {
    Fight f;
    f.wear<SHIPIN_gongji>(100, 0.1, 1000);
    // Called directly and between steps, so each call is one proc attempt, and at a chance of 100
    // each leaves an icon.
    for (int i = 0; i < 5; ++i) shipin_attack(*f.hero);
    EXPECT_EQ(f.w.count<O_liliang_buff>(), 5);
    // Written straight to the global. No step runs afterwards, so the slot cannot put the worn
    // accessory's 100 back.
    f.g.shipin_jilv = 0;
    for (int i = 0; i < 50; ++i) shipin_attack(*f.hero);
    EXPECT_EQ(f.w.count<O_liliang_buff>(), 5);
}

TEST(AccessoryProcs, WithNothingWornTheCooldownStillRestarts) {
    Fight f;
    int fired = 0;
    // Waits for the hero's own attack, seen as can_hit at 0. The limit of 600 steps makes a hero
    // that never attacks end in the assertion below instead of an endless loop.
    for (int i = 0; i < 600 && !fired; ++i) {
        f.s.run(1);
        fired = f.hero->can_hit == 0;
    }
    ASSERT_TRUE(fired);
    EXPECT_EQ(f.hero->shipin_cd, 599) << "600, less this step's count";
}

TEST(AccessoryProcs, AHealAtFullHitPointsShowsItsNumber) {
    Fight f;
    f.s.run(2);
    f.wear<SHIPIN_zhiyu>(100, 0.5, 600);
    // Rules out a critical hit, so the heal is exactly 40 * 0.5 = 20.
    f.hero->player_critical = 0;
    f.hero->damage = 40;
    f.g.player_hp = f.g.player_max_hp;
    shipin_attack(*f.hero);
    EXPECT_EQ(f.w.count<mushi_skill_effect>(), 1);
    const jiaxue_text* num = f.w.first<jiaxue_text>();
    ASSERT_NE(num, nullptr);
    EXPECT_EQ(num->jiaxuetext, 20);
    // The number appears at once, but a step has to pass before checking that the heal did not
    // push the hit points over their maximum.
    f.s.run(1);
    EXPECT_EQ(f.g.player_hp, f.g.player_max_hp);
}

TEST(AccessoryProcs, LightningBoxes) {
    struct Case {
        double critical;
        bool critical_box;
        double damage;
    };
    // Critical chances of 0 and 1 leave no luck in the outcome. The plain box holds 120 * 0.5 = 60
    // and the critical box twice that, 120.
    for (const Case& c : {Case{0, false, 60}, Case{1, true, 120}}) {
        Fight f;
        f.wear<SHIPIN_shandian>(100, 0.5, 600);
        f.hero->damage = 120;
        f.hero->player_critical = c.critical;
        shipin_attack(*f.hero);
        EXPECT_EQ(f.w.count<leidianfashi_hit_effect2>(), 1);
        // The search by base type also finds a critical box, so one lookup serves both cases and
        // is_a tells them apart.
        const player_damage_box* box = f.w.first<player_damage_box>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->is_a<player_critical_damage_box>(), c.critical_box);
        EXPECT_EQ(box->damage, c.damage);
        EXPECT_EQ(box->damage_text_col, eng::to_whole(f.hero->col));
    }
}

TEST(AccessoryProcs, LightningOnAGoneTargetStrikesNothing) {
    Fight f;
    f.wear<SHIPIN_shandian>(100, 0.5, 600);
    // The foe is destroyed without clearing g.target_enemy, so the proc itself must notice that
    // its target is gone.
    f.w.destroy(f.foe);
    shipin_attack(*f.hero);
    EXPECT_EQ(f.w.count<leidianfashi_hit_effect2>(), 0);
    EXPECT_EQ(f.w.count<player_damage_box>(), 0);
}

TEST(AccessoryProcs, ADamageBuffKeepsTheDamageOfItsFrame) {
    Fight f;
    f.wear<SHIPIN_gongji>(100, 0.25, 1000);
    f.hero->damage = 100;
    const double before = f.hero->buff_damage;
    shipin_attack(*f.hero);
    auto* icon = f.w.first<O_liliang_buff>();
    ASSERT_NE(icon, nullptr);
    // The bonus is worked out once, when the icon is made: 100 * 0.25 = 25. It is a fixed amount
    // of damage, not a share applied anew in each step.
    EXPECT_EQ(icon->xiaoguo, 25);
    EXPECT_EQ(icon->father.id(), f.hero->id());
    EXPECT_EQ(icon->timer, 1000);
    EXPECT_EQ(icon->image_xscale, 0.75);
    f.s.run(30);
    EXPECT_EQ(icon->xiaoguo, 25);
    EXPECT_EQ(f.hero->buff_damage, before + 25);
    // After 30 of its 1000 frames about 970 remain, or 16.2 seconds, which is shown as 16.
    EXPECT_EQ(icon->buff_timer, std::round(icon->timer / 60));
    bool seconds = false;
    for (auto& op : f.s.drawn(eng::DrawOp::Text))
        seconds |= op.x == icon->x + 6 && op.y == icon->y - 10 && op.text == "16";
    EXPECT_TRUE(seconds);
}

TEST(AccessoryProcs, TwoBuffsOverlapAndBothCount) {
    Fight f;
    f.wear<SHIPIN_baoji>(100, 0.05, 1000);
    const double before = f.hero->buff_critical;
    shipin_attack(*f.hero);
    // The second icon starts 600 frames after the first. Neither renews the other: each runs for
    // its own 1000 frames and adds its own 0.05.
    f.s.run(600);
    shipin_attack(*f.hero);
    f.s.run(1);
    EXPECT_EQ(f.w.count<O_kulou_buff>(), 2);
    EXPECT_NEAR(f.hero->buff_critical, before + 0.1, 1e-9);
    // This brings the first icon to 999 frames, its last moment. The next two steps take it past
    // 1000 while the second still has about 600 left.
    f.s.run(398);
    EXPECT_EQ(f.w.count<O_kulou_buff>(), 2);
    f.s.run(2);
    EXPECT_EQ(f.w.count<O_kulou_buff>(), 1) << "400 frames of both";
    EXPECT_NEAR(f.hero->buff_critical, before + 0.05, 1e-9);
    // Step 1601 counted from the first proc, just past the second icon's end at 1600.
    f.s.run(600);
    EXPECT_EQ(f.w.count<O_kulou_buff>(), 0);
    EXPECT_NEAR(f.hero->buff_critical, before, 1e-9);
}

TEST(AccessoryProcs, TheHubRemovesEveryIcon) {
    Fight f;
    f.wear<SHIPIN_gongsu>(100, 0.05, 3000);
    shipin_attack(*f.hero);
    // Switches the worn kind by hand, with no step in between for the slot to undo it, so the
    // second proc leaves a different icon.
    f.g.gongsu = 0, f.g.baoji = 1;
    shipin_attack(*f.hero);
    // The slot rewrites the flags during these steps, yet both icons last: once made, an icon no
    // longer depends on what is worn.
    f.s.run(5);
    EXPECT_EQ(f.w.count<accessory_buff_father>(), 2);
    // Ends the run long before the 3000 frames are up. The icons must go and also take back what
    // they added to the hero.
    f.g.zhandou_restart = 0;
    f.s.run(2);
    EXPECT_EQ(f.w.count<accessory_buff_father>(), 0);
    EXPECT_EQ(f.hero->buff_hitspeed, 0);
    EXPECT_EQ(f.hero->buff_critical, 0);
}

TEST(AccessoryProcs, AnIconBelongsToTheHeroWhoseProcMadeIt) {
    Fight f;
    auto* other = f.Room::hero<player_zhanshi>(2, 5);
    f.s.run(1);
    // Nothing is worn here. The strength is set directly for the icon to read, and must be used
    // before a step lets the slot clear it.
    f.g.shipin_damage = 0.05;
    const double a = f.hero->buff_critical, b = other->buff_critical;
    // Made beside the other hero, it still belongs to the hero whose proc made it.
    auto* icon = create_passive<O_kulou_buff>(f.w, *f.hero, other->x + 5, other->y);
    EXPECT_EQ(icon->father.id(), f.hero->id());
    EXPECT_NEAR(other->buff_critical, b, 1e-9);
    EXPECT_NEAR(f.hero->buff_critical, a + 0.05, 1e-9);
    // The bonus is given back by the removal itself, so the check below needs no step.
    f.w.destroy(icon);
    EXPECT_NEAR(f.hero->buff_critical, a, 1e-9) << "it gives back exactly what it added";
    // Its hero gone, it gives back nothing to anyone, and goes.
    icon = create_passive<O_kulou_buff>(f.w, *f.hero, other->x + 5, other->y);
    // The icon outlives its hero for a moment and must cope with an owner that no longer exists,
    // even with another hero right beside it.
    f.w.destroy(f.hero);
    f.s.run(1);
    EXPECT_EQ(f.w.count<O_kulou_buff>(), 0);
    EXPECT_NEAR(other->buff_critical, b, 1e-9);
}

TEST(AccessoryProcs, IconsLineUpBehindTheRowsStop) {
    Fight f;
    f.wear<SHIPIN_gongji>(100, 0.1, 3000);
    shipin_attack(*f.hero);
    // The step between the procs gives the first icon a head start, so the second lines up behind
    // it.
    f.s.run(1);
    shipin_attack(*f.hero);
    // Long enough for both icons to finish moving, since the checks below are on where they come
    // to rest.
    f.s.run(80);
    std::vector<accessory_buff_father*> icons;
    f.w.each<accessory_buff_father>([&](accessory_buff_father& i) { icons.push_back(&i); });
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->speed, 0);
    EXPECT_EQ(icons[1]->speed, 0);
    EXPECT_LT(icons[0]->x, icons[1]->x);
    // 24 pixels wide from their left edge, their seconds above them; 10 pixels a step.
    EXPECT_EQ(icons[0]->x, 296) << "against the stop (280 to 300)";
    // An icon stops once it touches, so the two end up overlapping by 4 pixels. At 326 the second
    // is still clear of the first, which covers 296 to 320; the next 10-pixel move takes it to
    // 316, where it stops.
    EXPECT_EQ(icons[1]->x, 316) << "against the icon before it";
}

// ---- the save ----

TEST(Accessories, SaveAndRestartKeepTheRoll) {
    const std::string dir = sim::temp_dir();
    std::vector<std::vector<double>> before;
    auto snapshot = [](eng::World& w) {
        std::vector<std::vector<double>> out;
        w.each<SHIPIN_father>([&](SHIPIN_father& a) {
            // Leaves out accessories that cannot be tapped, so the list holds just those the test
            // placed in the bag.
            if (a.can_tap == 1)
                out.push_back({a.x, a.y, a.level, a.pingzhi, a.jilv, a.timer, a.damage, a.value});
        });
        return out;
    };
    {
        sim::Sim s(1, dir);
        // The folder must survive this sim, because the second one below loads the save from it.
        s.owns_dir = false;
        ASSERT_TRUE(s.world.enter_room("game"));
        s.world.destroy_all<first_game_father>();
        s.run(1);
        std::vector<O_ui_bag*> c;
        s.world.each<O_ui_bag>([&](O_ui_bag& b) { c.push_back(&b); });
        // Level 60 is there for its chance: at twice the level it starts at 120, which a load that
        // limits chances to 100 would damage.
        const double levels[] = {1, 11, 60};
        for (int i = 0; i < 3; ++i) {
            auto* a =
                s.world.create<SHIPIN_shandian>(c[static_cast<size_t>(i)]->x, c[static_cast<size_t>(i)]->y);
            a->level = levels[i], a->pingzhi = 1 + i, a->can_tap = 1;
        }
        // The roll has to happen before the snapshot and the save, or there would be no rolled
        // values to compare.
        s.run(3);
        before = snapshot(s.world);
        save_all(s.world);
    }
    // No accessory is created by hand in this sim, so the three found after its steps come from
    // the save.
    sim::Sim s(2, dir);
    ASSERT_TRUE(s.world.enter_room("game"));
    s.run(3);
    const auto after = snapshot(s.world);
    ASSERT_EQ(after.size(), 3u);
    // Compared without tolerance and in order, so each number must come back from the save bit for
    // bit and the accessories must be restored in the same sequence.
    EXPECT_EQ(after, before) << "no second roll, no value lost, a chance past 100 kept";
}

}  // namespace
