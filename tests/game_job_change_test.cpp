// The job change in the hall: the master's tips, the button's look, the change itself with its book,
// its cards and its record reset, the refusals and their toasts, a change left half-way; and the
// town's diamond chests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heroes/class_table.h"
#include "heroes/diamond_chests.h"
#include "heroes/job_master.h"
#include "heroes/player_records.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "shell/display.h"
#include "shell/title.h"
#include "skills/skill_buttons.h"
#include "skills/skill_panel.h"
#include "tests/heroes_fixture.h"

namespace {

using heroes_test::Room;

// Room's constructors are inherited, so a test can write Hall r, Hall r(seed), or Hall b(1, dir)
// to start on a save directory that another Hall left behind.
struct Hall : Room {
    using Room::Room;
    PLAYER_UI_zhuanzhi* button() { return s.first<PLAYER_UI_zhuanzhi>(); }
    // The hall in view: the button over (160, 300).
    void to_the_hall() {
        // The shift is worked out once, before the loop: a button at x 500 gives -340, and every
        // BG_move instance gets that same amount. Reading the button inside the loop could change
        // the amount as soon as the button itself moved.
        const double dx = 160 - button()->x;
        w.each<BG_move>([&](BG_move& b) { b.x += dx; });
    }
    // Puts a warrior in the given row and selects it by writing g.player_choice, with no tap
    // involved. The row decides which record map the test must read afterwards: row 1 goes with
    // player1_value, row 2 with player2_value.
    Player_father* warrior(double level, int row = 1) {
        auto* h = hero<player_zhanshi>(row, level);
        s.run(2);
        g.player_choice = h;
        s.run(1);
        return h;
    }
    O_equip_zhuanzhi* book(int line, double num = 1) {
        O_equip_zhuanzhi* b = create_zhuanzhi_book(w, line, 300, 500);
        b->num = num;
        return b;
    }
    void press_button() { button()->tap(); }
    // Returns the texts of the toasts alive now, so comparing the whole vector checks their number
    // as well as their wording. A toast left from an earlier press would show up too.
    std::vector<std::string> toasts() {
        std::vector<std::string> out;
        w.each<O_tishikuang>([&](O_tishikuang& t) { out.push_back(t.text); });
        return out;
    }
    // The pointers hold only while the cards live. Fetch the list again after frames or taps that
    // may remove cards.
    std::vector<Player_icon_father*> cards() {
        std::vector<Player_icon_father*> out;
        w.each<Player_icon_father>([&](Player_icon_father& c) { out.push_back(&c); });
        return out;
    }
};

// One address stands for one type, so expected types can sit in a table and be compared by
// pointer, with nullptr meaning no object.
template <class T>
const eng::ObjectType* t_of() {
    return &T::static_type();
}

// One-element lists, to be compared with toasts(): a second toast fails the test just as a wrong
// text does.
const std::vector<std::string> pick_hero{"请点击您的职业角色"};
const std::vector<std::string> cannot{"未大于15级或未转职书"};

TEST(JobChange, AWarriorOfLevel15WithABookBecomesTwoCards) {
    Hall r;
    Player_father* h = r.warrior(15, 2);
    // The skill goes both into the row's record and onto the live hero, so the zeros expected
    // later prove a reset of something that was really there. The first argument is the class
    // number, 0 for the warrior.
    PLAYER_level_replace(0, rec_skill_1, 3, r.g.player2_value);
    h->skill_1_level = 3;
    h->Exp_min = 40;
    r.book(1);
    r.s.run(1);
    ASSERT_EQ(h->can_zhuanzhi, 1);
    // The press destroys the hero, so its position is copied first; h must not be read after that.
    const double hx = h->x, hy = h->y;
    r.press_button();
    EXPECT_EQ(r.s.count<O_equip_zhuanzhi>(), 0);
    EXPECT_EQ(r.s.count<Player_father>(), 0);
    EXPECT_EQ(r.s.count<player_choice_2>(), 0);
    auto cards = r.cards();
    // This has to be an ASSERT, because the lines below index both cards.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_TRUE(cards[0]->is_a<Player_icon_kuangbao>());
    EXPECT_EQ(cards[0]->x, hx);
    EXPECT_TRUE(cards[1]->is_a<Player_icon_qishi>());
    EXPECT_EQ(cards[1]->x, hx + 50);
    for (Player_icon_father* c : cards) {
        EXPECT_EQ(c->y, hy);
        EXPECT_EQ(c->date, 2);
        EXPECT_EQ(c->level, 2);
    }
    const RecordMap& rec = r.g.player2_value;
    // Counting from rec_skill_1 to rec_skill_4 relies on the four field numbers being consecutive.
    for (int f = rec_skill_1; f <= rec_skill_4; ++f) EXPECT_EQ(PLAYER_level_read(0, f, rec), 0);
    EXPECT_EQ(PLAYER_level_read(0, rec_level, rec), 1);
    EXPECT_EQ(PLAYER_level_read(0, rec_date, rec), 2);
    // The warrior's record drops to level 1 but keeps the 40 experience the hero carried; the new
    // class starts from 0.
    EXPECT_EQ(PLAYER_level_read(0, rec_exp, rec), 40);
    EXPECT_EQ(r.toasts(), pick_hero);
    EXPECT_EQ(r.button()->image_index, 0);
    EXPECT_EQ(r.s.count<shop_effect>(), 1);

    // The knight picked: a level-2 hero that unlocks its class in the row for good.
    r.s.run(60);
    r.s.tap(r.cards()[1]->x + 30, r.cards()[1]->y + 30);
    auto* knight = r.s.first<player_qishi>();
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(r.s.count<Player_icon_father>(), 0);
    r.s.run(2);
    EXPECT_EQ(knight->level, 2);
    EXPECT_EQ(knight->skill_1_level, 0);
    EXPECT_EQ(knight->Exp_min, 0);
    // Class 6 is the knight. Its level of 2 in the row's record is what marks the class as
    // unlocked there.
    EXPECT_EQ(PLAYER_level_read(6, rec_level, rec), 2);
}

TEST(JobChange, OneBookOfAStackIsSpent) {
    Hall r;
    r.warrior(15);
    O_equip_zhuanzhi* b = r.book(1, 3);
    r.s.run(1);
    r.press_button();
    // Reading b is valid because a stack of 3 drops to 2 and the object stays; a single book is
    // destroyed, as the test above expects.
    EXPECT_EQ(b->num, 2);
    EXPECT_EQ(r.s.count<Player_icon_father>(), 2);
}

TEST(JobChange, RefusalsAndTheirToasts) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // fresh Hall built for its case.
        void (*set)(Hall&);
        std::vector<std::string> toast;
    };
    // The order inside a setup matters: warrior() selects its hero, so the case without a
    // selection clears player_choice last. An empty toast list means the press is refused
    // silently.
    const Case cases[] = {
        {"level 14 with a book", [](Hall& r) { r.warrior(14), r.book(1); }, cannot},
        {"level 15 with another line's book", [](Hall& r) { r.warrior(15), r.book(2); }, cannot},
        {"no book at all", [](Hall& r) { r.warrior(15); }, cannot},
        {"no selected hero", [](Hall& r) { r.book(1), r.warrior(15), r.g.player_choice.clear(); }, pick_hero},
        {"a class card lying somewhere",
         [](Hall& r) {
             r.warrior(15), r.book(1);
             r.s.run(1);
             // The card belongs to another line and lies in another row, yet it still blocks the
             // change.
             r.w.create<Player_icon_cike>(300, party_row_y(4));
         },
         {}},
        {"the fifth tutorial page",
         [](Hall& r) {
             r.warrior(15), r.book(1);
             r.w.create<first_game_5>(0, 0);
         },
         {}},
        {"both advanced classes unlocked",
         [](Hall& r) {
             // Classes 5 and 6 are the warrior's two advanced ones. A nonzero level in the record
             // unlocks each, which leaves no card to offer, so the book must be kept.
             PLAYER_level_replace(5, rec_level, 2, r.g.player1_value);
             PLAYER_level_replace(6, rec_level, 3, r.g.player1_value);
             r.warrior(15), r.book(1);
         },
         cannot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hall r;
        c.set(r);
        r.s.run(1);
        // Counted after the setup's frame and just before the press, so the comparison below shows
        // only what the press did.
        const int books = r.w.count<O_equip_zhuanzhi>();
        const int heroes = r.w.count<Player_father>();
        r.press_button();
        EXPECT_EQ(r.w.count<O_equip_zhuanzhi>(), books);
        EXPECT_EQ(r.w.count<Player_father>(), heroes);
        EXPECT_EQ(r.toasts(), c.toast);
    }
}

