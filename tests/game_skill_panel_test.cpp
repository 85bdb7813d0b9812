// The skill table, the skill panel with its entries and descriptions, and the skill points buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/sprites.h"
#include "heroes/class_table.h"
#include "heroes/hero_classes.h"
#include "heroes/job_master.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "runs/guanka.h"
#include "shell/globals.h"
#include "skills/skill_list.h"
#include "skills/skill_panel.h"
#include "skills/skill_table.h"
#include "skills/skill_text.h"
#include "tests/panel_hero.h"
#include "tests/sim.h"

namespace panel {
// The macro names t_panel_hero without a qualifier, so it stands inside the namespace that
// declares the type.
REGISTER_OBJECT(t_panel_hero)
}  // namespace panel

namespace {

using panel::t_panel_hero;

// Goes through all_instances, which also holds deactivated instances, so the panel, its buttons
// and the frame are found while they are hidden. Gives the first match, or null if there is none.
template <class T>
T* any(eng::World& w) {
    for (eng::Instance* i : w.all_instances())
        if (T* t = eng::as<T>(i)) return t;
    return nullptr;
}

struct Panel : sim::Sim {
    Panel() {
        // gtest does not allow ASSERT in a constructor, so a failed room change is recorded and
        // the setup goes on.
        EXPECT_TRUE(world.enter_room("game"));
        run(1);
        world.deactivate<party_row_button>();  // the rows' buttons would take the taps on the heroes
    }
    Globals& gl() { return world.g(); }

    t_panel_hero* hero(int class_id, int row, double level = 1) {
        return panel::make_hero(world, class_id, row, level);
    }
    // Takes slots 1 to 4. The entry is found even while hidden, and the result is null for the
    // fourth slot of a base class.
    Player_father_skill_ui* entry(const Player_father& h, int slot) {
        const eng::Ref<Player_father_skill_ui> refs[] = {h.skill_1, h.skill_2, h.skill_3, h.skill_4};
        return refs[slot - 1].get_any(world);
    }
    void tap_hero(const Player_father& h) { tap(h.x + 30, h.y + 30); }
    // Opens the panel on the hero and chooses its entry of the slot.
    void choose(const Player_father& h, int slot) {
        // An entry can be tapped only while it is shown, so the panel is first brought to this
        // hero. If it already shows the hero, that tap is left out, because a hero tap clears the
        // chosen entry.
        if (!skill_panel_open(world) || skill_panel_hero(world) != &h) tap_hero(h);
        tap(*entry(h, slot));
    }
    void click(const eng::Instance& button) { tap(button.x, button.y); }
    PLAYER_UI_MAIN* panel() { return any<PLAYER_UI_MAIN>(world); }
    PLAYER_UI_skill_jia* up() { return any<PLAYER_UI_skill_jia>(world); }
    PLAYER_UI_skill_jian* down() { return any<PLAYER_UI_skill_jian>(world); }
    player_ui_choice* frame() { return any<player_ui_choice>(world); }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& op : drawn(eng::DrawOp::Text)) out.push_back(op.text);
        return out;
    }
    // Compares the whole string. A text that was broken into lines holds line breaks and does not
    // match, so tests of long texts go through unwrapped.
    bool drew_text(const std::string& s) {
        for (const auto& t : texts())
            if (t == s) return true;
        return false;
    }
};

// The wrapping puts a line break after a blank and keeps the blank, so taking out the breaks gives
// back the original text.
std::string unwrapped(std::string s) {
    std::erase(s, '\n');
    return s;
}

// ---- the skill table ----

TEST(SkillTable, RowsGiveDistinctEntriesOfTheirClassAndSlot) {
    Panel s;
    const ObjectTable& t = s.gl().player_skill_list;
    ASSERT_EQ(t.size(), 55u);
    std::set<const eng::ObjectType*> seen;
    // The rows follow this order of classes: each base class, then its two advanced ones. With 3
    // rows for a base class and 4 for an advanced one, a group takes 11 rows and the five groups
    // 55.
    const int class_order[] = {0, 5, 6, 1, 7, 8, 2, 9, 10, 3, 11, 12, 4, 13, 14};
    int row = 0;
    for (int cls : class_order) {
        // Class ids from 5 up are the advanced classes, which have a fourth slot.
        const int slots = cls >= 5 ? 4 : 3;
        EXPECT_EQ(skill_first_row(cls), row) << cls;
        for (int slot = 1; slot <= slots; ++slot, ++row) {
            const eng::ObjectType* type = t.at(row);
            ASSERT_NE(type, nullptr) << row;
            // insert reports false for a type already in the set, so two rows that share an entry
            // type fail here.
            EXPECT_TRUE(seen.insert(type).second) << type->name;
            const SkillRow* r = skill_row_of(*type);
            ASSERT_NE(r, nullptr) << type->name;
            EXPECT_EQ(r->class_id, cls) << type->name;
            EXPECT_EQ(r->slot, slot) << type->name;
            // Slot 1 is the skill with a button and derives from the zhudong base. The other slots
            // derive from beidong.
            EXPECT_TRUE(type->is_a(slot == 1 ? Player_father_skill_ui_zhudong::static_type()
                                             : Player_father_skill_ui_beidong::static_type()))
                << type->name;
            EXPECT_EQ(eng::Registry::get().find(type->name), type);
            EXPECT_NE(eng::sprites().by_name(skill_icon_name(*r)), nullptr) << type->name;
        }
    }
    EXPECT_EQ(row, 55);
    // Rows checked by name fix the order from outside the loop. Class 5 starts at row 3 after the
    // three rows of class 0, and class 6 at row 7 after four more.
    EXPECT_EQ(t.at(3)->name, "kuangbao_skill_1");
    EXPECT_EQ(t.at(7)->name, "qishi_skill_1");
    EXPECT_EQ(t.at(36)->name, "leidian_skill_1");
    EXPECT_EQ(t.at(40)->name, "huoyan_skill_1");
    // The rows of class 10 start at 29, so row 31 is its third slot.
    EXPECT_EQ(skill_icon_name(*skill_row_of(*t.at(31))), "xixuegui_3");
}

