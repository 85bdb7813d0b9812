/*
 * Carries a hero's blow to an enemy through a short-lived box: a creator places it on the enemy
 * and fills in its values, then the collision check calls collision(), which applies the effect
 * and destroys the box. The enemy's flags decide how much damage lands, and a reflected blow comes
 * off the party pool in the shared globals. The party bonus box takes no part in collisions: it
 * raises the pool on its first step and gives back the bonus when destroyed.
 */
#include "heroes/hit_boxes.h"

#include "enemies/enemy_father.h"
#include "engine/sprites.h"
#include "heroes/attack.h"
#include "heroes/attack_effects.h"
#include "heroes/damage_numbers.h"
#include "heroes/player_hp.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(player_box_father)
REGISTER_OBJECT(player_damage_box)
REGISTER_OBJECT(player_critical_damage_box)
REGISTER_OBJECT(player_jiansu_box)
REGISTER_OBJECT(player_poison_box)
REGISTER_OBJECT(player_hp_box)
COLLIDES(player_box_father, enemy_father)

void player_box_father::create() {
    sprite_index = eng::spr("s_player_hit_box");
    visible = false;
}

void player_box_father::end_step() {
    // Still standing on an enemy means it was made after this frame's collision check.
    if (!world().place_meeting<enemy_father>(*this, x, y)) {
        // Set before the destroy call, because destroy() of a damage box reads it to decide on the
        // hurt sound.
        silent_ = true;
        world().destroy(this);
    }
}

void player_damage_box::create() {
    player_box_father::create();
    eng::Random& r = world().rng();
    text_x_offset = r.random_range(-30, 0);
    text_y_offset = r.random_range(-30, 0);
}

void player_damage_box::collision(eng::Instance& other) {
    auto& e = eng::as<enemy_father>(other);
    eng::World& w = world();
    Globals& gl = g();
    double d = damage;
    // The shield test comes last and wins: a blow of 50 does 0 with wudi, 1 with dunqiang and 1
    // with both. Reflection uses the value left here.
    if (e.wudi == 1) d = 0;
    if (e.dunqiang == 1) d = 1;
    if (e.fantan == 1) {
        if (const Player_HP* bar = w.first<Player_HP>()) {
            double l, t, r, b;
            const double mid = bar->box(l, t, r, b) ? (l + r) / 2 : bar->x;
            auto* n = w.create<player_damage_box_text>(mid, bar->y);
            n->damage_text = d;
            n->text_color = eng::c_yellow;
        }
        // The party pays even when there is no bar to show the number over.
        gl.player_hp -= d;
    }
    e.hp -= d;
    show_number(d);
    e.image_blend = eng::c_red;
    e.hurt_timer = 15;
    w.destroy(this);
}

void player_damage_box::destroy() {
    if (!silent_) sound_play(*this, "hurt");
}

void player_damage_box::show_number(double value) {
    C_Player_damage_text(*this, value, text_x_offset, text_y_offset, damage_text_col);
}

void player_critical_damage_box::show_number(double value) {
    C_Player_critical_damage_text(*this, value, text_x_offset, text_y_offset, damage_text_col);
}

void player_jiansu_box::collision(eng::Instance& other) {
    auto& e = eng::as<enemy_father>(other);
    // A slowed enemy is not rolled for, so a running slow is neither renewed nor lengthened; the
    // box is spent either way.
    if (e.debuff_jiansu_timer <= 0 && S_critical(world(), debuff_chance)) {
        world().create<de_buff_jiansu>(x, y);
        e.debuff_jiansu = 1;
        e.debuff_jiansu_timer = debuff_timer;
        e.debuff_jiansu_speed = debuff_speed;
    }
    world().destroy(this);
}

void player_poison_box::collision(eng::Instance& other) {
    auto& e = eng::as<enemy_father>(other);
    if (S_critical(world(), debuff_chance)) {
        world().create<de_buff_poison>(x, y);
        // With poison_damage 20 and poison_timer 5, a second success while 3 ticks remain leaves 4
        // ticks at 22 damage, not a fresh 5.
        if (e.debuff_poison_timer > 0) {
            e.debuff_poison_timer += 1;
            e.debuff_poison_damage += 0.1 * poison_damage;
        } else {
            e.debuff_poison_timer = poison_timer;
            e.debuff_poison_damage = poison_damage;
        }
    }
    world().destroy(this);
}

void player_hp_box::step() {
    Globals& gl = g();
    if (!added_) {
        added_ = true;
        gl.player_hp += buff_xueliang;
        gl.player_hp_buff += buff_xueliang;
        // The bar clamps the pool before it recomputes the maximum: raised now, the heal survives that clamp.
        gl.player_max_hp += buff_xueliang;
    } else if (gl.zhandou_restart == 0) {
        // The hub clears the party's bonus every frame: this one is gone already.
        cleared_by_hub_ = true;
        world().destroy(this);
        return;
    }
    if (buff_timer > 0) buff_timer -= 1;
    // The step that adds the bonus counts too: a buff_timer of 60 ends in the 60th step.
    if (buff_timer <= 0) world().destroy(this);
}

void player_hp_box::destroy() {
    // A box destroyed before its first step added nothing. After the hub's reset to 0, taking back
    // a bonus of 30 would leave -30.
    if (added_ && !cleared_by_hub_) g().player_hp_buff -= buff_xueliang;
}

player_damage_box* hit_enemy(eng::World& w, const eng::Instance& e, double damage, int col) {
    auto* b = w.create<player_damage_box>(e.x, e.y);
    // Set after creation and read at the collision, so the caller can still adjust the returned
    // box until then.
    b->damage = damage;
    b->damage_text_col = col;
    return b;
}

player_critical_damage_box* hit_enemy_critical(eng::World& w, const eng::Instance& e, double damage,
                                               int col) {
    auto* b = w.create<player_critical_damage_box>(e.x, e.y);
    b->damage = damage;
    b->damage_text_col = col;
    return b;
}
