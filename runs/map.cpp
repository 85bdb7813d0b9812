/*
 * Builds the dungeon of a key run as a five by five grid of rooms and runs those rooms. The
 * builder shuffles the three room lists kept in the globals and lays one of them out, so the C_MAP
 * functions must have filled them before. In its first step each room shifts so that the start
 * room lies in the centre, and puts its icon on the minimap. A room places its contents once, when
 * it is centred, and gets doors to its neighbours when the fight is over. The rooms share one
 * class and differ by their table row; the boss room adds its own arena and gets no doors.
 */
#include "runs/map.h"

#include <iterator>
#include <string>

#include "enemies/affix_control.h"
#include "enemies/battle_walls.h"
#include "enemies/boss_room.h"
#include "enemies/debuffs.h"
#include "enemies/enemy_father.h"
#include "enemies/spawn.h"
#include "engine/numbers.h"
#include "engine/report.h"
#include "engine/sprites.h"
#include "runs/chests.h"
#include "runs/doors.h"
#include "runs/forge.h"
#include "runs/gold.h"
#include "runs/merchant.h"
#include "runs/minimap.h"
#include "runs/shrine.h"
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
REGISTER_OBJECT(KEY1_map_create)
REGISTER_FAMILY(BG_father)
REGISTER_OBJECT(key_lianji)

namespace {

// Lets the table hold one function per class, so a type is looked up when a room uses it and not
// while the table is being set up.
template <class T>
eng::ObjectType& type_of() {
    return T::static_type();
}

// The room constructors below pick their row by position, so a row added or moved here means
// changing their numbers as well.
const RoomRow rows[] = {
    {RoomKind::Start, "S_key1_start", &type_of<door_start>, &type_of<mini_start>, {}},
    {RoomKind::Monster, "S_key1_xiaoguai_1_a", &type_of<door_1a>, &type_of<mini_enemy>, {{4, 6, 2, 0, 2}}},
    {RoomKind::Monster, "S_key1_xiaoguai_1_b", &type_of<door_1b>, &type_of<mini_enemy>, {{4, 6, 2, 3, 5}}},
    {RoomKind::Monster, "S_key1_xiaoguai_1_c", &type_of<door_1c>, &type_of<mini_enemy>, {{4, 6, 2, 6, 8}}},
    {RoomKind::Monster,
     "S_key1_xiaoguai_2_a",
     &type_of<door_2a>,
     &type_of<mini_enemy>,
     {{3, 4, 1, 0, 2}, {1, 3, 1, 3, 4}}},
    {RoomKind::Monster,
     "S_key1_xiaoguai_2_b",
     &type_of<door_2b>,
     &type_of<mini_enemy>,
     {{3, 4, 1, 3, 4}, {1, 3, 1, 5, 6}}},
    {RoomKind::Monster,
     "S_key1_xiaoguai_2_c",
     &type_of<door_2c>,
     &type_of<mini_enemy>,
     {{3, 4, 1, 5, 6}, {1, 3, 1, 7, 8}}},
    {RoomKind::Monster,
     "S_key1_xiaoguai_3_a",
     &type_of<door_3a>,
     &type_of<mini_enemy>,
     {{1, 2, 1, 0, 1}, {3, 4, 1, 2, 3}, {1, 2, 0, 4, 4}}},
    {RoomKind::Monster,
     "S_key1_xiaoguai_3_b",
     &type_of<door_3b>,
     &type_of<mini_enemy>,
     {{1, 2, 1, 2, 3}, {3, 4, 1, 4, 5}, {1, 2, 0, 6, 6}}},
    {RoomKind::Monster,
     "S_key1_xiaoguai_3_c",
     &type_of<door_3c>,
     &type_of<mini_enemy>,
     {{1, 2, 1, 4, 5}, {3, 4, 1, 6, 7}, {1, 2, 0, 8, 8}}},
    {RoomKind::Treasure, "S_key1_baowu", &type_of<door_tresure>, &type_of<mini_baowu>, {}},
    {RoomKind::Shrine, "S_key1_shenxiang", &type_of<door_shenxiang>, &type_of<mini_shenxiang>, {}},
    {RoomKind::Shop, "S_key1_shop", &type_of<door_shop>, &type_of<mini_shop>, {}},
    {RoomKind::Gold, "S_key1_glod", &type_of<door_gold>, &type_of<mini_gold>, {}},
    {RoomKind::Forge, "S_key1_chongzhu", &type_of<door_chongzhu>, &type_of<mini_chongzhu>, {}},
    {RoomKind::Boss, "S_key1_boss", &type_of<door_boss>, &type_of<mini_boss>, {}},
};

// The room picture's frame for each dungeon 1..5.
constexpr int dungeon_frame[] = {0, 3, 2, 1, 5};

}  // namespace