TEST(SkillTable, HeroesMakeTheirOwnHiddenEntries) {
    Panel s;
    // Two heroes of the same class are made on purpose: their entries have equal types and must
    // still be separate instances, each with its own father.
    auto* warrior = s.hero(0, 1);
    auto* knight = s.hero(6, 2);
    auto* warrior_2 = s.hero(0, 3);
    for (auto* h : {warrior, knight, warrior_2}) {
        const int slots = h == knight ? 4 : 3;
        for (int slot = 1; slot <= 4; ++slot) {
            Player_father_skill_ui* e = s.entry(*h, slot);
            if (slot > slots) {
                EXPECT_EQ(e, nullptr) << "a base class has no fourth entry";
                continue;
            }
            ASSERT_NE(e, nullptr) << slot;
            EXPECT_FALSE(e->active()) << "entries wait hidden";
            EXPECT_EQ(e->father.id(), h->id());
            EXPECT_EQ(skill_row_of(e->type())->class_id, h->player_number);
            EXPECT_EQ(skill_ui_slot(*e), slot);
            EXPECT_DOUBLE_EQ(e->x, h->x);
            EXPECT_DOUBLE_EQ(e->y, h->y);
        }
    }
    EXPECT_NE(s.entry(*warrior, 1), s.entry(*warrior_2, 1));
    EXPECT_EQ(s.entry(*warrior, 2)->object_name(), "zhanshi_skill_2");
    EXPECT_EQ(s.entry(*knight, 4)->object_name(), "qishi_skill_4");
}

TEST(SkillTable, AHeroTakesItsEntriesAlongAndNoneLingerBehindAGoneHero) {
    Panel s;
    // Counts hidden entries too, as entries stay deactivated until the panel shows them.
    auto count_entries = [&] {
        int n = 0;
        for (eng::Instance* i : s.world.all_instances()) n += i->is_a<Player_father_skill_ui>();
        return n;
    };
    auto* a = s.hero(0, 1);
    auto* b = s.hero(11, 2);
    // Class 0 brings 3 entries and class 11 brings 4.
    EXPECT_EQ(count_entries(), 7);
    // The entries are taken away by this call before the hero itself is destroyed, leaving the 4
    // of the other hero.
    PLAYER_skill_ui_destroy(*a);
    s.world.destroy(a);
    s.run(1);
    EXPECT_EQ(count_entries(), 4);
    // A hero removed without taking its entries: the next hero's entries replace them.
    s.world.destroy(b);
    s.run(1);
    s.hero(3, 3);
    s.run(1);
    // The four entries left by the destroyed hero are gone, and only the three of the new class 3
    // hero remain.
    EXPECT_EQ(count_entries(), 3);
}

TEST(SkillTable, EveryHeroClassMakesItsOwnRowsEntries) {
    Panel s;
    std::set<int64_t> seen;
    for (int cls = 0; cls < hero_class_count; ++cls) {
        const HeroClass* c = hero_class(cls);
        ASSERT_NE(c, nullptr);
        // The 15 classes share the five rows, since cls % 5 starts again at row 1. The heroes all
        // stay in the world, so the ids gathered in seen must differ across every class.
        auto* h = &eng::as<Player_father>(*s.world.create(c->object(), 10, party_row_y(1 + cls % 5)));
        const int first = skill_first_row(cls);
        const int slots = c->style == 2 ? 4 : 3;
        for (int slot = 1; slot <= 4; ++slot) {
            Player_father_skill_ui* e = s.entry(*h, slot);
            if (slot > slots) {
                EXPECT_EQ(e, nullptr) << cls;
                continue;
            }
            ASSERT_NE(e, nullptr) << cls << " " << slot;
            // No frame has run since create, so the entries are made while the hero is being
            // created. Slot 1 is the class's first row, hence the - 1.
            EXPECT_EQ(&e->type(), &skill_row_object(first + slot - 1)) << cls << " " << slot;
            EXPECT_FALSE(e->active());
            EXPECT_TRUE(seen.insert(e->id()).second);
        }
    }
}

// ---- descriptions ----

