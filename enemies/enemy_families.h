#pragma once
// The five monster families and their 45 monsters. A family parent switches on its trait at
// creation; a monster is its family plus its own picture, sound, scale and drawing offsets.
#include "enemies/enemy_xiaoguai.h"

// Family A, stun: some of them stun a random hero on every attack.
class enemy_A_father : public enemy_xiaoguai_father {
    OBJECT(enemy_A_father, enemy_xiaoguai_father)
public:
    void create() override;

protected:
    explicit enemy_A_father(int monster) : enemy_xiaoguai_father(monster) {}
};

// Family B, evolution: ten attacks turn it into the monster two tiers up.
class enemy_B_father : public enemy_xiaoguai_father {
    OBJECT(enemy_B_father, enemy_xiaoguai_father)
public:
    void create() override;

protected:
    explicit enemy_B_father(int monster) : enemy_xiaoguai_father(monster) {}
};

// Family C, poison: every attack drops a poison cloud on the party.
class enemy_C_father : public enemy_xiaoguai_father {
    OBJECT(enemy_C_father, enemy_xiaoguai_father)
public:
    void create() override;

protected:
    explicit enemy_C_father(int monster) : enemy_xiaoguai_father(monster) {}
};

// Family D, healing soul: its death leaves a blue soul that heals the heroes' target.
class enemy_D_father : public enemy_xiaoguai_father {
    OBJECT(enemy_D_father, enemy_xiaoguai_father)
public:
    void create() override;

protected:
    explicit enemy_D_father(int monster) : enemy_xiaoguai_father(monster) {}
};

// Family E, fire: one of six fires for its whole life.
class enemy_E_father : public enemy_xiaoguai_father {
    OBJECT(enemy_E_father, enemy_xiaoguai_father)
public:
    void create() override;

protected:
    explicit enemy_E_father(int monster) : enemy_xiaoguai_father(monster) {}
};

class enemy_1 : public enemy_A_father {
    OBJECT(enemy_1, enemy_A_father)
public:
    enemy_1() : enemy_A_father(1) {}
};
class enemy_2 : public enemy_A_father {
    OBJECT(enemy_2, enemy_A_father)
public:
    enemy_2() : enemy_A_father(2) {}
};
class enemy_3 : public enemy_A_father {
    OBJECT(enemy_3, enemy_A_father)
public:
    enemy_3() : enemy_A_father(3) {}
};
class enemy_4 : public enemy_A_father {
    OBJECT(enemy_4, enemy_A_father)
public:
    enemy_4() : enemy_A_father(4) {}
};
class enemy_5 : public enemy_A_father {
    OBJECT(enemy_5, enemy_A_father)
public:
    enemy_5() : enemy_A_father(5) {}
};
class enemy_6 : public enemy_A_father {
    OBJECT(enemy_6, enemy_A_father)
public:
    enemy_6() : enemy_A_father(6) {}
};
class enemy_7 : public enemy_A_father {
    OBJECT(enemy_7, enemy_A_father)
public:
    enemy_7() : enemy_A_father(7) {}
};
class enemy_8 : public enemy_A_father {
    OBJECT(enemy_8, enemy_A_father)
public:
    enemy_8() : enemy_A_father(8) {}
};
class enemy_9 : public enemy_A_father {
    OBJECT(enemy_9, enemy_A_father)
public:
    enemy_9() : enemy_A_father(9) {}
};

class enemy_11 : public enemy_B_father {
    OBJECT(enemy_11, enemy_B_father)
public:
    enemy_11() : enemy_B_father(11) {}
};
class enemy_12 : public enemy_B_father {
    OBJECT(enemy_12, enemy_B_father)
public:
    enemy_12() : enemy_B_father(12) {}
};
class enemy_13 : public enemy_B_father {
    OBJECT(enemy_13, enemy_B_father)
public:
    enemy_13() : enemy_B_father(13) {}
};
class enemy_14 : public enemy_B_father {
    OBJECT(enemy_14, enemy_B_father)
public:
    enemy_14() : enemy_B_father(14) {}
};
class enemy_15 : public enemy_B_father {
    OBJECT(enemy_15, enemy_B_father)
public:
    enemy_15() : enemy_B_father(15) {}
};
class enemy_16 : public enemy_B_father {
    OBJECT(enemy_16, enemy_B_father)
public:
    enemy_16() : enemy_B_father(16) {}
};
class enemy_17 : public enemy_B_father {
    OBJECT(enemy_17, enemy_B_father)
public:
    enemy_17() : enemy_B_father(17) {}
};
class enemy_18 : public enemy_B_father {
    OBJECT(enemy_18, enemy_B_father)
public:
    enemy_18() : enemy_B_father(18) {}
};
class enemy_19 : public enemy_B_father {
    OBJECT(enemy_19, enemy_B_father)
public:
    enemy_19() : enemy_B_father(19) {}
};

