#pragma once
// The ten affix flags. A flag's mere existence switches its affix on: common enemies look for the
// flags once, when they are created.
#include "enemies/affix_control.h"
#include "engine/world.h"

class buff_zhaohuan : public buff_father {
    OBJECT(buff_zhaohuan, buff_father)
public:
    buff_zhaohuan() : buff_father(1) {}
};
class buff_qiangren : public buff_father {
    OBJECT(buff_qiangren, buff_father)
public:
    buff_qiangren() : buff_father(2) {}
};
class buff_fenlie : public buff_father {
    OBJECT(buff_fenlie, buff_father)
public:
    buff_fenlie() : buff_father(3) {}
};
class buff_bing : public buff_father {
    OBJECT(buff_bing, buff_father)
public:
    buff_bing() : buff_father(5) {}
};
class buff_jili : public buff_father {
    OBJECT(buff_jili, buff_father)
public:
    buff_jili() : buff_father(6) {}
};
class buff_baozha : public buff_father {
    OBJECT(buff_baozha, buff_father)
public:
    buff_baozha() : buff_father(7) {}
};
class buff_wudi : public buff_father {
    OBJECT(buff_wudi, buff_father)
public:
    buff_wudi() : buff_father(9) {}
};
class buff_ziyu : public buff_father {
    OBJECT(buff_ziyu, buff_father)
public:
    buff_ziyu() : buff_father(10) {}
};

// The flag object of affix n (1..10); any other number is a fault of the caller, reported, and null.
const eng::ObjectType* affix_flag(int n);