TEST(SkillText, NumbersReadWholeOrWithTwoDecimals) {
    // A whole value is written without decimals and any other with exactly two. The products
    // matter because 0.1 has no exact binary form: 0.1 * 3 must read 0.30, and 0.1 * 1230 must
    // read 123 with no decimals.
    const std::pair<double, const char*> cases[] = {
        {2, "2"},          {0, "0"},      {250, "250"},        {0.1, "0.10"},
        {9.5, "9.50"},     {1.5, "1.50"}, {0.1 * 1230, "123"}, {0.1 * 1234, "123.40"},
        {0.1 * 3, "0.30"}, {-1, "-1"},    {0.5 * 3, "1.50"}};
    for (auto [v, text] : cases) EXPECT_EQ(skill_number_text(v), text) << v;
}

TEST(SkillText, DescriptionsReadExactly) {
    struct Case {
        const char* entry;
        double level, max_hp;
        const char* text;
    };
    // Some texts read 00% at level 0. qishi_skill_4 gives 00% at level 0 and 100% at level 10,
    // which fits the level followed by a written 0, not a product. The max_hp column matters for
    // the heals, whose base is a tenth of it: 1234 gives 123.40.
    const Case cases[] = {
        {"zhanshi_skill_1", 1, 0, "重击敌人,造成     220%伤害"},
        {"qishi_skill_4", 0, 0, "增加血量上限, 自身血量的00%"},
        {"qishi_skill_4", 10, 0, "增加血量上限, 自身血量的100%"},
        {"hanbin_skill_3", 0, 0, "00%几率使普通 攻击能同时 攻击2个目标"},
        {"shouliezhe_skill_1", 0, 0, "毒箭，使所有敌人 中毒伤害为00% 的攻击毒素3次"},
        {"fashi_skill_1", 0, 0, "造成00%伤害, 并沉默目标"},
        {"fashi_skill_2", 0, 0, "每10秒触发一次 00%单体攻击"},
        {"huoyan_skill_4", 0, 0, "每10秒触发一次 00%单体攻击"},
        {"sheshou_skill_2", 1, 0, "15%几率攻击附带 1.50秒减速敌人 攻击至90%"},
        {"sheshou_skill_2", 2, 0, "20%几率攻击附带 2秒减速敌人 攻击至85%"},
        {"qishi_skill_2", 1, 0, "攻击有1%几率 获得3次恢复, 每次恢复0.10%血量"},
        {"qishi_skill_2", 10, 0, "攻击有10%几率 获得3次恢复, 每次恢复1%血量"},
        {"fashi_skill_3", 1, 0, "每9.50秒触发一次 10%群体攻击"},
        {"fashi_skill_3", 10, 0, "每5秒触发一次 100%群体攻击"},
        {"mushi_skill_1", 2, 1234, "治疗自己， 治疗量为 基础治疗123.40 +攻击力的400%"},
        {"mushi_skill_1", 2, 1230, "治疗自己， 治疗量为 基础治疗123 +攻击力的400%"},
        {"shenmu_skill_1", 1, 100, "治疗自己， 治疗量为 基础治疗10 +攻击力的300%"},
        {"kuangbao_skill_1", 0, 0, "连续造成5次 攻击,每次造成 30%的伤害"},
        {"mushi_skill_2", 3, 0, "普通治疗有 6%几率获得每秒 等同伤害的 恢复,持续3秒"},
        {"hanbin_skill_1", 2, 0, "冰箭，使所有敌人 减速2秒减速敌人 攻击至81%,伤害为 50%的普通攻击"},
        {"qishi_skill_3", 3, 0, "血量到30%以下, 瞬间自愈10%血量 CD37秒"},
        {"leidian_skill_1", 10, 0, "造成250%群体伤害, CD20秒"},
        {"shuangdao_skill_2", 3, 0, "每次攻击获得 伤害加深1.50% 的buff最高10层"},
        {"anmu_skill_1", 1, 0, "召唤3个自身攻击 70%的吸血蝙蝠, 持续8秒"},
        {"zhanshi_skill_2", 2, 0, "血量少于50%以下 获得2次恢复， 恢复的血量是 总血量的1% 每30秒触发一次"},
    };
    for (const Case& c : cases) {
        const SkillRow* r = skill_row_of(*eng::Registry::get().find(c.entry));
        ASSERT_NE(r, nullptr) << c.entry;
        EXPECT_EQ(skill_description(*r, c.level, c.max_hp), c.text) << c.entry << " " << c.level;
    }
    // Rows with an empty description are allowed, but their number is fixed, so a text lost from
    // the table shows up here.
    int without = 0;
    for (const SkillRow& r : skill_rows()) without += r.description.empty();
    EXPECT_EQ(without, 7);
}

TEST(SkillText, LinesBreakOnlyAfterBlanksAndKeepThem) {
    eng::NullCanvas c;
    eng::TextStyle st;
    st.font = c.font_add("letter.ttf", 20);
    // The scale belongs to the style handed to the wrapping, so the width of 200 is measured
    // against text at 0.9 of the font's size.
    st.xscale = st.yscale = 0.9;
    const std::string text = "血量少于50%以下 获得2次恢复， 恢复的血量是 总血量的1% 每30秒触发一次";
    const std::string lines = wrap_at_blanks(c, text, st, 200);
    EXPECT_EQ(unwrapped(lines), text);
    // At least two breaks make sure that the loop below has something to check.
    EXPECT_GE(std::count(lines.begin(), lines.end(), '\n'), 2);
    // Looks at each break in turn and asks for a blank right before it, so a word is never cut.
    for (size_t p = lines.find('\n'); p != std::string::npos; p = lines.find('\n', p + 1))
        EXPECT_EQ(lines[p - 1], ' ') << lines;
    // A word wider than the line stays whole.
    EXPECT_EQ(wrap_at_blanks(c, "每次攻击获得每次攻击获得每次攻击获得", st, 100),
              "每次攻击获得每次攻击获得每次攻击获得");
    EXPECT_EQ(wrap_at_blanks(c, "", st, 200), "");
}

