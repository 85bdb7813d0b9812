/*
 * Runs the skill panel from a hero tap to the spending of points. A tap sets the global
 * player_choice, and skill_panel_show brings up the panel with that hero's entries; tapping an
 * entry sets player_ui_skill_choice, on which the frame and the two buttons work. The panel's step
 * compares its shown_hero with player_choice and switches or closes when they part. The objects
 * persist and are only activated and deactivated, so hiding the panel keeps its fields.
 */
#include "skills/skill_panel.h"

#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/class_table.h"
#include "heroes/job_master.h"
#include "heroes/player_father.h"
#include "runs/guanka.h"
#include "shell/clocks.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "skills/skill_table.h"

REGISTER_OBJECT(PLAYER_UI_MAIN)
REGISTER_OBJECT(player_ui_choice)
REGISTER_FAMILY(skill_point_button)
REGISTER_OBJECT(PLAYER_UI_skill_jia)
REGISTER_OBJECT(PLAYER_UI_skill_jian)

namespace {

// The panel's own text colour (red 0, green 104, blue 171), for its texts and its entries' only.
constexpr int panel_blue = 11233280;

// Uses get_any because entries are deactivated when this is called. An empty reference is skipped.
void activate_ref(eng::World& w, eng::Ref<Player_father_skill_ui> r) {
    if (eng::Instance* i = r.get_any(w)) w.activate(i);
}

}  // namespace

// ---- opening and closing ----

bool skill_panel_may_open(const Player_father& hero) {
    const eng::World& w = hero.world();
    return w.exists<O_GUANKA>() && hero.speed == 0 && hero.g().zhandou_restart == 0 &&
           !w.instance_position<PLAYER_UI_zhuanzhi>(160, 300);
}

// Does not touch the chosen entry, so callers clear player_ui_skill_choice first; otherwise the
// buttons could still point at the previous hero's entry.
void skill_panel_show(Player_father& hero) {
    eng::World& w = hero.world();
    // Hides every hero's entries first, so none of the previous hero's remain among the new ones.
    w.deactivate<Player_father_skill_ui>();
    w.activate<PLAYER_UI_MAIN>();
    // Looked up after the activation, because first finds active instances only.
    PLAYER_UI_MAIN* panel = w.first<PLAYER_UI_MAIN>();
    if (!panel) return;
    panel->player_number = hero.player_number;
    panel->shown_hero = &hero;
    activate_ref(w, hero.skill_1);
    activate_ref(w, hero.skill_2);
    activate_ref(w, hero.skill_3);
    // Only a hero of style 2 has its fourth entry shown.
    if (hero.player_style == 2) activate_ref(w, hero.skill_4);
}

void skill_panel_hero_tap(Player_father& hero) {
    Globals& gl = hero.g();
    // The selection changes even when the panel may not open on this hero.
    gl.player_choice = &hero;
    gl.player_ui_skill_choice.clear();
    PLAYER_UI_MAIN* panel = hero.world().first<PLAYER_UI_MAIN>();
    if (!skill_panel_may_open(hero)) {
        // Marks the hero only while the panel is open on another one. Without the mark the panel's
        // next step would see a changed selection and switch or close.
        if (panel && panel->shown_hero != eng::Ref<Player_father>(&hero)) panel->passed_over = &hero;
        return;
    }
    // An accepted tap ends the exception, so later selection changes are followed again.
    if (panel) panel->passed_over.clear();
    sound_play(hero, "ui_button");
    skill_panel_show(hero);
}

// The selected hero and the chosen entry are left as they are; a later hero tap clears the entry
// before the panel is shown again.
void skill_panel_close(eng::World& w) {
    w.deactivate<PLAYER_UI_MAIN>();
    w.deactivate<Player_father_skill_ui>();
    w.deactivate<PLAYER_UI_skill_jia>();
    w.deactivate<PLAYER_UI_skill_jian>();
    w.deactivate<player_ui_choice>();
}

bool skill_panel_open(const eng::World& w) {
    return w.exists<PLAYER_UI_MAIN>();
}

