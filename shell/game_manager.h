#pragma once
// The game room's controller: start-up of the global state and the shared tables, the loading of
// the save files, the per-frame run context, saving on a tap in the hub and the hub swipe.
#include "engine/instance.h"
#include "engine/world.h"

class GAME_MANAGER : public eng::Instance {
    OBJECT(GAME_MANAGER, eng::Instance)
public:
    double start_x = 0;     // pointer x at the start of the last recorded swipe
    double end_x = 0;       // pointer x at its end
    double bg_canmove = 0;  // 1 while the pointer is over nothing a drag moves or that blocks the scene
    FIELDS(start_x, end_x, bg_canmove)

    void create() override;
    void alarm_event(int n) override;
    void room_start() override;
    void step() override;
    void global_tap() override;
    void global_drag_start() override;
    void global_drag_end() override;

private:
    // Only a drag whose start was recorded in the hub may end in a swipe: a drag that began on
    // loot or a tutorial page must not scroll by an older swipe's start.
    bool swipe_armed_ = false;
};

// True when every dungeon key O_key_1 .. O_key_5 is active: the hub rests between runs.
bool all_keys_active(eng::World& w);
