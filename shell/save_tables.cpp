// The thirteen snapshot files: which family each holds and the keys of its elements. The file
// names, object names and keys are the save format itself, spelled as older saves spell them.
#include "shell/saves.h"

namespace {

const SnapshotTable equip{
    "equip_save",
    "O_equip_father",
    {"O_equip_shield", "O_equip_accessorise", "O_equip_glove", "O_equip_hat", "O_equip_cloth"},
    {"hp_chance",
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
     "y"},
};

const SnapshotTable key{
    "key_save",
    "O_key_father",
    {"O_key_1", "O_key_2", "O_key_3", "O_key_4", "O_key_5"},
    {"image_xscale", "image_yscale", "mouse_offset", "skill_num=", "nandu=", "skill_1", "skill_2", "skill_3",
     "skill_4", "skill_5", "skill_6", "skill_7", "skill_8", "skill_9", "skill_10", "x", "y"},
};

const SnapshotTable item{
    "item_save",
    "item_father",
    {"O_i_red", "O_i_green", "O_i_blue2", "O_i_potion1", "O_i_potion2", "O_skill_du", "O_skill_bing",
     "O_skill_jiebing", "O_skill_jiedu", "O_skill_jieyun", "O_zhuanzhi_zhanshi", "O_zhuanzhi_sheshou",
     "O_zhuanzhi_cike", "O_zhuanzhi_fashi", "O_zhuanzhi_mushi"},
    {"image_xscale", "image_yscale", "can_tap", "can_destroy", "des_timer", "can_bag", "x", "y", "depth",
     "path_position", "is_bag", "num"},
};

const SnapshotTable shipin{
    "shipin_save",
    "SHIPIN_father",
    {"SHIPIN_zhiyu", "SHIPIN_shandian", "SHIPIN_baoji", "SHIPIN_gongji", "SHIPIN_gongsu", "SHIPIN_jingyan",
     "SHIPIN_jinqian"},
    {"image_xscale", "image_yscale", "can_tap", "gensui", "level", "value", "diaoluo", "pingzhi", "damage",
     "jilv", "timer", "can_create", "x", "y", "depth"},
};

const SnapshotTable jiangli{
    "jiangli_save",
    "O_jiangli",
    {"O_jiangli1", "O_jiangli2", "O_jiangli3", "O_jiangli4", "O_jiangli5"},
    {"image_xscale", "image_yscale", "level", "nandu", "can_create", "x", "y", "depth"},
};

const SnapshotTable money{
    "money_save",
    "O_ui_money",
    {"O_ui_money"},
    {"global.audio_open",
     "level",
     "image_scalse",
     "global.key_level",
     "global.money",
     "x",
     "y",
     "global.key1_num",
     "global.key1_timer",
     "global.key1_second",
     "global.key2_num",
     "global.key2_timer",
     "global.key2_second",
     "global.key3_num",
     "global.key3_timer",
     "global.key3_second",
     "global.key4_num;",
     "global.key4_timer",
     "global.key4_second",
     "global.key5_num",
     "global.key5_timer",
     "global.key5_second"},
};

const SnapshotTable blue{"blue_save", "O_ui_blue", {"O_ui_blue"}, {"x", "y", "global.blue"}};

const SnapshotTable bag{
    "bag_save",
    "O_bag",
    {"O_bag"},
    {"x", "y", "speed", "can_sound", "open", "image_index", "image_yscale"},
};

const SnapshotTable smallbag{
    "smallbag_save",
    "O_ui_bag",
    {"O_ui_bag"},
    {"x", "y", "image_xscale", "image_yscale", "can_bag"},
};

const SnapshotTable lianji{
    "lianji_save",
    "O_guanka_level",
    {"O_guanka_level"},
    {"enemy_timer", "global.enemy_level_lianji", "x", "y", "image_xscale", "image_yscale"},
};

const SnapshotTable shop{
    "shop_save",
    "shop_father",
    {"NPC_shop", "NPC_shop2", "NPC_shop3"},
    {"can_buy", "level", "item_value", "show_item"},
};

const SnapshotTable trebox{
    "trebox_save",
    "tz_stock_box",
    {"tz_stock_box"},
    {"global.stock_timer",
     "global.stock_second",
     "global.stock_open",
     "image_speed",
     {"sprite_index", SaveCheck::Sprite},
     "drop_num",
     "zhuanzhi_num",
     "can_sound",
     "image_xscale",
     "image_yscale"},
};

const SnapshotTable jiaose{
    "jiaose_save",
    "Player_father",
    {"player_zhanshi", "player_kuang_zhanshi", "player_qishi", "player_sheshou", "player_hanbingsheshou",
     "player_shouliezhe", "player_cike", "player_shuangdaocike", "player_guijianshi", "player_fashi",
     "player_leidianfashi", "player_huoyanfashi", "player_mushi", "player_shenmu", "player_anmu"},
    {"skill_1_level",
     "skill_2_level",
     "skill_3_level",
     "skill_4_level",
     "level",
     {"date", SaveCheck::PartyRow},
     "Exp_min",
     {"sprite_index", SaveCheck::Sprite},
     "x",
     "y"},
};

}  // namespace

const std::vector<const SnapshotTable*>& snapshot_tables() {
    static const std::vector<const SnapshotTable*> all{&equip,    &key,    &item,  &money,  &bag,
                                                       &smallbag, &lianji, &shop,  &trebox, &shipin,
                                                       &jiangli,  &blue,   &jiaose};
    return all;
}

const SnapshotTable* snapshot_table(std::string_view file) {
    for (const SnapshotTable* t : snapshot_tables())
        if (t->file == file) return t;
    return nullptr;
}

void equip_save(eng::World& w) {
    snapshot_save(w, equip);
}
void key_save(eng::World& w) {
    snapshot_save(w, key);
}
void item_save(eng::World& w) {
    snapshot_save(w, item);
}
void money_save(eng::World& w) {
    snapshot_save(w, money);
}
void bag_save(eng::World& w) {
    snapshot_save(w, bag);
}
void bagsamll_save(eng::World& w) {
    snapshot_save(w, smallbag);
}
void lianji_save(eng::World& w) {
    snapshot_save(w, lianji);
}
void shop_save(eng::World& w) {
    snapshot_save(w, shop);
}
void trebox_save(eng::World& w) {
    snapshot_save(w, trebox);
}
void shipin_save(eng::World& w) {
    snapshot_save(w, shipin);
}
void jiangli_save(eng::World& w) {
    snapshot_save(w, jiangli);
}
void blue_save(eng::World& w) {
    snapshot_save(w, blue);
}
void jiaose_save(eng::World& w) {
    snapshot_save(w, jiaose);
}

void key_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, key);
}
void item_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, item);
}
void money_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, money);
}
void blue_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, blue);
}
void bag_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, bag);
}
void bagsamll_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, smallbag);
}
void lianji_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, lianji);
}
void shop_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, shop);
}
void trebox_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, trebox);
}
void shipin_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, shipin);
}
void jiangli_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, jiangli);
}
void jiaose_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, jiaose);
}
void equip_load(eng::World& w, const eng::Instance& at) {
    snapshot_load(w, at, equip);
}

void save_all(eng::World& w) {
    w.files().begin_batch();
    equip_save(w);
    key_save(w);
    item_save(w);
    money_save(w);
    player_save(w);
    bag_save(w);
    bagsamll_save(w);
    lianji_save(w);
    shop_save(w);
    trebox_save(w);
    shipin_save(w);
    jiangli_save(w);
    blue_save(w);
    jiaose_save(w);
    w.files().commit_batch();
}
