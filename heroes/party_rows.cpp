/*
 * Runs a party row from empty to filled and back. Releasing a row button destroys it, and its
 * destruction lays out class cards from the row's records and icon table; the cards slide left to
 * a stop, and a released card makes a hero with the progress it carries. The send-back button
 * later marks that hero and destroys it. The field date holds the row number on cards and heroes
 * alike, and it is what ties them to their row. Most input is ignored while cards are out or the
 * party is away from the hub.
 */
#include "heroes/party_rows.h"

#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/class_table.h"
#include "heroes/player_father.h"
#include "heroes/player_records.h"
#include "loot/bag.h"
#include "runs/guanka.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/numbered.h"
#include "shell/sound.h"

REGISTER_FAMILY(party_row_button)
REGISTER_OBJECT(player_1)
REGISTER_OBJECT(player_2)
REGISTER_OBJECT(player_3)
REGISTER_OBJECT(player_4)
REGISTER_OBJECT(player_5)
REGISTER_FAMILY(Player_icon_father)
#define HERO_CLASS_REGISTER(id, hero, swing, card) REGISTER_OBJECT(card)
HERO_CLASSES(HERO_CLASS_REGISTER)
#undef HERO_CLASS_REGISTER
REGISTER_OBJECT(player_wall)
REGISTER_OBJECT(player_choice_2)
REGISTER_OBJECT(player_stop)

double party_row_y(int row) {
    // Row 1 stands at 701 and row 5 at 701 + 64 * 4 = 957.
    return 701 + 64 * (row - 1);
}

// Matches on the hero's date, not its position, so a hero still sliding in already holds its row.
// A row outside 1..5 gives null, the same answer as a free row.
Player_father* party_row_hero(eng::World& w, int row) {
    Player_father* found = nullptr;
    if (row < 1 || row > 5) return found;
    w.each<Player_father>([&](Player_father& h) {
        if (!found && h.date == row) found = &h;
    });
    return found;
}

// ---- row buttons ----

party_row_button* party_row_button_create(eng::World& w, int row, double x, double y) {
    switch (row) {
        case 1:
            return w.create<player_1>(x, y);
        case 2:
            return w.create<player_2>(x, y);
        case 3:
            return w.create<player_3>(x, y);
        case 4:
            return w.create<player_4>(x, y);
        case 5:
            return w.create<player_5>(x, y);
        default:
            numbered_fault("player_", row, 5);
            return nullptr;
    }
}

void party_row_button::create() {
    sprite_index = eng::spr("s_player_row");
    image_speed = 0;
    image_index = 0;
    depth = g().show_ui_equip;
}

void party_row_button::pressed() {
    // The image_index test keeps a button that is already down from playing its press sound again.
    if (g().zhandou_restart != 0 || world().exists<Player_icon_father>() || image_index != 0) return;
    sound_play(*this, "ui_button_6");
    image_index = 1;
}

void party_row_button::released() {
    if (g().zhandou_restart != 0 || world().exists<Player_icon_father>() || world().exists<first_game_1>())
        return;
    image_index = 0;
    sound_play(*this, "ui_button");
    // Destroying the button is what opens the picker: destroy() lays out the cards.
    world().destroy(this);
}

void party_row_button::global_released() {
    image_index = 0;
}

