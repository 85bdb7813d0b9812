// The hub's objects of the runs and loot: start values, selection, key clocks, camp chest, bag, shelves,
// and the fields the save files name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/sprites.h"
#include "loot/bag.h"
#include "loot/camp_chest.h"
#include "loot/equipment.h"
#include "loot/shop.h"
#include "runs/guanka.h"
#include "runs/keys.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sim.h"

namespace {

struct Hub : sim::Sim {
    Hub() {
        EXPECT_TRUE(world.enter_room("game"));
        run(1);
    }
    Globals& gl() { return world.g(); }
    O_key_father* key(int n) { return key_of(world, n); }
};

TEST(HubObjects, FirstStartValues) {
    Hub s;
    EXPECT_EQ(s.gl().money, 100);
    EXPECT_EQ(s.gl().blue, 100);
    EXPECT_EQ(s.gl().key_level, 1);
    EXPECT_EQ(s.gl().enemy_level_lianji, 1);
    EXPECT_EQ(s.gl().audio_open, 1);
    EXPECT_EQ(s.gl().stock_open, 1);  // the camp chest's clock starts run out
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(s.gl().key_num(n), 2) << n;
        EXPECT_EQ(s.gl().key_timer(n), 36000) << n;
        ASSERT_NE(s.key(n), nullptr) << n;
        EXPECT_EQ(s.key(n)->skill_num, 0) << "the key rolled its set at once";
        EXPECT_NE(s.key(n)->skill_1, 0);
        EXPECT_EQ(s.key(n)->skill_2, 0);
        EXPECT_GE(s.key(n)->nandu, 1);
        EXPECT_LE(s.key(n)->nandu, 3);
    }
    for (const char* name :
         {"O_ui_money", "O_ui_blue", "O_key_level", "O_GUANKA", "O_guanka_level", "tz_stock_box", "NPC_shop",
          "NPC_shop2", "NPC_shop3", "O_bag", "O_jiangli1", "O_jiangli5"})
        EXPECT_EQ(s.world.count(*eng::Registry::get().find(name)), 1) << name;
    EXPECT_EQ(s.count<O_ui_bag>(), 25);
    // Every reward marker holds one reward accessory.
    EXPECT_EQ(s.world.count(*eng::Registry::get().find("SHIPIN_father")), 5);
}

TEST(HubObjects, KeyTapSelectsIt) {
    Hub s;
    for (int n = 1; n <= 5; ++n) {
        s.tap(*s.key(n));
        EXPECT_EQ(s.gl().mouse, eng::InstanceRef(s.key(n))) << n;
        EXPECT_EQ(s.gl().zhandou_restart, 0) << "no hero yet: the second tap on a key starts nothing";
    }
    s.tap(*s.key(3));
    EXPECT_EQ(s.gl().zhandou_restart, 0);
}

TEST(HubObjects, KeyClocks) {
    // Steps in sequence on one key: set its charges (or keep them, -1), run, read its charges.
    struct Step {
        double set, frames, want;
    };
    Hub s;
    for (const Step c :
         {Step{1, 35999, 1}, Step{-1, 1, 2}, Step{-1, 36001, 2}, Step{0, 36000, 1}, Step{-1, 36000, 2}}) {
        if (c.set >= 0) s.gl().key2_num = c.set;
        s.run(static_cast<int>(c.frames));
        EXPECT_EQ(s.gl().key2_num, c.want) << "after " << c.frames << " more frames";
        EXPECT_EQ(s.gl().key1_num, 2);
        if (c.want == 2) {
            EXPECT_EQ(s.gl().key2_timer, 36000) << "a full key's clock stands still";
        }
    }
}

