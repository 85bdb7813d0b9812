/*
 * Runs a hub character that gives one of six numbered hints and alternates two idle animations,
 * switching only at the end of an animation.
 */
#include "loot/npc_scenery.h"

#include "engine/sprites.h"

REGISTER_OBJECT(npc_1)

void npc_1::create() {
    hint_npc::create();
    sprite_index = eng::spr("tzbg5_1");
    image_speed = 1;
    timer = 0;
}

void npc_1::step() {
    hint_npc::step();
    timer += 1;
}

void npc_1::animation_end() {
    if (sprite_index == eng::spr("tzbg5_1") && timer >= 200) {
        sprite_index = eng::spr("tzbg5_2");
        timer = 0;
    } else if (sprite_index == eng::spr("tzbg5_2") && timer > 30) {
        // timer keeps running here, so the frames spent in this animation count toward the next
        // 200.
        sprite_index = eng::spr("tzbg5_1");
    }
}

const char* npc_1::tip(int n) const {
    static const char* const tips[] = {"副本里可以打造完美的装备", "根据装备品质选择合适的打造",
                                       "打造会强化装备弱的属性条", "打造到达极限会有提示",
                                       "先普通打造,再高级打造",    "备足材料,一次打满属性"};
    return n >= 1 && n <= 6 ? tips[n - 1] : "";
}