Player_father* skill_panel_hero(const eng::World& w) {
    const PLAYER_UI_MAIN* panel = w.first<PLAYER_UI_MAIN>();
    // Also null when the panel is open but its hero no longer exists, so callers have to test the
    // result.
    return panel ? panel->shown_hero.get(w) : nullptr;
}

// ---- the panel ----

void PLAYER_UI_MAIN::create() {
    sprite_index = eng::spr("s_player_ui_main");
    image_xscale = image_yscale = 8;
    x = eng::room_width / 2.0;
    y = eng::room_height / 2.5;
    depth = g().show_sale;
    // Comes last, leaving the panel fully set up but hidden until it is activated.
    world().deactivate(this);
}

void PLAYER_UI_MAIN::step() {
    eng::World& w = world();
    Globals& gl = g();
    // The panel follows the selection when it moved on without a hero tap (a new hero) or the shown
    // hero is gone, where it may show the selected hero, and closes otherwise. A tap on a hero still
    // sliding in selected it without switching the panel: the panel keeps what it shows.
    Player_father* shown = shown_hero.get(w);
    Player_father* chosen = gl.player_choice.get(w);
    const bool passed = chosen && passed_over == eng::Ref<Player_father>(chosen);
    // A missing shown hero outweighs the mark. With A shown and B passed over, the panel stays on
    // A; once A is gone it tries B. An emptied selection counts as changed too and closes the
    // panel.
    if (!shown || (chosen != shown && !passed)) {
        if (chosen && skill_panel_may_open(*chosen)) {
            gl.player_ui_skill_choice.clear();
            skill_panel_show(*chosen);
        } else {
            skill_panel_close(w);
            // The panel has just been hidden, so player_zhuanzhi keeps its value.
            return;
        }
    }
    // Runs after a possible switch, so it uses the new hero's class id. Ids 0 to 4 become 1 to 5;
    // other ids leave the global alone.
    if (player_number >= 0 && player_number <= 4) gl.player_zhuanzhi = player_number + 1;
}

void PLAYER_UI_MAIN::draw() {
    eng::World& w = world();
    Globals& gl = g();
    eng::Canvas& c = w.canvas();
    draw_self();
    // An id without a class draws no card. The card has a fixed place in the room, unlike the text
    // below, which is placed relative to the panel.
    if (const HeroClass* cls = hero_class(eng::to_whole(player_number)))
        c.sprite(eng::spr(cls->card_sprite), 0, 225, 180, 1.5, 1.5);
    if (const Player_father* hero = shown_hero.get(w)) {
        eng::TextStyle st;
        st.font = gl.letter;
        st.color = panel_blue;
        st.xscale = st.yscale = 0.6;
        st.wrap_width = 200;
        st.line_sep = 30;
        c.text(x - 55, y - 75, "剩余技能点数:" + skill_number_text(hero->skill_maxnum), st);
    }
}

void PLAYER_UI_MAIN::global_tap() {
    eng::World& w = world();
    const double px = w.input().x, py = w.input().y;
    // Only the panel's own area and heroes are exempt, so whatever belongs to the panel must lie
    // inside that area or a tap on it closes the panel. Hero taps are left to
    // skill_panel_hero_tap.
    if (contains_point(px, py) || w.instance_position<Player_father>(px, py)) return;
    skill_panel_close(w);
}

// ---- the frame around the chosen entry ----

void player_ui_choice::create() {
    sprite_index = eng::spr("s_player_ui_choice");
    image_xscale = image_yscale = 1.6;
    depth = g().show_sale2;
    world().deactivate(this);
}

// Done in end_step so that the entry has already followed the panel in its step and the frame does
// not trail behind it.
void player_ui_choice::end_step() {
    if (const eng::Instance* e = g().player_ui_skill_choice.get(world())) {
        x = e->x - 5;
        y = e->y - 4;
    }
}

