#pragma once
// Hero progress records: per party row, class id and field digit to a number.
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/tables.h"
#include "engine/world.h"

// Record field digits.
enum RecordField {
    rec_skill_1 = 0,
    rec_skill_2 = 1,
    rec_skill_3 = 2,
    rec_skill_4 = 3,
    rec_level = 4,
    rec_date = 5,
    rec_exp = 6
};

// "00" for class 0 field 0, "144" for class 14 field 4: the field is always one digit.
std::string record_key(int class_id, int field);
void PLAYER_level_add(int class_id, int field, double value, RecordMap& map);
void PLAYER_level_replace(int class_id, int field, double value, RecordMap& map);
// 0 for a key the map does not hold (a damaged record file).
double PLAYER_level_read(int class_id, int field, const RecordMap& map);

// Builds the five record maps (class ids 0..19) and the five class icon tables.
void player_create(eng::World& w);

// The five hero record files "player1_save" .. "player5_save", one flat map per row. Each row is read
// on its own: a whole file refills its map in place, a missing or damaged one leaves the row at its
// start records.
extern const std::array<const char*, 5> player_record_files;
// The text of row 1..5's record file, as player_save writes it.
nlohmann::json player_record_json(eng::World& w, int row);
void player_save(eng::World& w);
void player_load(eng::World& w);
