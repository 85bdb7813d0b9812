/*
 * A merchant sets up four shelves, and each shelf rolls its terms, makes one piece of equipment,
 * prices it and sells it. The shelf's create draws the multiplier and the stat rolls, its first
 * step calls put_out, and later steps renew the price that draw shows and released charges.
 * can_buy marks who controls the piece: at 1 the shelf places it and takes it along when
 * destroyed, at 0 after a sale the piece is left alone.
 */
#include "runs/merchant.h"

#include <cmath>
#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "loot/equipment.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "skills/skill_panel.h"

REGISTER_OBJECT(o_npc_jianshang)
REGISTER_FAMILY(o_jianshang_shop)
REGISTER_OBJECT(o_jianshang_shop1)
REGISTER_OBJECT(o_jianshang_shop2)
REGISTER_OBJECT(o_jianshang_shop3)
REGISTER_OBJECT(o_jianshang_shop4)

namespace {
// The shelves keep a reference to their row, so this table must outlive them. The merchant places
// each shelf from the same row that its constructor takes, and the two indexes must stay in step.
const ShelfRow shelf_rows[] = {{278, 280, 11}, {374, 280, 22}, {278, 420, 33}, {374, 420, 44}};
}  // namespace

o_jianshang_shop1::o_jianshang_shop1() : o_jianshang_shop(shelf_rows[0]) {}
o_jianshang_shop2::o_jianshang_shop2() : o_jianshang_shop(shelf_rows[1]) {}
o_jianshang_shop3::o_jianshang_shop3() : o_jianshang_shop(shelf_rows[2]) {}
o_jianshang_shop4::o_jianshang_shop4() : o_jianshang_shop(shelf_rows[3]) {}

void o_npc_jianshang::create() {
    eng::World& w = world();
    image_xscale = image_yscale = 1.5;
    x = 190;
    y = 320;
    sprite_index = eng::spr("jianshang_create");
    w.create<o_jianshang_shop1>(shelf_rows[0].x, shelf_rows[0].y);
    w.create<o_jianshang_shop2>(shelf_rows[1].x, shelf_rows[1].y);
    w.create<o_jianshang_shop3>(shelf_rows[2].x, shelf_rows[2].y);
    w.create<o_jianshang_shop4>(shelf_rows[3].x, shelf_rows[3].y);
}

void o_npc_jianshang::animation_end() {
    // The check lets the opening animation hand over once; later ends of jianshang_slider do not
    // reset the frame.
    if (sprite_index == eng::spr("jianshang_create")) {
        sprite_index = eng::spr("jianshang_slider");
        image_index = 0;
    }
}

void o_npc_jianshang::draw() {
    if (in_play_area()) draw_self();
}

void o_jianshang_shop::create() {
    eng::Random& r = world().rng();
    sprite_index = eng::spr("s_jianshang_shop");
    image_speed = 0;
    can_buy = 0;
    show_item = 1;
    item_value = 0;
    jiabei = static_cast<double>(r.irandom(2, 5));
    equip_nandu = static_cast<double>(r.irandom(1, 2));
    // A multiplier of 2 or 3 gives rolls from 0.8 to 1.2, one of 4 or 5 gives 1 to 1.5. Each stat
    // draws its own number in that range.
    const double lo = jiabei <= 3 ? 0.8 : 1, hi = jiabei <= 3 ? 1.2 : 1.5;
    for (double* roll :
         {&hp_chance, &min_atk_chance, &max_atk_chance, &hit_speed_chance, &player_critical_chance})
        *roll = r.random_range(lo, hi);
}

void o_jianshang_shop::put_out() {
    eng::World& w = world();
    Globals& gl = g();
    const ObjectTable& kinds = gl.equip_list;
    auto it = kinds.find(static_cast<int>(w.rng().irandom(0, 4)));
    // step has already cleared show_item, so a missing kind leaves the shelf empty with can_buy at
    // 0 and no second try.
    if (it == kinds.end() || !it->second) return;
    auto* e = eng::as<O_equip_father>(w.create(*it->second, x, y));
    if (!e) return;
    e->level = gl.enemy_level + static_cast<double>(w.rng().irandom(3, 10));
    e->equip_nandu = equip_nandu;
    e->hp_chance = hp_chance;
    e->min_atk_chance = min_atk_chance;
    e->max_atk_chance = max_atk_chance;
    e->hit_speed_chance = hit_speed_chance;
    e->player_critical_chance = player_critical_chance;
    e->gensui = row_.gensui;
    e->can_drop = 0;
    e->can_destroy = 0;
    e->can_tap = 0;
    e->can_show = 0;
    // Its worth is known from the first frame on, so the price is never 0.
    e->refresh();
    piece = e;
    can_buy = 1;
}

void o_jianshang_shop::step() {
    eng::World& w = world();
    const eng::Input& in = w.input();
    image_index = in_play_area() && contains_point(in.x, in.y) ? 1 : 0;
    O_equip_father* e = piece.get(w);
    // This block stands before put_out, so a new piece gets its price one step later; until then
    // item_value 0 keeps draw and released from offering it. A value of 40 at multiplier 3 costs
    // 120.
    if (can_buy == 1) {
        if (e && e->value > 0) {
            item_value = e->value * jiabei;
            // On offer it stands on its shelf, and hides with it under the party rows.
            e->x = x;
            e->y = y;
            e->can_showself = in_play_area() ? 1 : 0;
        } else {
            item_value = 0;
        }
    }
    if (show_item == 1) {
        show_item = 0;
        put_out();
    }
}

void o_jianshang_shop::released() {
    eng::World& w = world();
    Globals& gl = g();
    O_equip_father* e = piece.get(w);
    if (can_buy != 1 || !e || item_value <= 0 || !in_play_area() || skill_panel_open(w) ||
        gl.money < item_value)
        return;
    gl.money -= item_value;
    // Clearing this hands the piece over: step stops pinning it to the shelf, and destroy spares
    // it.
    can_buy = 0;
    w.create<shop_effect>(x, y + 20);
    e->can_tap = 1;
    e->can_show = 1;
    e->can_showself = 1;
    e->gensui = 0;
    sound_play(w, "shop_buy");
}

void o_jianshang_shop::draw() {
    if (!in_play_area()) return;
    draw_self();
    if (can_buy != 1 || item_value <= 0) return;
    eng::TextStyle st;
    st.font = g().num;
    st.color = eng::c_white;
    st.xscale = st.yscale = 0.8;
    world().canvas().text(x - 30, y - 52, "$" + std::to_string(eng::round_whole<long long>(item_value)), st);
}

void o_jianshang_shop::destroy() {
    if (can_buy != 1) return;
    if (eng::Instance* e = piece.get_any(world())) world().destroy(e);
}