void player_ui_choice::draw() {
    // Needed because the frame stays active when the panel switches heroes, while the choice is
    // cleared.
    if (g().player_ui_skill_choice.get(world())) draw_self();
}

// ---- skill points ----

void skill_point_button::setup(double price) {
    value = price;
    image_xscale = image_yscale = 2;
    image_speed = 0;
    image_index = 0;
    depth = g().show_sale2;
}

void skill_point_button::pressed() {
    sound_play(*this, "ui_button_7");
    image_index = 1;
}

// Handles a release anywhere, so a press dragged off the button does not leave it on its pressed
// frame.
void skill_point_button::global_released() {
    image_index = 0;
}

void skill_point_button::released() {
    eng::World& w = world();
    Globals& gl = g();
    Player_father* hero = skill_panel_hero(w);
    const Player_father_skill_ui* entry = gl.player_ui_skill_choice.get(w);
    // The price is checked before apply changes anything: with a price of 500, 499 money leaves
    // level, points and money untouched.
    if (hero && entry && gl.money >= value) {
        const double cap = entry->level_max;
        // Points at the hero's own field, so apply changes the real level and not the entry's
        // displayed copy. It stays null for an icon without a slot.
        double* level = nullptr;
        switch (skill_ui_slot(*entry)) {
            case 1:
                level = &hero->skill_1_level;
                break;
            case 2:
                level = &hero->skill_2_level;
                break;
            case 3:
                level = &hero->skill_3_level;
                break;
            case 4:
                level = &hero->skill_4_level;
                break;
            default:
                break;
        }
        // Money is taken only when apply reports a change, so a refused raise or lowering costs
        // nothing.
        if (level && apply(*hero, *level, cap)) gl.money -= value;
    }
    image_index = 0;
    sound_play(w, "ui_button_2");
}

void PLAYER_UI_skill_jia::create() {
    sprite_index = eng::spr("s_player_ui_skill_jia");
    // Raising costs no money, only the skill point taken in apply.
    setup(0);
    world().deactivate(this);
}

void PLAYER_UI_skill_jia::step() {
    if (const PLAYER_UI_MAIN* panel = world().first<PLAYER_UI_MAIN>()) {
        x = panel->x - 20;
        y = panel->y + 160;
    }
}

// Moves one point from the hero's pool into the skill, leaving their sum the same: level 3 with 2
// points becomes level 4 with 1. At the cap or with no points left it changes nothing.
bool PLAYER_UI_skill_jia::apply(Player_father& hero, double& level, double level_max) {
    if (level >= level_max || hero.skill_maxnum <= 0) return false;
    level += 1;
    hero.skill_maxnum -= 1;
    return true;
}

void PLAYER_UI_skill_jian::create() {
    sprite_index = eng::spr("s_player_ui_skill_jian");
    setup(500);
    // A starting place only; once the button is active, step puts it beside the raise button, 100
    // to its right.
    x = 198;
    y = 262;
    world().deactivate(this);
}

void PLAYER_UI_skill_jian::step() {
    if (const PLAYER_UI_MAIN* panel = world().first<PLAYER_UI_MAIN>()) {
        x = panel->x + 80;
        y = panel->y + 160;
    }
}

// The mirror of the raise: level 4 with 1 point becomes level 3 with 2. The cap plays no part in
// lowering, and level 0 is refused, so levels do not go negative here.
bool PLAYER_UI_skill_jian::apply(Player_father& hero, double& level, double) {
    if (level <= 0) return false;
    level -= 1;
    hero.skill_maxnum += 1;
    return true;
}

void PLAYER_UI_skill_jian::draw() {
    eng::World& w = world();
    eng::Canvas& c = w.canvas();
    draw_self();
    c.sprite(eng::spr("S_ui_gold"), clock_frame<speed_8>(w), x - 35, y - 53, 4, 4);
    eng::TextStyle st;
    st.font = g().num;
    st.color = eng::c_black;
    // Shows the same value that released charges, so the displayed price cannot differ from the
    // one paid.
    c.text(x - 15, y - 63, "-" + skill_number_text(value), st);
}
