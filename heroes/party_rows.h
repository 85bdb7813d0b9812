#pragma once
// The five party rows: the row button of an empty row, the class cards of a row's class picker,
// the cards' left stop and the send-back button beside a hero.
#include "engine/instance.h"

// Party row N (1..5) stands at this y; rows are 64 apart.
double party_row_y(int row);

// Row buttons player_1 .. player_5: identical but for their row.
class party_row_button : public eng::Instance {
    OBJECT(party_row_button, eng::Instance)
public:
    virtual int row() const = 0;
    void create() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    // Leaving the row lays out the row's class picker.
    void destroy() override;
};

#define PARTY_ROW_BUTTON(Name, N)              \
    class Name : public party_row_button {     \
        OBJECT(Name, party_row_button)         \
    public:                                    \
        int row() const override { return N; } \
    };
PARTY_ROW_BUTTON(player_1, 1)
PARTY_ROW_BUTTON(player_2, 2)
PARTY_ROW_BUTTON(player_3, 3)
PARTY_ROW_BUTTON(player_4, 4)
PARTY_ROW_BUTTON(player_5, 5)
#undef PARTY_ROW_BUTTON

// A class card: shows a class with the row's saved level and makes the hero when released.
class Player_icon_father : public eng::Instance {
    OBJECT(Player_icon_father, eng::Instance)
public:
    double skill_1_level = 0, skill_2_level = 0, skill_3_level = 0, skill_4_level = 0;
    double level = 1;
    double Exp_min = 0;
    double date = 0;
    double can_create = 0;  // armed by a press
    const eng::ObjectType* ins =
        nullptr;  // the hero class it makes (null while that class is not in the game)
    FIELDS(skill_1_level, skill_2_level, skill_3_level, skill_4_level, level, Exp_min, date, can_create)

    virtual const char* card_sprite() const = 0;
    virtual const char* hero_object() const = 0;
    virtual double default_level() const = 0;

    void create() override;
    void step() override;
    void pressed() override;
    void released() override;
    void global_released() override;
    void draw() override;

private:
    bool still_ = false;
};

#define CLASS_CARD(Name, Sprite, Hero, Level)                       \
    class Name : public Player_icon_father {                        \
        OBJECT(Name, Player_icon_father)                            \
    public:                                                         \
        const char* card_sprite() const override { return Sprite; } \
        const char* hero_object() const override { return Hero; }   \
        double default_level() const override { return Level; }     \
    };
CLASS_CARD(Player_icon_zhanshi, "S_player_icon_zhanshi", "player_zhanshi", 1)
CLASS_CARD(Player_icon_sheshou, "S_player_icon_sheshou", "player_sheshou", 1)
CLASS_CARD(Player_icon_cike, "S_player_icon_cike", "player_cike", 1)
CLASS_CARD(Player_icon_fashi, "S_player_icon_fashi", "player_fashi", 1)
CLASS_CARD(Player_icon_mushi, "S_player_icon_mushi", "player_mushi", 1)
CLASS_CARD(Player_icon_kuangbao, "S_player_icon_kuangbao", "player_kuang_zhanshi", 2)
CLASS_CARD(Player_icon_qishi, "S_player_icon_qishi", "player_qishi", 2)
CLASS_CARD(Player_icon_hanbin, "S_player_icon_hanbin", "player_hanbingsheshou", 2)
CLASS_CARD(Player_icon_shouliezhe, "S_player_icon_shouliezhe", "player_shouliezhe", 2)
CLASS_CARD(Player_icon_shuangdao, "S_player_icon_shuangdao", "player_shuangdaocike", 2)
CLASS_CARD(Player_icon_guijianshi, "S_player_icon_guijianshi", "player_guijianshi", 2)
CLASS_CARD(Player_icon_leidian, "S_player_icon_leidian", "player_leidianfashi", 2)
CLASS_CARD(Player_icon_huoyan, "S_player_icon_huoyan", "player_huoyanfashi", 2)
CLASS_CARD(Player_icon_shenmu, "S_player_icon_shenmu", "player_shenmu", 2)
CLASS_CARD(Player_icon_anmu, "S_player_icon_anmu", "player_anmu", 2)
#undef CLASS_CARD

// Makes the card's hero 100 pixels right of the card and hands it the card's saved progress.
void UI_player_icon_player_create(Player_icon_father& card, const eng::ObjectType* ins);

// The left stop of a row's class cards.
class player_wall : public eng::Instance {
    OBJECT(player_wall, eng::Instance)
public:
    void create() override;
};

// The send-back button beside a hero in the hub.
class player_choice_2 : public eng::Instance {
    OBJECT(player_choice_2, eng::Instance)
public:
    eng::InstanceRef father;  // its hero
    FIELDS(father)
    void create() override;
};
