// The skill-panel entries: the two entry bases and the 55 entry objects of the skill table.
#include <array>
#include <string>

#include "engine/report.h"
#include "engine/sprites.h"
#include "heroes/player_father.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "skills/skill_panel.h"
#include "skills/skill_table.h"
#include "skills/skill_text.h"

REGISTER_FAMILY(Player_father_skill_ui)
REGISTER_FAMILY(Player_father_skill_ui_zhudong)
REGISTER_FAMILY(Player_father_skill_ui_beidong)

namespace {

// One entry object of the table: its base's behaviour, its own icon, and its description drawn
// while it is the chosen entry.
template <class Base>
class skill_entry final : public Base {
public:
    // Both references are kept for the entry's whole life, so the table row and the registered
    // type must outlive it. Rebuilding the skill table after start-up would leave them dangling.
    skill_entry(const SkillRow& row, const eng::ObjectType& kind) : row_(row), kind_(kind) {}
    // All entries share two template classes, so the C++ class cannot tell them apart; the
    // registered type returned here does.
    const eng::ObjectType& type() const override { return kind_; }
    void create() override;
    void draw() override;

private:
    const SkillRow& row_;
    const eng::ObjectType& kind_;
    SkillTextWrap wrap_;
};

// A function-local static exists from its first use, which makes it usable during static
// initialisation whatever the order of the source files. Slots start as null and stay so for rows
// that were not registered.
std::array<const eng::ObjectType*, skill_row_count>& row_objects() {
    static std::array<const eng::ObjectType*, skill_row_count> t{};
    return t;
}

// Must be given a row that lives in the table, not a temporary, since the factory stored below
// keeps referring to it.
template <class Base>
const eng::ObjectType* register_entry(const SkillRow& row) {
    eng::ObjectType& t = eng::Registry::get().add(row.entry);
    t.parent = &Base::static_type();
    // The event bits are taken from the final template class, so its own create and draw count as
    // well as the base's step and tap.
    t.events |= eng::detail::event_bits<skill_entry<Base>>();
    // Capturing the references by reference binds to the row and the type themselves, not to this
    // function's locals, so the factory stays valid after the return.
    t.make = [&row, &t] { return std::unique_ptr<eng::Instance>(new skill_entry<Base>(row, t)); };
    return &t;
}

// One entry object per row of the skill table. The table is built at start-up, so its length can only
// be checked here: a table of another length is reported, and nothing is written past the panel's
// count.
const bool entries_registered = [] {
    // Initialising this constant is what runs the registration, before anything looks up an entry
    // by row.
    const auto& rows = skill_rows();
    auto& objs = row_objects();
    if (rows.size() != objs.size())
        eng::report_fault("the skill table has " + std::to_string(rows.size()) + " rows, the panel " +
                          std::to_string(objs.size()));
    // Slot 1 gets the active base and any other slot the passive one. The double bound means a
    // table of 54 rows would leave the last object null, and a 56th row would get no object.
    for (size_t r = 0; r < rows.size() && r < objs.size(); ++r)
        objs[r] = rows[r].slot == 1 ? register_entry<Player_father_skill_ui_zhudong>(rows[r])
                                    : register_entry<Player_father_skill_ui_beidong>(rows[r]);
    return true;
}();

// Blue sits in the high byte: 171 * 65536 + 104 * 256 + 0 = 11233280. The skill panel's constant
// of the same name holds the same value, so change both together.
constexpr int panel_blue = 11233280;

template <class Base>
void skill_entry<Base>::create() {
    // The icon's name does more than pick a picture: skill_ui_slot reads the slot from its last
    // character, so it has to end in the right digit.
    this->sprite_index = eng::spr(skill_icon_name(row_));
    Base::create();
}

template <class Base>
void skill_entry<Base>::draw() {
    this->draw_self();
    // A row without a description shows its bare icon, with neither level number nor text.
    if (row_.description.empty()) return;
    Globals& gl = this->g();
    eng::Canvas& c = this->world().canvas();
    eng::TextStyle num;
    num.font = gl.num;
    num.color = panel_blue;
    c.text(this->x - 27, this->y + 14, skill_number_text(this->level), num);

    // Past this point only the chosen entry goes on, so descriptions never overlap at their common
    // place on the panel.
    if (gl.player_ui_skill_choice.id() != this->id()) return;
    const PLAYER_UI_MAIN* panel = this->world().template first<PLAYER_UI_MAIN>();
    if (!panel) return;
    eng::TextStyle st;
    st.font = gl.letter;
    st.color = panel_blue;
    st.xscale = st.yscale = 0.9;
    st.line_sep = 30;
    // Built from the current level and party maximum at each draw, so the figures in the text
    // follow a level change without any notification.
    const std::string& text = wrap_.lines(c, skill_description(row_, this->level, gl.player_max_hp), st, 200);
    c.text(panel->x - 35, panel->y - 40, text, st);
}

}  // namespace

