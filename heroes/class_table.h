#pragma once
// The fifteen hero classes: base stats, growth by level, level cap, colour and the objects that a
// class's heroes make (swing effect, active skill button, skill panel rows, class card).
#include <array>

#include "engine/object.h"

struct HeroClass {
    int id;              // class id, the hero's player_number
    const char* sprite;  // hero sprite: what tells the class of a hero
    int style;           // 1 base class, 2 advanced class
    double level_max;
    double hp, min_atk, max_atk, hit_speed, critical, exp_base;  // base stats
    double exp_up, hp_up, atk_up, atkspd_up, critical_up;        // growth per level
    int col;                                                     // class colour
    std::array<int, 4> skill_rows;                               // skill table rows; -1 past the last
    const eng::ObjectType& (*object)();                          // the class object
    const eng::ObjectType& (*swing)();                           // its swing effect
    const eng::ObjectType& (*card)();                            // its class card
    const eng::ObjectType* (*skill_button)();                    // its active skill button (none yet: null)
};

constexpr int hero_class_count = 15;

// Class id 0..14; null for any other id.
const HeroClass* hero_class(int id);
// The class whose hero sprite this is; null for a sprite no class uses.
const HeroClass* hero_class_by_sprite(int sprite_index);
// The class line (1 warrior .. 5 priest) of a class id.
int class_line(int id);
