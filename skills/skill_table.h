#pragma once
// The skill table: for every class and skill slot, its panel entry object, its icon and the parts of
// its description. The panel entries are registered from this table, each under its own name.
#include <string>
#include <vector>

#include "engine/object.h"

// A number in a description: base + per_level × the skill level + per_max_hp × the party's maximum
// hit points.
struct SkillNumber {
    double base = 0, per_level = 0, per_max_hp = 0;
    double value(double level, double max_hp) const { return base + per_level * level + per_max_hp * max_hp; }
};

// One part of a description: a text shown as it stands (blanks included), or a number.
struct SkillTextPart {
    SkillTextPart(const char* t) : text(t) {}                  // NOLINT: the table reads as text
    SkillTextPart(SkillNumber n) : is_number(true), num(n) {}  // NOLINT: and numbers
    const char* text = "";
    bool is_number = false;
    SkillNumber num;
};

struct SkillRow {
    const char* entry;                       // the panel entry object
    int class_id;                            // 0..14, as the hero's player_number
    int slot;                                // 1 the active skill, 2..4 the passives
    const char* stem;                        // icon stem: the icon is the sprite "<stem>_<slot>"
    std::vector<SkillTextPart> description;  // empty: the entry shows only its icon
};

constexpr int skill_row_count = 55;

// Rows 0..54, grouped by class, skill 1 first.
const std::vector<SkillRow>& skill_rows();
// The registered entry object of a row.
const eng::ObjectType& skill_row_object(int row);
// The row of an entry object; null for any other object.
const SkillRow* skill_row_of(const eng::ObjectType& entry);
// The first row of a class (its skill 1); -1 for an id outside 0..14.
int skill_first_row(int class_id);
std::string skill_icon_name(const SkillRow& row);

// A number as the player reads it: a whole value without decimals, any other with two ("0.10",
// "9.50"). A value within a millionth of a whole number counts as whole (0.1 × 1230 reads "123").
std::string skill_number_text(double v);
// The description at a skill level and party maximum, its parts joined with nothing between them.
std::string skill_description(const SkillRow& row, double level, double max_hp);
