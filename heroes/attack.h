#pragma once
// The heroes' attack timer and basic attack, and the two chance rolls the whole game uses.
#include "engine/object.h"
#include "engine/world.h"

class Player_father;

// 1 when a whole roll of 1..100, divided by 100, is at most `chance`: chances go in steps of 1 %.
int S_critical(eng::World& w, double chance);
// 1 when a whole roll of 1..100 is at most `percent`.
int S_critical_shipin(eng::World& w, double percent);

// One run of the hero's attack timer with attack speed `speed`; when it fills, the attack: procs,
// swing effect (at the hero plus the offset), the priests' heal, the hunter's second-target roll,
// and the hit boxes on the target and the second target.
void PLAYER_hit_timer(Player_father& self, double speed, const eng::ObjectType* effect, double dx, double dy);
// The basic attack on the current target, and on the second target.
void C_Player_attack_att(Player_father& self);
void C_Player_attack_att_fur(Player_father& self);
// The priest's heal on attack.
void C_Player_jiaxue_att(Player_father& self);
