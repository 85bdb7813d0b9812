#pragma once
// The skill hit and heal scripts. Every damaging or healing skill of the heroes goes through them:
// the active skill buttons and the periodic passives call them with their copy of the hero's
// numbers. A script shows its impact on each target and puts on it the same hit boxes as the basic
// attack (slow and poison boxes first, then the hit), or heals the party's pool.
#include "engine/object.h"
#include "engine/world.h"

// What the caller last copied from its hero.
struct SkillNumbers {
    double skill_damage = 0;                      // damage base
    double skill_critical = 0;                    // critical chance as a fraction
    double skill_level = 0;                       // level of skill 1 (the ice volley's slow)
    double skill_2_level = 0, skill_3_level = 0;  // the archer's volley: its slow and its poison
    double skill_spd = 0;                         // attack speed from class and level alone (the bats)
};

// Single target (the heroes' current target): one roll, a critical box of damage x factor x 2 or a
// normal box of damage x factor, its number in the colour of `hero_class`.
void C_Player_skill_att(eng::World& w, const SkillNumbers& n, int hero_class, const eng::ObjectType& effect,
                        double factor);
// Lifesteal: the box carries the plain damage (x 2 on a critical), the party heals damage x heal factor
// (x 2 on the same critical).
void C_Player_skill_att_xixue(eng::World& w, const SkillNumbers& n, int hero_class,
                              const eng::ObjectType& effect, double heal_factor);
// Always critical: damage x factor x 2, no roll.
void C_Player_skill_att_critical(eng::World& w, const SkillNumbers& n, int hero_class,
                                 const eng::ObjectType& effect, double factor);
// Every enemy in creation order, each with its own roll.
void C_Player_skill_att_dmb(eng::World& w, const SkillNumbers& n, int hero_class,
                            const eng::ObjectType& effect, double factor);
// The archer's volley: each enemy also gets the slow of skill 2 and the poison of skill 3 (when above 0).
void C_Player_skill_att_dmb_sheshou(eng::World& w, const SkillNumbers& n, int hero_class,
                                    const eng::ObjectType& effect, double factor);
// The hunter's volley: a sure poison of damage x factor per tick for 3 ticks, then the hit.
void C_Player_skill_att_dmb_poison(eng::World& w, const SkillNumbers& n, int hero_class,
                                   const eng::ObjectType& effect, double factor);
// The ice volley: a sure slow from skill 1's level, then the hit.
void C_Player_skill_att_dmb_hanbing(eng::World& w, const SkillNumbers& n, int hero_class,
                                    const eng::ObjectType& effect, double factor);
// Party heal: the impact under the party bar, one roll, (flat + damage x factor), both doubled on a
// critical. A party at 0 hit points or below is not lifted: only the defeat panel brings it back.
void C_Player_skill_att_jiaxue2(eng::World& w, const SkillNumbers& n, const eng::ObjectType& effect,
                                double factor, double flat);

// Adds `amount` to the party's pool and shows it at the party bar (before the bar clamps the pool,
// so the number shows the whole amount).
void skill_party_heal(eng::World& w, double amount);
