#include "heroes/player_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <optional>

#include "engine/numbers.h"
#include "heroes/class_table.h"
#include "heroes/party_rows.h"
#include "shell/globals.h"
#include "shell/saves.h"

std::string record_key(int class_id, int field) {
    return std::to_string(class_id) + std::to_string(field);
}

void PLAYER_level_add(int class_id, int field, double value, RecordMap& map) {
    map.emplace(record_key(class_id, field), value);
}

void PLAYER_level_replace(int class_id, int field, double value, RecordMap& map) {
    map[record_key(class_id, field)] = value;
}

double PLAYER_level_read(int class_id, int field, const RecordMap& map) {
    auto it = map.find(record_key(class_id, field));
    return it == map.end() ? 0 : it->second;
}

void player_create(eng::World& w) {
    Globals& g = w.g();
    for (int row = 1; row <= 5; ++row) {
        RecordMap& rec = g.player_value(row);
        ObjectTable& icons = g.player_list(row);
        rec.clear();
        icons.clear();
        for (int c = 0; c <= 19; ++c) {
            for (int f = rec_skill_1; f <= rec_skill_4; ++f) PLAYER_level_add(c, f, 0, rec);
            PLAYER_level_add(c, rec_level, 1, rec);
            PLAYER_level_add(c, rec_date, row, rec);
            PLAYER_level_add(c, rec_exp, 0, rec);
        }
        for (int c = 0; c < hero_class_count; ++c) icons[c] = &hero_class(c)->card();
    }
}

namespace {

constexpr int record_classes = 20;  // class ids 0..19, the last five kept for classes to come

std::string record_file(int row) {
    return player_record_files[static_cast<size_t>(row - 1)];
}

// What a hero can write into a record field of row `row`.
bool plausible(int field, double v, int row) {
    if (!std::isfinite(v)) return false;
    switch (field) {
        case rec_skill_1:
        case rec_skill_2:
        case rec_skill_3:
        case rec_skill_4:
            return v >= 0 && v <= 10 && v == std::trunc(v);
        case rec_level:
            return v >= 1 && v <= 1000000 && v == std::trunc(v);
        case rec_date:
            return v == row;
        default:
            return v >= 0 && v <= 1e15;
    }
}

// The row's map from its file, or nothing (with one line on stderr, the file moved aside) when the
// file lacks a record field or holds one no hero could have written.
std::optional<RecordMap> read_row(eng::World& w, int row) {
    const std::string name = record_file(row);
    std::optional<nlohmann::json> doc = json_load_file(w, name);
    if (!doc) return std::nullopt;
    RecordMap out;
    for (int c = 0; c < record_classes; ++c) {
        for (int f = rec_skill_1; f <= rec_exp; ++f) {
            const std::string key = record_key(c, f);
            auto it = doc->find(key);
            const double v = it != doc->end() && it->is_number() ? it->get<double>() : NAN;
            if (!plausible(f, v, row)) {
                report_damaged(
                    w, name,
                    "has no usable \"" + key + "\"; row " + std::to_string(row) + " keeps its start records");
                return std::nullopt;
            }
            out[key] = v;
        }
    }
    return out;
}

}  // namespace

const std::array<const char*, 5> player_record_files{"player1_save", "player2_save", "player3_save",
                                                     "player4_save", "player5_save"};

nlohmann::json player_record_json(eng::World& w, int row) {
    nlohmann::json j = nlohmann::json::object();
    // Whole numbers go out without a fraction, as in every other save file.
    for (const auto& [key, value] : w.g().player_value(row)) {
        if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
            j[key] = eng::to_whole<std::int64_t>(value);
        else
            j[key] = value;
    }
    return j;
}

void player_save(eng::World& w) {
    for (int row = 1; row <= 5; ++row) json_save_file(w, record_file(row), player_record_json(w, row));
}

void player_load(eng::World& w) {
    // With none of the five there this is a first start. Otherwise each row stands on its own: one
    // lost or damaged file must not cost the other four rows their heroes' progress.
    std::array<bool, 5> missing{};
    for (int row = 1; row <= 5; ++row)
        missing[row - 1] = w.files().kind(record_file(row)) == eng::Files::Kind::Missing;
    if (std::all_of(missing.begin(), missing.end(), [](bool m) { return m; })) return;
    Globals& g = w.g();
    for (int row = 1; row <= 5; ++row) {
        if (missing[row - 1]) {
            std::cerr << "fiverows: save file \"" << record_file(row) << "\" is missing while other hero "
                      << "record files are there; row " << row << " keeps its start records\n";
            continue;
        }
        std::optional<RecordMap> read = read_row(w, row);
        if (!read) continue;
        RecordMap& map = g.player_value(row);  // filled in place: heroes hold it by reference
        map.clear();
        for (const auto& [key, value] : *read) map[key] = value;
    }
}