namespace {
// One card of the class from the row's icon table, with the class's record of that row.
void lay_card(eng::World& w, const ObjectTable& icons, const RecordMap& rec, int class_id, double x, double y,
              double date) {
    // A class without an entry in the row's icon table gets no card; its place in the layout stays
    // empty.
    auto it = icons.find(class_id);
    if (it == icons.end() || !it->second) return;
    auto* card = eng::as<Player_icon_father>(w.create(*it->second, x, y));
    if (!card) return;
    card->skill_1_level = PLAYER_level_read(class_id, rec_skill_1, rec);
    card->skill_2_level = PLAYER_level_read(class_id, rec_skill_2, rec);
    card->skill_3_level = PLAYER_level_read(class_id, rec_skill_3, rec);
    card->skill_4_level = PLAYER_level_read(class_id, rec_skill_4, rec);
    card->level = PLAYER_level_read(class_id, rec_level, rec);
    card->Exp_min = PLAYER_level_read(class_id, rec_exp, rec);
    // A negative date asks for the row number saved in the class's record; the layout after a
    // send-back passes -1 for this.
    card->date = date < 0 ? PLAYER_level_read(class_id, rec_date, rec) : date;
}

// Level 1 still counts as locked; an advanced class appears in the picker from level 2 on.
bool unlocked(int class_id, const RecordMap& rec) {
    return PLAYER_level_read(class_id, rec_level, rec) > 1;
}

bool base(int class_id) {
    return hero_class(class_id)->style == 1;
}

// The base classes stand first in the picker, one place each in class-id order.
int base_places() {
    int n = 0;
    for (int i = 0; i < hero_class_count; ++i) n += base(i);
    return n;
}

// The unlocked advanced classes in class-id order, after the base places.
void lay_advanced(eng::World& w, const ObjectTable& icons, const RecordMap& rec, double x0, double y,
                  double date) {
    // Starts on the last base place and moves on before each card. With five base classes j begins
    // at 4, so the first unlocked advanced class stands at x0 + 80 + 80 * 5 = x0 + 480. Locked
    // classes take no place.
    int j = base_places() - 1;
    for (int i = 0; i < hero_class_count; ++i) {
        if (base(i) || !unlocked(i, rec)) continue;
        ++j;
        lay_card(w, icons, rec, i, x0 + 80 + 80 * j, y, date);
    }
}
}  // namespace

void party_row_button::destroy() {
    const int n = row();
    // The picker opens only for a free row, so a button removed because a hero holds the row lays
    // out nothing.
    if (party_row_hero(world(), n)) return;
    Globals& gl = g();
    const RecordMap& rec = gl.player_value(n);
    const ObjectTable& icons = gl.player_list(n);
    int k = 0;
    for (int i = 0; i < hero_class_count; ++i)
        if (base(i)) lay_card(world(), icons, rec, i, x + 80 + 80 * k++, y, n);
    lay_advanced(world(), icons, rec, x, y, n);
}

// Works without a row button: places count from x 0, and each card takes its row from its record.
void lay_out_picker_after_send_back(eng::World& w, double y, const RecordMap& rec, const ObjectTable& icons) {
    int k = 0;
    for (int i = 0; i < hero_class_count; ++i) {
        if (!base(i)) continue;
        const auto next = advanced_classes(hero_class(i)->line);
        if (!unlocked(next[0]->number(), rec) || !unlocked(next[1]->number(), rec))
            lay_card(w, icons, rec, i, 80 + 80 * k, y, -1);
        // Counts a skipped base class too, so the cards after it keep their usual starting places.
        ++k;
    }
    lay_advanced(w, icons, rec, 0, y, -1);
}

// ---- class cards ----

void Player_icon_father::create() {
    sprite_index = eng::spr(class_.card_sprite);
    image_speed = 0;
    image_index = 0;
    // A starting value for cards made without a record, as a job change does; lay_card overwrites
    // it with the saved level after creation.
    level = class_.card_level;
    ins = &class_.object();
    depth = g().show_ui_equip;
    hspeed = -10;
}

void Player_icon_father::step() {
    // Coming to rest is final: the card does not slide on if its neighbour goes away later.
    if (still_) return;
    // Looks one pixel to the left for the wall or another card. The point can still lie within
    // this card's own picture, so the card must leave itself out or it would stop at once.
    const double px = x - 1, py = y;
    bool blocked = world().instance_position<player_wall>(px, py) != nullptr;
    if (!blocked)
        for (eng::Instance* o : world().all_at_point(Player_icon_father::static_type(), px, py))
            if (o != this) blocked = true;
    if (blocked) {
        still_ = true;
        hspeed = 0;
    }
}

void Player_icon_father::pressed() {
    // Cards cannot be pressed while they slide, so a moving card is not picked by accident.
    if (!still_) return;
    if (image_index == 0) sound_play(*this, "ui_button_6");
    image_index = 1;
    can_create = 1;
}