TEST(JobChange, AnUnlockedClassIsNotOfferedAgain) {
    Hall r;
    // Level 4 for class 5 marks the berserker as unlocked, leaving the knight as the single card.
    PLAYER_level_replace(5, rec_level, 4, r.g.player1_value);
    PLAYER_level_replace(0, rec_skill_2, 2, r.g.player1_value);
    Player_father* h = r.warrior(15);
    h->skill_2_level = 2;
    h->Exp_min = 20;  // a level-1 warrior needs 15
    r.book(1);
    r.s.run(1);
    const double hx = h->x;
    r.press_button();
    auto cards = r.cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_TRUE(cards[0]->is_a<Player_icon_qishi>());
    // The knight keeps the second place, 50 to the right of the hero, even though the first place
    // is empty.
    EXPECT_EQ(cards[0]->x, hx + 50);
    EXPECT_EQ(PLAYER_level_read(0, rec_level, r.g.player1_value), 1);
    EXPECT_EQ(PLAYER_level_read(0, rec_skill_2, r.g.player1_value), 0);
    // The knight taken, then sent back: with both advanced classes unlocked the row's picker leaves
    // the warrior out; the row button's picker (a new start of the game room) offers it at level 1
    // with its old experience, and it gains a level at once.
    r.s.run(60);
    r.s.tap(r.cards()[0]->x + 30, r.cards()[0]->y + 30);
    auto* knight = r.s.first<player_qishi>();
    ASSERT_NE(knight, nullptr);
    r.s.run(60);
    // can_save is set before the destruction so that the knight leaves the way a hero sent back
    // does, and the row's picker appears.
    knight->can_save = 1;
    r.w.destroy(knight);
    EXPECT_EQ(r.s.count<Player_icon_zhanshi>(), 0);
    // The first picker's cards are cleared so that those found next can come only from the row
    // button.
    r.w.destroy_all<Player_icon_father>();
    // The button is created just to be destroyed: its destruction is what brings up the picker.
    r.w.destroy(party_row_button_create(r.w, 1, 0, party_row_y(1)));
    Player_icon_father* again = nullptr;
    for (Player_icon_father* c : r.cards())
        if (c->is_a<Player_icon_zhanshi>()) again = c;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->level, 1);
    EXPECT_EQ(again->Exp_min, 20);
    r.s.run(60);
    r.s.tap(again->x + 30, again->y + 30);
    auto* warrior = r.s.first<player_zhanshi>();
    ASSERT_NE(warrior, nullptr);
    r.s.run(1);
    EXPECT_EQ(warrior->level, 2);
    // Experience 20 against a need of 15 gives one level, and the remaining 5 is dropped, not
    // carried over.
    EXPECT_EQ(warrior->Exp_min, 0);
}

