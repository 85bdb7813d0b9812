#include "loot/chest_table.h"
// The chest table of the treasure rooms.
#include "runs/chests.h"
#include "shell/globals.h"

// Until the treasure rooms bring their ten chest kinds, every entry holds the cloth chest.
void C_chest_spawn(eng::World& w) {
    ObjectTable& t = w.g().chest_list;
    for (int k = 0; k <= 21; ++k) t[k] = &O_chest_cloth::static_type();
}