void Player_icon_father::released() {
    // A card that has never been pressed ignores a release.
    if (!still_ || can_create != 1) return;
    image_index = 0;
    sound_play(*this, "ui_button_2");
    UI_player_icon_player_create(*this, ins);
}

void Player_icon_father::global_released() {
    if (still_) image_index = 0;
}

void Player_icon_father::draw() {
    draw_self();
    eng::TextStyle st;
    st.font = g().num;
    st.xscale = st.yscale = 0.7;
    st.color = eng::make_color_rgb(90, 52, 24);
    world().canvas().text(x + 10, y + 45, "Lv" + std::to_string(eng::to_whole(level)), st);
}

void UI_player_icon_player_create(Player_icon_father& card, const eng::ObjectType* ins) {
    // Checked at the moment of creation, so releasing a second card of the same row cannot put two
    // heroes in it.
    if (!ins || party_row_hero(card.world(), eng::to_whole<int>(card.date))) return;
    auto* hero = eng::as<Player_father>(card.world().create(*ins, card.x + 100, card.y));
    if (!hero) return;
    // Handed over after creation, replacing whatever values the new hero started with.
    hero->skill_1_level = card.skill_1_level;
    hero->skill_2_level = card.skill_2_level;
    hero->skill_3_level = card.skill_3_level;
    hero->skill_4_level = card.skill_4_level;
    hero->level = card.level;
    hero->Exp_min = card.Exp_min;
    hero->date = card.date;
}

// ---- stops and send-back buttons ----

void player_wall::create() {
    // The stop is hidden but still needs a sprite for its area, which the cards' point test looks
    // for.
    sprite_index = eng::spr("s_player_wall");
    visible = false;
}

void player_choice_2::create() {
    sprite_index = eng::spr("s_player_choice_2");
    image_speed = 0;
    image_index = 0;
    depth = g().show_ui_equip;
    // A first guess at the owner by distance; step() corrects it when the button reaches a hero.
    father = world().nearest<Player_father>(x, y);
    hspeed = -15;
}

void player_choice_2::step() {
    // Zero speed marks the button as settled, and the search for a hero ends there.
    if (hspeed == 0) return;
    eng::World& w = world();
    if (!w.place_meeting<Player_father>(*this, x - 220, y)) return;
    // The hero standing there becomes the owner; where none stands right there, the button keeps
    // the hero it was made for rather than losing it.
    if (Player_father* h = w.instance_position<Player_father>(x - 220, y)) father = h;
    const Player_father* owner = father.get(w);
    // Moving 15 pixels a frame can overshoot, so the button snaps into place: beside a hero at x
    // 10 it rests at 230.
    if (owner) x = owner->x + 220;
    hspeed = 0;
}

// A missing bag does not block the button; a bag whose image_index is 2 or more does, and so do
// any class cards on show.
bool player_choice_2::may_press() const {
    const eng::World& w = world();
    const O_bag* bag = w.first<O_bag>();
    return !w.exists<Player_icon_father>() && !(bag && bag->image_index >= 2);
}

void player_choice_2::pressed() {
    if (!world().exists<O_GUANKA>() || !may_press()) return;
    image_index = 1;
    sound_play(*this, "ui_button_6");
}

void player_choice_2::global_released() {
    image_index = 0;
}

void player_choice_2::released() {
    eng::World& w = world();
    if (g().zhandou_restart != 0 || !may_press()) return;
    image_index = 0;
    // Looked up before the button is destroyed, since the reference belongs to the button. It is
    // null when the hero is already gone, and then only the button goes.
    Player_father* owner = father.get(w);
    w.destroy(this);
    if (owner) {
        // Must be set before the hero is destroyed, while the hero can still act on it. A job
        // change destroys its hero without setting this.
        owner->can_save = 1;
        w.destroy(owner);
    }
    sound_play(*this, "ui_button");
}

void player_stop::create() {
    // Hidden like player_wall, with a sprite for its area.
    sprite_index = eng::spr("s_player_stop");
    visible = false;
}