class enemy_21 : public enemy_C_father {
    OBJECT(enemy_21, enemy_C_father)
public:
    enemy_21() : enemy_C_father(21) {}
};
class enemy_22 : public enemy_C_father {
    OBJECT(enemy_22, enemy_C_father)
public:
    enemy_22() : enemy_C_father(22) {}
};
class enemy_23 : public enemy_C_father {
    OBJECT(enemy_23, enemy_C_father)
public:
    enemy_23() : enemy_C_father(23) {}
};
class enemy_24 : public enemy_C_father {
    OBJECT(enemy_24, enemy_C_father)
public:
    enemy_24() : enemy_C_father(24) {}
};
class enemy_25 : public enemy_C_father {
    OBJECT(enemy_25, enemy_C_father)
public:
    enemy_25() : enemy_C_father(25) {}
};
class enemy_26 : public enemy_C_father {
    OBJECT(enemy_26, enemy_C_father)
public:
    enemy_26() : enemy_C_father(26) {}
};
class enemy_27 : public enemy_C_father {
    OBJECT(enemy_27, enemy_C_father)
public:
    enemy_27() : enemy_C_father(27) {}
};
class enemy_28 : public enemy_C_father {
    OBJECT(enemy_28, enemy_C_father)
public:
    enemy_28() : enemy_C_father(28) {}
};
class enemy_29 : public enemy_C_father {
    OBJECT(enemy_29, enemy_C_father)
public:
    enemy_29() : enemy_C_father(29) {}
};

class enemy_31 : public enemy_D_father {
    OBJECT(enemy_31, enemy_D_father)
public:
    enemy_31() : enemy_D_father(31) {}
};
class enemy_32 : public enemy_D_father {
    OBJECT(enemy_32, enemy_D_father)
public:
    enemy_32() : enemy_D_father(32) {}
};
class enemy_33 : public enemy_D_father {
    OBJECT(enemy_33, enemy_D_father)
public:
    enemy_33() : enemy_D_father(33) {}
};
class enemy_34 : public enemy_D_father {
    OBJECT(enemy_34, enemy_D_father)
public:
    enemy_34() : enemy_D_father(34) {}
};
class enemy_35 : public enemy_D_father {
    OBJECT(enemy_35, enemy_D_father)
public:
    enemy_35() : enemy_D_father(35) {}
};
class enemy_36 : public enemy_D_father {
    OBJECT(enemy_36, enemy_D_father)
public:
    enemy_36() : enemy_D_father(36) {}
};
class enemy_37 : public enemy_D_father {
    OBJECT(enemy_37, enemy_D_father)
public:
    enemy_37() : enemy_D_father(37) {}
};
class enemy_38 : public enemy_D_father {
    OBJECT(enemy_38, enemy_D_father)
public:
    enemy_38() : enemy_D_father(38) {}
};
class enemy_39 : public enemy_D_father {
    OBJECT(enemy_39, enemy_D_father)
public:
    enemy_39() : enemy_D_father(39) {}
};

class enemy_41 : public enemy_E_father {
    OBJECT(enemy_41, enemy_E_father)
public:
    enemy_41() : enemy_E_father(41) {}
};
class enemy_42 : public enemy_E_father {
    OBJECT(enemy_42, enemy_E_father)
public:
    enemy_42() : enemy_E_father(42) {}
};
class enemy_43 : public enemy_E_father {
    OBJECT(enemy_43, enemy_E_father)
public:
    enemy_43() : enemy_E_father(43) {}
};
class enemy_44 : public enemy_E_father {
    OBJECT(enemy_44, enemy_E_father)
public:
    enemy_44() : enemy_E_father(44) {}
};
class enemy_45 : public enemy_E_father {
    OBJECT(enemy_45, enemy_E_father)
public:
    enemy_45() : enemy_E_father(45) {}
};
class enemy_46 : public enemy_E_father {
    OBJECT(enemy_46, enemy_E_father)
public:
    enemy_46() : enemy_E_father(46) {}
};
class enemy_47 : public enemy_E_father {
    OBJECT(enemy_47, enemy_E_father)
public:
    enemy_47() : enemy_E_father(47) {}
};
class enemy_48 : public enemy_E_father {
    OBJECT(enemy_48, enemy_E_father)
public:
    enemy_48() : enemy_E_father(48) {}
};
class enemy_49 : public enemy_E_father {
    OBJECT(enemy_49, enemy_E_father)
public:
    enemy_49() : enemy_E_father(49) {}
};
