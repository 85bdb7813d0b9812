// The thirteen snapshot files: which family each holds and the keys of its elements. The file
// names, object names and keys are the save format itself, spelled as older saves spell them.
#include <algorithm>

#include "engine/numbers.h"
#include "engine/world.h"
#include "heroes/class_table.h"
#include "heroes/player_records.h"
#include "loot/bag.h"
#include "loot/counters.h"
#include "loot/slots.h"
#include "shell/globals.h"
#include "shell/saves.h"

using nlohmann::json;

namespace {

// The ranges below are what play can reach, with room to spare; nothing the game writes falls outside.
constexpr SaveRange pos{-10000, 10000};  // room coordinates, the hub's four areas and the pages beside it
// The counters and the bag stay in the room whatever area the hub shows; only the bag panel and its
// cells slide out past the room's right edge while the bag is closed (the panel rests at x 676). The
// panel slides along x only, and its cells stand in its grid.
constexpr SaveRange screen_x{0, eng::room_width}, screen_y{0, eng::room_height};
constexpr SaveRange bag_x{bag_least_x, bag_most_x}, bag_row{bag_y, bag_y}, bag_speed{0, bag_slide_speed};
constexpr SaveRange cell_x{bag_least_x + bag_grid_left,
                           bag_most_x + bag_grid_left + bag_cell_step*(bag_columns - 1)};
constexpr SaveRange cell_y{bag_y + bag_grid_top,
                           bag_y + bag_grid_top + bag_cell_step*(bag_cell_count / bag_columns - 1)};
constexpr SaveRange offset{-10000, 10000};
constexpr SaveRange scale{-12, 12};  // drawing scales, the money counter's pulse included
constexpr SaveRange flag{0, 1, true};
constexpr SaveRange colour{0, 16777215, true};
constexpr SaveRange depth{-1000000, 1000000};
constexpr SaveRange roll{0, 10};      // stat rolls of equipment
constexpr SaveRange anim{-100, 100};  // animation and sliding speeds
constexpr SaveRange frames{-1000000, 100000000};
constexpr SaveRange level{0, 1000000, true};  // key, hero, accessory and levelling-ground levels
// Money, prices and worth: whole doubles stay exact. Money takes fractions: a coin made while the money
// accessory is worn is worth its base times (1 + the accessory's strength), 1.25 for a copper one.
constexpr SaveRange amount{0, 1e15};
constexpr SaveRange diamonds{0, 1e15, true};      // whole in every path of play: gems and prices alike
constexpr SaveRange handle{0, 2147483647, true};  // particle systems: a slot and its reuse count
constexpr SaveRange slot{0, 10, true};            // affix numbers and skill levels
constexpr SaveRange nandu{0, 3, true};
constexpr SaveRange charges{0, 2, true};
constexpr SaveRange key_timer{0, 36000};
constexpr SaveRange seconds{0, 3600};
constexpr SaveRange sprite{0, 2147483647, true};

// A bagged thing takes the cell it lay in, a worn one its slot, and an offer its shop shelf or
// reward marker by its follow code: each of them holds one thing.
Claim place_claim(eng::World& w, const SnapshotTable& t, const json& el, const SavedCells& cells) {
    const std::optional<double> x = saved_value(t, el, "x"), y = saved_value(t, el, "y");
    if (!x || !y) return {};
    if (const int n = cells.number_at(*x, *y); n >= 0) return {"cell " + std::to_string(n)};
    std::string slot;
    auto at_slot = [&](eng::Instance& s) {
        if (slot.empty() && s.x == *x && s.y == *y) slot = "slot " + s.object_name();
    };
    w.each<O_ui_equip_father>(at_slot);
    w.each<O_ui_shipin>(at_slot);
    return {slot};
}

Claim offer_claim(const SnapshotTable& t, const json& el, const char* of) {
    const std::optional<double> tap = saved_value(t, el, "can_tap"), code = saved_value(t, el, "gensui");
    if (tap != 0.0 || !code || *code < 1) return {};
    return {std::string(of) + " " + std::to_string(eng::to_whole<int>(*code)), true};
}

Claim piece_claim(eng::World& w, const SnapshotTable& t, const json& el, const SavedCells& cells) {
    const Claim offer = offer_claim(t, el, "shelf");
    return offer.offer ? offer : place_claim(w, t, el, cells);
}

// A granted accessory on its way into the bag has left its marker.
Claim accessory_claim(eng::World& w, const SnapshotTable& t, const json& el, const SavedCells& cells) {
    const Claim offer = saved_value(t, el, "diaoluo") == 0.0 ? offer_claim(t, el, "marker") : Claim{};
    return offer.offer ? offer : place_claim(w, t, el, cells);
}

const SnapshotTable equip{
    "equip_save",
    "O_equip_father",
    {"O_equip_shield", "O_equip_accessorise", "O_equip_glove", "O_equip_hat", "O_equip_cloth"},
    {{"hp_chance", roll},
     {"min_atk_chance", roll},
     {"max_atk_chance", roll},
     {"hit_speed_chance", roll},
     {"player_critical_chance", roll},
     {"equip_chance", {0, 2, true}},
     {"can_show", flag},
     {"ptcol", colour},
     {"hp_color=", colour},
     {"atk_color", colour},
     {"hitspeed_color", colour},
     {"critical_color", colour},
     {"col_0", colour},
     {"col_1", colour},
     {"col_2", colour},
     {"col_3", colour},
     {"em_1", handle},
     {"em_2", handle},
     {"em_3", handle},
     {"em_4", handle},
     {"image_speed", anim},
     {"image_xscale", scale},
     {"image_yscale", scale},
     {"depth", depth},
     {"des_timer", frames},
     {"drag_offsetX", offset},
     {"drag_offsetY", offset},
     {"save_x", pos},
     {"save_y", pos},
     {"player_number", {0, 5, true}},
     {"level", {0, 100, true}},
     {"image_level", {0, 9}},
     {"equip_pingzhi", {0, 12}},
     {"equip_nandu", {0, 2, true}},
     {"value", amount},
     {"can_tap", flag, SaveCheck::Owned},
     {"can_destroy", flag},
     {"gensui", {0, 44, true}},
     {"can_drop", flag},
     {"can_sales", flag},
     {"can_showself", flag},
     {"can_bag", flag},
     {"wuqi_num", {0, 6, true}},
     {"x", pos},
     {"y", pos}},
    false,
    1000,
    0,
    {},
    piece_claim,
};

const SnapshotTable key{
    "key_save",
    "O_key_father",
    {"O_key_1", "O_key_2", "O_key_3", "O_key_4", "O_key_5"},
    {{"image_xscale", scale},
     {"image_yscale", scale},
     {"mouse_offset", offset},
     {"skill_num=", slot},
     {"nandu=", nandu},
     {"skill_1", slot},
     {"skill_2", slot},
     {"skill_3", slot},
     {"skill_4", slot},
     {"skill_5", slot},
     {"skill_6", slot},
     {"skill_7", slot},
     {"skill_8", slot},
     {"skill_9", slot},
     {"skill_10", slot},
     {"x", pos},
     {"y", pos}},
    true,
    20,
    1,
};

const SnapshotTable item{
    "item_save",
    "item_father",
    {"O_i_red", "O_i_green", "O_i_blue2", "O_i_potion1", "O_i_potion2", "O_skill_du", "O_skill_bing",
     "O_skill_jiebing", "O_skill_jiedu", "O_skill_jieyun", "O_zhuanzhi_zhanshi", "O_zhuanzhi_sheshou",
     "O_zhuanzhi_cike", "O_zhuanzhi_fashi", "O_zhuanzhi_mushi"},
    {{"image_xscale", scale},
     {"image_yscale", scale},
     {"can_tap", flag},
     {"can_destroy", flag},
     {"des_timer", frames},
     {"can_bag", flag},
     {"x", pos},
     {"y", pos},
     {"depth", depth},
     {"path_position", {0, 1}},
     {"is_bag", flag},
     {"num", {0, 1000000, true}}},
    false,
    1000,
    0,
    {},
    place_claim,
};

const SnapshotTable shipin{
    "shipin_save",
    "SHIPIN_father",
    {"SHIPIN_zhiyu", "SHIPIN_shandian", "SHIPIN_baoji", "SHIPIN_gongji", "SHIPIN_gongsu", "SHIPIN_jingyan",
     "SHIPIN_jinqian"},
    {{"image_xscale", scale},
     {"image_yscale", scale},
     {"can_tap", flag, SaveCheck::Owned},
     {"gensui", {0, 5, true}},
     {"level", level},
     {"value", amount},
     {"diaoluo", flag},
     {"pingzhi", {0, 3, true}},
     {"damage", {-1000000, 1000000}},
     {"jilv", {0, 3000000, true}},  // no upper bound: twice the level and more
     {"timer", frames},
     {"can_create", flag},
     {"x", pos},
     {"y", pos},
     {"depth", depth}},
    false,
    1000,
    0,
    {},
    accessory_claim,
};

const SnapshotTable jiangli{
    "jiangli_save",
    "O_jiangli",
    {"O_jiangli1", "O_jiangli2", "O_jiangli3", "O_jiangli4", "O_jiangli5"},
    {{"image_xscale", scale},
     {"image_yscale", scale},
     {"level", level},
     {"nandu", nandu},
     {"can_create", flag},
     {"x", pos},
     {"y", pos},
     {"depth", depth}},
    true,
    20,
    1,
};

const SnapshotTable money{
    "money_save",
    "O_ui_money",
    {"O_ui_money"},
    {{"global.audio_open", flag},
     {"level", level},
     {"image_scalse", scale},
     {"global.key_level", level},
     {"global.money", amount},
     {"x", screen_x},
     {"y", screen_y},
     {"global.key1_num", charges},
     {"global.key1_timer", key_timer},
     {"global.key1_second", seconds},
     {"global.key2_num", charges},
     {"global.key2_timer", key_timer},
     {"global.key2_second", seconds},
     {"global.key3_num", charges},
     {"global.key3_timer", key_timer},
     {"global.key3_second", seconds},
     {"global.key4_num;", charges},
     {"global.key4_timer", key_timer},
     {"global.key4_second", seconds},
     {"global.key5_num", charges},
     {"global.key5_timer", key_timer},
     {"global.key5_second", seconds}},
    true,
    10,
    1,
};

const SnapshotTable blue{
    "blue_save",
    "O_ui_blue",
    {"O_ui_blue"},
    {{"x", screen_x}, {"y", screen_y}, {"global.blue", diamonds}},
    true,
    10,
    1,
};

const SnapshotTable bag{
    "bag_save",
    "O_bag",
    {"O_bag"},
    {{"x", bag_x},
     {"y", bag_row},
     {"speed", bag_speed},
     {"can_sound", flag},
     {"open", flag},
     {"image_index", {0, 100}},
     {"image_yscale", scale}},
    true,
    10,
    1,
};

const SnapshotTable smallbag{
    "smallbag_save",
    "O_ui_bag",
    {"O_ui_bag"},
    {{"x", cell_x}, {"y", cell_y}, {"image_xscale", scale}, {"image_yscale", scale}, {"can_bag", flag}},
    true,
    100,
    bag_cell_count,
};

const SnapshotTable lianji{
    "lianji_save",
    "O_guanka_level",
    {"O_guanka_level"},
    {{"enemy_timer", {0, 100, true}},
     {"global.enemy_level_lianji", level},
     {"x", pos},
     {"y", pos},
     {"image_xscale", scale},
     {"image_yscale", scale}},
    true,
    10,
    1,
};

const SnapshotTable shop{
    "shop_save",
    "shop_father",
    {"NPC_shop", "NPC_shop2", "NPC_shop3"},
    {{"can_buy", flag}, {"level", level}, {"item_value", amount}, {"show_item", flag}},
    true,
    30,
    1,
};

const SnapshotTable trebox{
    "trebox_save",
    "tz_stock_box",
    {"tz_stock_box"},
    {{"global.stock_timer", frames},
     {"global.stock_second", seconds},
     {"global.stock_open", flag},
     {"image_speed", anim},
     {"sprite_index", sprite, SaveCheck::Sprite},
     {"drop_num", {0, 1000, true}},
     {"zhuanzhi_num", {0, 100, true}},
     {"can_sound", flag},
     {"image_xscale", scale},
     {"image_yscale", scale}},
    true,
    10,
    1,
};

// Every class's hero object, as the class table names them.
std::vector<std::string_view> class_heroes() {
    std::vector<std::string_view> out;
    for (int id = 0; id < hero_class_count; ++id) out.push_back(hero_class(id)->object().name);
    return out;
}

const SnapshotTable jiaose{
    "jiaose_save",
    "Player_father",
    class_heroes(),
    // What a hero writes into its class's record every frame is needed: a hero brought back with a
    // start value in its place would overwrite a good record with it.
    {{"skill_1_level", slot, SaveCheck::Required},
     {"skill_2_level", slot, SaveCheck::Required},
     {"skill_3_level", slot, SaveCheck::Required},
     {"skill_4_level", slot, SaveCheck::Required},
     {"level", {1, 1000000, true}, SaveCheck::Required},
     {"date", {1, 5, true}},  // a row that cannot be read is found again from the records
     {"Exp_min", amount, SaveCheck::Required},
     {"sprite_index", sprite, SaveCheck::Sprite},
     {"x", pos},
     {"y", pos}},
    false,
    50,
    0,
    "date",
};

}  // namespace

