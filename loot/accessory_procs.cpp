#include "loot/accessory_procs.h"

// The worn accessory's procs come with the accessories themselves; until then an attack procs nothing.
void shipin_attack(Player_father&) {}
