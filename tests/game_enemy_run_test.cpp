// Key runs of the five dungeons with the real monsters, headless: from the hub through the map's doors
// and eight rooms, each room's monsters spawned from the dungeon's own table, fought down by a
// hero, paying their energy and experience, the doors coming only once the last one is gone.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "enemies/debuffs.h"
#include "enemies/enemy_families.h"
#include "enemies/spawn.h"
#include "heroes/hero_classes.h"
#include "runs/doors.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sim.h"

namespace {

bool of_family(const enemy_xiaoguai_father& m, int dungeon) {
    switch (dungeon) {
        case 1:
            return m.is_a<enemy_A_father>();
        case 2:
            return m.is_a<enemy_B_father>();
        case 3:
            return m.is_a<enemy_C_father>();
        case 4:
            return m.is_a<enemy_D_father>();
        default:
            return m.is_a<enemy_E_father>();
    }
}

class MonsterRooms : public ::testing::TestWithParam<int> {};

TEST_P(MonsterRooms, EightRoomsOfTheDungeonsOwnMonstersFoughtDown) {
    const int dungeon = GetParam();
    sim::Sim s(5);
    ASSERT_TRUE(s.world.enter_room("game"));
    Globals& g = s.world.g();
    s.run(1);
    s.world.destroy_all<first_game_father>();
    // Five heroes: a family-A room stuns one of them at a time, never the whole party.
    const eng::ObjectType* classes[] = {&player_zhanshi::static_type(), &player_sheshou::static_type(),
                                        &player_cike::static_type(), &player_fashi::static_type(),
                                        &player_mushi::static_type()};
    std::vector<Player_father*> party;
    for (int row = 0; row < 5; ++row) {
        auto* h = &eng::as<Player_father>(*s.world.create(*classes[row], 10, 701 + 64 * row));
        h->date = row + 1;
        party.push_back(h);
    }
    Player_father* hero = party[0];
    s.run(2);
    O_key_father* key = key_of(s.world, dungeon);
    ASSERT_TRUE(key);
    s.tap(*key);
    s.tap(*key);
    ASSERT_EQ(g.zhandou_restart, 1);
    // A blessed party and a pool bonus, so the rooms fall quickly and the party stands.
    for (Player_father* h : party) h->buff_minatk = h->buff_maxatk = 400;
    g.player_hp_buff = 1e6;
    s.run(1);
    g.player_hp = g.player_max_hp;

    struct Seen {
        double tier, state;
    };
    std::map<int64_t, Seen> alive;  // monsters in play by id, as last seen
    double energy_of_kills = 0, exp_before = hero->Exp_min + hero->level * 1e6;
    int kills = 0, monsters = 0, wrong_family = 0, rooms = 0, frames = 0;
    bool party_hit = false, effect_seen = false;
    while (rooms < 8 && frames < 60000) {
        const double pool = g.player_hp;
        s.run(1);
        ++frames;
        party_hit |= g.player_hp < pool;
        effect_seen |= s.world.exists<enemy_spawneffect>();
        std::map<int64_t, Seen> now;
        s.world.each<enemy_xiaoguai_father>([&](enemy_xiaoguai_father& m) {
            if (!alive.count(m.id())) {
                ++monsters;
                if (!of_family(m, dungeon)) ++wrong_family;
            }
            now[m.id()] = {m.enemy_number, m.enemy_state};
        });
        // Gone from its dying state: killed. An evolving monster leaves alive and pays nothing.
        for (auto [id, seen] : alive)
            if (!now.count(id) && seen.state == 3) ++kills, energy_of_kills += 0.5 * seen.tier;
        alive = std::move(now);
        if (!s.world.exists<door_father>()) continue;
        ASSERT_FALSE(s.world.exists<enemy_father>()) << "doors only in a cleared room";
        std::vector<door_father*> doors;
        // Monster rooms first: the special rooms hold their own occupants now.
        s.world.each<door_father>([&](door_father& d) {
            if (!d.is_a<door_boss>() && !d.is_a<door_start>() && !d.is_a<door_tresure>() &&
                !d.is_a<door_shenxiang>() && !d.is_a<door_shop>() && !d.is_a<door_gold>() &&
                !d.is_a<door_chongzhu>())
                doors.push_back(&d);
        });
        if (doors.empty())
            s.world.each<door_father>([&](door_father& d) {
                if (!d.is_a<door_boss>()) doors.push_back(&d);
            });
        if (doors.empty()) continue;
        s.tap(*doors[static_cast<size_t>(s.world.rng().irandom(0, static_cast<int64_t>(doors.size()) - 1))]);
        frames += 2;
        ++rooms;
    }
    EXPECT_EQ(rooms, 8) << "after " << frames << " frames";
    EXPECT_TRUE(effect_seen) << "monsters come in through their spawn effects";
    EXPECT_GE(monsters, 5);
    EXPECT_EQ(wrong_family, 0);
    EXPECT_GE(kills, 5);
    // The energy is half the tiers of the monsters killed, and the hero gained experience.
    EXPECT_NEAR(g.guaiwu_nengliang, energy_of_kills, 1e-9);
    EXPECT_GT(hero->Exp_min + hero->level * 1e6, exp_before);
    EXPECT_TRUE(party_hit) << "the monsters struck back";
}

INSTANTIATE_TEST_SUITE_P(Dungeons, MonsterRooms, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
