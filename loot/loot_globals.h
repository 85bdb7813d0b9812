#pragma once
// Globals owned by loot, equipment and the economy.
#include "engine/fields.h"
#include "engine/tables.h"

struct LootGlobals {
    double money = 100;
    double blue = 100;              // diamonds
    double item_dir = 0;            // drawing depth of the camp chest
    eng::InstanceRef target_sales;  // the bag object last tapped or dragged
    ObjectTable chest_list;         // chest table of the treasure rooms
    ObjectTable equip_list;         // equipment kinds 0..4
    // Equipped accessory state: one kind flag is 1 while an accessory is worn.
    double zhiyu = 0, shandian = 0, baoji = 0, gongji = 0, gongsu = 0, jingyan = 0, jinqian = 0;
    double shipin_jilv = 0, shipin_damage = 0, shipin_timer = 0;
    // The camp chest's clock.
    double stock_open = 0, stock_timer = 0, stock_second = 3600;

    STRUCT_FIELDS(money, blue, item_dir, target_sales, zhiyu, shandian, baoji, gongji, gongsu, jingyan,
                  jinqian, shipin_jilv, shipin_damage, shipin_timer, stock_open, stock_timer, stock_second)
};
