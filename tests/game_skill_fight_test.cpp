// A key run of dungeon 1 fought by a party of five whose player taps the skill buttons whenever they
// can fire: every cast goes through the engine's input, and the run ends back in the hub with the
// bats gone and the buttons cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "enemies/enemy_father.h"
#include "heroes/hero_classes.h"
#include "heroes/hit_boxes.h"
#include "runs/doors.h"
#include "runs/keys.h"
#include "runs/run_ui.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "skills/bats.h"
#include "skills/skill_buttons.h"
#include "tests/sim.h"

namespace {

TEST(SkillFight, APlayerTapsTheSkillButtonsThroughAKeyRun) {
    // A seed whose first doors lead through monster rooms.
    sim::Sim s(9);
    ASSERT_TRUE(s.world.enter_room("game"));
    Globals& g = s.world.g();
    s.run(1);
    s.world.destroy_all<first_game_father>();
    const eng::ObjectType* classes[5] = {&player_kuang_zhanshi::static_type(), &player_qishi::static_type(),
                                         &player_leidianfashi::static_type(), &player_fashi::static_type(),
                                         &player_anmu::static_type()};
    for (int row = 1; row <= 5; ++row) {
        auto* h = &eng::as<Player_father>(*s.world.create(*classes[row - 1], 10, 701 + 64 * (row - 1)));
        h->date = row;
        h->level = 20;
        h->skill_1_level = 4;
        h->skill_2_level = 3;
    }
    s.run(60);
    ASSERT_EQ(s.count<Player_father_skill_zhudong>(), 5);
    O_key_father* key = key_of(s.world, 1);
    ASSERT_TRUE(key);
    s.tap(*key);
    s.tap(*key);
    ASSERT_EQ(g.zhandou_restart, 1);
    g.player_hp_buff = 1e6;  // the party outlasts whatever the rooms bring
    s.run(1);
    g.player_hp = g.player_max_hp;

    int casts = 0, doors = 0, bats = 0;
    std::set<std::string> cast_by;
    for (int frame = 0; frame < 20000 && doors < 40; ++frame) {
        s.run(1);
        bats = std::max(bats, s.count<anmu_zhaohuan>());
        if (s.world.exists<enemy_father>()) {
            // The player taps every ready button in turn.
            std::vector<Player_father_skill_zhudong*> ready;
            s.world.each<Player_father_skill_zhudong>([&](Player_father_skill_zhudong& b) {
                if (b.can_fire()) ready.push_back(&b);
            });
            for (auto* b : ready) {
                s.tap(b->x + 20, b->y + 20);
                if (b->can_skill == 0) {
                    ++casts;
                    cast_by.insert(b->object_name());
                }
            }
            continue;
        }
        if (!s.world.exists<door_father>()) continue;
        door_father* pick = nullptr;
        s.world.each<door_father>([&](door_father& d) {
            if (!pick && !d.is_a<door_boss>()) pick = &d;
        });
        if (!pick) break;
        s.tap(*pick);
        ++doors;
    }
    EXPECT_GE(casts, 5) << doors;
    EXPECT_EQ(cast_by.size(), 5u) << "every class's button fired";
    EXPECT_GE(bats, 3);

    // Leave the run by the exit button: the bats go, and the hub clears every cooldown.
    auto* exit = s.first<PLAYER_UI_exit>();
    ASSERT_NE(exit, nullptr);
    s.tap(*exit);
    s.run(3);
    if (g.zhandou_restart == 1) {
        s.tap(*exit);
        s.run(3);
    }
    ASSERT_EQ(g.zhandou_restart, 0);
    EXPECT_EQ(s.count<anmu_zhaohuan>(), 0);
    s.world.each<Player_father_skill_zhudong>([](Player_father_skill_zhudong& b) {
        EXPECT_EQ(b.can_skill, 1) << b.object_name();
        EXPECT_NEAR(b.image_alpha, 0.1, 1e-6);
    });
}

}  // namespace
