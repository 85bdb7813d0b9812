#pragma once
// The job-change master as it stands in the hub scene (the job-change hall, the scene's far left). It
// scrolls with the scene; its tips and the job change come with the job-change code.
#include "shell/hub_scene.h"

class shop_1 : public BG_move {
    OBJECT(shop_1, BG_move)
public:
    void create() override;
};

// The job-change panel. While its picture covers the point (160, 300), a tap on a hero does not open
// the skill panel; the job change itself comes with the job-change code.
class PLAYER_UI_zhuanzhi : public eng::Instance {
    OBJECT(PLAYER_UI_zhuanzhi, eng::Instance)
};
