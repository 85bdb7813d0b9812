#include "loot/counters.h"

#include <cmath>
#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "runs/money.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(O_ui_blue)
REGISTER_OBJECT(O_ui_gold)
COLLIDES(O_ui_gold, O_ui_money)

void O_ui_blue::create() {
    g().blue = 100;
    image_speed = 0;
    image_xscale = image_yscale = 1.5;
    sprite_index = eng::spr("s_ui_blue");
}

void O_ui_blue::draw() {
    draw_self();
    eng::TextStyle st;
    st.font = g().num;
    st.xscale = st.yscale = 0.8;
    world().canvas().text(x + 25, y - 7, std::to_string(eng::round_whole<long long>(g().blue)), st);
}

void O_ui_gold::create() {
    sound_play(world(), "drop_gold_duo");
    eng::Random& r = world().rng();
    motion_set(r.random_range(45, 135), r.random_range(3, 6));
    gravity = 0.35;
    gravity_direction = 270;
    timer = 30;
    gold_value = 100;
    image_xscale = image_yscale = 1.5;
    depth = g().show_item;
    sprite_index = eng::spr("s_ui_gold");
}

void O_ui_gold::step() {
    if (timer > 0) {
        timer -= 1;
        return;
    }
    gravity = 0;
    if (const O_ui_money* m = world().first<O_ui_money>()) move_towards_point(m->x, m->y, 14);
}

void O_ui_gold::collision(eng::Instance& other) {
    if (timer > 0 || !alive()) return;
    auto& counter = static_cast<O_ui_money&>(other);
    g().money += gold_value;
    if (counter.image_scalse < 6) counter.image_scalse += 5;
    world().destroy(this);
}
