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

void shrine_buff_father::create() {
    Player_father_skill_beidong::create();
    image_xscale = image_yscale = 0.75;
    timer = 3600;
    buff_timer = std::round(timer / 60);
}

void shrine_buff_father::start(Player_father& owner) {
    xiaoguo = share_ * (owner.*from_);
    owner.*buff_ += xiaoguo;
}

void shrine_buff_father::passive_step(Player_father& owner) {
    (void)owner;
    timer -= 1;
    if (timer <= 0) {
        world().destroy(this);
        return;
    }
    buff_timer = std::round(timer / 60);
}

void shrine_buff_father::finish(Player_father& owner) {
    take_back(owner.*buff_, xiaoguo);
}

void shrine_buff_father::draw() {
    draw_self();
    eng::TextStyle st;
    st.font = g().num;
    st.color = eng::c_white;
    st.xscale = st.yscale = 0.5;
    world().canvas().text(x + 6, y - 10, std::to_string(eng::round_whole<long long>(buff_timer)), st);
}
