#include "loot/reforge.h"

#include <cmath>

#include "engine/sprites.h"
#include "engine/world.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "skills/skill_panel.h"

REGISTER_FAMILY(reforge_station)
REGISTER_OBJECT(NPC_chongzhu)
REGISTER_OBJECT(NPC_chongzhu2)

namespace {

const ReforgeKind low{&O_i_green::static_type, 0.9, "shop_chongzhu"};
const ReforgeKind high{&O_i_red::static_type, 1.2, "shop_chongzhu2"};

bool below_cap_left(O_equip_father& piece, double cap) {
    for (double* r : piece.rolls())
        if (*r < cap) return true;
    return false;
}

}  // namespace

NPC_chongzhu::NPC_chongzhu() : reforge_station(low) {}
NPC_chongzhu2::NPC_chongzhu2() : reforge_station(high) {}

void reforge_station::create() {
    BG_move::create();
    depth = g().show_bg;
    // Its frame is its highlight: it does not animate on its own.
    image_speed = 0;
    image_index = 0;
    zuigao = 0;
    show_value = 0;
}

O_equip_father* reforge_station::piece() const {
    O_equip_father* best = nullptr;
    double bd = 0;
    world().each<O_equip_father>([&](O_equip_father& e) {
        if (e.held() || !overlaps(e)) return;
        const double d = std::hypot(e.x - x, e.y - y);
        if (!best || d < bd) best = &e, bd = d;
    });
    return best;
}

void reforge_station::step() {
    BG_move::step();
    eng::World& w = world();
    O_equip_father* on = piece();
    show_value = on ? 1 : 0;
    const eng::Input& in = w.input();
    const bool pointed = contains_point(in.x, in.y - reforge_point_above);
    if (!on) return;
    // Nothing left below the cap: refused, and no stone is spent.
    zuigao = below_cap_left(*on, kind_.cap) ? 0 : 1;
    if (!pointed) {
        image_index = 0;
        return;
    }
    if (skill_panel_open(w)) return;
    if (w.first(kind_.stone())) {
        image_index = 1;
        if (in.released_this_frame && zuigao == 0 && !w.exists<first_game_4>()) reforge(*on);
    } else {
        // A new toast every frame the finger rests here: the newest, still opaque, keeps the
        // message in full view over the fading ones until the finger moves off.
        UI_tishikuang(*this, "缺少材料");
    }
}

void reforge_station::reforge(O_equip_father& on) {
    eng::World& w = world();
    sound_play(*this, kind_.sound);
    for (double* r : on.rolls())
        if (*r < kind_.cap) *r += w.rng().random_range(0.01, 0.03);
    w.create<shop_effect>(on.x, on.y + 20);
    // The first stone of its kind that exists, in the bag or loose.
    if (auto* stone = eng::as<item_father>(w.first(kind_.stone()))) stone->spend_one();
}

void reforge_station::end_step() {
    // A piece lying on the station rides with it when the hub scrolls.
    const double dx = x - xprevious, dy = y - yprevious;
    if (dx == 0 && dy == 0) return;
    world().each<O_equip_father>([&](O_equip_father& e) {
        if (!e.held() && e.x == xprevious && e.y == yprevious) e.x += dx, e.y += dy;
    });
}

void reforge_station::global_released() {
    image_index = 0;
}

void reforge_station::draw() {
    draw_self();
    if (zuigao != 1 || show_value != 1) return;
    eng::TextStyle st;
    st.font = g().letter;
    st.color = c_orange;
    st.xscale = st.yscale = 0.6;
    world().canvas().text(x - 55, y - 50, "属性达到最高值", st);
}
