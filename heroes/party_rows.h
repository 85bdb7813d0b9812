#pragma once
// The five party rows: the row button of an empty row, the class cards of a row's class picker,
// the cards' left stop and the send-back button beside a hero.
#include "engine/instance.h"
#include "engine/tables.h"
#include "engine/world.h"
#include "heroes/class_table.h"

class Player_father;

// Party row N (1..5) stands at this y; rows are 64 apart.
double party_row_y(int row);

// The hero that belongs to row N, wherever along the row it is on its way; null while the row is
// free. A row holds one hero at most: a taken row shows no row button and opens no class picker,
// and no card makes a hero in it.
Player_father* party_row_hero(eng::World& w, int row);

// Row buttons player_1 .. player_5: identical but for their row.
class party_row_button : public eng::Instance {
    OBJECT(party_row_button, eng::Instance)
public:
    explicit party_row_button(int row) : row_(row) {}
    int row() const { return row_; }
    void create() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    // Leaving the row lays out the row's class picker.
    void destroy() override;

private:
    int row_;
};

class player_1 : public party_row_button {
    OBJECT(player_1, party_row_button)
public:
    player_1() : party_row_button(1) {}
};
class player_2 : public party_row_button {
    OBJECT(player_2, party_row_button)
public:
    player_2() : party_row_button(2) {}
};
class player_3 : public party_row_button {
    OBJECT(player_3, party_row_button)
public:
    player_3() : party_row_button(3) {}
};
class player_4 : public party_row_button {
    OBJECT(player_4, party_row_button)
public:
    player_4() : party_row_button(4) {}
};
class player_5 : public party_row_button {
    OBJECT(player_5, party_row_button)
public:
    player_5() : party_row_button(5) {}
};

// The row button of row 1..5, made at (x, y).
party_row_button* party_row_button_create(eng::World& w, int row, double x, double y);

// A class card: shows a class with the row's saved level and makes the hero when released. Its look,
// the class it makes and the level it shows without a record come from the class's row.

class Player_icon_father : public eng::Instance {
    OBJECT(Player_icon_father, eng::Instance)
public:
    explicit Player_icon_father(ClassId class_id) : class_(hero_class(class_id)) {}
    double skill_1_level = 0, skill_2_level = 0, skill_3_level = 0, skill_4_level = 0;
    double level = 1;
    double Exp_min = 0;
    double date = 0;
    double can_create = 0;                 // armed by a press
    const eng::ObjectType* ins = nullptr;  // the hero class object it makes
    bool from_job_change = false;          // laid out by a job change, not by a row's picker
    FIELDS(skill_1_level, skill_2_level, skill_3_level, skill_4_level, level, Exp_min, date, can_create)

    void create() override;
    void step() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    void draw() override;

private:
    const HeroClass& class_;
    bool still_ = false;
};

// Each class's card, from the class list.
#define HERO_CLASS_CARD(id, hero, swing, card)      \
    class card : public Player_icon_father {        \
        OBJECT(card, Player_icon_father)            \
    public:                                         \
        card() : Player_icon_father(ClassId::id) {} \
    };
HERO_CLASSES(HERO_CLASS_CARD)
#undef HERO_CLASS_CARD

// Makes the card's hero 100 pixels right of the card and hands it the card's saved progress.
void UI_player_icon_player_create(Player_icon_father& card, const eng::ObjectType* ins);

// The left stop of a row's class cards.
class player_wall : public eng::Instance {
    OBJECT(player_wall, eng::Instance)
public:
    void create() override;
};

// The class picker of a row laid out again when its hero was sent back, on the hero's y from the
// row's records: a base class only while one of its two advanced classes is still locked there,
// then every unlocked advanced class.
void lay_out_picker_after_send_back(eng::World& w, double y, const RecordMap& rec, const ObjectTable& icons);

// The send-back button beside a hero in the hub: it slides in to 220 pixels right of its hero,
// and a release on it sends the hero back and opens the row's picker.
class player_choice_2 : public eng::Instance {
    OBJECT(player_choice_2, eng::Instance)
public:
    eng::Ref<Player_father> father;  // its hero
    FIELDS(father)
    void create() override;
    void step() override;
    void pressed() override;
    void released() override;
    void global_released() override;

private:
    bool may_press() const;
};

// The left end of a party row, where a hero sliding in comes to rest at x 10.
class player_stop : public eng::Instance {
    OBJECT(player_stop, eng::Instance)
public:
    void create() override;
};
