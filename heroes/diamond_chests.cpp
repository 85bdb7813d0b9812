/*
 * Sells chests in the town for diamonds. town_chest_roll places a chest beside a shop, tap() takes
 * the price and destroys the chest, and destroy() then calls the prize() of the chest's own class.
 * can_diaoluo links the two: it is 1 only after payment.
 */
#include "heroes/diamond_chests.h"

#include "engine/sprites.h"
#include "heroes/job_master.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(chest_zhuanzhi_father)
REGISTER_OBJECT(O_chest_zhuanzhi1)
REGISTER_OBJECT(O_chest_zhuanzhi2)

namespace {
// The sparkle's two colours: light blue (red 0, green 155, blue 255) and yellow.
constexpr int sparkle_blue = 16751360;
constexpr double price = 100;
}  // namespace

void chest_zhuanzhi_father::create() {
    BG_move::create();
    image_index = 0;
    image_speed = 0;
    depth = g().show_fail - 1;
    can_diaoluo = 0;
    S_particle_tresure(*this, sparkle_, sparkle_blue, eng::c_yellow);
}

void chest_zhuanzhi_father::step() {
    BG_move::step();
    S_particle_tresure_create(*this, sparkle_);
    // This removal leaves can_diaoluo at 0, so an unpaid chest disappears without a prize.
    if (g().zhandou_restart == 1) world().destroy(this);
}

void chest_zhuanzhi_father::draw() {
    if (y < 600) draw_self();
}

void chest_zhuanzhi_father::tap() {
    Globals& gl = g();
    if (gl.blue < price) {
        UI_tishikuang(*this, "钻石不够");
        return;
    }
    gl.blue -= price;
    sound_play(*this, "chest_open");
    world().create<shop_effect>(x, y - 8);
    // Must be set before the chest is destroyed, because destroy() reads it to decide on the
    // prize.
    can_diaoluo = 1;
    world().destroy(this);
}

void chest_zhuanzhi_father::destroy() {
    if (can_diaoluo != 1) return;
    sound_play(*this, "ui_door");
    S_particle(*this, 0.2, 1, 3, 5, 10, 40, 20);
    prize();
}

void O_chest_zhuanzhi1::prize() {
    eng::World& w = world();
    create_zhuanzhi_book(w, static_cast<int>(w.rng().irandom(1, 5)), x, y);
}

void O_chest_zhuanzhi2::prize() {
    eng::World& w = world();
    Globals& gl = g();
    eng::Random& r = w.rng();
    auto it = gl.equip_list.find(static_cast<int>(r.irandom(0, 4)));
    // A missing key or an empty entry ends the prize before anything is created.
    if (it == gl.equip_list.end() || !it->second) return;
    const double ex = x + r.random_range(-20, 20), ey = y + r.random_range(-20, 20);
    auto* e = eng::as<O_equip_father>(w.create(*it->second, ex, ey));
    if (!e) return;
    e->equip_nandu = 2;
    // With enemy_level 20 the item gets level 25 to 30. Each factor below has its own roll, so one
    // item's stats differ.
    e->level = gl.enemy_level + static_cast<double>(r.irandom(5, 10));
    e->hp_chance = r.random_range(1.2, 1.3);
    e->min_atk_chance = r.random_range(1.2, 1.3);
    e->max_atk_chance = r.random_range(1.2, 1.3);
    e->hit_speed_chance = r.random_range(1.2, 1.3);
    e->player_critical_chance = r.random_range(1.2, 1.3);
}

void town_chest_roll(eng::World& w, int roll) {
    // Rolls from 11 to 89 place nothing, nor does a winning roll whose shop is not in the world.
    if (roll >= 90) {
        if (const shop_3* s = w.first<shop_3>()) w.create<O_chest_zhuanzhi2>(s->x - 60, s->y + 45);
    } else if (roll <= 10) {
        if (const shop_1* m = w.first<shop_1>()) w.create<O_chest_zhuanzhi1>(m->x + 104, m->y + 66);
    }
}