// ---- opening, switching and closing ----

TEST(SkillPanel, OpensOnlyOnARestingHeroInTheHub) {
    struct Case {
        const char* what;
        bool opens;
        void (*set)(Panel&, t_panel_hero&);
    };
    const Case cases[] = {
        {"in the hub at rest", true, [](Panel&, t_panel_hero&) {}},
        {"during a run", false, [](Panel& s, t_panel_hero&) { s.gl().zhandou_restart = 1; }},
        {"still sliding in", false, [](Panel&, t_panel_hero& h) { h.speed = 15; }},
        {"levelling gate hidden", false, [](Panel& s, t_panel_hero&) { s.world.deactivate<O_GUANKA>(); }},
        {"job-change panel over (160, 300)", false,
         [](Panel& s, t_panel_hero&) {
             // The sprite is set by hand so that the instance covers an area around its position.
             // The case after this one differs only in x, which shows that the position decides
             // and not the mere presence of the panel.
             auto* z = s.world.create<PLAYER_UI_zhuanzhi>(160, 300);
             z->sprite_index = eng::spr("s_player_row");
         }},
        {"job-change panel elsewhere", true,
         [](Panel& s, t_panel_hero&) {
             auto* z = s.world.create<PLAYER_UI_zhuanzhi>(300, 300);
             z->sprite_index = eng::spr("s_player_row");
         }},
    };
    for (const Case& c : cases) {
        Panel s;
        auto* h = s.hero(0, 1);
        // One frame runs before the case is set, so its change acts on a hero already settled in
        // its row.
        s.run(1);
        c.set(s, *h);
        // The sounds are counted as a difference, so those played during the setup do not matter.
        const int sounds = s.audio.count_calls("play", "ui_button");
        s.tap_hero(*h);
        // The selection moves in every case, even when the panel stays shut.
        EXPECT_EQ(s.gl().player_choice.id(), h->id()) << c.what << ": a tap always selects";
        EXPECT_EQ(skill_panel_open(s.world), c.opens) << c.what;
        EXPECT_EQ(s.entry(*h, 1)->active(), c.opens) << c.what;
        EXPECT_EQ(s.audio.count_calls("play", "ui_button") - sounds, c.opens ? 1 : 0) << c.what;
    }
}

TEST(SkillPanel, ATapOnAnotherHeroSwitchesIt) {
    Panel s;
    auto* warrior = s.hero(0, 1);
    auto* mage = s.hero(3, 2);
    auto* knight = s.hero(6, 3);
    s.run(1);
    s.tap_hero(*warrior);
    s.tap(*s.entry(*warrior, 2));
    ASSERT_TRUE(s.frame()->active());
    // Set to 0 so that the 4 checked below must have been written after the tap.
    s.gl().player_zhuanzhi = 0;
    // The tap is spelled out in its parts so that the test can look at the state right after the
    // tick that handles the release.
    s.world.pointer_press(mage->x + 30, mage->y + 30);
    s.run(1);
    s.world.pointer_release(mage->x + 30, mage->y + 30);
    s.world.tick(false);  // the tap, before the panel's step
    EXPECT_EQ(s.panel()->player_number, 3);
    EXPECT_TRUE(s.gl().player_ui_skill_choice.empty());
    EXPECT_EQ(s.gl().player_zhuanzhi, 4) << "the panel's step in the same frame writes the line";
    // A whole frame follows before the drawing is looked at.
    s.run(1);
    bool fashi_icon = false;
    for (const auto& op : s.drawn(eng::DrawOp::Sprite))
        fashi_icon |= op.sprite == eng::spr("S_player_icon_fashi") && op.x == 225 && op.y == 180;
    EXPECT_TRUE(fashi_icon);
    for (int slot = 1; slot <= 3; ++slot) {
        // Hiding the old hero's entries is as much part of the switch as showing the new ones,
        // since both sets stand in the same column.
        EXPECT_TRUE(s.entry(*mage, slot)->active()) << slot;
        EXPECT_FALSE(s.entry(*warrior, slot)->active()) << slot;
    }
    EXPECT_TRUE(s.frame()->active()) << "the frame and the buttons stay, with nothing chosen";
    EXPECT_TRUE(s.up()->active());

    s.tap_hero(*knight);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(s.entry(*knight, slot)->active()) << slot;
    // The line gets a value that the panel would not keep for a base class such as the mage above.
    // After three frames it must still be there.
    s.gl().player_zhuanzhi = 2;
    s.run(3);
    EXPECT_EQ(s.gl().player_zhuanzhi, 2) << "an advanced class leaves the line alone";
}