key1_enemy1_start::key1_enemy1_start() : map_father(rows[0]) {}
key1_enemy1_1::key1_enemy1_1() : map_father(rows[1]) {}
key1_enemy1_2::key1_enemy1_2() : map_father(rows[2]) {}
key1_enemy1_3::key1_enemy1_3() : map_father(rows[3]) {}
key1_enemy2_1::key1_enemy2_1() : map_father(rows[4]) {}
key1_enemy2_2::key1_enemy2_2() : map_father(rows[5]) {}
key1_enemy2_3::key1_enemy2_3() : map_father(rows[6]) {}
key1_enemy3_1::key1_enemy3_1() : map_father(rows[7]) {}
key1_enemy3_2::key1_enemy3_2() : map_father(rows[8]) {}
key1_enemy3_3::key1_enemy3_3() : map_father(rows[9]) {}
key1_baowu::key1_baowu() : map_father(rows[10]) {}
key1_shenxiang::key1_shenxiang() : map_father(rows[11]) {}
key1_shop::key1_shop() : map_father(rows[12]) {}
key1_gold::key1_gold() : map_father(rows[13]) {}
key1_chongzhu::key1_chongzhu() : map_father(rows[14]) {}
key1_boss::key1_boss() : map_father(rows[15]) {}

void map_father::create() {
    image_xscale = image_yscale = 2;
    depth = 99;
    image_speed = 0;
    sprite_index = eng::spr(row_.picture);
    // Arms the shift in room_step(). It cannot be done here, because the start room may be created
    // after this one and its offset is not known until then.
    restart = 1;
    can_show = 0;
    can_door = 0;
    can_enemy = 1;
    map_timer = 0;
    mini_num = 0;
    npc_num = 0;
    mini = static_cast<double>(row_.kind);
    // The rooms are made in the tap that starts the run, before the controller has raised its flags, so
    // the flourish is read from the run's affix set itself.
    fansheng_num =
        run_affix_held(world(), affix_fansheng) ? static_cast<double>(world().rng().irandom(1, 2)) : 0;
}

void key1_enemy1_start::create() {
    map_father::create();
    Globals& gl = g();
    // The distance of the start room from the centre. If it lies in column 2 of row 1, this is two
    // steps across and one down, and taking it off every room brings the start room to the centre.
    gl._x = x - room_centre_x;
    gl._y = y - room_centre_y;
    // Nothing to place here, so the doors need not wait for contents.
    can_enemy = 0;
}

void map_father::room_step() {
    eng::World& w = world();
    Globals& gl = g();
    // Runs in the first step, when the whole grid exists and the start room has stored its offset.
    if (restart == 1) {
        x -= gl._x;
        y -= gl._y;
        restart = 0;
        // map_lay_out() sets mini_num only after create() has run, so the icon has to wait until
        // here. Place 7 is column 2 of row 1 and puts the icon at 256, 274.
        const int place = eng::to_whole(mini_num);
        if (eng::Instance* icon = w.create(row_.icon(), 128 + 64 * (place % 5), 210 + 64 * (place / 5)))
            eng::as<mini_father>(*icon).father = this;
    }
    // Worked out anew on each step: the room is drawn only while it touches some wall_father.
    can_show = 0;
    w.each<wall_father>([&](wall_father& wall) {
        if (overlaps(wall)) can_show = 1;
    });
    if (map_timer < 20) map_timer += 1;
    // By the twentieth step the rooms have made their shift, so the neighbours are looked up at
    // their final places. At the edge of the grid the lookup finds no room and make_doors() leaves
    // that side out.
    if (map_timer >= 20 && centred()) {
        door_up = w.instance_position<map_father>(x, y - 600);
        door_down = w.instance_position<map_father>(x, y + 600);
        door_left = w.instance_position<map_father>(x - 500, y);
        door_right = w.instance_position<map_father>(x + 500, y);
        // Raised on each step the room is centred, so the 0 set after make_doors() does not last.
        // It is the test for an existing door_father that prevents a second set, and a room
        // entered again can get its doors back.
        can_door = 1;
    }
    // boss_num counts from 0, so dungeon 5 is entry 4 and shows frame 5. A number out of range is
    // reported and leaves the frame as it was.
    const int dungeon = eng::to_whole(gl.boss_num);
    if (dungeon >= 0 && dungeon < static_cast<int>(std::size(dungeon_frame)))
        image_index = dungeon_frame[dungeon];
    else
        eng::report_fault("boss_num " + std::to_string(dungeon) + ": no dungeon's room picture (0 .. 4)");
    // Monsters still in their spawn effect hold the doors back as well. The gold monster is an
    // enemy_father too, so its room opens only when it has gone.
    if (can_enemy == 0 && can_show == 1 && can_door == 1 && row_.kind != RoomKind::Boss &&
        !w.exists<door_father>() && !w.exists<O_buff_jinhua>() && !w.exists<enemy_father>() &&
        !w.exists<enemy_spawneffect>()) {
        make_doors();
        can_door = 0;
    }
}

