#pragma once
// The active skill buttons of the fifteen classes, each beside its hero in the party row.
#include "skills/skill_panel.h"
class zhanshi_skill : public Player_father_skill_zhudong {
    OBJECT(zhanshi_skill, Player_father_skill_zhudong)
};
class sheshou_skill : public Player_father_skill_zhudong {
    OBJECT(sheshou_skill, Player_father_skill_zhudong)
};
class cike_skill : public Player_father_skill_zhudong {
    OBJECT(cike_skill, Player_father_skill_zhudong)
};
class fashi_skill : public Player_father_skill_zhudong {
    OBJECT(fashi_skill, Player_father_skill_zhudong)
};
class mushi_skill : public Player_father_skill_zhudong {
    OBJECT(mushi_skill, Player_father_skill_zhudong)
};
class kuangbao_skill : public Player_father_skill_zhudong {
    OBJECT(kuangbao_skill, Player_father_skill_zhudong)
};
class qishi_skill : public Player_father_skill_zhudong {
    OBJECT(qishi_skill, Player_father_skill_zhudong)
};
class hanbin_skill : public Player_father_skill_zhudong {
    OBJECT(hanbin_skill, Player_father_skill_zhudong)
};
class shouliezhe_skill : public Player_father_skill_zhudong {
    OBJECT(shouliezhe_skill, Player_father_skill_zhudong)
};
class shuangdao_skill : public Player_father_skill_zhudong {
    OBJECT(shuangdao_skill, Player_father_skill_zhudong)
};
class guijianshi_skill : public Player_father_skill_zhudong {
    OBJECT(guijianshi_skill, Player_father_skill_zhudong)
};
class leidian_skill : public Player_father_skill_zhudong {
    OBJECT(leidian_skill, Player_father_skill_zhudong)
};
class huoyan_skill : public Player_father_skill_zhudong {
    OBJECT(huoyan_skill, Player_father_skill_zhudong)
};
class shenmu_skill : public Player_father_skill_zhudong {
    OBJECT(shenmu_skill, Player_father_skill_zhudong)
};
class anmu_skill : public Player_father_skill_zhudong {
    OBJECT(anmu_skill, Player_father_skill_zhudong)
};