// The panel, its entries and the selection name their hero and entry in the dump by id, as the
// plain references did.
TEST(SkillPanel, TheDumpNamesTheShownHeroAndTheChosenEntryByTheirIds) {
    Panel s;
    auto* warrior = s.hero(0, 1);
    s.run(1);
    s.tap_hero(*warrior);
    s.tap(*s.entry(*warrior, 2));
    const auto j = nlohmann::json::parse(eng::dump_json(s.world));
    // The ids are compared as doubles, the form in which the test expects numbers in the dump.
    const double hero = static_cast<double>(warrior->id());
    EXPECT_EQ(j["globals"]["player_choice"], hero);
    EXPECT_EQ(j["globals"]["player_ui_skill_choice"], static_cast<double>(s.entry(*warrior, 2)->id()));
    int panels = 0, entries = 0;
    for (const auto& i : j["instances"]) {
        const std::string obj = i["obj"];
        if (obj == "PLAYER_UI_MAIN") {
            EXPECT_EQ(i["fields"]["shown_hero"], hero);
            ++panels;
        }
        // The underscore at the end of the prefix keeps an object named just zhanshi_skill out of
        // the count.
        if (obj.starts_with("zhanshi_skill_")) {
            EXPECT_EQ(i["fields"]["father"], hero) << obj;
            ++entries;
        }
    }
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(entries, 3);
}

TEST(SkillPanel, TapsOnItsImageOrOnHeroesKeepItOpenAndOthersCloseIt) {
    Panel s;
    auto* h = s.hero(7, 1);
    auto* other = s.hero(1, 4);
    s.run(1);
    s.tap_hero(*h);
    s.tap(*s.entry(*h, 3));
    ASSERT_TRUE(s.up()->active());
    s.tap(430, 200);  // the panel's background
    s.tap(*s.entry(*h, 4));
    s.tap(*s.up());
    s.tap(*s.down());
    // This tap lands on the other hero and moves the panel to it, which still counts as keeping it
    // open.
    s.tap(other->x + 60, other->y + 10);
    ASSERT_TRUE(skill_panel_open(s.world));
    EXPECT_EQ(skill_panel_hero(s.world), other);
    s.tap_hero(*h);
    EXPECT_TRUE(skill_panel_open(s.world));
    // An entry is chosen again before the closing tap, because the hero tap above cleared the
    // choice and the check below needs one to be kept.
    s.tap(*s.entry(*h, 4));

    s.tap(500, 670);  // below the panel, beside the rows
    EXPECT_FALSE(skill_panel_open(s.world));
    // The entries of both heroes are looked at, including those that were hidden before the panel
    // closed.
    for (eng::Instance* i : s.world.all_instances()) {
        if (i->is_a<Player_father_skill_ui>()) {
            EXPECT_FALSE(i->active()) << i->object_name();
        }
    }
    EXPECT_FALSE(s.up()->active());
    EXPECT_FALSE(s.down()->active());
    EXPECT_FALSE(s.frame()->active());
    EXPECT_EQ(s.gl().player_ui_skill_choice.id(), s.entry(*h, 4)->id()) << "closing keeps the choice";
    s.tap_hero(*h);
    // Closing left the choice in place. It is the next tap on a hero that clears it.
    EXPECT_TRUE(s.gl().player_ui_skill_choice.empty());
}

TEST(SkillPanel, FollowsTheSelectedHeroOrCloses) {
    Panel s;
    auto* a = s.hero(0, 1);
    auto* b = s.hero(4, 2);
    s.run(1);
    s.tap_hero(*a);
    // The selection moves to another resting hero without a tap: the panel shows it.
    s.gl().player_choice = b;
    s.run(1);
    EXPECT_EQ(skill_panel_hero(s.world), b);
    EXPECT_TRUE(s.entry(*b, 1)->active());
    EXPECT_FALSE(s.entry(*a, 1)->active());
    // A tap on a hero still sliding in selects it, but neither switches the panel nor closes it,
    // not even once that hero has come to rest.
    a->speed = 15;
    // Taken before the tap on the sliding hero, which must play no sound because the panel does
    // not react to it.
    const int sounds = s.audio.count_calls("play", "ui_button");
    s.tap_hero(*a);
    EXPECT_EQ(s.gl().player_choice.id(), a->id());
    ASSERT_TRUE(skill_panel_open(s.world));
    EXPECT_EQ(skill_panel_hero(s.world), b);
    EXPECT_EQ(s.panel()->player_number, 4);
    EXPECT_TRUE(s.entry(*b, 1)->active());
    EXPECT_FALSE(s.entry(*a, 1)->active());
    EXPECT_EQ(s.audio.count_calls("play", "ui_button"), sounds);
    a->speed = 0;
    // Coming to rest is not enough: the selection already names this hero, but the panel stays
    // with the other one until a new tap.
    s.run(2);
    EXPECT_EQ(skill_panel_hero(s.world), b);
    // At rest, a tap switches it.
    s.tap_hero(*a);
    EXPECT_EQ(skill_panel_hero(s.world), a);
    EXPECT_EQ(s.panel()->player_number, 0);
    // The shown hero is gone.
    ASSERT_TRUE(skill_panel_open(s.world));
    // The panel must notice on its next step that its hero is gone, and close.
    s.world.destroy(a);
    s.run(1);
    EXPECT_FALSE(skill_panel_open(s.world));
}