// Throws std::out_of_range for a row outside the panel's count; a negative row becomes a huge
// index and is caught the same way. The row must have been registered.
const eng::ObjectType& skill_row_object(int row) {
    return *row_objects().at(static_cast<size_t>(row));
}

// Compares addresses, which works because each entry type is registered once. Null slots cannot
// match, and a type that is no skill entry gives null.
const SkillRow* skill_row_of(const eng::ObjectType& entry) {
    const auto& objs = row_objects();
    for (size_t r = 0; r < objs.size(); ++r)
        if (objs[r] == &entry) return &skill_rows()[r];
    return nullptr;
}

// An icon name ending in 3 gives '3' - '0' = 3. A missing sprite, an empty name or another last
// character gives 0, which the callers treat as no skill.
int skill_ui_slot(const eng::Instance& entry) {
    const eng::SpriteInfo* icon = eng::sprites().by_id(entry.sprite_index);
    if (!icon || icon->name.empty()) return 0;
    const char d = icon->name.back();
    return d >= '1' && d <= '4' ? d - '0' : 0;
}

void Player_father_skill_ui::create() {
    level = 0;
    level_max = 10;
    image_xscale = image_yscale = 1.7;
    image_speed = 0;
    image_index = 0;
    depth = g().show_sale2;
    // Entries are born hidden; skill_panel_show activates those of the hero it shows.
    world().deactivate(this);
}

// Refreshes a copy of the level: the point buttons write the hero's field, and the entry picks the
// change up here on a later step. Slots 1 to 4 stand at panel y - 70, y, y + 70 and y + 140.
void Player_father_skill_ui::follow(int slot) {
    const PLAYER_UI_MAIN* panel = world().first<PLAYER_UI_MAIN>();
    if (!panel) return;
    x = panel->x - 120;
    y = panel->y + (slot - 2) * 70;
    Player_father* hero = skill_panel_hero(world());
    // With the shown hero gone the entry keeps its last level but has already moved with the
    // panel.
    if (!hero) return;
    switch (slot) {
        case 1:
            level = hero->skill_1_level;
            break;
        case 2:
            level = hero->skill_2_level;
            break;
        case 3:
            level = hero->skill_3_level;
            break;
        case 4:
            level = hero->skill_4_level;
            break;
        default:
            break;
    }
}

void Player_father_skill_ui_zhudong::step() {
    follow(1);
}

// The slot comes from the icon because one class serves three passive slots.
void Player_father_skill_ui_beidong::step() {
    follow(skill_ui_slot(*this));
}

void Player_father_skill_ui::tap() {
    eng::World& w = world();
    // This reference is the link to the rest of the panel: the frame, the description and both
    // point buttons all read it. The buttons and the frame appear only now, as they have nothing
    // to act on before a choice.
    g().player_ui_skill_choice = this;
    sound_play(w, "ui_button_6");
    w.activate<PLAYER_UI_skill_jia>();
    w.activate<PLAYER_UI_skill_jian>();
    w.activate<player_ui_choice>();
}