TEST(JobChange, TheLineIsTheSelectedHerosOwn) {
    Hall r;
    r.warrior(15);
    r.book(4);  // a mage book
    r.s.run(1);
    // Written after the frame and straight before the press, so nothing in between can put the
    // selected hero's line back.
    r.g.player_zhuanzhi = 4;  // as a panel last opened on a mage would leave it
    r.press_button();
    EXPECT_EQ(r.s.count<player_zhanshi>(), 1);
    EXPECT_EQ(r.s.count<O_equip_zhuanzhi>(), 1);
    EXPECT_EQ(r.toasts(), cannot);
    r.book(1);
    r.s.run(1);
    r.g.player_zhuanzhi = 4;
    r.press_button();
    EXPECT_EQ(r.s.count<player_zhanshi>(), 0);
    // Both books are present and the stale line still says mage. The warrior's book must be the
    // one spent, and the mage's must remain.
    EXPECT_EQ(r.s.count<O_zhuanzhi_zhanshi>(), 0);
    EXPECT_EQ(r.s.count<O_zhuanzhi_fashi>(), 1);
    EXPECT_EQ(r.s.count<Player_icon_kuangbao>(), 1);
}

TEST(JobChange, TheChangingHeroTakesOnlyItsOwnButtonAndEntries) {
    Hall r;
    Player_father* other = r.hero<player_sheshou>(3);
    other->skill_1_level = 1;
    Player_father* h = r.warrior(15);
    h->skill_1_level = 1;
    r.book(1);
    r.s.run(3);
    // Both skill buttons must exist before the press; otherwise the later count of zero would
    // prove nothing.
    ASSERT_EQ(r.s.count<zhanshi_skill>(), 1);
    ASSERT_EQ(r.s.count<sheshou_skill>(), 1);
    // References are copied while both heroes live. Their ids can still be looked up after the
    // press, whereas reading them through h would touch a destroyed object.
    const eng::InstanceRef others[3] = {other->skill_1.ref(), other->skill_2.ref(), other->skill_3.ref()};
    const eng::InstanceRef own[3] = {h->skill_1.ref(), h->skill_2.ref(), h->skill_3.ref()};
    r.press_button();
    EXPECT_EQ(r.s.count<zhanshi_skill>(), 0);
    EXPECT_EQ(r.s.count<sheshou_skill>(), 1);
    for (const eng::InstanceRef& e : own) EXPECT_FALSE(r.w.find_any(e.id)) << "the changed hero's entry";
    for (const eng::InstanceRef& e : others) EXPECT_TRUE(r.w.find_any(e.id)) << "another hero's entry";
    EXPECT_FALSE(skill_panel_open(r.w));
}

