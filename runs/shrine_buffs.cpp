/*
 * Binds each blessing to the buff field it raises, the hero value it measures and its share. The
 * shared start computes the amount once and adds it to the owner.
 */
#include "runs/shrine_buffs.h"

#include <cmath>
#include <string>

#include "engine/numbers.h"
#include "engine/world.h"
#include "shell/globals.h"

REGISTER_FAMILY(shrine_buff_father)
REGISTER_OBJECT(O_skill_jiasu_buff)
REGISTER_OBJECT(O_skill_jiabao_buff)
REGISTER_OBJECT(O_skill_jiagong_buff)

O_skill_jiasu_buff::O_skill_jiasu_buff()
    : shrine_buff_father("s_skill_jiasu_buff", &Player_father::buff_hitspeed, &Player_father::hit_speed,
                         0.2) {}
O_skill_jiabao_buff::O_skill_jiabao_buff()
    : shrine_buff_father("s_skill_jiabao_buff", &Player_father::buff_critical,
                         &Player_father::player_critical, 0.1) {}
O_skill_jiagong_buff::O_skill_jiagong_buff()
    : shrine_buff_father("s_skill_jiagong_buff", &Player_father::buff_damage, &Player_father::damage, 0.2) {}

void shrine_buff_father::start(Player_father& owner) {
    // Keeping the amount in xiaoguo records what was added, even if the hero's value changes
    // later. With damage 50 and share 0.2, buff_damage rises by 10.
    xiaoguo = share_ * (owner.*from_);
    owner.*field_ += xiaoguo;
}
