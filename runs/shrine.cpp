/*
 * Offers one random gift per shrine and applies it after the shrine's animation. Creating the
 * shrine rolls the gift and places it above, and the gift adds its own label. A tap starts the
 * animation, whose end calls bless on the gift and then removes gift and labels. Some gifts act at
 * once on the party's pool, others leave an icon that carries the effect on.
 */
#include "runs/shrine.h"

#include <algorithm>

#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "runs/shrine_buffs.h"
#include "runs/shrine_charm.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(shenxiang_father)
REGISTER_OBJECT(O_skill_fuhuo)
REGISTER_OBJECT(O_i_potion3)
REGISTER_OBJECT(O_skill_jiasu)
REGISTER_OBJECT(O_skill_jiabao)
REGISTER_OBJECT(O_skill_jiagong)
REGISTER_OBJECT(O_shenxiang)
REGISTER_OBJECT(shenxiang_effect)

const eng::ObjectType& shenxiang_gift(int roll) {
    // The bounds are cumulative, so 1..5 gives the charm (5%), 6..40 the potion (35%), and each of
    // the remaining three has 20%; a roll of 41 gives O_skill_jiasu.
    if (roll <= 5) return O_skill_fuhuo::static_type();
    if (roll <= 40) return O_i_potion3::static_type();
    if (roll <= 60) return O_skill_jiasu::static_type();
    if (roll <= 80) return O_skill_jiabao::static_type();
    return O_skill_jiagong::static_type();
}

void shenxiang_father::create() {
    image_xscale = image_yscale = 3;
    sprite_index = eng::spr(sprite_);
    if (TEXT* label = world().create<TEXT>(x - 85, y - 80)) label->text_letter = label_;
}

void shenxiang_father::draw() {
    if (in_play_area()) draw_self();
}

void O_skill_fuhuo::bless() {
    if (const Player_HP* bar = world().first<Player_HP>())
        world().create<O_skill_fuhuo_icon>(bar->x, bar->y - 35);
}

void O_i_potion3::bless() {
    Globals& gl = g();
    // The heal is a share of the maximum, capped there: at 150 of 200 it adds 60 and stops at 200.
    // A pool already at or above its maximum is left alone.
    if (gl.player_hp < gl.player_max_hp)
        gl.player_hp = std::min(gl.player_hp + gl.player_max_hp * 0.3, gl.player_max_hp);
}

namespace {
template <class Icon>
void bless_every_hero(eng::World& w) {
    w.each<Player_father>([&](Player_father& hero) {
        // Each hero's date shifts its icon by 32 pixels, so date 0 lands at hero.x + 464 and date
        // 1 at hero.x + 496.
        create_passive<Icon>(w, hero, hero.x + 400 + 32 * (hero.date + 2), hero.y);
    });
}
}  // namespace

void O_skill_jiasu::bless() {
    bless_every_hero<O_skill_jiasu_buff>(world());
}
void O_skill_jiabao::bless() {
    bless_every_hero<O_skill_jiabao_buff>(world());
}
void O_skill_jiagong::bless() {
    bless_every_hero<O_skill_jiagong_buff>(world());
}

void O_shenxiang::create() {
    image_xscale = image_yscale = 3;
    image_speed = 0;
    image_index = 0;
    sprite_index = eng::spr("s_shenxiang");
    can_tap = 1;
    can_sound = 1;
    shenxiang_irandom = static_cast<double>(world().rng().irandom(1, 100));
    shenxiang = eng::as<shenxiang_father>(
        world().create(shenxiang_gift(static_cast<int>(shenxiang_irandom)), x, y - 20));
}

void O_shenxiang::step() {
    // The test is >= because a step may pass frame 15 without landing on it; can_sound keeps the
    // sound from repeating on later steps.
    if (image_index >= 15 && can_sound == 1) {
        sound_play(world(), "sound_shenxiang_2");
        can_sound = 0;
    }
}

void O_shenxiang::tap() {
    // A fallen party may still take it: a heal lifts the pool and ends the defeat.
    if (can_tap != 1 || !in_play_area()) return;
    can_tap = 0;
    image_speed = 1;
    sound_play(world(), "sound_shenxiang_1");
}

void O_shenxiang::animation_end() {
    if (can_tap == 1) return;
    eng::World& w = world();
    image_speed = 0;
    image_index = image_number() - 1;
    w.create<shenxiang_effect>(x, y - 20);
    // The gift is looked up through its reference, as it may be gone by now. It must bless before
    // it is destroyed, because bless works through the gift's own world.
    if (shenxiang_father* gift = shenxiang.get(w)) {
        gift->bless();
        w.destroy(gift);
    }
    shenxiang.clear();
    // Labels are separate instances with no link back to their gift, so this clears every one in
    // the world.
    w.destroy_all<TEXT>();
}

void O_shenxiang::draw() {
    if (in_play_area()) draw_self();
}

void shenxiang_effect::create() {
    image_xscale = image_yscale = 2;
    sprite_index = eng::spr("shenxiang_effect");
    depth = g().show_ui_top;
}

void shenxiang_effect::animation_end() {
    world().destroy(this);
}
