#pragma once
// The skill table: rows 0..54, each naming the skill-panel entry object of that row, and the scripts
// through which a hero makes its panel entries from its rows.
#include "engine/world.h"

class Player_father;

// Fills player_skill_list with the 55 rows.
void PLAYER_skill_list(eng::World& w);
// Make the entries of three rows (a base class) or four (an advanced class) at the hero's position,
// hidden, into its skill_1 .. skill_3 (skill_4). Entries left behind by heroes that are gone are
// removed first.
void PLAYER_skill_ui_create(Player_father& self, int row_1, int row_2, int row_3);
void PLAYER_skill_ui_create_2(Player_father& self, int row_1, int row_2, int row_3, int row_4);
// Removes the hero's entries, shown or hidden: a hero that leaves takes them along.
void PLAYER_skill_ui_destroy(Player_father& self);
