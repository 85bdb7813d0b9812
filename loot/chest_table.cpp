/*
 * Fills the numbered table from which a treasure room's chest object can be looked up, giving some
 * objects several keys so that they weigh more in their group.
 */
#include "loot/chest_table.h"

#include "runs/chests.h"
#include "shell/globals.h"

// Keys 0..9 are the treasure room's first group, 10..11 its second, 12..21 its third.
void C_chest_spawn(eng::World& w) {
    ObjectTable& t = w.g().chest_list;
    // The null at index 0 makes the numbers start at 1; the code below never copies it.
    const eng::ObjectType* by_number[] = {nullptr,
                                          &O_chest_cloth::static_type(),
                                          &O_chest_glove::static_type(),
                                          &O_chest_hat::static_type(),
                                          &O_chest_shield::static_type(),
                                          &O_chest_accessorise::static_type(),
                                          &O_chest_buff::static_type(),
                                          &O_chest_zhuanzhi::static_type(),
                                          &O_chest_gold::static_type(),
                                          &O_chest_diamond::static_type(),
                                          &O_chest_potion::static_type()};
    // Integer division gives each equipment chest two neighbouring keys: 0 and 1 become number 1,
    // 2 and 3 number 2, up to 8 and 9 for number 5.
    for (int k = 0; k <= 9; ++k) t[k] = by_number[1 + k / 2];
    t[10] = by_number[9];
    t[11] = by_number[8];
    t[12] = by_number[7];
    for (int k = 13; k <= 21; ++k) t[k] = by_number[10];
}
