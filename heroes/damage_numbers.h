#pragma once
// Floating numbers: damage on enemies, damage taken by the party, and the green heal number. Each
// holds its value and colour, shows the value rounded to a whole number and fades out by itself.
#include "engine/instance.h"
#include "engine/world.h"

class damage_number_father : public eng::Instance {
    OBJECT(damage_number_father, eng::Instance)
public:
    double damage_text = 0;
    int text_color = 16776960;  // every creator replaces it
    double fade = 0.015;        // alpha lost per frame
    FIELDS(damage_text, text_color, fade)
    void create() override;
    void step() override;
    void path_end() override;
};

// Damage dealt to an enemy: drifts off along one of two paths.
class damage_box_text : public damage_number_father {
    OBJECT(damage_box_text, damage_number_father)
public:
    void create() override;
    void draw() override;
};

// Critical damage dealt to an enemy: large, with the critical badge above it.
class critical_damage_box_text : public damage_number_father {
    OBJECT(critical_damage_box_text, damage_number_father)
public:
    void create() override;
    void draw() override;
};

// Damage taken by the party.
class player_damage_box_text : public damage_number_father {
    OBJECT(player_damage_box_text, damage_number_father)
public:
    void create() override;
    void draw() override;
};

// Critical damage taken by the party.
class player_critical_damage_box_text : public damage_number_father {
    OBJECT(player_critical_damage_box_text, damage_number_father)
public:
    void create() override;
    void draw() override;
};

// A heal, of the party or of an enemy: rises and fades in its own green. The creator writes the
// amount into jiaxuetext.
class enemy_jiaxue_text : public eng::Instance {
    OBJECT(enemy_jiaxue_text, eng::Instance)
public:
    double jiaxuetext = 0;
    int text_color = 0;
    FIELDS(jiaxuetext, text_color)
    void create() override;
    void step() override;
    void draw() override;
};
class jiaxue_text : public enemy_jiaxue_text {
    OBJECT(jiaxue_text, enemy_jiaxue_text)
};

// A damage number at the caller plus the offsets (the normal hit box; the enemies' poison ticks).
void C_Player_damage_text(eng::Instance& self, double value, double dx, double dy, int col);
// The critical one (the critical hit box).
void C_Player_critical_damage_text(eng::Instance& self, double value, double dx, double dy, int col);
// An enemy's hit on the party: shown in yellow around the anchor (the party bar) and taken from the pool.
void C_enemy_damage_text(const eng::Instance& anchor, double damage);
// A critical enemy hit: twice the damage, shown in red.
void C_enemy_critical_damage_text(const eng::Instance& anchor, double damage);
// A heal number at (x, y) showing the amount.
jiaxue_text* show_heal(eng::World& w, double x, double y, double amount);
