// The party rows in play: row buttons, class pickers and cards, heroes sliding into their rows with
// their send-back and skill buttons, the fifteen classes' passive triggers, and the party kept over
// a save and a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "heroes/class_table.h"
#include "heroes/player_hp.h"
#include "heroes/player_records.h"
#include "loot/items.h"
#include "loot/slots.h"
#include "shell/saves.h"
#include "skills/skill_buttons.h"
#include "skills/skill_panel.h"
#include "skills/skill_passives.h"
#include "tests/heroes_fixture.h"

namespace {

using heroes_test::Room;
using heroes_test::t_enemy;

std::vector<Player_icon_father*> cards(eng::World& w) {
    std::vector<Player_icon_father*> out;
    w.each<Player_icon_father>([&](Player_icon_father& c) { out.push_back(&c); });
    return out;
}

// Press and release on a card's middle.
void pick(Room& r, const Player_icon_father& c) {
    r.s.tap(c.x + 30, c.y + 30);
}

// A first start whose data folder outlives it, with row 4's picker open and its cards at rest.
std::string open_row_4(Room& a) {
    a.s.owns_dir = false;
    a.s.tap(*a.s.first<player_4>());
    a.s.run(60);
    return a.s.dir;
}

TEST(PartyRows, AFirstStartFromRowButtonToAHeroAtRest) {
    Room r;
    EXPECT_EQ(r.s.count<party_row_button>(), 5);
    auto* button = r.s.first<player_2>();
    ASSERT_NE(button, nullptr);
    r.s.tap(*button);
    auto laid = cards(r.w);
    ASSERT_EQ(laid.size(), 5u);
    r.s.run(60);
    double x = 10;
    for (Player_icon_father* c : cards(r.w)) {
        EXPECT_EQ(c->level, 1);
        EXPECT_EQ(c->date, 2);
        EXPECT_EQ(c->x, x);  // closed up from the left stop
        x += 60;
    }
    bool lv1 = false;
    for (const eng::DrawOp& op : r.s.drawn(eng::DrawOp::Text)) lv1 |= op.text == "Lv1";
    EXPECT_TRUE(lv1);
    // A release without a press first does nothing.
    Player_icon_father* archer = cards(r.w)[1];
    archer->released();
    EXPECT_EQ(r.s.count<Player_father>(), 0);
    pick(r, *archer);
    ASSERT_EQ(r.s.count<player_sheshou>(), 1);
    EXPECT_EQ(r.s.count<Player_icon_father>(), 0);
    auto* h = r.s.first<player_sheshou>();
    EXPECT_EQ(h->date, 2);
    EXPECT_EQ(r.g.player_choice.get(r.w), h);
    r.s.run(60);
    EXPECT_EQ(h->x, 10);
    EXPECT_EQ(h->speed, 0);
    auto* back = r.s.first<player_choice_2>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, h->x + 220);
    EXPECT_EQ(back->father.get(r.w), h);
}

// A row is taken by the hero that belongs to it, wherever along the row it is: a row button left
// under it opens no picker, a hero sent back from it beside another lays out none, and a card of
// that row makes no second hero.
TEST(PartyRows, ATakenRowOpensNoPickerAndTakesNoSecondHero) {
    Room r;
    auto* h = r.hero<player_zhanshi>(2);
    h->x = 290;  // still on its way in
    r.s.tap(*party_row_button_create(r.w, 2, 0, party_row_y(2)));
    EXPECT_EQ(r.s.count<Player_icon_father>(), 0);
    r.s.run(60);
    auto* other = r.hero<player_sheshou>(2);
    other->can_save = 1;
    r.w.destroy(other);
    EXPECT_EQ(r.s.count<Player_icon_father>(), 0);
    auto* card = r.w.create<Player_icon_fashi>(300, party_row_y(2));
    card->date = 2;
    r.s.run(60);
    pick(r, *card);
    EXPECT_EQ(r.s.count<Player_father>(), 1);
    EXPECT_EQ(r.s.count<player_fashi>(), 0);
}

TEST(PartyRows, AHeroTakesTheCardsOfEveryRowAway) {
    Room r;
    r.s.tap(*r.s.first<player_1>());
    r.s.run(60);
    r.w.create<Player_icon_cike>(300, party_row_y(4));
    pick(r, *cards(r.w)[0]);
    EXPECT_EQ(r.s.count<Player_icon_father>(), 0);
}