TEST(JobChange, LeavingBeforeThePickBringsEverythingBack) {
    // Declared outside the block so that the path outlives the first Hall and the second can open
    // it.
    std::string dir;
    {
        Hall a;
        // Gives up ownership of the directory, so the first Hall's teardown leaves the save files
        // in place.
        a.s.owns_dir = false;
        dir = a.s.dir;
        a.warrior(15, 3);
        O_equip_zhuanzhi* b = a.book(1);
        b->num = 1;
        a.s.run(1);
        a.s.tap(272, 300);  // the hub saves on a tap
        // The save must be finished before the press; otherwise the file might not hold the state
        // from before the change.
        a.s.files.wait();
        a.press_button();
        ASSERT_EQ(a.s.count<Player_icon_father>(), 2);
        // A save at this moment would store a row with its hero gone and its book spent. The level
        // 15 and the book found below show that none was made.
        a.s.tap(272, 300);  // and not while the cards wait
        a.s.files.wait();
    }
    Hall b(1, dir);
    auto* h = b.s.first<player_zhanshi>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->level, 15);
    EXPECT_EQ(h->date, 3);
    EXPECT_EQ(PLAYER_level_read(0, rec_level, b.g.player3_value), 15);
    EXPECT_EQ(b.s.count<O_zhuanzhi_zhanshi>(), 1);
    EXPECT_EQ(b.s.count<Player_icon_father>(), 0);
}

