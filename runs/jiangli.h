#pragma once
// The reward markers beside the dungeon keys: each holds the accessory a won run of its key gives.
#include "engine/instance.h"
#include "runs/keys.h"

class SHIPIN_father;

// What sets the five markers apart: their key and reward follow code 1..5, and their offset from the key.
struct JiangliRow {
    int number;
    double dx, dy;
};

class O_jiangli : public eng::Instance {
    OBJECT(O_jiangli, eng::Instance)
public:
    explicit O_jiangli(const JiangliRow& row) : row_(row) {}
    double level = 0;  // the key level
    double nandu = 0;  // its key's difficulty; picks its look
    double can_create = 1;
    double shipin_level = 1;
    eng::Ref<O_key_father> key;
    FIELDS(level, nandu, can_create, shipin_level, key)
    void create() override;
    void begin_step() override;
    void step() override;

    int number() const { return row_.number; }
    // The reward on this marker; null once granted or gone.
    SHIPIN_father* reward() const;
    // A won run of its key: the reward becomes the player's, into the first free bag cell when there is
    // one (else it stays tappable where it lies).
    void grant();

private:
    const JiangliRow& row_;
    eng::Ref<SHIPIN_father> reward_;
    bool first_step_ = true;
    void bind_reward();
    // Its key, deactivated or not; null once the key is gone or when the ref holds something else.
    O_key_father* its_key() const;
};

class O_jiangli1 : public O_jiangli {
    OBJECT(O_jiangli1, O_jiangli)
public:
    O_jiangli1();
};
class O_jiangli2 : public O_jiangli {
    OBJECT(O_jiangli2, O_jiangli)
public:
    O_jiangli2();
};
class O_jiangli3 : public O_jiangli {
    OBJECT(O_jiangli3, O_jiangli)
public:
    O_jiangli3();
};
class O_jiangli4 : public O_jiangli {
    OBJECT(O_jiangli4, O_jiangli)
public:
    O_jiangli4();
};
class O_jiangli5 : public O_jiangli {
    OBJECT(O_jiangli5, O_jiangli)
public:
    O_jiangli5();
};
