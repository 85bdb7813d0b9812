// The game room's start-up: global start values, the interface objects, the tutorial pages, the row
// buttons of the empty party rows, the loading flag and the hero progress records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprites.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "heroes/player_records.h"
#include "heroes/target.h"
#include "runs/run_ui.h"
#include "shell/game_manager.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "skills/skill_panel.h"
#include "tests/sim.h"

namespace {

// A hero standing in its row, as the hero file would bring it back.
class start_test_hero : public Player_father {
    OBJECT(start_test_hero, Player_father)
public:
    // Player_father::create is not called from here, so this hero gets its sprite and none of the
    // base's creation work; the test sets its row through `date`.
    void create() override { sprite_index = eng::spr("S_player_icon_zhanshi"); }
};
REGISTER_OBJECT(start_test_hero)

double global(Globals& g, const char* name) {
    eng::FieldPtr f = eng::find_field(g, name);
    EXPECT_TRUE(f) << name;
    return f ? f.get() : -1e9;
}

// One double serves flags, counts, depths and instance references alike, which lets a single loop
// compare the whole table.
struct StartValue {
    const char* name;
    double value;
};

// Every global a first start sets, by its name; instance globals holding none read as -4.
const StartValue start_values[] = {
    {"loading", 1},  // set by the room start, right after the creation left it 0
    {"boss_nandu", 1},
    {"item_dir", 0},
    {"show_fail", -30},
    {"show_sale2", -27},
    {"show_sale", -26},
    {"show_text", -25},
    {"show_ui_top", -20},
    {"show_ui_top_2", -19},
    {"show_item_effect", -14},
    {"show_bag_gezi", -13},
    {"show_bag", -12},
    {"show_damage_text_depth", -10},
    {"show_damage_hit_effect", -9},
    {"show_palyer_ui_icon", -6},
    {"show_equip", -4},
    {"show_ui_equip", -2},
    {"show_guanka", -1},
    {"show_bg", 1},
    {"show_bottom", 100},
    {"guaiwu_nengliang", 0},
    {"can_open_box", 0},
    {"treasrea_MAXtimer", 395},
    {"treasurebox_timer", 0},
    {"player_hp", 10},
    {"player_max_hp", 10},
    {"player_hp_buff", 0},
    {"player_hp_1", 0},
    {"player_hp_2", 0},
    {"player_hp_3", 0},
    {"player_hp_4", 0},
    {"player_hp_5", 0},
    {"key_canlevelup", 0},
    {"target_enemy", -4},
    {"fuhuo_num", 1},
    {"target_sales", -4},
    {"mouse", -4},
    {"player_ui_skill_choice", -4},
    {"player_zhuanzhi", 0},  // the manager's 1, then 0 from the job-change button placed after it
    {"key_level", 1},
    {"boss_num", 0},
    {"enemy_group_id", 0},
    {"zhandou_restart", 0},
    {"key1_buff_restart", 1},
    {"key2_buff_restart", 1},
    {"key3_buff_restart", 1},
    {"key4_buff_restart", 1},
    {"key5_buff_restart", 1},
    {"enemy_level", 1},
    {"shop_level", 1},
    {"egg_num", 10},
    {"redfire", 1},
    {"pinkfire", 1},
    {"yellowfire", 1},
    {"greenfire", 1},
    {"bluefire", 1},
    {"grayfire", 1},
    {"BG_can_move", 1},
    {"_x", 0},
    {"_y", 0},
    {"zhiyu", 0},
    {"shandian", 0},
    {"baoji", 0},
    {"gongji", 0},
    {"gongsu", 0},
    {"jingyan", 0},
    {"jinqian", 0},
    {"shipin_jilv", 0},
    {"shipin_damage", 0},
    {"shipin_timer", 0},
    // Set by the placed counters, the camp chest and the levelling sign.
    {"money", 100},
    {"audio_open", 1},
    {"key1_num", 2},
    {"key5_num", 2},
    {"key1_timer", 36000},
    {"key5_timer", 36000},
    {"key1_second", 3600},
    {"key5_second", 3600},
    {"blue", 100},
    {"stock_open", 0},
    {"stock_timer", 0},
    {"stock_second", 3600},
    {"enemy_level_lianji", 1}};

// No frame runs after the room is entered, so the table describes the state right after start-up.
// stock_open is still 0 here and becomes 1 in the first frame.
TEST(GameStart, FirstStartSetsEveryGlobalToItsStartValue) {
    sim::Sim s;
    ASSERT_TRUE(s.world.enter_room("game"));
    Globals& g = s.world.g();
    for (const StartValue& v : start_values) EXPECT_DOUBLE_EQ(global(g, v.name), v.value) << v.name;
    // The enemy group is an enum and not a number in the table, so it is compared on its own.
    EXPECT_EQ(g.enemy_group, EnemyGroup::A);
}

TEST(GameStart, EveryGlobalReturnsToItsStartValueWhenTheRoomIsBuiltAgain) {
    sim::Sim s;
    ASSERT_TRUE(s.world.enter_room("game"));
    Globals& g = s.world.g();
    // A sample of globals is moved off its start value, together with the enemy group and one
    // entry of a record map, so the second pass over the table would catch anything that outlives
    // the rebuild.
    g.player_hp = 500, g.key_level = 9, g.zhandou_restart = 1, g.boss_nandu = 3, g.shipin_damage = 0.4;
    g.set_enemy_group(EnemyGroup::D);
    g.player3_value["05"] = 77;
    s.world.room_goto("game");
    for (const StartValue& v : start_values) EXPECT_DOUBLE_EQ(global(g, v.name), v.value) << v.name;
    EXPECT_EQ(g.enemy_group, EnemyGroup::A);
    // The map has to be filled afresh as well: the 77 written above must be gone, and row 3's
    // entry is 3 again.
    EXPECT_EQ(g.player3_value.at("05"), 3);
}

TEST(GameStart, CampChestOpensInTheFirstFrame) {
    sim::Sim s;
    ASSERT_TRUE(s.world.enter_room("game"));
    s.run(1);
    EXPECT_EQ(s.world.g().stock_open, 1);
}

TEST(GameStart, ManagerCreatesItsFontsAndTheInterfaceObjects) {
    sim::Sim s;
    ASSERT_TRUE(s.world.enter_room("game"));
    Globals& g = s.world.g();
    EXPECT_NE(g.num, g.letter);
    // The skill panel and its buttons wait deactivated, where their own creation put them.
    std::vector<const eng::Instance*> waiting;
    // Walks all instances because the ones looked for are deactivated; the checks need them
    // whether or not they take part in the frame.
    for (eng::Instance* i : s.world.all_instances())
        if (i->is_a<PLAYER_UI_MAIN>() || i->is_a<player_ui_choice>() || i->is_a<PLAYER_UI_skill_jia>() ||
            i->is_a<PLAYER_UI_skill_jian>())
            waiting.push_back(i);
    ASSERT_EQ(waiting.size(), 4u);
    for (const eng::Instance* i : waiting) EXPECT_FALSE(i->active()) << i->object_name();
    for (const eng::Instance* i : waiting) {
        if (i->is_a<PLAYER_UI_MAIN>()) {
            EXPECT_DOUBLE_EQ(i->x, 272);
            // 1024 / 2.5 is 409.6, so the position is compared as a fraction and must not be
            // rounded.
            EXPECT_DOUBLE_EQ(i->y, 1024 / 2.5);
            EXPECT_EQ(i->image_xscale, 8);
            // Depths are compared with the globals, so the manager has to set those before it
            // creates the interface objects.
            EXPECT_EQ(i->depth, g.show_sale);
        } else if (i->is_a<PLAYER_UI_skill_jian>()) {
            EXPECT_DOUBLE_EQ(i->x, 198);
            EXPECT_DOUBLE_EQ(i->y, 262);
            EXPECT_EQ(i->depth, g.show_sale2);
        }
    }
    // The run gauges, the defeat panel and the exit button wait deactivated too.
    int hidden = 0;
    for (eng::Instance* i : s.world.all_instances())
        if (i->is_a<O_ui_guaiwu_timer>() || i->is_a<O_ui_treasurebox_timer>() || i->is_a<O_fail>() ||
            i->is_a<PLAYER_UI_exit>()) {
            EXPECT_FALSE(i->active()) << i->object_name();
            ++hidden;
        }
    // The count matters as much as the state: without it, the loop would pass if none of these
    // objects had been created.
    EXPECT_EQ(hidden, 4);

    // Only the target marker is active after start-up; with no enemy about, the first frame removes it.
    const O_ui_target* marker = s.first<O_ui_target>();
    ASSERT_NE(marker, nullptr);
    const GAME_MANAGER* gm = s.first<GAME_MANAGER>();
    EXPECT_EQ(marker->x, gm->x);
    EXPECT_EQ(marker->depth, g.show_damage_hit_effect);
    s.run(1);
    EXPECT_EQ(s.count<O_ui_target>(), 0);
}

TEST(GameStart, FirstStartShowsTheTutorialAndARowButtonPerRow) {
    sim::Sim s;
    ASSERT_TRUE(s.world.enter_room("game"));
    // The pages stand side by side, each 544 further left than the one before, so page 5 is at -4
    // x 544 = -2176.
    const std::vector<std::pair<const eng::Instance*, double>> pages = {{s.first<first_game_1>(), 0},
                                                                        {s.first<first_game_2>(), -544},
                                                                        {s.first<first_game_3>(), -1088},
                                                                        {s.first<first_game_4>(), -1632},
                                                                        {s.first<first_game_5>(), -2176}};
    for (auto [page, x] : pages) {
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->x, x);
        EXPECT_EQ(page->y, 0);
    }
    const std::vector<const eng::Instance*> buttons = {s.first<player_1>(), s.first<player_2>(),
                                                       s.first<player_3>(), s.first<player_4>(),
                                                       s.first<player_5>()};
    // The rows are 64 apart, starting at 701: row 3 is at 701 + 2 x 64 = 829. Later tests tap 30
    // below these values to hit a row.
    const double ys[] = {701, 765, 829, 893, 957};
    for (size_t k = 0; k < buttons.size(); ++k) {
        ASSERT_NE(buttons[k], nullptr) << "row " << k + 1;
        EXPECT_EQ(buttons[k]->x, 0);
        EXPECT_EQ(buttons[k]->y, ys[k]);
    }
    // The lookups above find one button of each kind; the total of 5 rules out duplicates.
    EXPECT_EQ(s.count<party_row_button>(), 5);
}

