#pragma once
// The accessory procs, run as the attacking hero by its attack timer (at most once per 600 frames).
class Player_father;

void shipin_attack(Player_father& hero);
