#pragma once
// The save files: storage, and one writer and one reader per snapshot file. Each takes the world
// (the game manager's) and returns nothing; a reader whose file is missing changes nothing.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/world.h"

// Writes the JSON text of `root` followed by one zero byte under a bare file name.
bool json_save_file(eng::World& w, const std::string& name, const nlohmann::json& root);
// Reads a file back: the JSON object before the first zero byte; nothing when missing or unusable.
std::optional<nlohmann::json> json_load_file(eng::World& w, const std::string& name);

// Snapshot files. `at` is the instance whose position new instances are created at (the manager).
void equip_save(eng::World& w);
void key_save(eng::World& w);
void item_save(eng::World& w);
void money_save(eng::World& w);
void bag_save(eng::World& w);
void bagsamll_save(eng::World& w);
void lianji_save(eng::World& w);
void shop_save(eng::World& w);
void trebox_save(eng::World& w);
void shipin_save(eng::World& w);
void jiangli_save(eng::World& w);
void blue_save(eng::World& w);
void jiaose_save(eng::World& w);

void key_load(eng::World& w, const eng::Instance& at);
void item_load(eng::World& w, const eng::Instance& at);
void money_load(eng::World& w, const eng::Instance& at);
void blue_load(eng::World& w, const eng::Instance& at);
void bag_load(eng::World& w, const eng::Instance& at);
void bagsamll_load(eng::World& w, const eng::Instance& at);
void lianji_load(eng::World& w, const eng::Instance& at);
void shop_load(eng::World& w, const eng::Instance& at);
void trebox_load(eng::World& w, const eng::Instance& at);
void shipin_load(eng::World& w, const eng::Instance& at);
void jiangli_load(eng::World& w, const eng::Instance& at);
void jiaose_load(eng::World& w, const eng::Instance& at);
void equip_load(eng::World& w, const eng::Instance& at);

// The hero record files "player1_save" .. "player5_save" (the heroes' own storage).
void player_save(eng::World& w);
void player_load(eng::World& w);
