#pragma once
// What each class's active skill does when its button fires, from the numbers the button copied
// from its hero (L is the level of skill 1). The channelled skills land 50 steps after the firing.
#include "engine/instance.h"
#include "engine/world.h"
#include "skills/skill_scripts.h"

class Player_father;

// Warrior: one hit of 2 + 0.2 L times the damage base.
void zhanshi_skill_cast(eng::World& w, const SkillNumbers& n);
// Knight: the party's pool and maximum rise by 0.2 L times the knight's own maximum for 600 frames.
void qishi_skill_cast(eng::World& w, const SkillNumbers& n, const eng::Instance& button,
                      const Player_father& owner);
// Berserker: five hits of 0.3 + 0.05 L, each with its own roll; after each, by chance, one of the
// owner's haste stacks beside the button, never more than three.
void kuangbao_skill_cast(eng::World& w, const SkillNumbers& n, const eng::Instance& button,
                         Player_father& owner);
// Assassin: a lifesteal hit healing 0.5 + 0.3 L times the damage base.
void cike_skill_cast(eng::World& w, const SkillNumbers& n);
// Archer: a volley on every enemy, with the slow and poison of skills 2 and 3.
void sheshou_skill_cast(eng::World& w, const SkillNumbers& n);
// Ice archer: a slowing volley on every enemy.
void hanbin_skill_cast(eng::World& w, const SkillNumbers& n);
// Hunter: a poisoning volley on every enemy.
void shouliezhe_skill_cast(eng::World& w, const SkillNumbers& n);
// Dual-blade assassin: one sure critical of 1 + 0.5 L.
void shuangdao_skill_cast(eng::World& w, const SkillNumbers& n);
// Ghost swordsman: a lifesteal hit healing 1 + 0.5 L times the damage base.
void guijianshi_skill_cast(eng::World& w, const SkillNumbers& n);
// Mage and fire mage: a hit, then the interrupt on the target.
void fashi_skill_cast(eng::World& w, const SkillNumbers& n);
void huoyan_skill_cast(eng::World& w, const SkillNumbers& n);
// Lightning mage's channel landing: a hit on every enemy and the target's cast clock at -180; nothing
// when the target has gone meanwhile.
void leidian_skill_land(eng::World& w, const SkillNumbers& n);
// The priests' channel landings: party heals, no target needed.
void mushi_skill_land(eng::World& w, const SkillNumbers& n);
void shenmu_skill_land(eng::World& w, const SkillNumbers& n);
// Dark priest: three bats of 0.7 times the damage base, living 420 + 60 L frames.
void anmu_skill_cast(eng::World& w, const SkillNumbers& n);