// ---- entries ----

TEST(SkillEntries, StandInTheColumnWithTheHerosLevels) {
    Panel s;
    auto* h = s.hero(11, 1, 12);
    // Four different levels make a mix-up between slots visible. The twin of the same class has
    // another level in slot 1, so shared entries would show as well.
    h->skill_1_level = 3, h->skill_2_level = 1, h->skill_3_level = 10, h->skill_4_level = 0;
    auto* twin = s.hero(11, 2, 12);
    twin->skill_1_level = 7;
    s.run(1);
    s.tap_hero(*h);
    s.world.pointer_move(500, 100);  // off the hero, whose stats show under the pointer
    s.run(1);
    const PLAYER_UI_MAIN* p = s.panel();
    const double levels[] = {3, 1, 10, 0};
    for (int slot = 1; slot <= 4; ++slot) {
        Player_father_skill_ui* e = s.entry(*h, slot);
        EXPECT_NEAR(e->x, p->x - 120, 1e-6) << slot;
        // The column starts 70 above the panel's y and goes down in steps of 70, so slot 4 stands
        // 140 below it.
        EXPECT_NEAR(e->y, p->y - 70 + 70 * (slot - 1), 1e-6) << slot;
        EXPECT_EQ(e->level, levels[slot - 1]) << slot;
        EXPECT_NEAR(e->image_xscale, 1.7, 1e-6);
        EXPECT_EQ(e->depth, -27);
    }
    // Level numbers only for the entries with a drawing of their own (slots 2 and 3 have none).
    int numbers = 0;
    for (const auto& op : s.drawn(eng::DrawOp::Text)) {
        // Slots 1 and 4 have the levels 3 and 0, so these two strings stand for the entries that
        // draw their number. The 10 of slot 3 must not appear at all.
        if (op.text == "3" || op.text == "0") {
            ++numbers;
            EXPECT_EQ(op.color, 11233280);
        }
    }
    EXPECT_EQ(numbers, 2);
    EXPECT_TRUE(s.drew_text("3"));
    EXPECT_FALSE(s.drew_text("10"));
    Player_father_skill_ui* first = s.entry(*h, 1);
    bool placed = false;
    // The text alone could come from elsewhere on the screen, so the 3 is also tied to its place
    // beside the first entry.
    for (const auto& op : s.drawn(eng::DrawOp::Text))
        placed |= op.text == "3" && std::abs(op.x - (first->x - 27)) < 1e-6 &&
                  std::abs(op.y - (first->y + 14)) < 1e-6;
    EXPECT_TRUE(placed);

    s.tap_hero(*twin);
    EXPECT_EQ(s.entry(*twin, 1)->level, 7) << "each hero its own entries and levels";
}

TEST(SkillEntries, OnlyTheChosenEntryDescribesItself) {
    Panel s;
    auto* h = s.hero(11, 1, 12);
    h->skill_1_level = 10;
    s.run(1);
    s.choose(*h, 1);
    s.run(1);
    const PLAYER_UI_MAIN* p = s.panel();
    std::vector<eng::DrawOp> descriptions;
    // This character appears in the chosen skill's text but not in the level numbers or the points
    // line, so it picks out descriptions. Exactly one may be drawn although four entries are
    // shown.
    for (const auto& op : s.drawn(eng::DrawOp::Text))
        if (op.text.find("秒") != std::string::npos) descriptions.push_back(op);
    ASSERT_EQ(descriptions.size(), 1u);
    EXPECT_EQ(unwrapped(descriptions[0].text), "造成250%群体伤害, CD20秒");
    EXPECT_NEAR(descriptions[0].x, p->x - 35, 1e-6);
    EXPECT_NEAR(descriptions[0].y, p->y - 40, 1e-6);
    EXPECT_EQ(descriptions[0].color, 11233280);

    // An entry without a drawing of its own: the frame, no text.
    s.tap(*s.entry(*h, 2));
    s.run(1);
    for (const auto& t : s.texts()) EXPECT_EQ(t.find("秒"), std::string::npos) << t;
    bool frame_drawn = false;
    // The frame is recognised by its sprite in the drawn operations, since being active does not
    // prove that it was drawn.
    for (const auto& op : s.drawn(eng::DrawOp::Sprite)) frame_drawn |= op.sprite == s.frame()->sprite_index;
    EXPECT_TRUE(frame_drawn);
    EXPECT_NEAR(s.frame()->x, s.entry(*h, 2)->x - 5, 1e-6);
    EXPECT_NEAR(s.frame()->y, s.entry(*h, 2)->y - 4, 1e-6);

    // After a hero tap the frame stays shown but, with nothing chosen, draws nothing.
    s.tap_hero(*h);
    s.run(1);
    // The frame must still be active here. Otherwise the missing sprite below would prove only
    // that it was hidden.
    ASSERT_TRUE(s.frame()->active());
    for (const auto& op : s.drawn(eng::DrawOp::Sprite)) EXPECT_NE(op.sprite, s.frame()->sprite_index);
}

