#pragma once
// The game room in the hub with the tutorial dismissed, a test enemy of the enemy family, and heroes
// made in their rows as a class card would make them, by their type or by their class id.
#include <gtest/gtest.h>

#include <ostream>

#include "enemies/enemy_father.h"
#include "engine/sprites.h"
#include "heroes/class_table.h"
#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/hub_fixture.h"

// A class in a test's message: its hero sprite's name.
inline std::ostream& operator<<(std::ostream& o, ClassId id) {
    return o << hero_class(id).sprite;
}

namespace heroes_test {

class t_enemy : public enemy_father {
    OBJECT(t_enemy, enemy_father)
public:
    void create() override {
        sprite_index = eng::spr("engine_slime");
        image_speed = 0;
        hp = max_hp = 1e9;
    }
    void step() override {
        if (hurt_timer > 0 && --hurt_timer <= 0) image_blend = eng::c_white;
    }
};

struct Room {
    hub::Hub s;
    eng::World& w;
    Globals& g;
    explicit Room(uint64_t seed = 1, std::string dir = sim::temp_dir())
        : s({.seed = seed, .dir = std::move(dir)}), w(s.world), g(s.world.g()) {}
    template <class T>
    T* hero(int row, double level = 1) {
        T* h = w.create<T>(10, party_row_y(row));
        h->date = row;
        h->level = level;
        h->x = 10;
        h->speed = h->hspeed = 0;
        return h;
    }
    // A level-30 hero of the class on its row, standing still, with its skills 2 to 4 at these levels.
    Player_father* make(ClassId class_id, int row, double s2 = 0, double s3 = 0, double s4 = 0) {
        auto* h = &eng::as<Player_father>(*w.create(hero_class(class_id).object(), 10, party_row_y(row)));
        h->date = row;
        h->level = 30;
        h->speed = h->hspeed = 0;
        h->skill_2_level = s2, h->skill_3_level = s3, h->skill_4_level = s4;
        return h;
    }
    t_enemy* enemy(double x = 272, double y = 300, double hp = 1e9) {
        auto* e = w.create<t_enemy>(x, y);
        e->hp = e->max_hp = hp;
        return e;
    }
    void run_run() { g.zhandou_restart = 1; }
};

}  // namespace heroes_test
