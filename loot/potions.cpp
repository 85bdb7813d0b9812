/*
 * Turns a tap on a potion stack into a merge, a use or a selection, and runs the stack's cooldown.
 * tapped() tries these in that order; a use spends one copy, starts the cooldown and calls the
 * subclass's effect(), which acts on the party, on monsters or on debuffs in the world. step()
 * counts the cooldown down and makes the stack usable again, while draw() shows the share that
 * remains.
 */
#include "loot/potions.h"

#include "enemies/debuffs.h"
#include "enemies/enemy_father.h"
#include "engine/canvas.h"
#include "heroes/hit_boxes.h"
#include "loot/bag.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(potion_father)
REGISTER_OBJECT(O_i_potion1)
REGISTER_OBJECT(O_i_potion2)
REGISTER_OBJECT(O_skill_du)
REGISTER_OBJECT(O_skill_bing)
REGISTER_OBJECT(O_skill_jiebing)
REGISTER_OBJECT(O_skill_jiedu)
REGISTER_OBJECT(O_skill_jieyun)

namespace {
// The blanks between the two halves are two; the heal potions open with a narrow bracket and close
// with a full-width one.
const ItemKind potion_1{"potion_1", "恢复药水(小）  恢复10%血量", 3.5, 30};
const ItemKind potion_2{"potion_2", "恢复药水(中）  恢复20%血量", 3, 150};
const ItemKind du{"enemy_du", "毒之药剂  使敌人中毒", 2.5, 330};
const ItemKind bing{"enemy_jiansu", "冰之药剂  使敌人减速", 2.5, 360};
const ItemKind jiebing{"player_jiebing", "融冰药剂  解除冰冻", 2.5, 390};
const ItemKind jiedu{"player_jiedu", "解毒药剂  解除中毒", 2.5, 420};
const ItemKind jieyun{"player_jieyun", "凝神药剂  解除晕眩", 2.5, 450};

constexpr int cooling_blend = 8421504;  // grey while the stack cools down

// Both heal potions give the party a fifth of its maximum; the party bar caps it.
void heal(eng::World& w) {
    Globals& gl = w.g();
    gl.player_hp += 0.2 * gl.player_max_hp;
}
}  // namespace

// The base class keeps a reference to the kind, so each one must outlive its items, as these
// file-level constants do.
O_i_potion1::O_i_potion1() : potion_father(potion_1) {}
O_i_potion2::O_i_potion2() : potion_father(potion_2) {}
O_skill_du::O_skill_du() : potion_father(du) {}
O_skill_bing::O_skill_bing() : potion_father(bing) {}
O_skill_jiebing::O_skill_jiebing() : potion_father(jiebing) {}
O_skill_jiedu::O_skill_jiedu() : potion_father(jiedu) {}
O_skill_jieyun::O_skill_jieyun() : potion_father(jieyun) {}

void potion_father::create() {
    item_father::create();
    can_skill = 1;
    skill_timer = 0;
    skill_timer_speed = 1;
    skill_MAXtimer = 1800;
}

void potion_father::step() {
    item_father::step();
    if (!alive()) return;
    if (can_skill == 0) {
        skill_timer -= skill_timer_speed;
        if (skill_timer <= 0) {
            image_blend = eng::c_white;
            can_skill = 1;
        }
    }
}

bool potion_father::usable(bool was_selected) const {
    eng::World& w = world();
    // The stack must overlap the bag and stay clear of O_ui_salses; heal potions also need
    // player_hp above 0, so they cannot bring back a party at zero.
    return was_selected && w.place_meeting<O_ui_bag>(*this, x, y) && can_skill == 1 &&
           !w.place_meeting<O_ui_salses>(*this, x, y) && (!heals() || w.g().player_hp > 0);
}

void potion_father::tapped() {
    eng::World& w = world();
    if (merge_on_tap()) return;
    // Tested before select() below, so a tap on a stack that is not yet the target only selects
    // it.
    if (usable(g().target_sales.id == id())) {
        // The last copy goes at once; the cooldown and the effect still come from it.
        spend_one();
        image_blend = cooling_blend;
        can_skill = 0;
        // With the defaults this starts at 1799 and loses 1 a step, so the 1799th step frees the
        // stack.
        skill_timer = skill_MAXtimer - 1;
        effect(w);
        sound_play(w, "drink");
    }
    if (alive()) select();
}

void potion_father::draw() {
    item_father::draw();
    // The second test keeps the ratio below from dividing by zero.
    if (can_skill == 0 && skill_MAXtimer > 0)
        PLAYER_skill_timer(*this, x + 20, y - 20, x - 20, y + 20, skill_timer / skill_MAXtimer);
}

void O_i_potion1::effect(eng::World& w) {
    heal(w);
}
void O_i_potion2::effect(eng::World& w) {
    heal(w);
}

void O_skill_du::effect(eng::World& w) {
    w.each<enemy_xiaoguai_father>([&](enemy_xiaoguai_father& e) {
        auto* box = w.create<player_poison_box>(e.x, e.y);
        // A tenth of this monster's hp at the moment of use: 200 hp gives 20.
        box->poison_damage = 0.1 * e.hp;
        box->poison_timer = 5;
        box->debuff_chance = 1;
    });
}

void O_skill_bing::effect(eng::World& w) {
    w.each<enemy_xiaoguai_father>([&](enemy_xiaoguai_father& e) {
        auto* box = w.create<player_jiansu_box>(e.x, e.y);
        box->debuff_timer = 360;
        box->debuff_speed = 0.3;
        box->debuff_chance = 1;
    });
}

void O_skill_jiebing::effect(eng::World& w) {
    // Reaches only the debuffs that exist now; one applied later is not touched.
    w.each<O_debuff_bing>([](O_debuff_bing& d) { d.timer = d.max_timer; });
}
void O_skill_jiedu::effect(eng::World& w) {
    w.each<O_debuff_du>([](O_debuff_du& d) { d.timer = d.max_timer; });
}
void O_skill_jieyun::effect(eng::World& w) {
    w.each<O_debuff_xuanyun>([](O_debuff_xuanyun& d) { d.timer = 0; });
}
