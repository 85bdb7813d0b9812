#include "heroes/hero_globals.h"

RecordMap& HeroGlobals::player_value(int row) {
    switch (row) {
        case 1:
            return player1_value;
        case 2:
            return player2_value;
        case 3:
            return player3_value;
        case 4:
            return player4_value;
        default:
            return player5_value;
    }
}
ObjectTable& HeroGlobals::player_list(int row) {
    switch (row) {
        case 1:
            return player1_list;
        case 2:
            return player2_list;
        case 3:
            return player3_list;
        case 4:
            return player4_list;
        default:
            return player5_list;
    }
}