TEST(SkillEntries, ThePriestsHealFollowsThePartyMaximumWhileOpen) {
    Panel s;
    auto* h = s.hero(4, 1, 5);
    h->skill_1_level = 2;
    s.run(1);
    s.choose(*h, 1);
    s.gl().player_hp_1 = 1234;  // the pool's maximum follows the rows' shares
    s.run(1);
    // The text is accepted as drawn in one line or, failing that, with its line breaks taken out.
    // The lambda runs only when the first search finds nothing.
    EXPECT_TRUE(s.drew_text("治疗自己， 治疗量为 基础治疗123.40 +攻击力的400%") || [&] {
        for (const auto& t : s.texts())
            if (unwrapped(t) == "治疗自己， 治疗量为 基础治疗123.40 +攻击力的400%") return true;
        return false;
    }());
    s.gl().player_hp_1 = 2000;
    s.run(1);
    bool now = false;
    // A tenth of 2000 is 200, so the open description has followed the new maximum. The second
    // part stays at 400% because the level did not change.
    for (const auto& t : s.texts()) now |= unwrapped(t) == "治疗自己， 治疗量为 基础治疗200 +攻击力的400%";
    EXPECT_TRUE(now);
}

// ---- skill points ----

TEST(SkillPoints, ARealHeroCountsThePointsTheButtonsGive) {
    Panel s;
    // A real hero class is used here in place of t_panel_hero, so the free points come from the
    // hero's own step: level 4 with nothing spent gives 4.
    auto* h = s.world.create<player_guijianshi>(10, party_row_y(3));
    h->date = 3;
    h->level = 4;
    s.run(1);
    EXPECT_EQ(h->skill_maxnum, 4);
    // The panel is opened by a direct call, without going through the pointer.
    skill_panel_hero_tap(*h);
    ASSERT_TRUE(skill_panel_open(s.world));
    s.run(1);
    EXPECT_TRUE(s.drew_text("剩余技能点数:4"));
    s.tap(*s.entry(*h, 3));
    s.click(*s.up());
    s.click(*s.up());
    s.run(1);
    // Two clicks move two points: the skill goes from 0 to 2 and the free points from 4 to 2. The
    // hero and the entry must agree on the new level.
    EXPECT_EQ(h->skill_3_level, 2);
    EXPECT_EQ(h->skill_maxnum, 2);
    EXPECT_TRUE(s.drew_text("剩余技能点数:2"));
    EXPECT_EQ(s.entry(*h, 3)->level, 2);
}

TEST(SkillPoints, ThePointsLineShowsWhatIsLeft) {
    Panel s;
    // The level of 3 gives three free points, as no skill has been raised yet.
    auto* h = s.hero(0, 1, 3);
    s.run(1);
    s.tap_hero(*h);
    s.run(1);
    EXPECT_TRUE(s.drew_text("剩余技能点数:3"));
    for (const auto& op : s.drawn(eng::DrawOp::Text))
        if (op.text == "剩余技能点数:3") {
            EXPECT_NEAR(op.x, s.panel()->x - 55, 1e-6);
            EXPECT_NEAR(op.y, s.panel()->y - 75, 1e-6);
            EXPECT_EQ(op.color, 11233280);
        }
    // The panel already shows this hero, so choose taps only the entry.
    s.choose(*h, 2);
    // The release that raises the skill draws the new number in its own frame.
    s.world.pointer_press(s.up()->x, s.up()->y);
    s.run(1);
    s.world.pointer_release(s.up()->x, s.up()->y);
    s.run(1);
    EXPECT_EQ(h->skill_2_level, 1);
    EXPECT_TRUE(s.drew_text("剩余技能点数:2"));
}

TEST(SkillPoints, UpAndDownKeepToTheirRules) {
    struct Case {
        const char* what;
        int slot;
        double level, skill, money;
        bool up;
        double skill_after, points_after, money_after;
    };
    // The free points are the hero's level less what the skills have used. At level 5 with a skill
    // at 3 there are 2 left, and lowering it for 500 makes them 3. The pair 499 and 500 marks the
    // exact limit of the price.
    const Case cases[] = {
        {"a free point raises", 2, 1, 0, 100, true, 1, 0, 100},
        {"no point left", 2, 1, 1, 100, true, 1, 0, 100},
        {"at 10 not raised", 3, 20, 10, 100, true, 10, 10, 100},
        {"raised with no money", 1, 5, 0, 0, true, 1, 4, 0},
        {"at 0 not lowered", 2, 5, 0, 5000, false, 0, 5, 5000},
        {"499 money refuses", 2, 5, 3, 499, false, 3, 2, 499},
        {"500 lowers and gives the point back", 2, 5, 3, 500, false, 2, 3, 0},
    };
    for (const Case& c : cases) {
        Panel s;
        auto* h = s.hero(0, 1, c.level);
        // Holds pointers into the hero, so the same table entry is set before the clicks and read
        // again after them.
        double* lv[] = {&h->skill_1_level, &h->skill_2_level, &h->skill_3_level};
        *lv[c.slot - 1] = c.skill;
        s.gl().money = c.money;
        // The frame comes after the skill level is set, so the hero counts its free points with
        // that level already spent.
        s.run(1);
        s.choose(*h, c.slot);
        const int sounds = s.audio.count_calls("play", "ui_button_2");
        // The two buttons have different types, so one side is cast to the common base to give the
        // conditional a single type.
        s.click(c.up ? static_cast<eng::Instance&>(*s.up()) : *s.down());
        EXPECT_EQ(*lv[c.slot - 1], c.skill_after) << c.what;
        EXPECT_EQ(h->skill_maxnum, c.points_after) << c.what;
        EXPECT_EQ(s.gl().money, c.money_after) << c.what;
        // Every case expects one sound, including those in which the click changes nothing.
        EXPECT_EQ(s.audio.count_calls("play", "ui_button_2") - sounds, 1) << c.what << ": the release sounds";
    }
}

