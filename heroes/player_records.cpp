#include "heroes/player_records.h"

#include "heroes/party_rows.h"
#include "shell/globals.h"

namespace {
// Class id to its class card object.
eng::ObjectType& (*const card_types[15])() = {
    &Player_icon_zhanshi::static_type,    &Player_icon_sheshou::static_type,
    &Player_icon_cike::static_type,       &Player_icon_fashi::static_type,
    &Player_icon_mushi::static_type,      &Player_icon_kuangbao::static_type,
    &Player_icon_qishi::static_type,      &Player_icon_hanbin::static_type,
    &Player_icon_shouliezhe::static_type, &Player_icon_shuangdao::static_type,
    &Player_icon_guijianshi::static_type, &Player_icon_leidian::static_type,
    &Player_icon_huoyan::static_type,     &Player_icon_shenmu::static_type,
    &Player_icon_anmu::static_type};
}  // namespace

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
        for (int c = 0; c < 15; ++c) icons[c] = &card_types[c]();
    }
}
