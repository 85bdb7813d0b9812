#include "runs/map.h"

#include "enemies/affix_control.h"
#include "enemies/boss_room.h"
#include "engine/sprites.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(map_father)
REGISTER_OBJECT(key1_enemy1_start)
REGISTER_OBJECT(key1_enemy1_1)
REGISTER_OBJECT(key1_enemy1_2)
REGISTER_OBJECT(key1_enemy1_3)
REGISTER_OBJECT(key1_enemy2_1)
REGISTER_OBJECT(key1_enemy2_2)
REGISTER_OBJECT(key1_enemy2_3)
REGISTER_OBJECT(key1_enemy3_1)
REGISTER_OBJECT(key1_enemy3_2)
REGISTER_OBJECT(key1_enemy3_3)
REGISTER_OBJECT(key1_baowu)
REGISTER_OBJECT(key1_shenxiang)
REGISTER_OBJECT(key1_shop)
REGISTER_OBJECT(key1_gold)
REGISTER_OBJECT(key1_chongzhu)
REGISTER_OBJECT(key1_boss)
REGISTER_FAMILY(door_father)
REGISTER_OBJECT(door_back)
REGISTER_OBJECT(KEY1_map_create)

void map_father::create() {
    can_enemy = 1;
    can_show = 0;
    fansheng_num = world().exists<buff_fansheng>() ? static_cast<double>(world().rng().irandom(1, 2)) : 0;
}

void key1_boss::create() {
    map_father::create();
    // Behind the arena's pieces, which stand at depth 1 behind the fight.
    depth = 10;
}

void key1_boss::step() {
    if (x != 272 || y != 352 || can_enemy != 1) return;
    const int arena = static_cast<int>(g().boss_num);
    boss_arena_lay_out(world(), arena);
    const std::vector<int>& frames = boss_banner_frames(arena);
    for (size_t n = 0; n < frames.size() && n < alarm.size(); ++n) alarm[n] = frames[n];
    can_enemy = 0;
}

void key1_boss::alarm_event(int n) {
    boss_banner_letter(world(), static_cast<int>(g().boss_num), n);
}

void key1_boss::draw() {
    if (can_show != 1 || g().zhandou_restart != 1) return;
    world().canvas().sprite(eng::spr("s_boss_arena"), g().boss_num, x, y, 2, 2);
}

void key1_boss::destroy() {
    // The warning siren never outlives the run, whatever the banner was doing.
    sound_stop(world(), "jingbao_boss");
}

namespace {

// The 23 rooms every layout shares, then the two that tell the layouts apart.
void fill(ObjectList& list, const eng::ObjectType& a, const eng::ObjectType& b) {
    auto add = [&](const eng::ObjectType& t, int times) {
        for (int i = 0; i < times; ++i) list.push_back(&t);
    };
    add(key1_enemy1_1::static_type(), 3);
    add(key1_enemy1_2::static_type(), 2);
    add(key1_enemy1_start::static_type(), 1);
    add(key1_enemy1_3::static_type(), 2);
    add(key1_boss::static_type(), 1);
    add(key1_enemy2_1::static_type(), 3);
    add(key1_enemy2_2::static_type(), 2);
    add(key1_enemy2_3::static_type(), 1);
    add(key1_enemy3_1::static_type(), 2);
    add(key1_enemy3_2::static_type(), 1);
    add(key1_enemy3_3::static_type(), 1);
    add(key1_baowu::static_type(), 2);
    add(key1_shenxiang::static_type(), 2);
    add(a, 1);
    add(b, 1);
}

}  // namespace

void C_MAP_1_spawn_1(eng::World& w) {
    fill(w.g().key1_list_1, key1_gold::static_type(), key1_chongzhu::static_type());
}
void C_MAP_1_spawn_2(eng::World& w) {
    fill(w.g().key1_list_2, key1_gold::static_type(), key1_shop::static_type());
}
void C_MAP_1_spawn_3(eng::World& w) {
    fill(w.g().key1_list_3, key1_shop::static_type(), key1_chongzhu::static_type());
}
