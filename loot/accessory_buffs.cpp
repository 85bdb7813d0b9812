/*
 * Each icon type names the hero field it raises; when the icon starts, start() takes the figure
 * from amount() and adds it to that field.
 */
#include "loot/accessory_buffs.h"

#include <cmath>
#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/player_father.h"
#include "shell/globals.h"

REGISTER_FAMILY(accessory_buff_father)
REGISTER_OBJECT(O_kulou_buff)
REGISTER_OBJECT(O_yingyan_buff)
REGISTER_OBJECT(O_liliang_buff)

O_kulou_buff::O_kulou_buff() : accessory_buff_father("s_kulou_buff", &Player_father::buff_critical) {}
O_yingyan_buff::O_yingyan_buff() : accessory_buff_father("s_yingyan_buff", &Player_father::buff_hitspeed) {}
O_liliang_buff::O_liliang_buff() : accessory_buff_father("s_liliang_buff", &Player_father::buff_damage) {}

double accessory_buff_father::amount(const Player_father&) const {
    return g().shipin_damage;
}

double O_liliang_buff::amount(const Player_father& hero) const {
    // A share of the hero's damage: 200 damage at strength 0.15 adds 30, not 0.15.
    return hero.damage * g().shipin_damage;
}

void accessory_buff_father::start(Player_father& owner) {
    // Fixed at the proc: a later change of the worn accessory or of the hero's damage leaves it.
    xiaoguo = amount(owner);
    // xiaoguo holds exactly what is added here, so the sum need not be worked out again.
    owner.*field_ += xiaoguo;
}