const eng::ObjectType* spawn_entry(const ObjectTable& table, int key, const char* table_name) {
    // A missing key and a null entry are treated alike: both are reported and give null, and the
    // callers then spawn nothing for that roll. The levelling waves use this lookup too.
    if (auto it = table.find(key); it != table.end() && it->second) return it->second;
    eng::report_fault(std::string(table_name) + " holds nothing at key " + std::to_string(key));
    return nullptr;
}

void map_father::make_doors() {
    eng::World& w = world();
    const eng::SpriteInfo* pic = eng::sprites().by_id(sprite_index);
    // Sizes as drawn, scale included. A picture 300 wide at scale 2 gives 600, so the side doors
    // stand 200 from the centre. Without a picture all doors would fall on the centre.
    const double pw = pic ? pic->w * image_xscale : 0, ph = pic ? pic->h * image_yscale : 0;
    struct Side {
        const eng::Ref<map_father>& room;
        double dx, dy;
        int dir;
    };
    // The last value is the direction a door gets: 1 up, 2 down, 3 left, 4 right.
    const Side sides[] = {{door_up, 0, -ph / 3, 1},
                          {door_down, 0, ph / 3, 2},
                          {door_left, -pw / 3, 0, 3},
                          {door_right, pw / 3, 0, 4}};
    for (const Side& s : sides) {
        const map_father* next = s.room.get(w);
        if (!next) continue;
        // The door type comes from the room behind it, so the door tells what lies there.
        if (eng::Instance* d = w.create(next->row().door(), x + s.dx, y + s.dy))
            eng::as<door_father>(*d).door_dir = s.dir;
    }
}

void map_father::put_contents() {
    // can_enemy is the one-shot: the contents come the first time the room is centred and not on a
    // later visit.
    if (!centred() || can_enemy != 1) return;
    eng::World& w = world();
    Globals& gl = g();
    switch (row_.kind) {
        case RoomKind::Treasure: {
            // The kind is rolled first and the chest within it second, so small ranges weigh more:
            // with even rolls key 10 comes up once in 6, key 0 once in 30.
            npc_num = w.rng().irandom(1, 3);
            const int key = npc_num == 1   ? w.rng().irandom(0, 9)
                            : npc_num == 2 ? w.rng().irandom(10, 11)
                                           : w.rng().irandom(12, 21);
            if (const eng::ObjectType* chest = spawn_entry(gl.chest_list, key, "chest_list"))
                w.create(*chest, 275, 360);
            break;
        }
        case RoomKind::Monster: {
            const ObjectTable& table = gl.enemy_table(gl.enemy_group);
            for (const SpawnGroup& grp : row_.groups) {
                // A group whose upper bound lies below its lower one is an unused entry.
                if (grp.hi < grp.lo) continue;
                // With bounds 4 and 6, a flourish factor of 2 and fansheng_num 2, the room gets 8
                // to 10 monsters. A factor of 0 keeps the group the same size under the affix.
                const int count = static_cast<int>(w.rng().irandom(grp.lo, grp.hi)) +
                                  grp.flourish * eng::to_whole(fansheng_num);
                for (int i = 0; i < count; ++i) {
                    // Rolled for each monster, so one group can mix types.
                    const int key = static_cast<int>(w.rng().irandom(grp.from, grp.to));
                    if (const eng::ObjectType* monster = spawn_entry(table, key, "enemy group table"))
                        enemy_spawn(w, *monster);
                }
            }
            break;
        }
        case RoomKind::Shrine:
            w.create<O_shenxiang>(room_centre_x, room_centre_y);
            break;
        case RoomKind::Shop:
            w.create<o_npc_jianshang>(room_centre_x, room_centre_y);
            break;
        case RoomKind::Gold:
            w.create<O_enemy_gold>(room_centre_x, room_centre_y);
            break;
        case RoomKind::Forge:
            w.create<O_dazao_npc>(room_centre_x - 50, room_centre_y);
            break;
        // Leaving by return keeps can_enemy at 1, which key1_boss::step() waits for.
        case RoomKind::Boss:
            // The boss cell lays out its arena itself.
            return;
        case RoomKind::Start:
            break;
    }
    can_enemy = 0;
}

