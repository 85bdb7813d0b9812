#pragma once
// The floor line of the dungeon scene: fresh loot that reaches it stops its flight there and lies
// down, so nothing dropped in a fight falls among the party rows below the map.
#include "engine/instance.h"

class drop_stopper : public eng::Instance {
    OBJECT(drop_stopper, eng::Instance)
public:
    void create() override;
    void draw() override {}
};

// The bottom of the map area: the party rows begin below it.
inline constexpr double drop_floor_y = 600;

// The room's sides stop fresh loot as the floor line does. A drop arc scaled up carries a piece
// thrown near a side well past it, and loot made around a chest may start out beyond a side or
// under the floor line: wherever its picture sticks out past a side of the room or below the map,
// the piece is moved back just inside. True when it was moved; the caller then ends the flight and
// counts the piece as landed, where a finger can reach it.
bool drop_keep_in_room(eng::Instance& piece);
