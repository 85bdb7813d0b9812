#pragma once
// The fifteen hero classes, one row each: base stats, growth by level, level cap, colour, line, and
// the objects and sprites that a class's heroes make (swing and impact, active skill button, skill
// panel rows, class card). Everything else that differs by class reads its row here.
#include <array>

#include "engine/object.h"

// Class ids, the heroes' player_number and the record keys of the party rows: saved, never renumbered.
enum class ClassId {
    zhanshi,         // warrior
    sheshou,         // archer
    cike,            // assassin
    fashi,           // mage
    mushi,           // priest
    kuang_zhanshi,   // berserker
    qishi,           // knight
    hanbingsheshou,  // ice archer
    shouliezhe,      // hunter
    shuangdaocike,   // dual-blade assassin
    guijianshi,      // ghost swordsman
    leidianfashi,    // lightning mage
    huoyanfashi,     // fire mage
    shenmu,          // holy priest
    anmu,            // dark priest
};

constexpr int hero_class_count = 15;

constexpr int class_number(ClassId id) {
    return static_cast<int>(id);
}

// The five class lines: a base class and the two advanced classes it changes into.
enum class ClassLine { warrior = 1, archer, assassin, mage, priest };

struct HeroClass {
    ClassId id;
    ClassLine line;
    int style;           // 1 base class, 2 advanced class
    const char* sprite;  // hero sprite: what tells the class of a hero
    int col;             // class colour
    double level_max;
    double hp, min_atk, max_atk, hit_speed, critical, exp_base;  // base stats
    double exp_up, hp_up, atk_up, atkspd_up, critical_up;        // growth per level
    std::array<int, 4> skill_rows;                               // skill table rows; -1 past the last
    const eng::ObjectType& (*object)();                          // the class object
    const eng::ObjectType& (*card)();                            // its class card
    const char* card_sprite;            // the card's look, also the class's icon on the skill panel
    double card_level;                  // the level a card shows without a record
    const eng::ObjectType& (*swing)();  // its swing effect
    const char* swing_sprite;
    const eng::ObjectType& (*impact)();        // what its swing puts on the target
    bool on_party_bar;                         // the priests heal: their impact shows on the party
    const eng::ObjectType* (*skill_button)();  // its active skill button (none yet: null)

    constexpr int number() const { return class_number(id); }
    constexpr int line_number() const { return static_cast<int>(line); }
    // The weapon kind (2 shield .. 6 hammer) its heroes wear: one per line.
    constexpr int weapon_kind() const { return line_number() + 1; }
};

// Class id 0..14; null for any other id.
const HeroClass* hero_class(int id);
const HeroClass& hero_class(ClassId id);
// The class whose hero sprite this is; null for a sprite no class uses.
const HeroClass* hero_class_by_sprite(int sprite_index);
// The class line (1 warrior .. 5 priest) of a class id; 0 for any other id.
int class_line(int id);
// The base class of a line and its two advanced classes, in class-id order.
const HeroClass& base_class(ClassLine line);
std::array<const HeroClass*, 2> advanced_classes(ClassLine line);
