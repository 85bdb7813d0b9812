#pragma once
// Boss 2 of dungeon 2 and its arena: it stands amid ten eggs that slowly hatch the dungeon's
// strongest monsters, smashes and revives eggs, makes every common enemy evolve and shields itself
// on a 1200-frame cycle.
#include "enemies/boss_father.h"
#include "enemies/boss_room.h"

class enemy_2_boss : public BOSS_FATHER {
    OBJECT(enemy_2_boss, BOSS_FATHER)
public:
    double fuhuo_num = 2, fuhuo_num_max = 2;  // eggs a revive may still revive, and its refill
    double dadan_num = 1, dadan_num_max = 1;  // eggs a smash may still smash, and its refill
    double fuhuo_cd = 900, jinhua_cd = 900;
    double bskill_fuhuo = 0, bskill_jinhua = 0;
    double canskill_dapo = 1, bskill_wudi = 1;
    FIELDS(fuhuo_num, fuhuo_num_max, dadan_num, dadan_num_max, fuhuo_cd, jinhua_cd, bskill_fuhuo,
           bskill_jinhua, canskill_dapo, bskill_wudi)

    const BossProfile& profile() const override;
    void create() override;

protected:
    void draw_shield() override;
    void cast() override;
    void cast_effect() override;
    void readiness() override;
    void cooldowns() override;
    void frame_end() override;
    void on_enrage() override;
    void on_interrupted() override;
    bool shows_cast_bar() const override;
};

// The casting of boss 2 (its cast state's action).
void boss_2_skill(enemy_2_boss& self);
// Its arena's own set-up, once the ten eggs stand: the count of whole eggs its casts go by.
void boss_2_arena_ready(eng::World& w);

// The four states of an egg (its enemy_state, a number in saves and the dump).
namespace EggState {
constexpr int whole = 0;
constexpr int hit = 1;  // shows its hurt frames, then whole again
constexpr int broken = 2;
constexpr int reviving = 3;  // brought back by the boss's cast, then whole again
}  // namespace EggState

// An egg of the arena: it loses hit points while a boss lives and hatches a common enemy when empty;
// each tap hurries it and weakens what comes out.
class O_bg2_4 : public arena_father {
    OBJECT(O_bg2_4, arena_father)
public:
    double cur_hp = 320, max_hp = 320;
    double level = 8;  // key of the enemy group table it hatches
    double can_zhaohuan = 1;
    double enemy_state = EggState::whole;
    FIELDS(cur_hp, max_hp, level, can_zhaohuan, enemy_state)
    void create() override;
    void step() override;
    void animation_end() override;
    void draw() override;
    void tap() override;
};
