/*
 * Lends a row's heroes the stats of the equipment lying on their slot, and tracks the accessory in
 * its own slot. In both, collision() counts an item resting exactly on the centre, and step()
 * drops it once it is gone or no longer overlaps; the two change can_equip and counted_ together.
 * A row slot copies the piece's stats to its heroes each step, while the accessory slot only
 * clears the global accessory state.
 */
#include "loot/slots.h"

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/class_table.h"
#include "heroes/player_father.h"
#include "loot/accessories.h"
#include "loot/equipment.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(O_ui_equip_father)
REGISTER_OBJECT(O_ui_equip_1)
REGISTER_OBJECT(O_ui_equip_2)
REGISTER_OBJECT(O_ui_equip_3)
REGISTER_OBJECT(O_ui_equip_4)
REGISTER_OBJECT(O_ui_equip_5)
REGISTER_OBJECT(O_ui_shipin)
COLLIDES(O_ui_equip_father, O_equip_father)
COLLIDES(O_ui_shipin, SHIPIN_father)

// ---- row equipment slots ----

void O_ui_equip_father::create() {
    player_number = row_;
    equip_num = -1;
    can_equip = 0;
    image_index = 0;
    image_speed = 0;
    image_xscale = image_yscale = 1.5;
    depth = g().show_ui_equip;
    sprite_index = eng::spr("s_ui_equip");
}

O_equip_father* O_ui_equip_father::counted() const {
    return can_equip == 1 ? counted_.get(world()) : nullptr;
}

// Overwrites the hero bonuses instead of adding to them, so lending each step does not pile up and
// lending zeros takes the stats away.
void O_ui_equip_father::lend(double h, double a1, double a2, double s, double c) {
    world().each<Player_father>([&](Player_father& hero) {
        if (hero.date != player_number) return;
        hero.e_hp = h, hero.e_minatk = a1, hero.e_maxatk = a2, hero.e_hitspeed = s, hero.e_critical = c;
    });
}

void O_ui_equip_father::step() {
    eng::World& w = world();
    // A row without a hero keeps the last number it saw, or -1 from creation, for which draw()
    // leaves the frame alone.
    w.each<Player_father>([&](Player_father& hero) {
        if (hero.date == player_number) equip_num = hero.player_number;
    });
    if (can_equip == 1) {
        // Only the piece the slot counted lends its stats, and only while it still lies over the slot.
        O_equip_father* piece = counted_.get(w);
        if (piece && overlaps(*piece)) {
            hp = piece->hp, min_atk = piece->min_atk, max_atk = piece->max_atk;
            hit_speed = piece->hit_speed, player_critical = piece->player_critical;
            lend(hp, min_atk, max_atk, hit_speed, player_critical);
        } else {
            can_equip = 0;
            counted_.clear();
            lend(0, 0, 0, 0, 0);
        }
    }
    // This also runs when nothing was counted, so a hero joining the row of an empty slot gets
    // zeros.
    if (!w.place_meeting<O_equip_father>(*this, x, y)) {
        can_equip = 0;
        counted_.clear();
        lend(0, 0, 0, 0, 0);
    }
}

void O_ui_equip_father::collision(eng::Instance& other) {
    auto& piece = eng::as<O_equip_father>(other);
    // Counting needs the exact centre, staying counted only an overlap: a piece 1 pixel off is not
    // taken, yet a counted one moved by 1 keeps lending while it overlaps. The first piece counted
    // holds the slot until step() frees it.
    if (can_equip != 0 || piece.held() || piece.hidden_low() || piece.x != x || piece.y != y) return;
    sound_play(*this, "zhuangbei");
    can_equip = 1;
    counted_ = eng::Ref<O_equip_father>(&piece);
}

void O_ui_equip_father::draw() {
    draw_self();
    // The new frame shows from the next frame on.
    if (equip_num >= 0) {
        const HeroClass* c = hero_class(eng::to_whole(equip_num));
        image_index = c ? c->weapon_kind() : 0;
    }
}

// ---- the accessory slot ----

void O_ui_shipin::create() {
    can_equip = 0;
    image_index = 0;
    image_speed = 0;
    image_xscale = image_yscale = 1.5;
    depth = g().show_ui_equip;
    sprite_index = eng::spr("s_ui_shipin");
}

SHIPIN_father* O_ui_shipin::counted() const {
    return can_equip == 1 ? counted_.get(world()) : nullptr;
}

void O_ui_shipin::step() {
    eng::World& w = world();
    const SHIPIN_father* worn = counted_.get(w);
    const bool any = w.place_meeting<SHIPIN_father>(*this, x, y) != nullptr;
    // The globals are cleared every step while no accessory overlaps; one that overlaps uncounted
    // leaves them as they are.
    if (!any || (can_equip == 1 && !(worn && overlaps(*worn)))) {
        can_equip = 0;
        counted_.clear();
        Globals& gl = g();
        gl.zhiyu = gl.shandian = gl.baoji = gl.gongji = gl.gongsu = gl.jingyan = gl.jinqian = 0;
        gl.shipin_jilv = 0;
        gl.shipin_damage = 0;
    }
}

void O_ui_shipin::collision(eng::Instance& other) {
    auto& acc = eng::as<SHIPIN_father>(other);
    if (can_equip != 0 || acc.held() || acc.x != x || acc.y != y) return;
    sound_play(*this, "zhuangbei");
    can_equip = 1;
    counted_ = eng::Ref<SHIPIN_father>(&acc);
}

void O_ui_shipin::mouse_enter() {
    image_index = 1;
}

void O_ui_shipin::mouse_leave() {
    image_index = 0;
}
