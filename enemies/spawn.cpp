#include "enemies/spawn.h"

#include "engine/numbers.h"
#include "engine/sprites.h"

REGISTER_OBJECT(enemy_spawneffect)

void enemy_spawneffect::create() {
    sprite_index = eng::spr("enemy_spawneffect");
    image_blend = eng::to_whole(world().rng().random_range(65535, 16776960));
    image_xscale = image_yscale = 1;
}

void enemy_spawneffect::animation_end() {
    eng::World& w = world();
    if (enemy) w.create(*enemy, x, y);
    w.destroy(this);
}

void enemy_spawn(eng::World& w, const eng::ObjectType& monster) {
    const double sx = static_cast<double>(w.rng().irandom(100, 450));
    const double sy = static_cast<double>(w.rng().irandom(380, 500));
    if (auto* e = w.create<enemy_spawneffect>(sx, sy)) e->enemy = &monster;
}
