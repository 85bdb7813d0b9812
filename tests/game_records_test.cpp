// Hero progress records: the five record maps, their keys, and the five record files saved and read
// back as one.
#include <gtest/gtest.h>

#include <string>

#include "heroes/player_records.h"
#include "shell/saves.h"
#include "tests/heroes_fixture.h"

namespace {

using heroes_test::Room;

TEST(Records, AFreshRowHoldsEveryClassAtItsStart) {
    Room r;
    const RecordMap& m = r.g.player3_value;
    EXPECT_EQ(m.size(), 140u);
    const std::pair<const char*, double> want[] = {{"05", 3}, {"45", 3}, {"195", 3}, {"04", 1},
                                                   {"06", 0}, {"00", 0}, {"144", 1}, {"14", 1}};
    for (const auto& [key, value] : want) {
        ASSERT_EQ(m.count(key), 1u) << key;
        EXPECT_EQ(m.at(key), value) << key;
    }
    EXPECT_EQ(record_key(1, rec_level), "14");
    EXPECT_EQ(record_key(14, rec_level), "144");
    EXPECT_EQ(r.g.player3_list.at(8), &Player_icon_shouliezhe::static_type());
}

// Records of row 2 changed by hand, saved, and read into a new game room.
struct Saved {
    std::string dir;
    Saved() {
        Room a;
        a.s.owns_dir = false;
        dir = a.s.dir;
        PLAYER_level_replace(7, rec_level, 12, a.g.player2_value);
        PLAYER_level_replace(17, rec_exp, 3.25, a.g.player2_value);
        save_all(a.w);
        a.s.files.wait();
    }
};

TEST(Records, SavedAndReadBackKeyByKeyIntoTheSameMaps) {
    Saved saved;
    sim::Sim s(1, saved.dir);
    const RecordMap* before = &s.world.g().player2_value;
    ASSERT_TRUE(s.world.enter_room("game"));
    const RecordMap& m = s.world.g().player2_value;
    EXPECT_EQ(&m, before);
    EXPECT_EQ(m.size(), 140u);
    EXPECT_EQ(PLAYER_level_read(7, rec_level, m), 12);
    EXPECT_EQ(PLAYER_level_read(17, rec_exp, m), 3.25);
    EXPECT_EQ(PLAYER_level_read(0, rec_date, m), 2);
    EXPECT_TRUE(s.files.exists("player1_save"));  // the title's start button shows its second look
}

TEST(Records, TheFiveFilesCountAsOne) {
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;  // empty: the file is removed
    } cases[] = {
        {"one missing", "player3_save", ""},
        {"not JSON", "player2_save", std::string("{\"00\":", 6) + '\0'},
        {"a key missing", "player5_save", std::string("{\"00\":0}", 8) + '\0'},
        {"a row that is not its own", "player1_save", ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved;
        {
            sim::Sim s(1, saved.dir);
            s.owns_dir = false;
            if (std::string(c.what) == "a row that is not its own") {
                nlohmann::json j = player_record_json(s.world, 1);
                j["05"] = 4;
                c.bytes = j.dump() + '\0';
            }
            if (c.bytes.empty())
                s.files.remove(c.file);
            else
                s.files.write(c.file, c.bytes);
        }
        testing::internal::CaptureStderr();
        sim::Sim s(1, saved.dir);
        ASSERT_TRUE(s.world.enter_room("game"));
        const std::string err = testing::internal::GetCapturedStderr();
        // No row is read, not even those whose files are whole.
        EXPECT_EQ(PLAYER_level_read(7, rec_level, s.world.g().player2_value), 1);
        EXPECT_EQ(PLAYER_level_read(17, rec_exp, s.world.g().player2_value), 0);
        EXPECT_EQ(s.world.g().player2_value.size(), 140u);
        if (c.bytes.empty()) {
            EXPECT_EQ(err, "");
        }
    }
}

TEST(Records, AHeroWritesItsClassRecordEveryFrame) {
    Room r;
    auto* h = r.hero<player_cike>(5, 7);
    h->Exp_min = 3;
    h->skill_1_level = 2;
    h->skill_3_level = 1;
    r.s.run(1);
    const RecordMap& m = r.g.player5_value;
    EXPECT_EQ(PLAYER_level_read(2, rec_level, m), 7);
    EXPECT_EQ(PLAYER_level_read(2, rec_exp, m), 3);
    EXPECT_EQ(PLAYER_level_read(2, rec_skill_1, m), 2);
    EXPECT_EQ(PLAYER_level_read(2, rec_skill_3, m), 1);
    EXPECT_EQ(h->skill_maxnum, 4);
}

}  // namespace