TEST(PartyRows, SendingBackLowersTheMaximumAndOpensThePicker) {
    Room r;
    auto* a = r.hero<player_zhanshi>(1);
    r.hero<player_sheshou>(2);
    r.s.run(60);
    EXPECT_NEAR(r.g.player_max_hp, 294.2, 1e-9);
    player_choice_2* back = nullptr;
    r.w.each<player_choice_2>([&](player_choice_2& b) {
        if (b.father.get(r.w) == a) back = &b;
    });
    ASSERT_NE(back, nullptr);
    r.s.tap(back->x + 20, back->y + 20);
    EXPECT_EQ(r.s.count<player_zhanshi>(), 0);
    r.s.run(2);
    EXPECT_NEAR(r.g.player_max_hp, 74.2, 1e-9);
    EXPECT_EQ(r.s.count<Player_icon_father>(), 5);
    for (Player_icon_father* c : cards(r.w)) EXPECT_EQ(c->y, party_row_y(1));
}

TEST(PartyRows, ALineWithBothAdvancedClassesLeavesItsBaseCardOut) {
    Room r;
    PLAYER_level_replace(5, rec_level, 2, r.g.player3_value);
    PLAYER_level_replace(6, rec_level, 4, r.g.player3_value);
    PLAYER_level_replace(9, rec_level, 2, r.g.player3_value);
    auto* h = r.hero<player_cike>(3);
    r.s.run(60);
    h->can_save = 1;
    r.w.destroy(h);
    std::vector<const eng::ObjectType*> types;
    std::vector<double> xs;
    for (Player_icon_father* c : cards(r.w)) types.push_back(&c->type()), xs.push_back(c->x);
    const std::vector<const eng::ObjectType*> want{
        &Player_icon_sheshou::static_type(),  &Player_icon_cike::static_type(),
        &Player_icon_fashi::static_type(),    &Player_icon_mushi::static_type(),
        &Player_icon_kuangbao::static_type(), &Player_icon_qishi::static_type(),
        &Player_icon_shuangdao::static_type()};
    EXPECT_EQ(types, want);
    EXPECT_EQ(xs, (std::vector<double>{160, 240, 320, 400, 480, 560, 640}));
    // The row button's picker still shows the warrior.
    r.w.destroy_all<Player_icon_father>();
    r.w.destroy(party_row_button_create(r.w, 3, 0, party_row_y(3)));
    EXPECT_EQ(r.s.count<Player_icon_zhanshi>(), 1);
    EXPECT_EQ(r.s.count<Player_icon_father>(), 8);
}

TEST(PartyRows, ASendBackButtonWithNoHeroBeforeItKeepsItsOwner) {
    Room r;
    auto* h = r.hero<player_zhanshi>(1);
    r.s.run(60);
    auto* back = r.s.first<player_choice_2>();
    ASSERT_EQ(back->father.get(r.w), h);
    back->x = 500;
    back->hspeed = -15;
    h->y = party_row_y(1) + 2;  // one frame of another hero's bob would do the same
    r.s.run(40);
    EXPECT_EQ(back->father.get(r.w), h);
}

TEST(PartyRows, AHeroLeavesWithItsSkillButtonAndPanelEntries) {
    Room r;
    auto* h = r.hero<player_zhanshi>(1);
    h->skill_1_level = 1;
    r.s.run(3);
    ASSERT_EQ(r.s.count<zhanshi_skill>(), 1);
    EXPECT_EQ(r.s.first<zhanshi_skill>()->x, h->x + 220);
    const int entries = r.w.count(Player_father_skill_ui::static_type());
    (void)entries;
    r.w.destroy(h);  // no send-back: a load or a job change
    r.s.run(1);
    EXPECT_EQ(r.s.count<zhanshi_skill>(), 0);
    int left = 0;
    for (eng::Instance* i : r.w.all_instances()) left += i->is_a<Player_father_skill_ui>();
    EXPECT_EQ(left, 0);
    EXPECT_EQ(r.s.count<Player_icon_father>(), 0);
}

TEST(PartyRows, TheSkillButtonFollowsTheFirstSkillLevel) {
    Room r;
    auto* h = r.hero<player_qishi>(2);
    r.s.run(3);
    EXPECT_EQ(r.s.count<qishi_skill>(), 0);
    h->skill_1_level = 1;
    r.s.run(1);
    EXPECT_EQ(r.s.count<qishi_skill>(), 1);
    h->skill_1_level = 0;
    r.s.run(2);
    EXPECT_EQ(r.s.count<qishi_skill>(), 0);
}

TEST(PartyRows, JobChangeReadinessNeedsABookOfTheLine) {
    Room r;
    auto* h = r.hero<player_fashi>(1, 15);
    r.s.run(2);
    EXPECT_EQ(r.g.player_zhuanzhi, 4);
    EXPECT_EQ(h->can_zhuanzhi, 0);
    r.w.create<O_zhuanzhi_fashi>(300, 300);
    r.s.run(1);
    EXPECT_EQ(h->can_zhuanzhi, 1);
}

