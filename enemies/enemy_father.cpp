#include "enemies/enemy_father.h"

REGISTER_FAMILY(enemy_father)
