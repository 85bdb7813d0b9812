#include "enemies/affix_control.h"

REGISTER_OBJECT(BG_buff_control)
REGISTER_FAMILY(buff_father)