TEST(HubObjects, CampChestOpensOnceReadyAndRearms) {
    Hub s;
    auto* chest = s.first<tz_stock_box>();
    ASSERT_NE(chest, nullptr);
    s.tap(*chest);
    s.tap(*chest);
    EXPECT_EQ(s.gl().stock_open, 1) << "the first tutorial page keeps it shut";

    s.world.destroy_all<first_game_1>();
    s.run(1);
    s.tap(*chest);
    EXPECT_EQ(s.gl().mouse, eng::InstanceRef(chest));
    s.tap(*chest);
    EXPECT_EQ(s.gl().stock_open, 0);
    const double t = s.gl().stock_timer;
    const std::string kind = t > 60000   ? "s_treasure_box9"
                             : t > 20000 ? "s_treasure_box8"
                                         : "s_treasure_box7";
    EXPECT_TRUE(t > 107000 || (t > 35000 && t <= 36000) || (t > 17000 && t <= 18000)) << t;
    EXPECT_EQ(chest->sprite_index, eng::spr(kind));

    s.tap(*chest);  // not ready: nothing happens
    EXPECT_LT(s.gl().stock_timer, t);
    s.gl().stock_timer = 2;
    s.run(3);
    EXPECT_EQ(s.gl().stock_open, 1);
}

TEST(HubObjects, BagOpensAndCloses) {
    Hub s;
    auto* bag = s.first<O_bag>();
    ASSERT_NE(bag, nullptr);
    s.run(30);
    EXPECT_EQ(bag->x, bag_closed_x);
    s.tap(500, 856);
    s.run(30);
    EXPECT_EQ(bag->open, 0) << "refused while the first tutorial page exists";

    s.world.destroy_all<first_game_1>();
    s.tap(500, 856);
    s.run(30);
    EXPECT_EQ(bag->open, 1);
    EXPECT_EQ(bag->x, bag_open_x);
    EXPECT_EQ(bag->image_index >= 2, true);
    // The 25 cells lie in a 5 by 5 grid on the open panel.
    std::vector<O_ui_bag*> cells;
    s.world.each<O_ui_bag>([&](O_ui_bag& c) { cells.push_back(&c); });
    ASSERT_EQ(cells.size(), 25u);
    EXPECT_EQ(cells[1]->y, cells[0]->y);
    EXPECT_GT(cells[1]->x, cells[0]->x);
    EXPECT_GT(cells[5]->y, cells[0]->y);
    EXPECT_EQ(cells[5]->x, cells[0]->x);
    for (auto* c : cells) EXPECT_TRUE(c->x > 0 && c->x < 544 && c->y > 600 && c->y < 1024);

    s.tap(160, 856);
    s.run(30);
    EXPECT_EQ(bag->open, 0);
    EXPECT_EQ(bag->x, bag_closed_x);
}

TEST(HubObjects, ShelvesPutEquipmentOut) {
    Hub s;
    s.run(2);
    for (int n = 1; n <= 3; ++n) {
        shop_father* shelf = shop_shelf(s.world, n);
        ASSERT_NE(shelf, nullptr);
        EXPECT_EQ(shelf->can_buy, 1) << n;
        EXPECT_EQ(shelf->show_item, 0) << n;
        int goods = 0;
        s.world.each<O_equip_father>([&](O_equip_father& e) {
            if (e.gensui == n && e.can_tap == 0) {
                ++goods;
                EXPECT_EQ(e.x, shelf->x);
                EXPECT_EQ(e.y, shelf->y);
                EXPECT_GT(shelf->item_value, 0);
            }
        });
        EXPECT_EQ(goods, 1) << n;
    }
    EXPECT_EQ(s.gl().equip_list.size(), 5u);
}

