#pragma once
// Globals owned by the hero skills and the skill panel.
#include "engine/fields.h"
#include "engine/instance.h"
#include "engine/tables.h"

class Player_father_skill_ui;

struct SkillGlobals {
    // The skill-panel entry last tapped; empty while none is chosen (the "1" of a fresh start).
    eng::Ref<Player_father_skill_ui> player_ui_skill_choice;
    ObjectTable player_skill_list;  // skill rows 0..54 to their panel entry objects

    STRUCT_FIELDS(player_ui_skill_choice)
};
