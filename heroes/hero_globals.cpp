/*
 * Turns a party row from 1 to 5 into that row's progress record or icon table, returned by
 * reference so that callers work on the shared globals themselves.
 */
#include "heroes/hero_globals.h"

#include "shell/numbered.h"

RecordMap& HeroGlobals::player_value(int row) {
    return numbered<RecordMap, 5>(
        {&player1_value, &player2_value, &player3_value, &player4_value, &player5_value}, row,
        "player_value");
}
ObjectTable& HeroGlobals::player_list(int row) {
    return numbered<ObjectTable, 5>(
        {&player1_list, &player2_list, &player3_list, &player4_list, &player5_list}, row, "player_list");
}