TEST(GameStart, NoTutorialOnceTheKeysWereSaved) {
    sim::Sim s;
    // The file has to exist before the room is entered. It holds an empty object, so its presence
    // is enough to suppress the tutorial. The zero byte is added by hand because a string built
    // from a literal leaves it out.
    ASSERT_TRUE(s.files.write("key_save", std::string("{}") + '\0'));
    ASSERT_TRUE(s.world.enter_room("game"));
    EXPECT_EQ(s.count<first_game_father>(), 0);
}

TEST(GameStart, LaterStartGivesButtonsOnlyToRowsWithoutAHero) {
    sim::Sim s;
    // The room's order: placed instances first (the bar, the heroes back from the save, the
    // manager), then the room start.
    s.world.create<Player_HP>(162, 640);
    s.world.create<start_test_hero>(10, 701)->date = 1;
    s.world.create<start_test_hero>(10, 829)->date = 3;
    auto* gm = s.world.create<GAME_MANAGER>(0, 0);
    // The room is put together by hand without enter_room, so the start event is called directly,
    // after the heroes exist. Rows 1 and 3 are taken, which leaves buttons for 2, 4 and 5.
    gm->room_start();
    EXPECT_EQ(s.count<player_1>(), 0);
    EXPECT_EQ(s.count<player_2>(), 1);
    EXPECT_EQ(s.count<player_3>(), 0);
    EXPECT_EQ(s.count<player_4>(), 1);
    EXPECT_EQ(s.count<player_5>(), 1);
}

