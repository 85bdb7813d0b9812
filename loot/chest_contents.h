#pragma once
// What a box or chest gives when it opens: the three boss treasure boxes, the camp chest's three box
// kinds and the treasure rooms' chests. Each script creates its loot around the opener, which then
// flies out and waits on the floor or flies to the counters.
#include "engine/instance.h"
#include "engine/world.h"

// The boss treasure boxes of grades 1..3 and the camp chest's box kinds 7..9, each run on the opener
// with its book number.
void C_treasure_drop_1(eng::Instance& self, double zhuanzhi_num);
void C_treasure_drop_2(eng::Instance& self, double zhuanzhi_num);
void C_treasure_drop_3(eng::Instance& self, double zhuanzhi_num);
void C_treasure_drop_4(eng::Instance& self, double zhuanzhi_num);
void C_treasure_drop_5(eng::Instance& self, double zhuanzhi_num);
void C_treasure_drop_6(eng::Instance& self, double zhuanzhi_num);

// The treasure rooms' chests: one piece of kind 0..4 of the equipment table with rolls 0.8..1.3;
// `count` items of an object; 10..15 coins of a coin object; one job-change book of class line 1..5.
void chest_door_drop_equip(eng::Instance& self, int kind);
void chest_door_drop_item(eng::Instance& self, const eng::ObjectType& item, int count);
void chest_door_drop_gold(eng::Instance& self, const eng::ObjectType& coin);
void chest_door_drop_zhuanzhi(eng::Instance& self, int line);