// The same promise as in the test above, but within one running world: the hero and the book must
// come back from the save although the game's globals live on through the title room.
TEST(JobChange, BackToTheTitleAndInAgainBeforeThePick) {
    Hall a;
    a.warrior(15, 2);
    a.book(1);
    a.s.run(1);
    a.s.tap(272, 300);  // the hub saves on a tap
    a.s.files.wait();
    a.press_button();
    ASSERT_EQ(a.s.count<Player_icon_father>(), 2);
    a.s.tap(*a.s.first<O_back>());
    a.s.run(2);
    ASSERT_EQ(a.w.room(), "title");
    ASSERT_TRUE(a.w.enter_room("game"));
    a.s.run(2);
    auto* h = a.s.first<player_zhanshi>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->level, 15);
    EXPECT_EQ(PLAYER_level_read(0, rec_level, a.g.player2_value), 15);
    EXPECT_EQ(a.s.count<O_zhuanzhi_zhanshi>(), 1);
    EXPECT_EQ(a.s.count<Player_icon_father>(), 0);
}

TEST(JobMaster, EachTipShowsFor299Frames) {
    Hall r;
    shop_1* m = r.s.first<shop_1>();
    ASSERT_NE(m, nullptr);
    EXPECT_GE(m->speak_timer, 500);
    EXPECT_LE(m->speak_timer, 1000);
    // Collects the length of each finished stretch of frames with can_speak at 1. A stretch still
    // open when the loop ends is not recorded, so a cut-off tip cannot fail the exact length
    // check.
    std::vector<int> spells;
    int run = 0;
    for (int f = 0; f < 4000; ++f) {
        r.s.run(1);
        if (m->can_speak == 1) {
            ++run;
        } else if (run > 0) {
            spells.push_back(run);
            run = 0;
        }
        EXPECT_GE(m->text_num, 1);
        EXPECT_LE(m->text_num, 6);
    }
    ASSERT_GE(spells.size(), 3u);
    for (int n : spells) EXPECT_EQ(n, 299);
    EXPECT_STREQ(shop_1_tip(4), "BOSS宝箱越高级，越容易掉落");
}

TEST(JobMaster, TheEmblemAndTheCardsFollowTheLine) {
    Hall r;
    EXPECT_EQ(r.g.player_zhuanzhi, 0) << "the button's creation came after the manager's start value";
    // Searches the sprites drawn for the current frame, so a change to player_zhuanzhi needs one
    // more frame before it is asked again.
    auto drawn = [&](const char* sprite) {
        for (const eng::DrawOp& op : r.s.drawn(eng::DrawOp::Sprite))
            if (op.sprite == eng::spr(sprite)) return true;
        return false;
    };
    // The hall is moved into view first, so that a missing emblem comes from the line and not from
    // lying off the screen.
    r.to_the_hall();
    r.s.run(1);
    EXPECT_FALSE(drawn("zhuanzhi_fashi"));
    r.g.player_zhuanzhi = 4;
    r.s.run(1);
    EXPECT_TRUE(drawn("zhuanzhi_fashi"));
    EXPECT_TRUE(drawn("S_player_icon_leidian"));
    EXPECT_TRUE(drawn("S_player_icon_huoyan"));
    EXPECT_FALSE(drawn("S_player_icon_kuangbao"));
}

TEST(JobMaster, TheButtonShowsWhetherTheSelectedHeroCanChange) {
    Hall r;
    r.to_the_hall();
    Player_father* h = r.warrior(15);
    EXPECT_EQ(r.button()->image_index, 0);
    r.book(1);
    r.s.run(2);
    EXPECT_EQ(h->can_zhuanzhi, 1);
    EXPECT_EQ(r.button()->image_index, 1);
    // The pointer goes to the spot where to_the_hall() put the button. The looks are 0 for no
    // change possible, 1 for possible, and 2 for possible with the pointer over it.
    r.w.pointer_move(160, 300);
    r.s.run(1);
    EXPECT_EQ(r.button()->image_index, 2);
    // While the button covers (160, 300) a tap on the hero only selects it.
    r.s.tap(h->x + 20, h->y + 20);
    EXPECT_FALSE(skill_panel_open(r.w));
}

}  // namespace

