#include "loot/items.h"

#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "loot/bag.h"
#include "shell/globals.h"

REGISTER_FAMILY(item_father)
REGISTER_FAMILY(O_equip_zhuanzhi)
REGISTER_OBJECT(O_i_red)
REGISTER_OBJECT(O_i_green)
REGISTER_OBJECT(O_i_blue2)
REGISTER_OBJECT(O_i_potion1)
REGISTER_OBJECT(O_i_potion2)
REGISTER_OBJECT(O_skill_du)
REGISTER_OBJECT(O_skill_bing)
REGISTER_OBJECT(O_skill_jiebing)
REGISTER_OBJECT(O_skill_jiedu)
REGISTER_OBJECT(O_skill_jieyun)
REGISTER_OBJECT(O_zhuanzhi_zhanshi)
REGISTER_OBJECT(O_zhuanzhi_sheshou)
REGISTER_OBJECT(O_zhuanzhi_cike)
REGISTER_OBJECT(O_zhuanzhi_fashi)
REGISTER_OBJECT(O_zhuanzhi_mushi)

void item_father::create() {
    image_xscale = image_yscale = 1.5;
    can_tap = 1;
    can_destroy = 1;
    des_timer = 1800;
    num = 1;
    image_speed = 0;
    depth = g().show_item;
    if (sprite_) sprite_index = eng::spr(sprite_);
}

void item_father::step() {
    is_bag = bag_cell_at(world(), x, y) ? 1 : 0;
    if (is_bag == 1) can_destroy = 0;
}

void item_father::tap() {
    if (can_tap != 1 || is_bag == 1) return;
    if (O_ui_bag* cell = first_free_cell(world())) {
        x = cell->x;
        y = cell->y;
        cell->can_bag = 0;
        is_bag = 1;
        can_destroy = 0;
    }
}

void item_father::draw() {
    draw_self();
    if (num <= 1) return;
    eng::TextStyle st;
    st.font = g().num;
    st.xscale = st.yscale = 0.5;
    st.halign = eng::HAlign::Right;
    world().canvas().text(x + 20, y + 6, std::to_string(eng::to_whole<long long>(num)), st);
}

void O_equip_zhuanzhi::spend() {
    if (num <= 1)
        world().destroy(this);
    else
        num -= 1;
}

O_equip_zhuanzhi* zhuanzhi_book(eng::World& w, int line) {
    O_equip_zhuanzhi* found = nullptr;
    w.each<O_equip_zhuanzhi>([&](O_equip_zhuanzhi& b) {
        if (!found && b.line() == line) found = &b;
    });
    return found;
}
