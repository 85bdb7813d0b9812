#pragma once
// The fifteen hero classes, each a child of the hero base with its class id.
#include "heroes/player_father.h"

class player_zhanshi : public Player_father {  // warrior
    OBJECT(player_zhanshi, Player_father)
public:
    player_zhanshi() : Player_father(0) {}
};
class player_sheshou : public Player_father {  // archer
    OBJECT(player_sheshou, Player_father)
public:
    player_sheshou() : Player_father(1) {}
};
class player_cike : public Player_father {  // assassin
    OBJECT(player_cike, Player_father)
public:
    player_cike() : Player_father(2) {}
};
class player_fashi : public Player_father {  // mage
    OBJECT(player_fashi, Player_father)
public:
    player_fashi() : Player_father(3) {}
};
class player_mushi : public Player_father {  // priest
    OBJECT(player_mushi, Player_father)
public:
    player_mushi() : Player_father(4) {}
};
class player_kuang_zhanshi : public Player_father {  // berserker
    OBJECT(player_kuang_zhanshi, Player_father)
public:
    player_kuang_zhanshi() : Player_father(5) {}
};
class player_qishi : public Player_father {  // knight
    OBJECT(player_qishi, Player_father)
public:
    player_qishi() : Player_father(6) {}
};
class player_hanbingsheshou : public Player_father {  // ice archer
    OBJECT(player_hanbingsheshou, Player_father)
public:
    player_hanbingsheshou() : Player_father(7) {}
};
class player_shouliezhe : public Player_father {  // hunter
    OBJECT(player_shouliezhe, Player_father)
public:
    player_shouliezhe() : Player_father(8) {}
};
class player_shuangdaocike : public Player_father {  // dual-blade assassin
    OBJECT(player_shuangdaocike, Player_father)
public:
    player_shuangdaocike() : Player_father(9) {}
};
class player_guijianshi : public Player_father {  // ghost swordsman
    OBJECT(player_guijianshi, Player_father)
public:
    player_guijianshi() : Player_father(10) {}
};
class player_leidianfashi : public Player_father {  // lightning mage
    OBJECT(player_leidianfashi, Player_father)
public:
    player_leidianfashi() : Player_father(11) {}
};
class player_huoyanfashi : public Player_father {  // fire mage
    OBJECT(player_huoyanfashi, Player_father)
public:
    player_huoyanfashi() : Player_father(12) {}
};
class player_shenmu : public Player_father {  // holy priest
    OBJECT(player_shenmu, Player_father)
public:
    player_shenmu() : Player_father(13) {}
};
class player_anmu : public Player_father {  // dark priest
    OBJECT(player_anmu, Player_father)
public:
    player_anmu() : Player_father(14) {}
};