// ---- the town's diamond chests ----

namespace {

std::vector<chest_zhuanzhi_father*> chests(eng::World& w) {
    std::vector<chest_zhuanzhi_father*> out;
    w.each<chest_zhuanzhi_father>([&](chest_zhuanzhi_father& c) { out.push_back(&c); });
    return out;
}

// The cases sit on both sides of the borders: 1 to 10 makes the first chest, 90 to 100 the second,
// and 11 and 89 nothing.
TEST(DiamondChests, TheReturnDoorsRollMakesAtMostOne) {
    struct Case {
        int roll;
        const eng::ObjectType* made;
    };
    const Case cases[] = {{90, t_of<O_chest_zhuanzhi2>()},
                          {100, t_of<O_chest_zhuanzhi2>()},
                          {10, t_of<O_chest_zhuanzhi1>()},
                          {1, t_of<O_chest_zhuanzhi1>()},
                          {11, nullptr},
                          {50, nullptr},
                          {89, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        Hall r;
        town_chest_roll(r.w, c.roll);
        auto made = chests(r.w);
        if (!c.made) {
            EXPECT_TRUE(made.empty());
            continue;
        }
        ASSERT_EQ(made.size(), 1u);
        // Comparing addresses demands the exact type; chests() would accept anything derived from
        // the common father.
        EXPECT_EQ(&made[0]->type(), c.made);
        EXPECT_EQ(made[0]->depth, -31);
        if (c.roll >= 90) {
            const shop_3* s = r.s.first<shop_3>();
            EXPECT_EQ(made[0]->x, s->x - 60);
            EXPECT_EQ(made[0]->y, s->y + 45);
        } else {
            const shop_1* m = r.s.first<shop_1>();
            EXPECT_EQ(made[0]->x, m->x + 104);
            EXPECT_EQ(made[0]->y, m->y + 66);
        }
    }
}

TEST(DiamondChests, AHundredDiamondsBuyTheBook) {
    Hall r;
    town_chest_roll(r.w, 5);
    // at(0) throws if the roll made no chest, which fails the test instead of reading past an
    // empty vector.
    auto* c = chests(r.w).at(0);
    r.g.blue = 99;
    c->tap();
    EXPECT_EQ(r.toasts(), (std::vector<std::string>{"钻石不够"}));
    EXPECT_EQ(r.g.blue, 99);
    EXPECT_EQ(chests(r.w).size(), 1u);
    r.g.blue = 100;
    // The position is copied because the successful tap destroys the chest.
    const double cx = c->x, cy = c->y;
    c->tap();
    EXPECT_EQ(r.g.blue, 0);
    // The single toast is the one from the refused tap, still alive.
    EXPECT_EQ(r.toasts().size(), 1u) << "no second toast";
    EXPECT_TRUE(chests(r.w).empty());
    EXPECT_EQ(r.s.audio.count_calls("play", "chest_open"), 1);
    EXPECT_EQ(r.s.audio.count_calls("play", "ui_door"), 1);
    ASSERT_EQ(r.s.count<O_equip_zhuanzhi>(), 1);
    const O_equip_zhuanzhi* b = r.s.first<O_equip_zhuanzhi>();
    // The start position is compared, not x and y, so any movement of the book after its creation
    // does not matter.
    EXPECT_EQ(b->xstart, cx);
    EXPECT_EQ(b->ystart, cy);
    EXPECT_EQ(r.s.count<shop_effect>(), 1);
}

TEST(DiamondChests, TheEquipmentPrizeIsStrong) {
    // Eight seeds sample the random prize; the checks are ranges, so they must hold for each of
    // them.
    for (int k = 0; k < 8; ++k) {
        Hall r(static_cast<uint64_t>(k + 1));
        r.g.enemy_level = 15;
        r.g.blue = 500;
        town_chest_roll(r.w, 95);
        auto* c = chests(r.w).at(0);
        const double cx = c->x, cy = c->y;
        // Counted before the tap, because the test must find exactly one piece more than the shop
        // already had.
        const int pieces = r.s.count<O_equip_father>();  // the shop's shelves hold some
        c->tap();
        EXPECT_EQ(r.g.blue, 400);
        ASSERT_EQ(r.s.count<O_equip_father>(), pieces + 1);
        const O_equip_father* e = nullptr;
        // Each visit overwrites e, so the last piece visited remains. This relies on each() going
        // in creation order.
        r.w.each<O_equip_father>([&](O_equip_father& p) { e = &p; });  // the newest
        EXPECT_EQ(e->equip_nandu, 2);
        // With enemy_level at 15, the prize lies 5 to 10 levels above it.
        EXPECT_GE(e->level, 20);
        EXPECT_LE(e->level, 25);
        for (double roll : {e->hp_chance, e->min_atk_chance, e->max_atk_chance, e->hit_speed_chance,
                            e->player_critical_chance}) {
            EXPECT_GE(roll, 1.2);
            EXPECT_LE(roll, 1.3);
        }
        EXPECT_LE(std::abs(e->xstart - cx), 20);
        EXPECT_LE(std::abs(e->ystart - cy), 20);
    }
}

TEST(DiamondChests, ARunStartTakesAnUnboughtChestWithNoPrize) {
    Hall r;
    town_chest_roll(r.w, 3);
    // Rolls of 3 and 99 make one chest of each kind, so both are covered by the same run start.
    town_chest_roll(r.w, 99);
    r.s.run(2);
    ASSERT_EQ(chests(r.w).size(), 2u);
    const int pieces = r.s.count<O_equip_father>();
    r.run_run();
    r.s.run(1);
    EXPECT_TRUE(chests(r.w).empty());
    EXPECT_EQ(r.s.count<O_equip_zhuanzhi>(), 0);
    EXPECT_EQ(r.s.count<O_equip_father>(), pieces);
    // Buying plays ui_door, so its absence shows that the chests were removed without going
    // through the purchase.
    EXPECT_EQ(r.s.audio.count_calls("play", "ui_door"), 0);
}

TEST(DiamondChests, DrawnOnlyAboveTheRows) {
    Hall r;
    town_chest_roll(r.w, 3);
    auto* c = chests(r.w).at(0);
    auto drawn = [&] {
        for (const eng::DrawOp& op : r.s.drawn(eng::DrawOp::Sprite))
            if (op.sprite == c->sprite_index) return true;
        return false;
    };
    // 599 and 600 are the two sides of the limit: a chest at exactly 600 is no longer drawn. A
    // frame must run after each move before the drawing is checked.
    c->y = 599;
    r.s.run(1);
    EXPECT_TRUE(drawn());
    c->y = 600;
    r.s.run(1);
    EXPECT_FALSE(drawn());
}

}  // namespace

// The order of the pair counts as well as its content: the first class is the one whose card
// appears at the hero's own place, the second 50 to the right. Both must keep the base class's
// weapon kind.
TEST(ClassTable, EachLineChangesIntoItsOwnTwoAdvancedClasses) {
    using enum ClassId;
    struct Case {
        ClassLine line;
        ClassId base, first, second;
    } cases[] = {{ClassLine::warrior, zhanshi, kuang_zhanshi, qishi},
                 {ClassLine::archer, sheshou, hanbingsheshou, shouliezhe},
                 {ClassLine::assassin, cike, shuangdaocike, guijianshi},
                 {ClassLine::mage, fashi, leidianfashi, huoyanfashi},
                 {ClassLine::priest, mushi, shenmu, anmu}};
    for (const Case& c : cases) {
        EXPECT_EQ(base_class(c.line).id, c.base);
        const auto next = advanced_classes(c.line);
        EXPECT_EQ(next[0]->id, c.first);
        EXPECT_EQ(next[1]->id, c.second);
        for (const HeroClass* a : next) EXPECT_EQ(a->weapon_kind(), base_class(c.line).weapon_kind());
    }
}
