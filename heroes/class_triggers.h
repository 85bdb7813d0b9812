#pragma once
// What each hero class adds to the hero's frame: the triggers that create, re-arm and remove its
// passive skills during a run. It runs after the hero's own frame, only while an enemy exists and
// the party has hit points left.
class Player_father;

void class_triggers(Player_father& hero);
