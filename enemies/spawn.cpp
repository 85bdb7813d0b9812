/*
 * Places a spawn effect that carries a monster type and, when its animation ends, swaps it for the
 * monster. The three spawn functions share one template and differ in the effect they create. The
 * effects share bring_in(), and two of them then adjust the monster it returns.
 */
#include "enemies/spawn.h"

#include "enemies/enemy_father.h"
#include "enemies/enemy_xiaoguai.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "shell/globals.h"

REGISTER_OBJECT(enemy_spawneffect)
REGISTER_OBJECT(enemy_spawneffect_zhaohuan)
REGISTER_OBJECT(enemy_spawneffect_lianji)

namespace {
void tint_at_random(eng::Instance& self) {
    self.image_blend = eng::to_whole(self.world().rng().random_range(65535, 16776960));
}

template <class Effect>
void spawn_at_random(eng::World& w, const eng::ObjectType& monster) {
    eng::Random& r = w.rng();
    const double sx = static_cast<double>(r.irandom(spawn_x_min, spawn_x_max));
    const double sy = static_cast<double>(r.irandom(spawn_y_min, spawn_y_max));
    // The effect keeps a pointer to the type, not a copy, so the type must outlive the animation.
    if (Effect* e = w.create<Effect>(sx, sy)) e->enemy = &monster;
}
}  // namespace

void enemy_spawneffect::create() {
    sprite_index = eng::spr("s_enemy_spawneffect");
    depth = -1;
    tint_at_random(*this);
    image_xscale = image_yscale = 1;
}

eng::Instance* enemy_spawneffect::bring_in() {
    eng::World& w = world();
    // Created before the effect is destroyed, while enemy, x and y are still there to read.
    eng::Instance* m = enemy ? w.create(*enemy, x, y) : nullptr;
    w.destroy(this);
    return m;
}

void enemy_spawneffect::animation_end() {
    bring_in();
}

void enemy_spawneffect_zhaohuan::create() {
    sprite_index = eng::spr("s_enemy_spawneffect_zhaohuan");
    depth = -1;
    tint_at_random(*this);
    image_xscale = image_yscale = 1;
}

void enemy_spawneffect_zhaohuan::animation_end() {
    // Set after the monster was made, which is early enough because its step() reads the mark in
    // each frame. The cast gives null for another kind of monster or none, and then nothing is
    // marked.
    if (auto* m = eng::as<enemy_xiaoguai_father>(bring_in())) m->been_zhaohuan = 1;
}

void enemy_spawneffect_lianji::create() {
    sprite_index = eng::spr("s_enemy_spawneffect_lianji");
    depth = -1;
    tint_at_random(*this);
}

void enemy_spawneffect_lianji::animation_end() {
    eng::World& w = world();
    if (auto* m = eng::as<enemy_xiaoguai_father>(bring_in())) m->level = g().enemy_level_lianji;
    w.activate<enemy_father>();
}

void enemy_spawn(eng::World& w, const eng::ObjectType& monster) {
    spawn_at_random<enemy_spawneffect>(w, monster);
}
void enemy_spawn_zhaohuan(eng::World& w, const eng::ObjectType& monster) {
    spawn_at_random<enemy_spawneffect_zhaohuan>(w, monster);
}
void enemy_spawn_lianji(eng::World& w, const eng::ObjectType& monster) {
    spawn_at_random<enemy_spawneffect_lianji>(w, monster);
}
