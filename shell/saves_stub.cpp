// Placeholder save scripts until the save files land: nothing is written or read.
#include "shell/saves.h"

// Every function here is an empty body or a fixed failure answer, so callers link and run while
// the world stays untouched. Saving JSON answers false, the same as a refused write, and loading
// answers nothing, the same as a missing file, so callers take their no-save path. The load
// functions change no field or global.
bool json_save_file(eng::World&, const std::string&, const nlohmann::json&) { return false; }
std::optional<nlohmann::json> json_load_file(eng::World&, const std::string&) { return std::nullopt; }
void equip_save(eng::World&) {}
void key_save(eng::World&) {}
void item_save(eng::World&) {}
void money_save(eng::World&) {}
void bag_save(eng::World&) {}
void bagsamll_save(eng::World&) {}
void lianji_save(eng::World&) {}
void shop_save(eng::World&) {}
void trebox_save(eng::World&) {}
void shipin_save(eng::World&) {}
void jiangli_save(eng::World&) {}
void blue_save(eng::World&) {}
void jiaose_save(eng::World&) {}
void key_load(eng::World&, const eng::Instance&) {}
void item_load(eng::World&, const eng::Instance&) {}
void money_load(eng::World&, const eng::Instance&) {}
void blue_load(eng::World&, const eng::Instance&) {}
void bag_load(eng::World&, const eng::Instance&) {}
void bagsamll_load(eng::World&, const eng::Instance&) {}
void lianji_load(eng::World&, const eng::Instance&) {}
void shop_load(eng::World&, const eng::Instance&) {}
void trebox_load(eng::World&, const eng::Instance&) {}
void shipin_load(eng::World&, const eng::Instance&) {}
void jiangli_load(eng::World&, const eng::Instance&) {}
void jiaose_load(eng::World&, const eng::Instance&) {}
void equip_load(eng::World&, const eng::Instance&) {}
// These two are also defined in shell/saves_hero_stub.cpp with the same signatures, so one program
// can link only one of the two files.
void player_save(eng::World&) {}
void player_load(eng::World&) {}
