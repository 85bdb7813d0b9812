#pragma once
// The skill panel and its buttons. The game manager creates them when the game room starts; they
// wait deactivated until a hero's tap shows them.
#include "engine/instance.h"

class PLAYER_UI_MAIN : public eng::Instance {
    OBJECT(PLAYER_UI_MAIN, eng::Instance)
public:
    double player_number = 0;  // class id whose icon the panel shows
    FIELDS(player_number)
    void create() override;
};

// Frame around the chosen skill-panel entry.
class player_ui_choice : public eng::Instance {
    OBJECT(player_ui_choice, eng::Instance)
public:
    void create() override;
};

class PLAYER_UI_skill_jia : public eng::Instance {  // raises the chosen skill
    OBJECT(PLAYER_UI_skill_jia, eng::Instance)
public:
    void create() override;
};

class PLAYER_UI_skill_jian : public eng::Instance {  // lowers it
    OBJECT(PLAYER_UI_skill_jian, eng::Instance)
public:
    void create() override;
};

// Skill-panel entries: one per skill of a hero, shown beside the panel.
class Player_father_skill_ui : public eng::Instance {
    OBJECT(Player_father_skill_ui, eng::Instance)
};
class Player_father_skill_ui_zhudong : public Player_father_skill_ui {  // skill 1: the active skill
    OBJECT(Player_father_skill_ui_zhudong, Player_father_skill_ui)
};
class Player_father_skill_ui_beidong : public Player_father_skill_ui {  // skills 2..4: passives
    OBJECT(Player_father_skill_ui_beidong, Player_father_skill_ui)
};

// The active skill buttons beside the heroes.
class Player_father_skill_zhudong : public eng::Instance {
    OBJECT(Player_father_skill_zhudong, eng::Instance)
};

// The passive skills a hero's class creates during a run.
class Player_father_skill_beidong : public eng::Instance {
    OBJECT(Player_father_skill_beidong, eng::Instance)
};
