#include "enemies/debuffs.h"

#include "engine/sprites.h"
#include "heroes/damage_numbers.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(O_debuff_xuanyun)
REGISTER_OBJECT(O_debuff_bing)
REGISTER_OBJECT(O_debuff_du)
COLLIDES(O_debuff_bing, Player_father)
COLLIDES(O_debuff_xuanyun, Player_father)

void O_debuff_xuanyun::create() {
    sprite_index = eng::spr("O_debuff_xuanyun");
    image_xscale = image_yscale = 1.5;
    depth = g().show_damage_hit_effect;
    timer = 60;
    sound_play(world(), "effect_xuanyun");
}

void O_debuff_xuanyun::step() {
    timer -= 1;
    if (timer <= 0) world().destroy(this);
}

void O_debuff_xuanyun::collision(eng::Instance& other) {
    static_cast<Player_father&>(other).player_debuff_xuanyun = 1;
}

// The first stun to end frees its hero; one still touching it stuns it again on its next contact.
void O_debuff_xuanyun::destroy() {
    if (Player_father* h = world().nearest<Player_father>(x, y)) h->player_debuff_xuanyun = 0;
}

void O_debuff_bing::create() {
    sprite_index = eng::spr("O_debuff_bing");
    depth = g().show_damage_hit_effect;
    timer = 0;
    max_timer = 300;
    can_jiansu = 1;
    jiansu_value = 0;
    jiansu_level = 1;
    sound_play(world(), "effect_jiansu");
}

// The attack-speed share it takes comes with the hero's buff fields.
void O_debuff_bing::collision(eng::Instance&) {
    timer += 1;
    if (timer < max_timer && can_jiansu == 1) can_jiansu = 0;
    if (timer >= max_timer) world().destroy(this);
}

void O_debuff_bing::animation_end() {
    image_speed = 0;
    image_index = image_number() - 1;
}

void O_debuff_du::create() {
    sprite_index = eng::spr("O_debuff_du");
    image_xscale = image_yscale = 0.6;
    depth = g().show_damage_hit_effect;
    image_speed = 0.5;
    timer = 0;
    max_timer = 300;
    sound_play(world(), "effect_du");
}

void O_debuff_du::step() {
    timer += 1;
    if (timer >= max_timer) world().destroy(this);
}

void O_debuff_du::animation_end() {
    eng::World& w = world();
    if (Player_HP* bar = w.first<Player_HP>()) {
        const eng::SpriteInfo* s = eng::sprites().by_id(bar->sprite_index);
        if (auto* t =
                w.create<player_damage_box_text>(bar->x + (s ? s->w * bar->image_xscale / 2 : 0), bar->y)) {
            t->damage_text = damage;
            t->text_color = eng::c_black;
        }
    }
    g().player_hp -= damage;
}
