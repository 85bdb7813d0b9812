#include "enemies/debuffs.h"

#include <vector>

#include "enemies/enemy_xiaoguai.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/damage_numbers.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(O_debuff_xuanyun)
REGISTER_OBJECT(O_debuff_bing)
REGISTER_OBJECT(O_debuff_du)
REGISTER_OBJECT(O_buff_jinhua)
COLLIDES(O_debuff_bing, Player_father)
COLLIDES(O_debuff_xuanyun, Player_father)

Player_father* random_hero(eng::World& w) {
    std::vector<Player_father*> heroes;
    w.each<Player_father>([&](Player_father& p) { heroes.push_back(&p); });
    if (heroes.empty()) return nullptr;
    return heroes[static_cast<size_t>(w.rng().irandom(0, static_cast<int64_t>(heroes.size()) - 1))];
}

void O_debuff_xuanyun::create() {
    sprite_index = eng::spr("O_debuff_xuanyun");
    image_xscale = image_yscale = 1.5;
    depth = g().show_damage_hit_effect;
    sound_play(world(), "effect_xuanyun");
}

void O_debuff_xuanyun::step() {
    timer -= 1;
    if (timer <= 0) world().destroy(this);
}

void O_debuff_xuanyun::collision(eng::Instance& other) {
    eng::as<Player_father>(other).player_debuff_xuanyun = 1;
}

// The first stun to end frees its hero; one still touching it stuns it again on its next contact.
void O_debuff_xuanyun::destroy() {
    if (Player_father* h = world().nearest<Player_father>(x, y)) h->player_debuff_xuanyun = 0;
}

void O_debuff_bing::create() {
    sprite_index = eng::spr("O_debuff_bing");
    depth = g().show_damage_hit_effect;
    // Bound to the hero it was put on (it stands at that hero + (25, 25)): a freeze reaching into a
    // neighbour's row slows only its own hero, once a frame.
    hero = world().nearest<Player_father>(x - 25, y - 25);
    sound_play(world(), "effect_jiansu");
}

void O_debuff_bing::step() {
    // A freeze never outlives its hero or its run. The hub clears every hero's buffs itself, so a
    // freeze ending with its run gives nothing back.
    if (!hero.get(world()) || g().zhandou_restart == 0) {
        can_jiansu = 1;
        world().destroy(this);
    }
}

// It works only while it touches its hero: 300 frames of contact, not of life.
void O_debuff_bing::collision(eng::Instance& other) {
    Player_father* p = hero.get(world());
    if (p != &other) return;
    timer += 1;
    if (timer < max_timer && can_jiansu == 1) {
        can_jiansu = 0;
        jiansu_value = p->hit_speed * 0.2 * jiansu_level;
        p->buff_hitspeed -= jiansu_value;
    }
    if (timer >= max_timer) world().destroy(this);
}

void O_debuff_bing::give_back() {
    if (can_jiansu == 0) {
        if (Player_father* p = hero.get(world())) p->buff_hitspeed += jiansu_value;
        can_jiansu = 1;
        jiansu_value = 0;
    }
}

void O_debuff_bing::animation_end() {
    image_speed = 0;
    image_index = image_number() - 1;
}

void O_debuff_bing::destroy() {
    give_back();
}

void O_debuff_du::create() {
    sprite_index = eng::spr("O_debuff_du");
    image_xscale = image_yscale = 0.6;
    image_speed = 0.5;
    depth = g().show_damage_hit_effect;
    sound_play(world(), "effect_du");
}

void O_debuff_du::step() {
    timer += 1;
    if (timer >= max_timer) world().destroy(this);
}

void O_debuff_du::animation_end() {
    eng::World& w = world();
    if (const Player_HP* bar = w.first<Player_HP>()) {
        const eng::SpriteInfo* s = eng::sprites().by_id(bar->sprite_index);
        const double mid = bar->x + (s ? s->w * bar->image_xscale / 2 : 0);
        if (auto* n = w.create<player_damage_box_text>(mid, bar->y)) {
            n->damage_text = damage;
            n->text_color = 0;
        }
    }
    g().player_hp -= damage;
}

void O_buff_jinhua::create() {
    sprite_index = eng::spr("O_buff_jinhua");
    image_xscale = image_yscale = 0.6;
    depth = -1;
    sound_play(world(), "effect_jinhua");
}

void O_buff_jinhua::animation_end() {
    eng::World& w = world();
    const ObjectTable& table = g().enemy_table(g().enemy_group);
    const auto it = table.find(eng::to_whole(enemy_number));
    const double ex = x, ey = y, grade = jy;
    w.destroy(this);
    if (it == table.end()) return;
    if (auto* m = eng::as<enemy_xiaoguai_father>(w.create(*it->second, ex, ey))) {
        m->canskill_jinhua = 0;
        m->jy = grade;
    }
}
