#include "loot/equipment.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "loot/shop.h"
#include "shell/globals.h"

REGISTER_FAMILY(O_equip_father)
REGISTER_OBJECT(O_equip_shield)
REGISTER_OBJECT(O_equip_accessorise)
REGISTER_OBJECT(O_equip_glove)
REGISTER_OBJECT(O_equip_hat)
REGISTER_OBJECT(O_equip_cloth)

namespace {
const EquipRow shield{2, "s_equip_shield"}, accessorise{3, "s_equip_accessorise"}, glove{4, "s_equip_glove"},
    hat{5, "s_equip_hat"}, cloth{6, "s_equip_cloth"};
}  // namespace

O_equip_shield::O_equip_shield() : O_equip_father(shield) {}
O_equip_accessorise::O_equip_accessorise() : O_equip_father(accessorise) {}
O_equip_glove::O_equip_glove() : O_equip_father(glove) {}
O_equip_hat::O_equip_hat() : O_equip_father(hat) {}
O_equip_cloth::O_equip_cloth() : O_equip_father(cloth) {}

int equip_grade(double roll) {
    if (roll >= 1) return 3;
    if (roll >= 0.9) return 2;
    if (roll >= 0.8) return 1;
    return 0;
}

void O_equip_father::create() {
    eng::Random& r = world().rng();
    for (double* roll : rolls()) *roll = r.random_range(0.7, 1.05);
    equip_chance = static_cast<double>(r.irandom(0, 2));
    level = 1;
    equip_nandu = 0;
    can_drop = 1;
    image_xscale = image_yscale = 1.5;
    image_speed = 0;
    des_timer = 3600;
    col_0 = 13487565, col_1 = 13391872, col_2 = 10046324, col_3 = eng::c_yellow;
    ptcol = 8421504;
    depth = g().show_equip;
    wuqi_num = row_.wuqi_num;
    sprite_index = eng::spr(row_.sprite);
}

void O_equip_father::refresh() {
    // A tier multiplies the base by half again per step; the rolls scale each stat on their own.
    const double tier = 1 + 0.5 * std::clamp(equip_nandu, 0.0, 2.0);
    hp = std::round(level * 8 * tier * hp_chance);
    min_atk = std::round(level * 1.5 * tier * min_atk_chance);
    max_atk = std::max(min_atk, std::round(level * 2.5 * tier * max_atk_chance));
    hit_speed = 0.05 * tier * hit_speed_chance;
    player_critical = 0.02 * tier * player_critical_chance;

    const int cols[] = {col_0, col_1, col_2, col_3};
    const int g_hp = equip_grade(hp_chance), g_atk = equip_grade((min_atk_chance + max_atk_chance) / 2),
              g_spd = equip_grade(hit_speed_chance), g_crit = equip_grade(player_critical_chance);
    hp_color = cols[g_hp];
    atk_color = cols[g_atk];
    hitspeed_color = cols[g_spd];
    critical_color = cols[g_crit];
    equip_pingzhi = g_hp + g_atk + g_spd + g_crit;
    image_level = std::clamp(std::floor((std::max(level, 1.0) - 1) / 10), 0.0, 9.0);
    value = std::ceil(hp_chance * min_atk_chance * max_atk_chance * hit_speed_chance *
                      player_critical_chance * level * 100);
    depth = g().show_equip;
}

void O_equip_father::step() {
    refresh();
    if (can_drop == 1) can_drop = 0;  // the drop flight comes with the floor loot
    if (can_tap == 0 && gensui >= 1 && gensui <= 3) {
        if (const shop_father* shelf = shop_shelf(world(), eng::to_whole(gensui))) {
            x = shelf->x;
            y = shelf->y;
        }
    }
}

void C_equip_list(eng::World& w) {
    ObjectTable& t = w.g().equip_list;
    t[0] = &O_equip_cloth::static_type();
    t[1] = &O_equip_glove::static_type();
    t[2] = &O_equip_hat::static_type();
    t[3] = &O_equip_shield::static_type();
    t[4] = &O_equip_accessorise::static_type();
}
