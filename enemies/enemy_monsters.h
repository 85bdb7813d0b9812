#pragma once
// The common monsters, one row each. This list is the only place a monster is written: its data row
// (enemy_monsters.cpp), its class and registration (enemy_families.*), the group tables
// (enemy_tables.cpp) and the art generator (tools/gen_enemy_sprites.py) are all made from it.
// Adding a monster is adding its row, then running the generator for its walk and attack sprites.
// A monster with behaviour of its own names its own parent after its family letter: the row
// M(enemy_50, A_thorns, ...) makes enemy_50 a child of enemy_A_thorns_father, a class of its own
// file (derived from enemy_A_father and included by enemy_families.h).
#include <span>
#include <string_view>

namespace eng {
struct ObjectType;
}

// clang-format off
// name, family A..E, tier 1..9, attack sound, scale, aura size, small bar width and height units,
// aura height, fire height, cast bar offset.
#define ENEMY_MONSTERS(M) \
    M(enemy_1,  A, 1, 27, 3.0, 0.5,  10, 10, 0,  0,  -35, -41) \
    M(enemy_2,  A, 2, 30, 3.0, 0.5,  10, 16, 24, 0,  -42, -19) \
    M(enemy_3,  A, 3, 33, 3.0, 0.5,  11, 22, 24, 0,  -40, -12) \
    M(enemy_4,  A, 4, 28, 3.0, 0.5,  12, 15, 18, 0,  -42, -19) \
    M(enemy_5,  A, 5, 29, 3.0, 0.5,  12, 17, 18, 0,  -42, -24) \
    M(enemy_6,  A, 6, 30, 3.0, 0.7,  20, 26, 29, 0,  -51, -45) \
    M(enemy_7,  A, 7, 32, 3.0, 0.7,  20, 26, 29, 0,  -51, -45) \
    M(enemy_8,  A, 8, 28, 3.0, 0.7,  24, 34, 37, 0,  -50, -40) \
    M(enemy_9,  A, 9, 31, 3.0, 0.7,  24, 34, 37, 0,  -50, -40) \
    M(enemy_11, B, 1, 27, 3.0, 0.5,  9,  16, 16, 0,  -38, -18) \
    M(enemy_12, B, 2, 34, 3.0, 0.5,  11, 26, 28, 0,  -38, -20) \
    M(enemy_13, B, 3, 35, 3.0, 0.5,  12, 24, 26, 0,  -38, -22) \
    M(enemy_14, B, 4, 29, 3.0, 0.5,  12, 13, 15, 0,  -41, -32) \
    M(enemy_15, B, 5, 33, 3.0, 0.5,  14, 17, 19, 0,  -45, -29) \
    M(enemy_16, B, 6, 36, 3.0, 0.5,  14, 12, 14, 0,  -45, -29) \
    M(enemy_17, B, 7, 28, 3.0, 0.7,  17, 33, 34, 0,  -41, -41) \
    M(enemy_18, B, 8, 37, 3.0, 0.7,  20, 33, 36, 0,  -47, -42) \
    M(enemy_19, B, 9, 38, 2.7, 0.7,  20, 33, 36, 0,  -47, -42) \
    M(enemy_21, C, 1, 39, 3.0, 0.5,  10, 16, 16, 0,  -38, -18) \
    M(enemy_22, C, 2, 40, 3.0, 0.5,  13, 19, 21, 0,  -41, -29) \
    M(enemy_23, C, 3, 41, 3.0, 0.5,  13, 19, 21, 0,  -41, -28) \
    M(enemy_24, C, 4, 42, 3.0, 0.5,  16, 22, 24, 0,  -49, -57) \
    M(enemy_25, C, 5, 41, 3.0, 0.5,  13, 16, 18, 0,  -43, -31) \
    M(enemy_26, C, 6, 41, 3.0, 0.5,  13, 14, 16, 0,  -43, -31) \
    M(enemy_27, C, 7, 42, 3.0, 0.7,  17, 30, 32, 0,  -45, -47) \
    M(enemy_28, C, 8, 41, 3.0, 0.7,  19, 30, 32, 0,  -45, -46) \
    M(enemy_29, C, 9, 43, 3.0, 0.9,  27, 43, 45, 0,  -71, -57) \
    M(enemy_31, D, 1, 39, 3.0, 0.5,  9,  16, 18, 0,  -37, -19) \
    M(enemy_32, D, 2, 39, 3.0, 0.5,  10, 12, 14, 0,  -37, -19) \
    M(enemy_33, D, 3, 30, 3.0, 0.5,  12, 16, 18, 0,  -40, -31) \
    M(enemy_34, D, 4, 44, 3.0, 0.5,  12, 16, 18, 0,  -40, -25) \
    M(enemy_35, D, 5, 39, 3.0, 0.5,  12, 11, 11, 0,  -40, -32) \
    M(enemy_36, D, 6, 32, 3.0, 0.5,  12, 16, 18, 0,  -38, -37) \
    M(enemy_37, D, 7, 30, 2.0, 0.8,  16, 22, 24, 0,  -44, -31) \
    M(enemy_38, D, 8, 44, 3.0, 0.6,  16, 19, 21, 0,  -41, -37) \
    M(enemy_39, D, 9, 30, 3.0, 0.85, 24, 43, 45, 0,  -57, -46) \
    M(enemy_41, E, 1, 39, 3.0, 0.5,  13, 15, 17, 37, -46, -32) \
    M(enemy_42, E, 2, 30, 3.0, 0.5,  13, 25, 27, 24, -49, -28) \
    M(enemy_43, E, 3, 45, 3.0, 0.5,  13, 15, 10, 23, -45, -25) \
    M(enemy_44, E, 4, 35, 3.0, 0.5,  13, 18, 20, 36, -40, -30) \
    M(enemy_45, E, 5, 48, 3.0, 0.5,  13, 18, 20, 36, -40, -30) \
    M(enemy_46, E, 6, 28, 3.0, 0.5,  16, 20, 23, 27, -47, -24) \
    M(enemy_47, E, 7, 33, 3.0, 0.5,  18, 23, 25, 33, -44, -30) \
    M(enemy_48, E, 8, 30, 3.0, 0.6,  20, 17, 19, 33, -45, -36) \
    M(enemy_49, E, 9, 47, 3.0, 0.6,  21, 17, 19, 26, -45, -35)
// clang-format on

// What sets one monster apart from the others of its family and tier.
struct MonsterRow {
    int number;  // enemy_1 .. enemy_49
    int family;  // 1..5 for A..E
    int tier;    // 1..9
    int atk_sound;
    double scale, wudi_scale;
    double HP_X, HP_Y, HP_Y2, HP_Y22, HP_X3, HP_Y3;
    const eng::ObjectType& (*object)();  // the monster's object
};

// The number in a monster's object name: 5 for "enemy_5".
constexpr int monster_number(std::string_view name) {
    int n = 0;
    for (char c : name.substr(name.find('_') + 1)) n = n * 10 + (c - '0');
    return n;
}

// Every monster, in the list's order.
std::span<const MonsterRow> monster_rows();
// The row of monster `number`; null for a number that is no monster (0, 10, 50 ...).
const MonsterRow* monster_row(int number);
