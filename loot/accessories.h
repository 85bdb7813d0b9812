#pragma once
// Accessories: worn on the accessory slot, they proc on a hero's attacks.
#include "engine/instance.h"
#include "engine/sprites.h"

class SHIPIN_father : public eng::Instance {
    OBJECT(SHIPIN_father, eng::Instance)
public:
    double can_tap = 1;
    double gensui = 0;  // 1..5: hangs at reward marker O_jiangli1 .. O_jiangli5
    double level = 1;
    double value = 1000;
    double diaoluo = 0;
    double pingzhi = 1;  // grade 1..3
    double damage = 0, jilv = 0, timer = 0;
    double can_create = 1;  // 1: roll chance, length and strength on the next frame
    FIELDS(can_tap, gensui, level, value, diaoluo, pingzhi, damage, jilv, timer, can_create)
    void create() override;
    void step() override;
};

#define FIVEROWS_SHIPIN(Name, Sprite)        \
    class Name : public SHIPIN_father {      \
        OBJECT(Name, SHIPIN_father)          \
    public:                                  \
        void create() override {             \
            SHIPIN_father::create();         \
            sprite_index = eng::spr(Sprite); \
        }                                    \
    };
FIVEROWS_SHIPIN(SHIPIN_zhiyu, "s_shipin_zhiyu")
FIVEROWS_SHIPIN(SHIPIN_shandian, "s_shipin_shandian")
FIVEROWS_SHIPIN(SHIPIN_baoji, "s_shipin_baoji")
FIVEROWS_SHIPIN(SHIPIN_gongji, "s_shipin_gongji")
FIVEROWS_SHIPIN(SHIPIN_gongsu, "s_shipin_gongsu")
FIVEROWS_SHIPIN(SHIPIN_jingyan, "s_shipin_jingyan")
FIVEROWS_SHIPIN(SHIPIN_jinqian, "s_shipin_jinqian")
#undef FIVEROWS_SHIPIN
