#pragma once
// What sets one monster apart from the others of its family and tier.

struct MonsterRow {
    int number;  // enemy_1 .. enemy_49
    int family;  // 1..5 for A..E
    int tier;    // 1..9
    int atk_sound;
    double scale, wudi_scale;
    double HP_X, HP_Y, HP_Y2, HP_Y22, HP_X3, HP_Y3;
};

// The row of monster `number`; null for a number that is no monster (0, 10, 50 ...).
const MonsterRow* monster_row(int number);
