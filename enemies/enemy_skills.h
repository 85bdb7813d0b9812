#pragma once
// The affix skills and the family trait skills of the common enemies. Each runs on the monster
// that has it, from that monster's frame or death.
#include "enemies/enemy_xiaoguai.h"

// One frame of the summon cast; brings one monster a tier down when the cast completes.
void enemyskill_zhaohuan(enemy_xiaoguai_father& self);
// One frame of the self-heal cast; a full heal when the cast completes.
void enemyskill_ziyu(enemy_xiaoguai_father& self);
// Family A: stuns a random hero.
void enemyskill_xuanyun(enemy_xiaoguai_father& self);
// Two copies a tier down, at this monster.
void enemyskill_fenlie(enemy_xiaoguai_father& self);
// Freezes a random hero.
void enemyskill_bing(enemy_xiaoguai_father& self);
// Family C: a poison cloud on the party.
void enemyskill_du(enemy_xiaoguai_father& self);
// The invincibility cycle, every frame.
void enemyskill_wudi(enemy_xiaoguai_father& self);
// Family B: evolution progress of one attack.
void enemyskill_jinhua(enemy_xiaoguai_father& self);
// Death skills: family D's blue soul, the explode affix, the inspire affix.
void enemyskill_zhiliao(enemy_xiaoguai_father& self);
void enemyskill_baozha(enemy_xiaoguai_father& self);
void enemyskill_jili(enemy_xiaoguai_father& self);
// The evolution due after ten attacks (tiers 1 to 8).
void enemy_evolve(enemy_xiaoguai_father& self);
// Family E: the fire's work in the monster's frame (`attacked`: an attack fired in this frame).
void enemy_fire_step(enemy_xiaoguai_father& self, bool attacked);
// Family E: the red fire's explosion at death.
void enemy_fire_explode(enemy_xiaoguai_father& self);
// Family E: the fire token the last monster of a dungeon-5 room leaves.
void enemy_fire_token(enemy_xiaoguai_father& self);