TEST(GameStart, LoadingLastsUntil120FramesAfterTheManagersCreation) {
    sim::Sim s;
    ASSERT_TRUE(s.world.enter_room("game"));
    EXPECT_EQ(s.world.g().loading, 1);
    // Frame 119 still counts as loading and frame 120 ends it. The 200 frames afterwards show that
    // the flag does not come back.
    s.run(119);
    EXPECT_EQ(s.world.g().loading, 1);
    s.run(1);
    EXPECT_EQ(s.world.g().loading, 0);
    s.run(200);
    EXPECT_EQ(s.world.g().loading, 0);
}

TEST(GameStart, RecordMapsHoldEveryClassOfEveryRow) {
    sim::Sim s;
    ASSERT_TRUE(s.world.enter_room("game"));
    Globals& g = s.world.g();
    // 140 entries fit classes 0 to 19 with fields 0 to 6 each, in line with the keys "00", "06"
    // and "195" read below.
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(g.player_value(row).size(), 140u) << row;
    const RecordMap& r3 = g.player3_value;
    EXPECT_EQ(r3.at("05"), 3);
    EXPECT_EQ(r3.at("45"), 3);
    EXPECT_EQ(r3.at("195"), 3);
    EXPECT_EQ(r3.at("04"), 1);
    EXPECT_EQ(r3.at("06"), 0);
    EXPECT_EQ(r3.at("00"), 0);
    // A key is the class number followed by one digit for the field, so the last digit is always
    // the field: "144" is class 14, field 4.
    EXPECT_EQ(record_key(1, rec_level), "14");
    EXPECT_EQ(record_key(14, rec_level), "144");
    // Works on a copy, which leaves the room's own records alone. Class 1's key "14" is also the
    // beginning of class 14's "144", so the second read shows that writing one does not touch the
    // other.
    RecordMap m = r3;
    PLAYER_level_replace(1, rec_level, 7, m);
    EXPECT_EQ(PLAYER_level_read(1, rec_level, m), 7);
    EXPECT_EQ(PLAYER_level_read(14, rec_level, m), 1);
    EXPECT_EQ(g.player2_list.size(), 15u);
    // The list holds pointers to object types, indexed by class number: 15 entries for the classes
    // 0 to 14.
    EXPECT_EQ(g.player2_list.at(0), &Player_icon_zhanshi::static_type());
    EXPECT_EQ(g.player2_list.at(14), &Player_icon_anmu::static_type());
}

}  // namespace

