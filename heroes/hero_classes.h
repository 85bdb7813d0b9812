#pragma once
// The fifteen hero classes, each a child of the hero base with its class id.
#include "heroes/player_father.h"

class player_zhanshi : public Player_father {  // warrior
    OBJECT(player_zhanshi, Player_father)
public:
    player_zhanshi() : Player_father(ClassId::zhanshi) {}
};
class player_sheshou : public Player_father {  // archer
    OBJECT(player_sheshou, Player_father)
public:
    player_sheshou() : Player_father(ClassId::sheshou) {}
};
class player_cike : public Player_father {  // assassin
    OBJECT(player_cike, Player_father)
public:
    player_cike() : Player_father(ClassId::cike) {}
};
class player_fashi : public Player_father {  // mage
    OBJECT(player_fashi, Player_father)
public:
    player_fashi() : Player_father(ClassId::fashi) {}
};
class player_mushi : public Player_father {  // priest
    OBJECT(player_mushi, Player_father)
public:
    player_mushi() : Player_father(ClassId::mushi) {}
};
class player_kuang_zhanshi : public Player_father {  // berserker
    OBJECT(player_kuang_zhanshi, Player_father)
public:
    player_kuang_zhanshi() : Player_father(ClassId::kuang_zhanshi) {}
};
class player_qishi : public Player_father {  // knight
    OBJECT(player_qishi, Player_father)
public:
    player_qishi() : Player_father(ClassId::qishi) {}
};
class player_hanbingsheshou : public Player_father {  // ice archer
    OBJECT(player_hanbingsheshou, Player_father)
public:
    player_hanbingsheshou() : Player_father(ClassId::hanbingsheshou) {}
};
class player_shouliezhe : public Player_father {  // hunter
    OBJECT(player_shouliezhe, Player_father)
public:
    player_shouliezhe() : Player_father(ClassId::shouliezhe) {}
};
class player_shuangdaocike : public Player_father {  // dual-blade assassin
    OBJECT(player_shuangdaocike, Player_father)
public:
    player_shuangdaocike() : Player_father(ClassId::shuangdaocike) {}
};
class player_guijianshi : public Player_father {  // ghost swordsman
    OBJECT(player_guijianshi, Player_father)
public:
    player_guijianshi() : Player_father(ClassId::guijianshi) {}
};
class player_leidianfashi : public Player_father {  // lightning mage
    OBJECT(player_leidianfashi, Player_father)
public:
    player_leidianfashi() : Player_father(ClassId::leidianfashi) {}
};
class player_huoyanfashi : public Player_father {  // fire mage
    OBJECT(player_huoyanfashi, Player_father)
public:
    player_huoyanfashi() : Player_father(ClassId::huoyanfashi) {}
};
class player_shenmu : public Player_father {  // holy priest
    OBJECT(player_shenmu, Player_father)
public:
    player_shenmu() : Player_father(ClassId::shenmu) {}
};
class player_anmu : public Player_father {  // dark priest
    OBJECT(player_anmu, Player_father)
public:
    player_anmu() : Player_father(ClassId::anmu) {}
};