TEST(HeroDrawing, HoverStatsShowTwoDecimalsUnlessWhole) {
    Room r;
    auto* h = r.hero<player_zhanshi>(1);
    // A bonus set by hand: row 1's slot, with nothing on it, would clear it every frame.
    r.w.deactivate<O_ui_equip_1>();
    h->e_hitspeed = 1.1 - 1.111;
    r.s.run(2);
    r.w.pointer_move(h->x + 20, h->y + 20);
    r.s.run(1);
    auto shown = [&](const std::string& t) {
        for (const eng::DrawOp& op : r.s.drawn(eng::DrawOp::Text))
            if (op.text == t) return true;
        return false;
    };
    EXPECT_TRUE(shown("1.10"));
    EXPECT_TRUE(shown("220"));
    EXPECT_TRUE(shown("21-25"));
    EXPECT_TRUE(shown("1.02%"));
    EXPECT_TRUE(shown("Lv1"));
    h->e_hitspeed = 2 - 1.111;
    r.s.run(1);
    EXPECT_TRUE(shown("2"));
    r.w.pointer_move(500, 100);
    r.s.run(1);
    EXPECT_FALSE(shown("2"));
}

TEST(Party, HeroesAndRowsSurviveASaveAndARestart) {
    std::string dir;
    {
        Room a;
        dir = open_row_4(a);
        pick(a, *cards(a.w)[3]);
        a.s.run(60);
        auto* h = a.s.first<player_fashi>();
        ASSERT_NE(h, nullptr);
        h->level = 6;
        h->Exp_min = 12.5;
        h->skill_2_level = 2;
        a.s.run(1);
        a.s.tap(272, 300);  // a tap in the hub saves
        a.s.files.wait();
    }
    Room b(1, dir);
    auto* h = b.s.first<player_fashi>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(b.s.count<Player_father>(), 1);
    EXPECT_EQ(h->date, 4);
    EXPECT_EQ(h->level, 6);
    EXPECT_EQ(h->Exp_min, 12.5);
    EXPECT_EQ(h->skill_2_level, 2);
    EXPECT_EQ(h->x, 10);
    EXPECT_EQ(h->y, party_row_y(4));
    EXPECT_EQ(b.s.count<player_4>(), 0);
    EXPECT_EQ(b.s.count<party_row_button>(), 4);
    EXPECT_EQ(PLAYER_level_read(3, rec_level, b.g.player4_value), 6);
    b.s.run(60);
    EXPECT_EQ(h->x, 10);
    EXPECT_EQ(b.s.count<player_choice_2>(), 1);
}

// The tap on a card saves in its own frame, while the new hero is still on its way into the row.
// A start from those files finds the row taken: no row button under the sliding hero, no second
// picker, and the hero comes to rest at the row's left end.
TEST(Party, AStartFromTheSaveOfACardTapFindsTheRowTaken) {
    std::string dir;
    {
        Room a;
        dir = open_row_4(a);
        Player_icon_father* mage = nullptr;
        for (Player_icon_father* c : cards(a.w))
            if (c->is_a<Player_icon_fashi>()) mage = c;
        ASSERT_NE(mage, nullptr);
        pick(a, *mage);  // the game is left in the frame after the tap
        a.s.files.wait();
        const std::optional<std::string> saved = a.s.files.read("jiaose_save");
        ASSERT_TRUE(saved);
        const nlohmann::json doc = nlohmann::json::parse(saved->substr(0, saved->find('\0')));
        ASSERT_EQ(doc.at("root").size(), 1u);
        EXPECT_GT(doc.at("root")[0].at("x").get<double>(), 200);  // saved mid-slide
    }
    Room b(1, dir);
    EXPECT_EQ(b.s.count<Player_father>(), 1);
    EXPECT_EQ(b.s.count<player_4>(), 0);
    EXPECT_EQ(b.s.count<party_row_button>(), 4);
    auto* h = b.s.first<player_fashi>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->date, 4);
    b.s.run(60);
    EXPECT_EQ(h->x, 10);
    EXPECT_EQ(h->speed, 0);
    EXPECT_EQ(b.s.count<Player_icon_father>(), 0);
    ASSERT_EQ(b.s.count<player_choice_2>(), 1);
    EXPECT_EQ(b.s.first<player_choice_2>()->x, h->x + 220);
    EXPECT_EQ(b.s.first<player_choice_2>()->father.get(b.w), h);
    // A tap where the row button would stand only selects the hero.
    b.s.tap(20, party_row_y(4) + 20);
    b.s.run(30);
    EXPECT_EQ(b.s.count<Player_icon_father>(), 0);
    EXPECT_EQ(b.s.count<Player_father>(), 1);
}

}  // namespace