const std::vector<const SnapshotTable*>& snapshot_tables() {
    static const std::vector<const SnapshotTable*> all = [] {
        std::vector<const SnapshotTable*> out;
        for (const SaveRow& r : save_rows())
            if (const SnapshotTable* t = snapshot_table(r.name)) out.push_back(t);
        return out;
    }();
    return all;
}

const SnapshotTable* snapshot_table(std::string_view file) {
    for (const SnapshotTable* t : {&equip, &key, &item, &money, &bag, &smallbag, &lianji, &shop, &trebox,
                                   &shipin, &jiangli, &blue, &jiaose})
        if (t->file == file) return t;
    return nullptr;
}

const std::vector<SaveRow>& save_rows() {
    // The order of the rows is the order of a save; the number is the row's place at the room start,
    // where the keys come before the reward markers that find them, and the heroes after their records.
    static const std::vector<SaveRow> rows{
        {"equip_save", {"equip_save"}, equip_save, equip_load, 13},
        {"key_save", {"key_save"}, key_save, key_load, 0},
        {"item_save", {"item_save"}, item_save, item_load, 1},
        {"money_save", {"money_save"}, money_save, money_load, 2},
        {"player1_save",
         {player_record_files.begin(), player_record_files.end()},
         player_save,
         [](eng::World& w, const eng::Instance&) { player_load(w); },
         4},
        {"bag_save", {"bag_save"}, bag_save, bag_load, 5},
        {"smallbag_save", {"smallbag_save"}, bagsamll_save, bagsamll_load, 6},
        {"lianji_save", {"lianji_save"}, lianji_save, lianji_load, 7},
        {"shop_save", {"shop_save"}, shop_save, shop_load, 8},
        {"trebox_save", {"trebox_save"}, trebox_save, trebox_load, 9},
        {"shipin_save", {"shipin_save"}, shipin_save, shipin_load, 10},
        {"jiangli_save", {"jiangli_save"}, jiangli_save, jiangli_load, 11},
        {"blue_save", {"blue_save"}, blue_save, blue_load, 3},
        {"jiaose_save", {"jiaose_save"}, jiaose_save, jiaose_load, 12},
    };
    return rows;
}

std::vector<const SaveRow*> load_order() {
    std::vector<const SaveRow*> out;
    for (const SaveRow& r : save_rows()) out.push_back(&r);
    std::sort(out.begin(), out.end(),
              [](const SaveRow* a, const SaveRow* b) { return a->load_rank < b->load_rank; });
    return out;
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
// Coins and gems still flying to their counter are earned already, but only their landing adds them,
// and no save holds them: a save made on their way (opening the camp chest saves in that very frame)
// counts them as their landing would, so a start from it has what play would have had.
namespace {
template <class Flyer>
void save_with_flyers(eng::World& w, double& counter, const SnapshotTable& t) {
    const double held = counter;
    w.each<Flyer>([&](Flyer& f) { counter += f.money; });
    snapshot_save(w, t);
    counter = held;
}
}  // namespace

void money_save(eng::World& w) {
    save_with_flyers<ui_coin>(w, w.g().money, money);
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
    save_with_flyers<O_i_blue>(w, w.g().blue, blue);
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
