/*
 * Draws the doors of a key run's map and carries out what a tap on one does. An ordinary door or
 * the boss door starts the same scroll path on all rooms and room occupants, clears every door and
 * resets the rooms' door flag and timer. They differ in what happens to loose things on the floor.
 * The return door does not scroll at all; it ends the run, and its destruction rolls for the
 * town's chests.
 */
#include "runs/doors.h"

#include "enemies/affix_skills.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/diamond_chests.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "runs/map.h"
#include "runs/run_end.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(door_father)
REGISTER_OBJECT(door_start)
REGISTER_OBJECT(door_tresure)
REGISTER_OBJECT(door_shenxiang)
REGISTER_OBJECT(door_shop)
REGISTER_OBJECT(door_gold)
REGISTER_OBJECT(door_chongzhu)
REGISTER_OBJECT(door_1a)
REGISTER_OBJECT(door_1b)
REGISTER_OBJECT(door_1c)
REGISTER_OBJECT(door_2a)
REGISTER_OBJECT(door_2b)
REGISTER_OBJECT(door_2c)
REGISTER_OBJECT(door_3a)
REGISTER_OBJECT(door_3b)
REGISTER_OBJECT(door_3c)
REGISTER_OBJECT(door_boss)
REGISTER_OBJECT(door_back)
REGISTER_FAMILY(door_npc)

const char* map_move_path(int dir) {
    // Values other than 1, 2 and 3 all lead right, including the 0 a door has before its side is
    // set.
    switch (dir) {
        case 1:
            return "map_move_up";
        case 2:
            return "map_move_down";
        case 3:
            return "map_move_left";
        default:
            return "map_move_right";
    }
}

int door_start::icon() const {
    return eng::spr("door_back_ui");
}
int door_tresure::icon() const {
    return eng::spr("door_tresure_ui");
}
int door_shenxiang::icon() const {
    return eng::spr("door_shenxiang_ui");
}
int door_shop::icon() const {
    return eng::spr("door_shop_ui");
}
int door_gold::icon() const {
    return eng::spr("door_gold_ui");
}
int door_chongzhu::icon() const {
    return eng::spr("door_dazao_ui");
}
int door_1a::icon() const {
    return eng::spr("enemy_level_1");
}
int door_1b::icon() const {
    return eng::spr("enemy_level_2");
}
int door_1c::icon() const {
    return eng::spr("enemy_level_3");
}
int door_boss::icon() const {
    return eng::spr("enemy_level_boss");
}

void door_father::create() {
    image_xscale = image_yscale = image_scalse = 0.35;
    image_speed = 1;
    // Whoever places the door has to set its side after this has run, or the door would scroll the
    // map to the right.
    door_dir = 0;
    depth = g().show_bg - 2;
    // The picture follows from the object's name, door_shop giving s_door_shop, so a new door type
    // needs a sprite named that way.
    sprite_index = eng::spr(std::string("s_") + object_name());
}

void door_father::draw_icon() {
    // Door types that don't override icon() return -1 and get no picture above them.
    const int i = icon();
    if (i >= 0) world().canvas().sprite(i, 0, x, y - 60);
}

void door_father::draw() {
    draw_self();
    draw_icon();
}

void door_father::destroy() {
    S_particle(*this, 0.2, 1, 3, 5, 10, 40, 20);
}

// Only starts the ride; each caller clears the doors itself afterwards. Rooms and their occupants
// share one path and one speed, so an occupant keeps its place within its room.
void door_father::walk_through() {
    eng::World& w = world();
    const char* path = map_move_path(eng::to_whole(door_dir));
    auto ride = [&](eng::Instance& i) { i.path_start(path, map_move_speed, eng::PathEnd::Stop, false); };
    w.each<map_father>(ride);
    w.each<door_npc>(ride);
}

void door_father::tap() {
    eng::World& w = world();
    // The first door tapped clears every door, so a second tap in the same frame finds none.
    if (!alive()) return;
    w.each<O_equip_father>([](O_equip_father& e) { e.can_move = 1; });
    walk_through();
    // Loose equipment rides along with the room it lies in, while pieces whose can_destroy is not
    // 1 stay where they are on the screen. This door's direction is still needed here, so the
    // doors are cleared after it.
    w.each<O_equip_father>([&](O_equip_father& e) {
        if (e.can_destroy == 1)
            e.path_start(map_move_path(eng::to_whole(door_dir)), map_move_speed, eng::PathEnd::Stop, false);
    });
    sound_play(w, "ui_door");
    w.destroy_all<door_father>();
    // Loose items are not carried along but have their expiry timer run out at once. Job-change
    // books get no exception here, unlike at the boss door.
    w.each<item_father>([](item_father& i) {
        if (i.can_destroy == 1) i.des_timer = 0;
    });
    w.each<map_father>([](map_father& r) {
        r.can_door = 0;
        r.map_timer = 0;
    });
    // The souls of the room left behind never follow the party into the next one.
    w.destroy_all<O_bg4_5>();
}

void door_boss::draw() {
    // The locked picture is drawn at 0.35, the scale create() gives the door, so the door keeps
    // its size when it unlocks. The limit of 100 must agree with the one in tap(): at 99 it looks
    // locked and ignores taps, at 100 it opens.
    if (g().guaiwu_nengliang >= 100)
        draw_self();
    else
        world().canvas().sprite(eng::spr("S_door_1_no"), image_index, x, y, 0.35, 0.35);
    draw_icon();
}

void door_boss::tap() {
    eng::World& w = world();
    if (!alive() || g().guaiwu_nengliang < 100) return;
    walk_through();
    sound_play(w, "ui_door");
    w.destroy_all<door_father>();
    // The floor stays behind: loose equipment, forging stones, potions and potion skills vanish, while
    // a job-change book keeps its own expiry.
    w.each<O_equip_father>([](O_equip_father& e) {
        if (e.can_destroy == 1) e.des_timer = 0;
    });
    w.each<item_father>([](item_father& i) {
        if (i.can_destroy == 1 && !i.is_a<O_equip_zhuanzhi>()) i.des_timer = 0;
    });
    w.each<map_father>([](map_father& r) {
        r.can_door = 0;
        r.map_timer = 0;
    });
}

void door_back::create() {
    // The base has to run first: it picks the sprite, and it also sets the depth and scale that
    // the next lines replace.
    door_father::create();
    depth = -999999;
    image_xscale = image_yscale = 0.5;
}

void door_back::draw() {
    draw_self();
}

void door_back::tap() {
    if (!alive()) return;
    run_end_restore(world(), RunEnd::ReturnDoor);
}

// The roll hangs on the door's destruction, not on the tap, so a return door removed in some other
// way rolls as well.
void door_back::destroy() {
    door_father::destroy();
    // One roll for the town's diamond chests.
    town_chest_roll(world(), static_cast<int>(world().rng().irandom(1, 100)));
}
