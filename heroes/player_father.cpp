#include "heroes/player_father.h"

REGISTER_FAMILY(Player_father)