TEST(SkillPoints, NothingChangesWithoutAChosenEntryAndARunDoesNotStopTheButtons) {
    Panel s;
    auto* h = s.hero(11, 1, 10);
    s.run(1);
    s.choose(*h, 2);
    s.click(*s.up());
    EXPECT_EQ(h->skill_2_level, 1) << "the lightning mage's slot 2, an entry without description";
    // Raising costs no money and lowering costs 500, which is also the amount taken from the money
    // below.
    EXPECT_EQ(s.up()->value, 0);
    EXPECT_EQ(s.down()->value, 500);

    s.tap_hero(*h);  // the buttons stay shown, nothing chosen
    ASSERT_TRUE(s.up()->active());
    s.click(*s.up());
    s.click(*s.down());
    // The single level raised before is still the only one, so neither click changed a skill while
    // nothing was chosen.
    EXPECT_EQ(h->skill_1_level + h->skill_2_level + h->skill_3_level + h->skill_4_level, 1);

    // A run under way: neither button asks.
    s.tap(*s.entry(*h, 2));
    s.gl().zhandou_restart = 1;
    s.gl().money = 1000;
    s.click(*s.up());
    EXPECT_EQ(h->skill_2_level, 2);
    // Two clicks bring the level from 2 to 0 and take 2 * 500 from the 1000, so the money ends at
    // exactly 0.
    s.click(*s.down());
    s.click(*s.down());
    EXPECT_EQ(h->skill_2_level, 0);
    EXPECT_EQ(s.gl().money, 0);
}

TEST(SkillPoints, APressShowsTheButtonDownAndAReleaseElsewhereDoesNothing) {
    Panel s;
    auto* h = s.hero(0, 1, 5);
    s.run(1);
    s.choose(*h, 1);
    auto* up = s.up();
    const int presses = s.audio.count_calls("play", "ui_button_7");
    s.world.pointer_press(up->x, up->y);
    s.run(1);
    EXPECT_EQ(up->image_index, 1);
    EXPECT_EQ(s.audio.count_calls("play", "ui_button_7") - presses, 1);
    // The pointer leaves the button while still held down, and the release then happens away from
    // it. The button comes up again and no level is given.
    s.world.pointer_move(500, 670);
    s.run(1);
    s.world.pointer_release(500, 670);
    s.run(1);
    EXPECT_EQ(up->image_index, 0);
    EXPECT_EQ(h->skill_1_level, 0);
    // A press begun elsewhere and released on the button counts.
    s.tap_hero(*h);
    // The entry is chosen anew, so the level checked at the end depends only on where the press
    // and the release take place.
    s.tap(*s.entry(*h, 1));
    // This point lies off the button. Only the release, after the move, happens on it.
    s.world.pointer_press(up->x + 30, up->y - 40);
    s.run(1);
    s.world.pointer_move(up->x, up->y);
    s.run(1);
    s.world.pointer_release(up->x, up->y);
    s.run(1);
    EXPECT_EQ(h->skill_1_level, 1);
}

TEST(SkillPoints, TheDownButtonShowsItsPrice) {
    Panel s;
    auto* h = s.hero(0, 1, 5);
    s.run(1);
    s.choose(*h, 1);
    s.run(1);
    const auto* down = s.down();
    EXPECT_NEAR(down->x, s.panel()->x + 80, 1e-6);
    EXPECT_NEAR(down->y, s.panel()->y + 160, 1e-6);
    EXPECT_NEAR(s.up()->x, s.panel()->x - 20, 1e-6);
    EXPECT_NEAR(s.up()->y, s.panel()->y + 160, 1e-6);
    bool price = false, coin = false;
    for (const auto& op : *s.canvas.ops()) {
        // Text, colour and place are asked of the same operation, so a matching text elsewhere
        // does not count. The price and the coin are placed relative to the button, not to the
        // panel.
        price |= op.kind == eng::DrawOp::Text && op.text == "-500" && op.color == 0 &&
                 std::abs(op.x - (down->x - 15)) < 1e-6 && std::abs(op.y - (down->y - 63)) < 1e-6;
        coin |= op.kind == eng::DrawOp::Sprite && op.sprite == eng::spr("S_ui_gold") &&
                std::abs(op.x - (down->x - 35)) < 1e-6 && std::abs(op.y - (down->y - 53)) < 1e-6;
    }
    EXPECT_TRUE(price);
    EXPECT_TRUE(coin);
}

}  // namespace