// Every key the save files write for these families is a field of that name on a fresh instance
// (or, for "global.", a global).
TEST(HubObjects, SaveKeysAreFields) {
    struct Table {
        std::vector<std::string> objects;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> equip_keys = {"hp_chance",
                                                 "min_atk_chance",
                                                 "max_atk_chance",
                                                 "hit_speed_chance",
                                                 "player_critical_chance",
                                                 "equip_chance",
                                                 "can_show",
                                                 "ptcol",
                                                 "hp_color=",
                                                 "atk_color",
                                                 "hitspeed_color",
                                                 "critical_color",
                                                 "col_0",
                                                 "col_1",
                                                 "col_2",
                                                 "col_3",
                                                 "em_1",
                                                 "em_2",
                                                 "em_3",
                                                 "em_4",
                                                 "image_speed",
                                                 "image_xscale",
                                                 "image_yscale",
                                                 "depth",
                                                 "des_timer",
                                                 "drag_offsetX",
                                                 "drag_offsetY",
                                                 "save_x",
                                                 "save_y",
                                                 "player_number",
                                                 "level",
                                                 "image_level",
                                                 "equip_pingzhi",
                                                 "equip_nandu",
                                                 "value",
                                                 "can_tap",
                                                 "can_destroy",
                                                 "gensui",
                                                 "can_drop",
                                                 "can_sales",
                                                 "can_showself",
                                                 "can_bag",
                                                 "wuqi_num",
                                                 "x",
                                                 "y"};
    std::vector<std::string> key_keys = {"image_xscale", "image_yscale", "mouse_offset",
                                         "skill_num=", "nandu="};
    for (int k = 1; k <= 10; ++k) key_keys.push_back("skill_" + std::to_string(k));
    key_keys.insert(key_keys.end(), {"x", "y", "key_num", "key_min", "key_second"});
    std::vector<std::string> money_keys = {
        "global.audio_open", "level", "image_scalse", "global.key_level", "global.money", "x", "y"};
    for (int k = 1; k <= 5; ++k)
        for (const char* part : {"_num", "_timer", "_second"})
            money_keys.push_back("global.key" + std::to_string(k) + part +
                                 (k == 4 && part[1] == 'n' ? ";" : ""));
    const std::vector<Table> tables = {
        {{"O_equip_shield", "O_equip_accessorise", "O_equip_glove", "O_equip_hat", "O_equip_cloth"},
         equip_keys},
        {{"O_key_1", "O_key_2", "O_key_3", "O_key_4", "O_key_5"}, key_keys},
        {{"O_i_red", "O_i_green", "O_i_blue2", "O_i_potion1", "O_i_potion2", "O_skill_du", "O_skill_bing",
          "O_skill_jiebing", "O_skill_jiedu", "O_skill_jieyun", "O_zhuanzhi_zhanshi", "O_zhuanzhi_sheshou",
          "O_zhuanzhi_cike", "O_zhuanzhi_fashi", "O_zhuanzhi_mushi"},
         {"image_xscale", "image_yscale", "can_tap", "can_destroy", "des_timer", "can_bag", "x", "y", "depth",
          "path_position", "is_bag", "num"}},
        {{"SHIPIN_zhiyu", "SHIPIN_shandian", "SHIPIN_baoji", "SHIPIN_gongji", "SHIPIN_gongsu",
          "SHIPIN_jingyan", "SHIPIN_jinqian"},
         {"image_xscale", "image_yscale", "can_tap", "gensui", "level", "value", "diaoluo", "pingzhi",
          "damage", "jilv", "timer", "can_create", "x", "y", "depth"}},
        {{"O_jiangli1", "O_jiangli2", "O_jiangli3", "O_jiangli4", "O_jiangli5"},
         {"image_xscale", "image_yscale", "level", "nandu", "can_create", "x", "y", "depth"}},
        {{"O_ui_money"}, money_keys},
        {{"O_ui_blue"}, {"x", "y", "global.blue"}},
        {{"O_bag"}, {"x", "y", "speed", "can_sound", "open", "image_index", "image_yscale"}},
        {{"O_ui_bag"}, {"x", "y", "image_xscale", "image_yscale", "can_bag"}},
        {{"O_guanka_level"},
         {"enemy_timer", "global.enemy_level_lianji", "x", "y", "image_xscale", "image_yscale"}},
        {{"NPC_shop", "NPC_shop2", "NPC_shop3"}, {"can_buy", "level", "item_value", "show_item"}},
        {{"tz_stock_box"},
         {"global.stock_timer", "global.stock_second", "global.stock_open", "image_speed", "sprite_index",
          "drop_num", "zhuanzhi_num", "can_sound", "image_xscale", "image_yscale"}},
    };
    Hub s;
    for (const Table& t : tables) {
        for (const std::string& obj : t.objects) {
            eng::Instance* inst = s.world.create(obj, 0, 0);
            ASSERT_NE(inst, nullptr) << obj;
            for (std::string key : t.keys) {
                while (!key.empty() && (key.back() == '=' || key.back() == ';')) key.pop_back();
                const bool global = key.rfind("global.", 0) == 0;
                const eng::FieldPtr f =
                    global ? eng::find_field(s.world.globals(), key.substr(7)) : eng::find_field(*inst, key);
                EXPECT_TRUE(static_cast<bool>(f)) << obj << " lacks " << key;
            }
        }
    }
}

}  // namespace
