#include "loot/shop.h"

#include <cmath>
#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "loot/bag.h"
#include "loot/equipment.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/sound.h"
#include "skills/skill_panel.h"

REGISTER_FAMILY(shop_father)
REGISTER_OBJECT(NPC_shop)
REGISTER_OBJECT(NPC_shop2)
REGISTER_OBJECT(NPC_shop3)

namespace {
// Cheap pieces of high level and poor rolls; middling ones at twice their worth; top-tier pieces of
// low level at five times their worth.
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
    sprite_index = eng::spr("s_shelf");
}

O_equip_father* shop_father::offer() const {
    eng::World& w = world();
    if (O_equip_father* o = offer_.get(w)) return o;
    // After a load the offer comes back with the equipment, carrying this shelf's follow code.
    O_equip_father* found = nullptr;
    w.each<O_equip_father>([&](O_equip_father& e) {
        if (!found && e.can_tap == 0 && e.gensui == number()) found = &e;
    });
    if (found) const_cast<eng::Ref<O_equip_father>&>(offer_) = found;
    return found;
}

void shop_father::step() {
    eng::World& w = world();
    Globals& gl = g();
    const eng::Input& in = w.input();
    image_index = contains_point(in.x, in.y) ? 1 : 0;
    if (const shop_3* keeper = w.nearest<shop_3>(x, y)) {
        x = keeper->x + row_.dx;
        y = keeper->y + row_.dy;
    }
    // The offer's worth as it stands this frame, whatever it has derived yet.
    if (can_buy == 1)
        if (O_equip_father* piece = offer()) {
            piece->refresh();
            item_value = piece->value * row_.price_factor;
        }
    // A price with no offer under it (the equipment file lost while the shop's was whole) sells
    // nothing: the shelf puts a new offer out instead.
    if (can_buy == 1 && show_item == 0 && gl.zhandou_restart == 0 && !offer()) show_item = 1;
    if (show_item == 1 && gl.zhandou_restart == 0) put_out();
    if (gl.zhandou_restart == 1) show_item = 1;
}

void shop_father::put_out() {
    eng::World& w = world();
    Globals& gl = g();
    if (can_buy == 1)
        if (eng::Instance* old = offer()) w.destroy(old);
    offer_.clear();
    // Every unsold piece still hanging at this shelf goes with it, not only the one it knew: after
    // the shop's file was lost the shelf restocks while its old offer comes back with the equipment.
    w.each<O_equip_father>([&](O_equip_father& e) {
        if (e.can_tap == 0 && e.gensui == number()) w.destroy(&e);
    });
    const ObjectTable& kinds = gl.equip_list;
    auto it = kinds.find(static_cast<int>(w.rng().irandom(0, 4)));
    if (it == kinds.end() || !it->second) return;
    auto* piece = eng::as<O_equip_father>(w.create(*it->second, x, y));
    if (!piece) return;
    eng::Random& r = w.rng();
    piece->can_tap = 0;
    piece->can_drop = 0;
    piece->can_sales = 0;
    piece->can_destroy = 0;
    piece->gensui = number();
    piece->level = gl.shop_level + static_cast<double>(r.irandom(row_.level_min, row_.level_max));
    piece->equip_nandu = row_.tier;
    for (double* roll : piece->rolls()) *roll = r.random_range(row_.roll_min, row_.roll_max);
    piece->refresh();
    offer_ = piece;
    item_value = piece->value * row_.price_factor;
    can_buy = 1;
    show_item = 0;
}

bool shop_father::refused() const {
    return world().exists<PLAYER_UI_MAIN>();
}

void shop_father::pressed() {
    if (can_buy == 1 && !refused() && g().money >= item_value) {
        image_index = 1;
        sound_play(*this, "ui_button_6");
    }
}

void shop_father::released() {
    eng::World& w = world();
    Globals& gl = g();
    if (refused() || can_buy != 1 || w.exists<first_game_3>()) return;
    O_equip_father* piece = offer();
    if (!piece) return;
    if (gl.money >= item_value) {
        image_index = 0;
        gl.money -= item_value;
        can_buy = 0;
        w.create<shop_effect>(x, y + 20);
        piece->can_tap = 1;
        offer_.clear();
        // A full bag leaves the piece at the shelf, free to be dragged; it never expires.
        bag_put(w, *piece);
        sound_play(*this, "shop_buy");
    } else {
        UI_tishikuang(*this, "钥匙金币");
    }
}

void shop_father::global_released() {
    image_index = 0;
}

void shop_father::draw() {
    draw_self();
    if (can_buy != 1) return;
    eng::TextStyle st;
    st.font = g().num;
    st.xscale = st.yscale = 0.8;
    world().canvas().text(x - 30, y - 52, "$" + equip_number_text(item_value), st);
}