namespace {

// Cards come back in the order they are visited, which the tests below take as their order from
// left to right.
std::vector<Player_icon_father*> cards(sim::Sim& s) {
    std::vector<Player_icon_father*> out;
    s.world.each<Player_icon_father>([&](Player_icon_father& c) { out.push_back(&c); });
    return out;
}

TEST(PartyRows, RowButtonOpensTheBaseClassPickerOfItsRow) {
    sim::Sim s;
    ASSERT_TRUE(s.world.enter_room("game"));
    s.run(1);
    // The first tutorial page holds the rows back.
    s.tap(32, 765 + 30);
    EXPECT_EQ(s.count<player_2>(), 1);
    EXPECT_TRUE(cards(s).empty());

    s.world.destroy_all<first_game_father>();
    s.tap(32, 765 + 30);
    EXPECT_EQ(s.count<player_2>(), 0);
    auto laid = cards(s);
    ASSERT_EQ(laid.size(), 5u);
    for (size_t k = 0; k < laid.size(); ++k) {
        // The start position is compared and not x, because the cards begin to slide after they
        // are laid out.
        EXPECT_EQ(laid[k]->xstart, 80 + 80 * static_cast<double>(k));
        EXPECT_EQ(laid[k]->y, 765);
        EXPECT_EQ(laid[k]->date, 2);
        EXPECT_EQ(laid[k]->level, 1);
    }
    EXPECT_EQ(laid[0]->object_name(), "Player_icon_zhanshi");
    EXPECT_EQ(laid[4]->object_name(), "Player_icon_mushi");

    // They close up from the left against the row's stop, and show their level.
    s.run(40);
    // The spacing shrinks from 80 to 60: the last card starts at 400 and comes to rest at 250.
    for (size_t k = 0; k < laid.size(); ++k) EXPECT_EQ(laid[k]->x, 10 + 60 * static_cast<double>(k));
    int labels = 0;
    // Counts the text that is really drawn, so a card with the right level but no label would be
    // noticed.
    for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Text)) labels += op.text == "Lv1";
    EXPECT_EQ(labels, 5);

    // While a picker is open, no other row opens one.
    s.tap(32, 893 + 30);
    EXPECT_EQ(s.count<player_4>(), 1);
}

TEST(PartyRows, UnlockedAdvancedClassesFollowTheBaseCards) {
    sim::Sim s;
    ASSERT_TRUE(s.world.enter_room("game"));
    s.world.destroy_all<first_game_father>();
    RecordMap& rec = s.world.g().player3_value;
    // Row 3's records are raised before its picker opens. Advanced classes still at their start
    // level get no card, so only classes 5 and 9 join the five base cards, making seven.
    PLAYER_level_replace(5, rec_level, 4, rec);
    PLAYER_level_replace(9, rec_level, 2, rec);
    PLAYER_level_replace(9, rec_skill_1, 3, rec);
    s.run(1);
    s.tap(32, 829 + 30);
    auto laid = cards(s);
    ASSERT_EQ(laid.size(), 7u);
    EXPECT_EQ(laid[5]->object_name(), "Player_icon_kuangbao");
    // The added cards continue the same spacing: 80 + 80 x 5 = 480 for the sixth and 560 for the
    // seventh.
    EXPECT_EQ(laid[5]->xstart, 480);
    EXPECT_EQ(laid[5]->level, 4);
    EXPECT_EQ(laid[6]->object_name(), "Player_icon_shuangdao");
    EXPECT_EQ(laid[6]->xstart, 560);
    // The skill level comes from the record too, so a class picked again keeps what it had learned
    // in this row.
    EXPECT_EQ(laid[6]->skill_1_level, 3);
}

}  // namespace
