#pragma once
// The end of a run: the key-level effect of a victory, and the restoration that brings the hub back
// after any run (the return door after a victory, the exit button otherwise).
#include "engine/instance.h"

// Rises from the run's key on the victory banner: it raises the key level by the clock stage the run
// reached and, once played, leaves the return door and clears the banner.
class key_effect : public eng::Instance {
    OBJECT(key_effect, eng::Instance)
public:
    void create() override;
    void animation_end() override;
};

// The key-level gain of each clock stage 0..3 of the run reward clock.
double key_level_gain(int clock_stage);
// The clock stage the run reward clock holds, read even while the clock is switched off; 0 without one.
int run_clock_stage(eng::World& w);

// True while a victory still plays out (banner, key-level effect or return door standing): no run may
// start before it has finished, so that nothing of one run acts on the next.
bool victory_unfolding(eng::World& w);

// Who ends the run: the sound and the return door's own removal differ.
enum class RunEnd { ReturnDoor, ExitButton };
// Brings the hub back after a run, whoever ends it.
void run_end_restore(eng::World& w, RunEnd by = RunEnd::ExitButton);
