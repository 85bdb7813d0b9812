#include "loot/shop.h"

#include <cmath>
#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "loot/equipment.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"

REGISTER_FAMILY(shop_father)
REGISTER_OBJECT(NPC_shop)
REGISTER_OBJECT(NPC_shop2)
REGISTER_OBJECT(NPC_shop3)

namespace {
const ShelfRow shelf_1{1, 31, -140, 4, 8, 0, 0.7, 1, 1}, shelf_2{2, 128, -140, 2, 4, 0, 0.8, 1, 2},
    shelf_3{3, 222, -142, 1, 3, 2, 0.85, 1.1, 5};
}  // namespace

NPC_shop::NPC_shop() : shop_father(shelf_1) {}
NPC_shop2::NPC_shop2() : shop_father(shelf_2) {}
NPC_shop3::NPC_shop3() : shop_father(shelf_3) {}

shop_father* shop_shelf(eng::World& w, int n) {
    switch (n) {
        case 1:
            return w.first<NPC_shop>();
        case 2:
            return w.first<NPC_shop2>();
        case 3:
            return w.first<NPC_shop3>();
        default:
            return nullptr;
    }
}

void shop_father::create() {
    can_buy = 0;
    show_item = 1;
    level = 0;
    item_value = 0;
    image_speed = 0;
    depth = g().show_bg - 1;
    sprite_index = eng::spr("s_shop_shelf");
}

void shop_father::step() {
    if (const shop_3* keeper = world().nearest<shop_3>(x, y)) {
        x = keeper->x + row_.dx;
        y = keeper->y + row_.dy;
    }
    if (g().zhandou_restart == 0 && show_item == 1) put_out();
}

void shop_father::put_out() {
    eng::World& w = world();
    Globals& gl = g();
    const ObjectTable& kinds = gl.equip_list;
    if (kinds.empty()) return;
    auto it = kinds.find(static_cast<int>(w.rng().irandom(0, static_cast<int64_t>(kinds.size()) - 1)));
    if (it == kinds.end() || !it->second) return;
    // Whatever this shelf still holds makes room for the new offer.
    w.each<O_equip_father>([&](O_equip_father& e) {
        if (e.can_tap == 0 && e.gensui == number()) w.destroy(&e);
    });
    eng::Instance* made = w.create(*it->second, x, y);
    if (!made || !made->is_a<O_equip_father>()) return;
    auto* piece = static_cast<O_equip_father*>(made);
    eng::Random& r = w.rng();
    piece->level = gl.shop_level + static_cast<double>(r.irandom(row_.level_min, row_.level_max));
    piece->equip_nandu = row_.tier;
    for (double* roll : piece->rolls()) *roll = r.random_range(row_.roll_min, row_.roll_max);
    piece->can_tap = 0;
    piece->can_drop = 0;
    piece->can_destroy = 0;
    piece->gensui = number();
    piece->refresh();
    item_value = std::ceil(piece->value * row_.price_factor);
    can_buy = 1;
    show_item = 0;
}

void shop_father::draw() {
    draw_self();
    if (can_buy != 1) return;
    eng::TextStyle st;
    st.font = g().num;
    st.color = eng::c_yellow;
    st.xscale = st.yscale = 0.6;
    st.halign = eng::HAlign::Center;
    world().canvas().text(x, y + 30, std::to_string(eng::to_whole<long long>(item_value)), st);
}
