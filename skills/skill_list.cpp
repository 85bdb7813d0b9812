#include "skills/skill_list.h"

// The panel entry objects arrive with the skills themselves; until then the table holds no rows,
// and a hero shows no entries on the panel.
void PLAYER_skill_list(eng::World&) {}
