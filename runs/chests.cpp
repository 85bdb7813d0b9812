#include "runs/chests.h"

REGISTER_FAMILY(chest_father)
REGISTER_OBJECT(O_chest_cloth)
