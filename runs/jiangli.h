#pragma once
// The reward markers beside the dungeon keys: each holds the accessory a won run of its key gives.
#include "engine/instance.h"
#include "runs/keys.h"

class O_jiangli : public eng::Instance {
    OBJECT(O_jiangli, eng::Instance)
public:
    double level = 0;  // the key level
    double nandu = 0;  // its key's difficulty; picks its look
    double can_create = 1;
    double shipin_level = 1;
    eng::InstanceRef key;
    FIELDS(level, nandu, can_create, shipin_level, key)
    void create() override;
    void step() override;

    virtual int number() const = 0;  // 1..5: its key and its reward's follow code
    virtual double dx() const = 0;
    virtual double dy() const = 0;
};

#define FIVEROWS_JIANGLI(Name, N, Dx, Dy)         \
    class Name : public O_jiangli {               \
        OBJECT(Name, O_jiangli)                   \
    public:                                       \
        int number() const override { return N; } \
        double dx() const override { return Dx; } \
        double dy() const override { return Dy; } \
    };
FIVEROWS_JIANGLI(O_jiangli1, 1, -124, 53)
FIVEROWS_JIANGLI(O_jiangli2, 2, 125, 52)
FIVEROWS_JIANGLI(O_jiangli3, 3, 112, 32)
FIVEROWS_JIANGLI(O_jiangli4, 4, 124, 46)
FIVEROWS_JIANGLI(O_jiangli5, 5, -124, 46)
#undef FIVEROWS_JIANGLI
