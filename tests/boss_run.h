// The game room in a key run to a boss: one test hero in the party with hit points to spare, and the
// dungeon's key tapped at the chosen difficulty, as the boss tests start their fights.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "enemies/affix_control.h"
#include "engine/sprites.h"
#include "heroes/player_father.h"
#include "runs/keys.h"
#include "shell/globals.h"
#include "tests/hub_fixture.h"

namespace boss_run {

// A hero that stands in row 1 and does nothing of its own (registered in game_boss_test.cpp).
class boss_hero : public Player_father {
    OBJECT(boss_hero, Player_father)
public:
    void create() override { sprite_index = eng::spr("s_ui_target"); }
};

struct Setup {
    int dungeon = 1;
    double nandu = 1;
    uint64_t seed = 1;
    bool key_affixes = false;  // the affixes the key rolled stay in play
};

struct KeyRun {
    hub::Hub s;
    Globals& g;
    explicit KeyRun(const Setup& st) : s({.seed = st.seed, .frames = 0}), g(s.world.g()) {
        s.world.create<boss_hero>(10, 701);
        s.run(1);
        O_key_father* key = s.key(st.dungeon);
        EXPECT_TRUE(key);
        key->nandu = st.nandu;
        g.mouse = key;
        key->tap();
        g.player_hp = g.player_max_hp = g.player_hp_buff = 1e9;  // the bar keeps the maximum at the bonus
        s.run(1);
        // No affix of the key's roll unless asked: a test that wants one makes its flag.
        if (!st.key_affixes) s.world.destroy_all<buff_father>();
    }
    explicit KeyRun(int dungeon = 1, double nandu = 1, uint64_t seed = 1)
        : KeyRun(Setup{.dungeon = dungeon, .nandu = nandu, .seed = seed}) {}
    int plays(const char* snd) const { return s.audio.count_calls("play", snd); }
};

}  // namespace boss_run
