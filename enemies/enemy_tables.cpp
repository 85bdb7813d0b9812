#include "enemies/enemy_tables.h"

#include <initializer_list>
#include <string>

#include "shell/globals.h"

namespace {
// Monsters are looked up by name, so a table holds exactly the monsters the game has; a monster
// that is not in the game leaves its key out rather than pointing at nothing.
void fill(ObjectTable& t, std::initializer_list<int> monsters) {
    int key = 0;
    for (int m : monsters) {
        if (const eng::ObjectType* o = eng::Registry::get().lookup("enemy_" + std::to_string(m))) t[key] = o;
        ++key;
    }
}
void fill_family(ObjectTable& t, int first) {
    fill(t, {first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6, first + 7, first + 8});
}
}  // namespace

void C_enemy_A_spawn(eng::World& w) {
    fill_family(w.g().enemy_A_list, 1);
}
void C_enemy_B_spawn(eng::World& w) {
    fill_family(w.g().enemy_B_list, 11);
}
void C_enemy_C_spawn(eng::World& w) {
    fill_family(w.g().enemy_C_list, 21);
}
void C_enemy_D_spawn(eng::World& w) {
    fill_family(w.g().enemy_D_list, 31);
}
void C_enemy_E_spawn(eng::World& w) {
    fill_family(w.g().enemy_E_list, 41);
}

// Rising tiers; family by family inside the bands of tiers 4-6 and 7-8, which the levelling waves
// draw from as wholes.
void C_enemy_X_spawn(eng::World& w) {
    fill(w.g().enemy_X_list,
         {1,  11, 21, 31, 41, 2,  12, 22, 32, 42, 3,  13, 23, 33, 43, 4,  5,  6, 14, 15, 16, 24, 25,
          26, 34, 35, 36, 44, 45, 46, 7,  8,  17, 18, 27, 28, 37, 38, 47, 48, 9, 19, 29, 39, 49});
}
