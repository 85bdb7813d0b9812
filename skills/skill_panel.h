#pragma once
// The skill panel: the hub's window onto one hero's skills, with the frame around the chosen entry
// and the skill up and skill down buttons. The game manager creates the four when the game room
// starts; they wait deactivated until a hero's tap shows them. The panel is open exactly while
// PLAYER_UI_MAIN is active.
#include "engine/instance.h"
#include "engine/world.h"
#include "skills/skill_buttons.h"
#include "skills/skill_passives.h"

class Player_father;

class PLAYER_UI_MAIN : public eng::Instance {
    OBJECT(PLAYER_UI_MAIN, eng::Instance)
public:
    double player_number = 0;            // class id whose icon the panel shows
    eng::Ref<Player_father> shown_hero;  // the hero whose skills it shows
    FIELDS(player_number, shown_hero)
    // A hero tapped while it was still sliding into its row: selected, but the panel does not switch
    // to it, not even once it has come to rest.
    eng::Ref<Player_father> passed_over;
    void create() override;
    void step() override;
    void draw() override;
    void global_tap() override;
};

// Frame around the chosen skill-panel entry; with no entry chosen it shows nothing.
class player_ui_choice : public eng::Instance {
    OBJECT(player_ui_choice, eng::Instance)
public:
    void create() override;
    void end_step() override;
    void draw() override;
};

// The skill up and skill down buttons: frame 1 while pressed; a release on one acts on the chosen
// entry's slot of the shown hero.
class skill_point_button : public eng::Instance {
    OBJECT(skill_point_button, eng::Instance)
public:
    double value = 0;  // the price in money
    FIELDS(value)
    void pressed() override;
    void released() override;
    void global_released() override;

protected:
    void setup(double price);
    virtual bool apply(Player_father& hero, double& level, double level_max) = 0;
};

class PLAYER_UI_skill_jia : public skill_point_button {  // raises the chosen skill for a point
    OBJECT(PLAYER_UI_skill_jia, skill_point_button)
public:
    void create() override;
    void step() override;

protected:
    bool apply(Player_father& hero, double& level, double level_max) override;
};

class PLAYER_UI_skill_jian : public skill_point_button {  // lowers it for 500 money, the point back
    OBJECT(PLAYER_UI_skill_jian, skill_point_button)
public:
    void create() override;
    void step() override;
    void draw() override;

protected:
    bool apply(Player_father& hero, double& level, double level_max) override;
};

// Skill-panel entries: one per skill of a hero, shown beside the panel while it shows that hero.
// The 55 entry objects are registered from the skill table (skills/skill_table.h).
class Player_father_skill_ui : public eng::Instance {
    OBJECT(Player_father_skill_ui, eng::Instance)
public:
    double level = 0;                // the shown hero's level of this skill
    double level_max = 10;           // the cap the skill up button keeps to
    eng::Ref<Player_father> father;  // the hero the entry belongs to
    FIELDS(level, level_max, father)
    void create() override;
    void tap() override;

protected:
    void follow(int slot);  // stands in the panel's column and shows the hero's level of the slot
};
class Player_father_skill_ui_zhudong : public Player_father_skill_ui {  // skill 1: the active skill
    OBJECT(Player_father_skill_ui_zhudong, Player_father_skill_ui)
public:
    void step() override;
};
class Player_father_skill_ui_beidong : public Player_father_skill_ui {  // skills 2..4: passives
    OBJECT(Player_father_skill_ui_beidong, Player_father_skill_ui)
public:
    void step() override;
};

// The slot an entry stands for: the last digit of its icon's name (zhanshi_1 is slot 1); 0 for none.
int skill_ui_slot(const eng::Instance& entry);

// A tap on a hero: it becomes the selected hero with no entry chosen, and the panel opens on it, or
// switches to it, when it may (skill_panel_may_open).
void skill_panel_hero_tap(Player_father& hero);
// The panel opens on a hero only in the hub (the levelling gate shown, no run on), on a hero at rest,
// and while the job-change panel does not cover the point (160, 300).
bool skill_panel_may_open(const Player_father& hero);
// Shows the panel on a hero: only its entries shown, its class icon.
void skill_panel_show(Player_father& hero);
// Hides the panel, every entry, the frame and both buttons.
void skill_panel_close(eng::World& w);
// While the panel is open, the forge, the merchant's and the town's shelves and the reforge stations
// refuse their actions.
bool skill_panel_open(const eng::World& w);
// The hero the open panel shows; null while it is closed.
Player_father* skill_panel_hero(const eng::World& w);
