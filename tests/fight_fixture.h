// A key run of dungeon 1 in the game room, for the enemy tests: a full party pool, no tutorial in
// the way, and helpers to place monsters and heroes.
#pragma once

#include <gtest/gtest.h>

#include "enemies/enemy_father.h"
#include "heroes/hero_classes.h"
#include "heroes/player_father.h"
#include "runs/keys.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/hub_fixture.h"

namespace fight {

// Still in play: asked through its id, since a removed instance is freed at the end of its frame.
inline bool in_play(sim::Sim& s, eng::InstanceRef r) {
    return r.get_any(s.world) != nullptr;
}

// The game room during a key run, with a full party pool and no tutorial in the way.
struct Fight {
    hub::Hub s;
    Globals& g;
    explicit Fight(uint64_t seed = 1) : s({.seed = seed, .frames = 0}), g(s.world.g()) {
        g.zhandou_restart = 1;
        g.key_level = 10;
        g.boss_nandu = 1;
        // The pool's maximum follows the party's shares; a bonus holds it up without heroes.
        g.player_hp_buff = 1e9;
        g.player_hp = g.player_max_hp = 1e9;
        // A run of dungeon 1: its key is the one still active.
        s.world.deactivate<O_key_father>();
        s.world.activate<O_key_1>();
    }
    template <class T>
    T* make(double x = 272, double y = 440) {
        return s.world.create<T>(x, y);
    }
    // A level-1 warrior on a party row.
    Player_father* hero(int row) { return s.warrior(row); }
    // A monster of the wanted elite grade, rolled anew until it comes.
    template <class T>
    T* make_grade(double grade) {
        for (int i = 0; i < 10000; ++i) {
            T* m = make<T>();
            if (m->jy == grade) return m;
            s.world.destroy(m);
        }
        ADD_FAILURE() << "grade " << grade << " never rolled";
        return nullptr;
    }
    // Keeps a monster where it is and its attacks away, so one field can be watched.
    static void hold(enemy_xiaoguai_father& m) {
        m.move_speed = 0;
        m.attack_timer = -1e9;
    }
};

}  // namespace fight
