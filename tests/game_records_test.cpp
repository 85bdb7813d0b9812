// Hero progress records: the five record maps, their keys, and the five record files saved and read
// back, each on its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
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
    // A key is the class number followed by one field digit with nothing between: "195" is class
    // 19, field 5, and "04" is class 0, field 4. The entries ending in 5 hold the row, which is 3
    // for this map.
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

// Records of every row changed by hand (row 2 most), saved, and read into a new game room.
struct Saved {
    std::string dir;
    Saved() {
        Room a;
        a.s.owns_dir = false;
        dir = a.s.dir;
        // Class 0 gets a different level in each row, 41 to 45, so a file read into the wrong
        // row's map would show.
        for (int row = 1; row <= 5; ++row)
            PLAYER_level_replace(0, rec_level, 40 + row, a.g.player_value(row));
        PLAYER_level_replace(7, rec_level, 12, a.g.player2_value);
        PLAYER_level_replace(17, rec_exp, 3.25, a.g.player2_value);
        save_all(a.w);
        a.s.files.wait();
    }
};

TEST(Records, SavedAndReadBackKeyByKeyIntoTheSameMaps) {
    Saved saved;
    sim::Sim s(1, saved.dir);
    // Taken before the room loads its records: loading has to fill this map in place, since a
    // replaced map would leave earlier references behind.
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

// One record file lost or damaged costs only its own row: the four others load, and the next save
// gives their files back byte for byte; a damaged one is moved aside, never overwritten.
TEST(Records, EachRecordFileIsReadOnItsOwn) {
    namespace fs = std::filesystem;
    // One kind of damage done to the file of one row. moved_aside says whether a ".damaged" entry
    // should be left next to it; a file that is simply gone leaves nothing to move.
    struct Case {
        const char* what;
        int row;
        std::function<void(const std::string& path, sim::Sim&)> damage;
        bool moved_aside;
    };
    // Replaces the whole file. The callers append a zero byte to the text, and the content is
    // captured by value because the returned function runs long after this call.
    auto bytes = [](std::string b) {
        return [b](const std::string& path, sim::Sim&) {
            fs::remove(path);
            std::ofstream(path, std::ios::binary) << b;
        };
    };
    // The saved file with its text edited: what a bit flip or a hand edit leaves.
    auto edited = [](std::function<void(std::string&)> edit) {
        // The inner block closes the input stream before the same path is opened for writing and
        // truncated.
        return [edit](const std::string& path, sim::Sim&) {
            std::string text;
            {
                std::ifstream in(path, std::ios::binary);
                text.assign(std::istreambuf_iterator<char>(in), {});
            }
            edit(text);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        };
    };
    // Swaps the value of one key in the raw text. For key "04" in {"04":41,...} the search finds
    // the opening quote, and key.size() + 3 = 5 steps over both quotes and the colon to the 4 of
    // 41; the value ends before the next comma or brace. The opening quote in the search keeps
    // "04" from matching the tail of a longer key.
    auto set = [&](const std::string& key, const std::string& value) {
        return edited([key, value](std::string& text) {
            const size_t at = text.find("\"" + key + "\":") + key.size() + 3;
            text.replace(at, text.find_first_of(",}", at) - at, value);
        });
    };
    // In the doubled key case both entries say 44, the level row 4 was saved with, so it is the
    // repetition alone that counts as damage. The fraction case is still valid JSON and fails only
    // on its value.
    const Case cases[] = {
        {"one missing", 3, [](const std::string& path, sim::Sim&) { fs::remove(path); }, false},
        {"not JSON", 2, bytes(std::string("{\"00\":", 6) + '\0'), true},
        {"a key missing", 5, bytes(std::string("{\"00\":0}", 8) + '\0'), true},
        {"a key twice", 4, edited([](std::string& text) { text.insert(1, "\"04\":44,"); }), true},
        {"a row that is not its own", 1, set("05", "4"), true},
        {"a fraction of a level", 1, set("04", "1.5"), true},
        {"a folder", 2,
         [](const std::string& path, sim::Sim&) {
             fs::remove(path);
             fs::create_directory(path);
         },
         true},
        {"a pipe", 3,
         [](const std::string& path, sim::Sim&) {
             // Opening a pipe for reading normally blocks until someone writes to it, so a loader
             // that opened this path like a plain file would hang the test.
             fs::remove(path);
             ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
         },
         true},
        {"a link", 4,
         [](const std::string& path, sim::Sim&) {
             // The link leads to the intact records, and the row is still expected to start
             // afresh: a link is not followed, however good its target.
             const std::string target = path + "_elsewhere";
             fs::rename(path, target);
             fs::create_symlink(target, path);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved;
        const std::string name = player_record_files[static_cast<size_t>(c.row - 1)];
        std::map<std::string, std::string> before;
        // The bytes of all five files are kept before the damage is done, for the comparison after
        // the next save.
        for (const char* f : player_record_files) {
            std::ifstream in(saved.dir + "/" + f, std::ios::binary);
            before[f] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        {
            sim::Sim s(1, saved.dir);
            s.owns_dir = false;
            c.damage(saved.dir + "/" + name, s);
        }
        // Capturing starts before the Sim is built, so messages from its start count as well as
        // those from entering the room.
        testing::internal::CaptureStderr();
        sim::Sim s(1, saved.dir);
        ASSERT_TRUE(s.world.enter_room("game"));
        const std::string err = testing::internal::GetCapturedStderr();
        // Exactly one line, naming the damaged file in quotes, which means the other four load
        // silently.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("\"" + name + "\""), std::string::npos) << err;
        for (int row = 1; row <= 5; ++row) {
            const RecordMap& m = s.world.g().player_value(row);
            EXPECT_EQ(m.size(), 140u) << row;
            // With row 3 damaged the levels read 41, 42, 1, 44, 45: only the damaged row falls
            // back to its start.
            EXPECT_EQ(PLAYER_level_read(0, rec_level, m), row == c.row ? 1 : 40 + row) << row;
        }
        // symlink_status looks at the entry itself and not at what it points to, so a link that
        // was moved aside is found whatever became of its target.
        EXPECT_EQ(fs::exists(fs::symlink_status(saved.dir + "/" + name + ".damaged")), c.moved_aside);

        save_all(s.world);
        s.files.wait();
        for (const auto& [file, b] : before) {
            std::ifstream in(saved.dir + "/" + file, std::ios::binary);
            const std::string now(std::istreambuf_iterator<char>(in), {});
            if (file == name)
                EXPECT_NE(now, b);  // the start records of its row
            else
                EXPECT_EQ(now, b) << file;
        }
        // This also covers the damaged name, which must be writable again even where a folder,
        // pipe or link stood.
        for (const eng::Files::BatchResult& r : s.files.take_results()) EXPECT_TRUE(r.ok) << r.file;
    }
}

// A first start has none of the five files, and says nothing about them.
TEST(Records, NoRecordFileAtAllIsAFirstStart) {
    const std::string dir = sim::temp_dir();
    testing::internal::CaptureStderr();
    sim::Sim s(1, dir);
    ASSERT_TRUE(s.world.enter_room("game"));
    // Unlike the case above with one file missing among five, which prints a line, a folder with
    // none of them stays silent.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(PLAYER_level_read(0, rec_date, s.world.g().player4_value), 4);
}

TEST(Records, AHeroWritesItsClassRecordEveryFrame) {
    Room r;
    auto* h = r.hero<player_cike>(5, 7);
    h->Exp_min = 3;
    h->skill_1_level = 2;
    h->skill_3_level = 1;
    // The fields are set directly on the hero and no save is asked for; a single frame has to copy
    // them into row 5's map under class 2.
    r.s.run(1);
    const RecordMap& m = r.g.player5_value;
    EXPECT_EQ(PLAYER_level_read(2, rec_level, m), 7);
    EXPECT_EQ(PLAYER_level_read(2, rec_exp, m), 3);
    EXPECT_EQ(PLAYER_level_read(2, rec_skill_1, m), 2);
    EXPECT_EQ(PLAYER_level_read(2, rec_skill_3, m), 1);
    EXPECT_EQ(h->skill_maxnum, 4);
}

}  // namespace