void map_father::step() {
    // This order keeps the doors shut in the step that places the contents: can_enemy drops to 0
    // only after the door test, and by the next step that test can see the monsters.
    room_step();
    put_contents();
}

void map_father::draw() {
    if (can_show == 1 && g().zhandou_restart == 1) draw_self();
}

void key1_boss::create() {
    map_father::create();
    // Behind the arena's pieces, which stand at depth 1 behind the fight.
    depth = 10;
}

void key1_boss::step() {
    map_father::step();
    // The base step has already shifted the room, so the position is the final one here. The arena
    // is laid out once, and can_enemy then blocks a repeat.
    if (x != room_centre_x || y != room_centre_y || can_enemy != 1) return;
    const int arena = eng::to_whole(g().boss_num);
    boss_arena_lay_out(world(), arena);
    const std::vector<int>& frames = boss_banner_frames(arena);
    // Each alarm stands for one banner letter, and alarm_event() gets the same number back. Frames
    // beyond the number of alarms are dropped.
    for (size_t n = 0; n < frames.size() && n < alarm.size(); ++n) alarm[n] = frames[n];
    can_enemy = 0;
}

void key1_boss::alarm_event(int n) {
    boss_banner_letter(world(), eng::to_whole(g().boss_num), n);
}

void key1_boss::draw() {
    if (can_show != 1 || g().zhandou_restart != 1) return;
    // The arena picture replaces the room picture, with boss_num as its frame.
    world().canvas().sprite(eng::spr("s_boss_arena"), g().boss_num, x, y, 2, 2);
}

void key1_boss::destroy() {
    // The warning siren never outlives the run, whatever the banner was doing.
    sound_stop(world(), "jingbao_boss");
}

void KEY1_map_create::create() {
    eng::World& w = world();
    Globals& gl = g();
    ObjectList* lists[] = {&gl.key1_list_1, &gl.key1_list_2, &gl.key1_list_3};
    // The lists in the globals are shuffled in place, so each run starts from the order the last
    // one left. All three are shuffled though one is used; leaving that out would change every
    // later random roll.
    for (ObjectList* l : lists) w.rng().shuffle(*l);
    map_lay_out(w, *lists[w.rng().irandom(0, 2)]);
}

void map_lay_out(eng::World& w, const ObjectList& list) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            // Row by row: entry 7 goes to row 1, column 2. A short list or a null entry leaves a
            // gap in the grid, and the rooms beside it get no door on that side.
            const size_t at = static_cast<size_t>(5 * i + j);
            if (at >= list.size() || !list[at]) continue;
            if (eng::Instance* room =
                    w.create(*list[at], room_centre_x + room_step_x * j, room_centre_y + room_step_y * i))
                eng::as<map_father>(*room).mini_num = static_cast<double>(at);
        }
    w.create<mini_map>(450, 75);
}

void key_lianji::create() {
    x = room_centre_x;
    y = room_centre_y;
    image_xscale = image_yscale = 2;
    depth = 99;
    image_speed = 0;
    sprite_index = eng::spr("key_lianji");
}

namespace {

// The 23 rooms every layout shares, then the two that tell the layouts apart.
void fill(ObjectList& list, const eng::ObjectType& a, const eng::ObjectType& b) {
    // Appends without clearing, so the list has to be empty before. The 23 shared rooms and the
    // two extra ones make 25, exactly the grid; in a longer list the entries past 25 are not laid
    // out, and the start or boss room could be among them.
    auto add = [&](const eng::ObjectType& t, int times) {
        for (int i = 0; i < times; ++i) list.push_back(&t);
    };
    add(key1_enemy1_1::static_type(), 3);
    add(key1_enemy1_2::static_type(), 2);
    // Exactly one, because each start room overwrites the offset that all rooms shift by.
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

// Each layout lacks one of three special rooms: the first has no shop, the second no forge, the
// third no gold room.
void C_MAP_1_spawn_1(eng::World& w) {
    fill(w.g().key1_list_1, key1_gold::static_type(), key1_chongzhu::static_type());
}
void C_MAP_1_spawn_2(eng::World& w) {
    fill(w.g().key1_list_2, key1_gold::static_type(), key1_shop::static_type());
}
void C_MAP_1_spawn_3(eng::World& w) {
    fill(w.g().key1_list_3, key1_shop::static_type(), key1_chongzhu::static_type());
}
