#pragma once
// The victory of a key run: the banner that a fallen boss leaves. It clears the arena, holds the
// party's hit points full while it stands and hands the victory on to the run's key.
#include "engine/instance.h"

class win_effect : public eng::Instance {
    OBJECT(win_effect, eng::Instance)
public:
    void create() override;
    void step() override;
    void animation_end() override;
    void destroy() override;
};
