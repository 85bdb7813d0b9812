#pragma once
// Floating numbers: the heal number, and the scripts with which enemies hit the party's hit points
// and show the damage they take.
#include "engine/instance.h"

// A heal, of the party or of an enemy: the creator writes the amount into jiaxuetext.
class jiaxue_text : public eng::Instance {
    OBJECT(jiaxue_text, eng::Instance)
public:
    double jiaxuetext = 0;
    double text_alpha = 1;
    int text_color = 0;
    FIELDS(jiaxuetext, text_alpha, text_color)
    void create() override;
    void step() override;
    void draw() override;
};

// A number of damage taken by the party (yellow, or red for a critical).
class player_damage_box_text : public eng::Instance {
    OBJECT(player_damage_box_text, eng::Instance)
public:
    double damage_text = 0;
    int text_color = 16776960;
    double text_alpha = 1;
    double fade = 0.02;
    double text_scale = 1.5;
    FIELDS(damage_text, text_color, text_alpha, fade, text_scale)
    void create() override;
    void step() override;
    void draw() override;
};

// A number of damage dealt to an enemy.
class damage_box_text : public player_damage_box_text {
    OBJECT(damage_box_text, player_damage_box_text)
public:
    void create() override;
};

// An enemy's hit on the party: the number beside the anchor (the party bar), the damage from the pool.
void C_enemy_damage_text(eng::Instance& anchor, double damage);
// A critical enemy hit: twice the damage, shown in red.
void C_enemy_critical_damage_text(eng::Instance& anchor, double damage);
// A damage number on an enemy at the caller's position plus the offsets.
void C_Player_damage_text(eng::Instance& self, double value, double dx, double dy, int color);
