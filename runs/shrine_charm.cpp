#include "runs/shrine_charm.h"

#include "engine/sprites.h"
#include "heroes/player_hp.h"
#include "shell/globals.h"

REGISTER_OBJECT(O_skill_fuhuo_icon)

void O_skill_fuhuo_icon::create() {
    sprite_index = eng::spr("s_skill_fuhuo_icon");
    if (Player_HP* bar = world().first<Player_HP>()) bar->can_fuhuo = 1;
}

// Gone once the charm was spent or the run ended (the bar clears its flag in the hub).
void O_skill_fuhuo_icon::step() {
    const Player_HP* bar = world().first<Player_HP>();
    if (!bar || bar->can_fuhuo == 0) world().destroy(this);
}
