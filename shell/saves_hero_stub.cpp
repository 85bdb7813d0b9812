// The hero record files come with the heroes' own storage; until then nothing is written or read.
#include "shell/saves.h"

void player_save(eng::World&) {}
void player_load(eng::World&) {}
