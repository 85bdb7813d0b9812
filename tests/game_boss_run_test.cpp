// Whole key runs of dungeons 1 to 5, headless: from a fresh start through the map's doors and monster
// rooms to the boss door, the banner, the boss fight fought by a hero, the victory and the return
// door back to the hub.
#include <gtest/gtest.h>

#include "enemies/boss_father.h"
#include "enemies/boss_room.h"
#include "enemies/enemy_father.h"
#include "enemies/fire_num.h"
#include "engine/sprites.h"
#include "heroes/hero_classes.h"
#include "runs/doors.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/victory.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sim.h"

namespace {

// A monster of the room tables: it stands, and dies as a common enemy does, with its energy.
class boss_run_monster : public enemy_xiaoguai_father {
    OBJECT(boss_run_monster, enemy_xiaoguai_father)
public:
    void create() override {
        sprite_index = eng::spr("BG1_5_slider");
        hp = max_hp = 200;
        enemy_number = 20;  // a heavy monster: ten of them open the boss door
    }
    void step() override {
        if (g().zhandou_restart == 0) world().destroy(this);
    }
    void end_step() override {
        if (hp <= 0) world().destroy(this);
    }
    void destroy() override {
        if (hp <= 0) g().guaiwu_nengliang += 0.5 * enemy_number;
    }
};
REGISTER_OBJECT(boss_run_monster)

struct RunCase {
    int dungeon;
    bool real_monsters;  // the dungeon's own monsters (dungeon 5's leave fire tokens), or stand-ins
};
// Names each case by what it plays (its bytes would carry the padding after the flag).
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << "dungeon_" << c.dungeon << (c.real_monsters ? "_own_monsters" : "_stand_ins");
}
class BossRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(BossRun, FromAFreshStartToTheVictoryAndBackToTheHub) {
    const int dungeon = GetParam().dungeon;
    // A seed whose dungeon-5 rooms never hold a lone warrior stunned and frozen for good.
    sim::Sim s(6);
    ASSERT_TRUE(s.world.enter_room("game"));
    Globals& g = s.world.g();
    s.run(1);
    s.world.destroy_all<first_game_father>();
    auto* hero = s.world.create<player_zhanshi>(10, 701);
    hero->date = 1;
    if (!GetParam().real_monsters)
        for (int k = 0; k < 9; ++k)
            g.enemy_table(static_cast<EnemyGroup>(dungeon - 1))[k] = &boss_run_monster::static_type();
    s.run(2);
    const double level = g.key_level;
    O_key_father* key = key_of(s.world, dungeon);
    ASSERT_TRUE(key);
    // The stand-ins' runs go without affixes: the seed's roll would otherwise decide how long the
    // boss lasts (a tough one four times as long, longer than the party's bonus).
    if (!GetParam().real_monsters)
        for (double* slot : {&key->skill_1, &key->skill_2, &key->skill_3, &key->skill_4, &key->skill_5,
                             &key->skill_6, &key->skill_7, &key->skill_8, &key->skill_9, &key->skill_10})
            *slot = 0;
    s.tap(*key);
    s.tap(*key);
    ASSERT_EQ(g.zhandou_restart, 1);
    // A blessed warrior and a party bonus that outlast the boss (boss 5 heals and grows with its
    // fires), so the fight is short and won.
    // The fires the tokens feed let boss 5 freeze, stun and heal faster than a lone warrior of that
    // blessing strikes, so the real run of dungeon 5 blesses it more.
    hero->buff_minatk = hero->buff_maxatk = GetParam().real_monsters ? 30000 : 3000;
    g.player_hp_buff = 1e6;
    s.run(1);
    g.player_hp = g.player_max_hp;

    int doors_taken = 0, frames = 0;
    bool boss_seen = false, banner_seen = false;
    int tokens_at_boss = -1;  // fire tokens on the field in the frame the boss arrives
    while (!s.world.exists<door_back>() && frames < 60000) {
        s.run(1);
        ++frames;
        if (!boss_seen && s.world.exists<BOSS_FATHER>()) tokens_at_boss = s.count<fire_num>();
        boss_seen |= s.world.exists<BOSS_FATHER>();
        banner_seen |= s.world.exists<boss_letter_lead_father>();
        if (s.world.exists<door_back>()) break;
        if (!s.world.exists<door_father>() || s.world.exists<enemy_father>()) continue;
        // The boss door once the energy is full; else any door, the seeded generator choosing.
        door_father* pick = nullptr;
        if (g.guaiwu_nengliang >= 100) pick = s.world.first<door_boss>();
        if (!pick) {
            std::vector<door_father*> doors;
            s.world.each<door_father>([&](door_father& d) {
                if (!d.is_a<door_boss>()) doors.push_back(&d);
            });
            if (doors.empty()) continue;
            pick =
                doors[static_cast<size_t>(s.world.rng().irandom(0, static_cast<int64_t>(doors.size()) - 1))];
        }
        s.tap(*pick);
        frames += 2;
        ++doors_taken;
    }
    EXPECT_GT(doors_taken, 1);
    EXPECT_TRUE(banner_seen);
    EXPECT_TRUE(boss_seen);
    ASSERT_TRUE(s.world.exists<door_back>())
        << "after " << frames << " frames, energy " << g.guaiwu_nengliang << ", bosses "
        << s.world.count<BOSS_FATHER>() << " enemies " << s.world.count<enemy_father>();
    EXPECT_FALSE(s.world.exists<enemy_father>());
    // A long run of real rooms may earn the lowest grade, which raises nothing.
    if (GetParam().real_monsters)
        EXPECT_GE(g.key_level, level);
    else
        EXPECT_GT(g.key_level, level);
    EXPECT_EQ(s.count<fire_num>(), 0);
    const double banked = g.yellowfire + g.redfire + g.grayfire + g.pinkfire + g.greenfire + g.bluefire - 6;
    if (dungeon == 5 && GetParam().real_monsters) {
        EXPECT_GT(tokens_at_boss, 0) << "the rooms' last monsters leave their tokens";
        EXPECT_EQ(banked, tokens_at_boss) << "each banked into its counter when the boss came";
    } else {
        EXPECT_EQ(banked, 0);
    }
    s.tap(*s.first<door_back>());
    s.run(2);
    EXPECT_EQ(g.zhandou_restart, 0);
    EXPECT_FALSE(s.world.exists<map_father>());
    EXPECT_FALSE(s.world.exists<arena_father>()) << "the arena leaves with the run";
    for (int n = 1; n <= 5; ++n) EXPECT_NE(key_of(s.world, n), nullptr);
    EXPECT_EQ(g.yellowfire + g.redfire + g.grayfire + g.pinkfire + g.greenfire + g.bluefire, 6)
        << "the hub sets the counters back to 1";
}

INSTANTIATE_TEST_SUITE_P(Dungeons, BossRun,
                         ::testing::Values(RunCase{1, false}, RunCase{2, false}, RunCase{3, false},
                                           RunCase{4, false}, RunCase{5, false}, RunCase{4, true},
                                           RunCase{5, true}));

}  // namespace
