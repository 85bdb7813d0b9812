/*
 * Registers flag types and maps an affix number to its flag's type object, with which
 * BG_buff_control::step both looks for a live flag and creates one.
 */
#include "enemies/affix_flags.h"

#include "shell/numbered.h"

REGISTER_OBJECT(buff_zhaohuan)
REGISTER_OBJECT(buff_qiangren)
REGISTER_OBJECT(buff_fenlie)
REGISTER_OBJECT(buff_bing)
REGISTER_OBJECT(buff_jili)
REGISTER_OBJECT(buff_baozha)
REGISTER_OBJECT(buff_wudi)
REGISTER_OBJECT(buff_ziyu)

const eng::ObjectType* affix_flag(int n) {
    // Each number must equal the one the flag's constructor hands to buff_father, or the
    // controller would create a flag with another affix's icon and label.
    switch (n) {
        case 1:
            return &buff_zhaohuan::static_type();
        case 2:
            return &buff_qiangren::static_type();
        case 3:
            return &buff_fenlie::static_type();
        case 4:
            return &buff_canbao::static_type();
        case 5:
            return &buff_bing::static_type();
        case 6:
            return &buff_jili::static_type();
        case 7:
            return &buff_baozha::static_type();
        case 8:
            return &buff_fansheng::static_type();
        case 9:
            return &buff_wudi::static_type();
        case 10:
            return &buff_ziyu::static_type();
        default:
            numbered_fault("affix_flag", n, 10);
            return nullptr;
    }
}
