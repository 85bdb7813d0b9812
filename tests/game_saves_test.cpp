// The save files: their bytes on disk, the snapshot pattern over small objects of our own, damaged
// files in the game room, and a save that survives a restart byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/sprites.h"
#include "heroes/player_father.h"
#include "heroes/player_records.h"
#include "loot/accessories.h"
#include "loot/bag.h"
#include "loot/camp_chest.h"
#include "loot/counters.h"
#include "loot/equipment.h"
#include "loot/shop.h"
#include "runs/guanka.h"
#include "runs/jiangli.h"
#include "runs/keys.h"
#include "runs/money.h"
#include "shell/display.h"
#include "shell/game_manager.h"
#include "shell/globals.h"
#include "shell/saves.h"
#include "tests/sim.h"

using nlohmann::json;

namespace {

// A small family of our own: creation sets values the constructor does not, so a test can tell a
// creation value from a saved one and from the bare default.
class t_save_father : public eng::Instance {
    // The name given to OBJECT is the one the save table, the elements and object_name() use as a
    // string. Rename the class and the strings in the table below have to follow.
    OBJECT(t_save_father, eng::Instance)
public:
    // These initial values are what a writer falls back on for a number that is not finite, and
    // they differ from what create() sets: level is 0 here and 7 after creation. date is left out
    // of create(), so an instance whose saved date was refused shows 1.
    double level = 0, hp_color = 0, skill_num = 0, date = 1;
    int whole = 0;
    // A save key reaches a field by its name in this list; x, y and sprite_index are not repeated
    // here and come from the base.
    FIELDS(level, hp_color, skill_num, date, whole)
    void create() override {
        // The four values differ from the initial zeros and from the numbers the tests save. A
        // level of 7 after a load therefore means creation ran and the file's value was not
        // applied.
        level = 7;
        hp_color = 255;
        skill_num = 3;
        whole = 5;
    }
};
// The family member most elements name. It adds no fields, so what the tests see comes from the
// shared base.
class t_save_thing : public t_save_father {
    OBJECT(t_save_thing, t_save_father)
};
// A second member, needed to show that order and type survive a load. It is also the good element
// placed after a damaged one, where its name tells it apart from whatever the damaged one made.
class t_save_other : public t_save_father {
    OBJECT(t_save_other, t_save_father)
};
// An object outside the family. It is registered, so an element naming it is refused for not
// belonging to the table and not for being unknown. It also serves as the caller of a load, where
// it must not be counted among the loaded things.
class t_save_stranger : public eng::Instance {
    OBJECT(t_save_stranger, eng::Instance)
};
// The table gives its family as a string, so the base is registered under its name too. It is not
// among the table's objects, and an element naming it is skipped.
REGISTER_FAMILY(t_save_father)
REGISTER_OBJECT(t_save_thing)
REGISTER_OBJECT(t_save_other)
REGISTER_OBJECT(t_save_stranger)

constexpr SaveRange any{-1e300, 1e300};

// File name, family, the objects an element may name, then the keys with their ranges. A third
// value of true in a range admits whole numbers only, so date takes 5 but not 6 or 2.5. The marks
// "=" and ";" belong to the key text in the file and not to the field's name. The Sprite check
// goes beyond the range: 99999999 lies inside it, yet is refused because no such sprite exists.
const SnapshotTable things{
    "t_save_things",
    "t_save_father",
    {"t_save_thing", "t_save_other"},
    {{"x", any},
     {"y", any},
     {"level", any},
     {"hp_color=", any},
     {"skill_num=", any},
     {"whole", any},
     {"date", {1, 5, true}},
     {"sprite_index", {0, 2147483647, true}, SaveCheck::Sprite},
     {"global.money", any},
     {"global.key4_num;", any}},
};

// A missing file gives a readable marker in place of an empty string, so a failed comparison can
// tell "not there" from "there but empty".
std::string bytes_of(sim::Sim& s, const std::string& name) {
    return s.files.read(name).value_or("<missing>");
}

// Reads straight from a path, without a Sim, for tests that look into a folder between two rooms.
// Binary mode keeps the closing zero byte and line ends as they are; a path that does not open
// gives an empty string.
std::string bytes_of_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The caller separates the elements with commas. The zero byte is added as a char, since a string
// literal would end at it; without that byte the readers count the file as unusable.
std::string root_file(const std::string& elements) {
    return "{\"root\":[" + elements + "]}" + '\0';
}

// The small family in a bare world, with the caller standing at (12, 34).
struct Things {
    // The order of these two members matters: members are initialised as declared, and the caller
    // is created in the world that s holds.
    sim::Sim s;
    eng::Instance* at = s.world.create<t_save_stranger>(12, 34);
    // Collects in the order the world walks the family, which the order tests rely on. The
    // pointers are borrowed from the world, so call it again after a load or a destroy.
    std::vector<t_save_father*> all() {
        std::vector<t_save_father*> v;
        s.world.each<t_save_father>([&](t_save_father& t) { v.push_back(&t); });
        return v;
    }
    // Goes through a real file and not a parsed document, so text the JSON encoder would not
    // produce, such as a broken element, can be tried as well.
    void load_text(const std::string& elements) {
        s.files.write("t_save_things", root_file(elements));
        snapshot_load(s.world, *at, things);
    }
};

// The tests need an id that exists without fixing a number. at() throws when there are no sprites,
// which fails the test instead of reading past the end.
int a_sprite() {
    return eng::sprites().all().at(0).id;
}

}  // namespace

// ---- storage ----

TEST(SaveStorage, BytesAreTheTextAndOneZeroByte) {
    struct Case {
        json root;
        size_t chars;  // characters of the text, which differ from its bytes for multi-byte text
    };
    // The first text, {"root":[]}, is 11 characters and 11 bytes. The second is 12 characters, of
    // which five take three bytes, so 12 + 2 * 5 = 22 bytes. A size counted in characters would
    // cut the second file short.
    const Case cases[] = {
        {json{{"root", json::array()}}, 11},
        {json{{"名", "火焰法师"}}, 12},
    };
    for (const Case& c : cases) {
        sim::Sim s;
        ASSERT_TRUE(json_save_file(s.world, "equip_save", c.root));
        const std::string text = c.root.dump();
        const std::string b = bytes_of(s, "equip_save");
        // One byte more than the text, and the next two checks pin where it is: the last byte is
        // the zero and the text before it is unchanged.
        EXPECT_EQ(b.size(), text.size() + 1);
        EXPECT_EQ(b.back(), '\0');
        EXPECT_EQ(b.substr(0, text.size()), text);
        // The Chinese case has five characters of three bytes each.
        EXPECT_EQ(text.size(), c.chars == 11 ? c.chars : c.chars + 2 * 5);
    }
}

// Two rules of the storage: a second save replaces the first one completely, and a reader stops at
// the first zero byte whatever follows it.
TEST(SaveStorage, OverwriteRoundTripAndFirstZeroByte) {
    sim::Sim s;
    json_save_file(s.world, "key_save", json{{"root", json::array({1, 2, 3, 4, 5, 6, 7, 8})}});
    // Numbers that are easy to damage in text: a fraction with no exact binary form, one near the
    // small end of a double, and 2^53 + 1, which becomes 9007199254740992 as soon as it is a
    // double. The comparison needs the same double back, not the same digits as written here.
    const json second{{"a", json::array({0.1, 1e-300, 123456789.123, 9007199254740993.0, -2.5, 36000})},
                      {"b", json::array({json::array({"O_key_1"}), json::object({{"c", 1}})})}};
    json_save_file(s.world, "key_save", second);
    EXPECT_EQ(bytes_of(s, "key_save"), second.dump() + '\0');
    EXPECT_EQ(json_load_file(s.world, "key_save"), second);

    // Two complete documents in one file. A reader that took the last one, or tried to parse the
    // whole file, would not answer with a = 1.
    s.files.write("key_save", std::string("{\"a\":1}") + '\0' + "{\"a\":2}" + '\0');
    EXPECT_EQ(json_load_file(s.world, "key_save"), (json{{"a", 1}}));
}

TEST(SaveStorage, AFailedWriteLeavesTheOldFileWhole) {
    sim::Sim s;
    json_save_file(s.world, "money_save", json{{"root", json::array()}});
    const std::string before = bytes_of(s, "money_save");
    // The failure comes after the new bytes are prepared but before they take the file's name. The
    // save has to report false, and the old bytes must still be under the name.
    s.files.fail_before_rename = true;
    EXPECT_FALSE(json_save_file(s.world, "money_save", json{{"root", json::array({1})}}));
    EXPECT_EQ(bytes_of(s, "money_save"), before);
}

// ---- the snapshot pattern ----

TEST(Snapshot, SaveAndLoadBringEveryInstanceBackInOrder) {
    Things t;
    // 0.1 + 0.2 is not the double 0.3 and 1.0 / 3.0 has no short decimal form, so a writer that
    // rounds its digits fails the exact comparisons below.
    const double reals[] = {0.1 + 0.2, 1.0 / 3.0, -1234.5678};
    for (double r : reals) {
        auto* a = t.s.world.create<t_save_thing>(r, -r * 7);
        a->level = r * 100;
        a->date = 3;
    }
    // One instance of the other type goes last, so the load has to keep both types and their
    // order. Its level also tests the number format: the search below includes the comma after
    // 36000, which the text 36000.0 would not match.
    t.s.world.create<t_save_other>(5, 6)->level = 36000;
    snapshot_save(t.s.world, things);
    // Whole numbers go out without a fraction.
    EXPECT_NE(bytes_of(t.s, "t_save_things").find("\"level\":36000,"), std::string::npos);

    // The family is destroyed first, so what is found after the load was built from the file and
    // is not a survivor of the save.
    t.s.world.each<t_save_father>([&](t_save_father& i) { t.s.world.destroy(&i); });
    snapshot_load(t.s.world, *t.at, things);
    auto v = t.all();
    ASSERT_EQ(v.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v[i]->object_name(), "t_save_thing");
        EXPECT_EQ(v[i]->x, reals[i]);
        // The same product is computed again here, so plain equality holds if the double came back
        // bit for bit; a tolerance would hide lost digits.
        EXPECT_EQ(v[i]->level, reals[i] * 100);
        EXPECT_EQ(v[i]->date, 3);
    }
    EXPECT_EQ(v[3]->object_name(), "t_save_other");
    EXPECT_EQ(v[3]->level, 36000);
}

TEST(Snapshot, AnEmptyFamilyWritesAnEmptyRootAndLoadingItEmptiesTheFamily) {
    Things t;
    snapshot_save(t.s.world, things);
    EXPECT_EQ(bytes_of(t.s, "t_save_things"), std::string("{\"root\":[]}") + '\0');
    // Created after the save, so the file knows nothing of it. The load must remove it: a valid
    // empty root means the family is empty, unlike a missing file, which changes nothing.
    t.s.world.create<t_save_thing>(1, 1);
    snapshot_load(t.s.world, *t.at, things);
    EXPECT_EQ(t.s.count<t_save_father>(), 0);
}

TEST(Snapshot, AMissingFileChangesNothing) {
    Things t;
    auto* a = t.s.world.create<t_save_thing>(1, 1);
    snapshot_load(t.s.world, *t.at, things);
    ASSERT_EQ(t.all().size(), 1u);
    // The pointer is compared and not just the count, since a load that destroyed the instance and
    // made a new one would also leave one.
    EXPECT_EQ(t.all()[0], a);
}

// A load creates each instance at the caller's place, lets create() run, then lays the element's
// values over it. Here level goes 0, 7, 2, while x and y stay at the caller's 12 and 34. Keys the
// table does not list are ignored and do not spoil the element.
TEST(Snapshot, CreationRunsAtTheCallerBeforeTheSavedValues) {
    Things t;
    t.load_text(R"({"obj":"t_save_thing","level":2,"extra":99,"whole_extra":1})");
    auto v = t.all();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->level, 2);
    EXPECT_EQ(v[0]->skill_num, 3);  // not in the element: the creation value
    EXPECT_EQ(v[0]->x, 12);
    EXPECT_EQ(v[0]->y, 34);
}

TEST(Snapshot, KeysWithTheirOwnMarks) {
    struct Case {
        const char* element;
        double hp_color, skill_num, key4_num;
    };
    // The first element uses the marked keys and its three values arrive. The second has the same
    // names without the marks; these match no key, so the creation values 255 and 3 stay, and the
    // global keeps its starting value 2.
    const Case cases[] = {
        {R"({"obj":"t_save_thing","hp_color=":9,"skill_num=":0,"global.key4_num;":1})", 9, 0, 1},
        {R"({"obj":"t_save_thing","hp_color":9,"skill_num":0,"global.key4_num":1})", 255, 3, 2},
    };
    for (const Case& c : cases) {
        Things t;
        t.load_text(c.element);
        ASSERT_EQ(t.all().size(), 1u) << c.element;
        EXPECT_EQ(t.all()[0]->hp_color, c.hp_color) << c.element;
        EXPECT_EQ(t.all()[0]->skill_num, c.skill_num) << c.element;
        EXPECT_EQ(t.s.world.g().key4_num, c.key4_num) << c.element;
    }
    // And they go out under the same marks.
    Things t;
    // The writing side must use the marked names as well, otherwise a file the game wrote itself
    // would lose these values on its next load.
    t.s.world.create<t_save_thing>(0, 0);
    snapshot_save(t.s.world, things);
    const json el = json_load_file(t.s.world, "t_save_things")->at("root").at(0);
    for (const char* k : {"hp_color=", "skill_num=", "global.key4_num;", "global.money"})
        EXPECT_TRUE(el.contains(k)) << k;
    EXPECT_FALSE(el.contains("hp_color"));
}

// Elements are read in file order and a global has one place to go, so the later element wins:
// money is 1 after the first and 2 after the second.
TEST(Snapshot, TwoElementsMakeTwoInstancesAndTheSecondSetsTheGlobals) {
    Things t;
    t.load_text(R"({"obj":"t_save_thing","global.money":1},{"obj":"t_save_thing","global.money":2})");
    EXPECT_EQ(t.all().size(), 2u);
    EXPECT_EQ(t.s.world.g().money, 2);
}

// Elements and values a reader cannot use: each is skipped or keeps the creation value, while the
// good element beside it loads.
TEST(Snapshot, DamagedElementsAndValues) {
    // The expected values of a row describe the instance its own element makes; with things at 0
    // they are not looked at.
    struct Case {
        std::string element;
        size_t things;  // instances made from the element (0: skipped)
        double level, date, whole;
        int sprite;
    };
    const std::string sp = std::to_string(a_sprite());
    // The first eight rows lack a usable "obj" or name something outside the table, so nothing is
    // made. In the others a refused value leaves level 7, date 1, whole 5 and sprite -1. The
    // limits for whole go beyond its range entry: 1e300 and -3e9 are inside that range but do not
    // fit an int. The row with date 5 shows the upper limit is included and that good values still
    // arrive.
    const Case cases[] = {
        {R"({"level":1})", 0, 0, 0, 0, 0},
        {R"({"obj":5,"level":1})", 0, 0, 0, 0, 0},
        {R"({"obj":["t_save_thing"]})", 0, 0, 0, 0, 0},
        {R"({"obj":"t_save_stranger"})", 0, 0, 0, 0, 0},
        {R"({"obj":"t_save_father"})", 0, 0, 0, 0, 0},
        {R"({"obj":"GAME_MANAGER"})", 0, 0, 0, 0, 0},
        {R"({"obj":"no_such_object"})", 0, 0, 0, 0, 0},
        {R"("t_save_thing")", 0, 0, 0, 0, 0},
        {R"({"obj":"t_save_thing","level":"3","date":null,"whole":true})", 1, 7, 1, 5, -1},
        {R"({"obj":"t_save_thing","level":[3],"date":{"v":2},"whole":1e300})", 1, 7, 1, 5, -1},
        {R"({"obj":"t_save_thing","level":-1e308,"whole":-3e9})", 1, 7, 1, 5, -1},
        {R"({"obj":"t_save_thing","date":0})", 1, 7, 1, 5, -1},
        {R"({"obj":"t_save_thing","date":6})", 1, 7, 1, 5, -1},
        {R"({"obj":"t_save_thing","date":2.5})", 1, 7, 1, 5, -1},
        {R"({"obj":"t_save_thing","date":5,"whole":-7,"sprite_index":)" + sp + "}", 1, 7, 5, -7, a_sprite()},
        {R"({"obj":"t_save_thing","sprite_index":99999999})", 1, 7, 1, 5, -1},
        {R"({"obj":"t_save_thing","sprite_index":-1})", 1, 7, 1, 5, -1},
        {R"({"obj":"t_save_thing","sprite_index":0.5})", 1, 7, 1, 5, -1},
    };
    for (const Case& c : cases) {
        Things t;
        // The good element comes after the damaged one, so it is reached only if reading goes on
        // past the damage.
        t.load_text(c.element + R"(,{"obj":"t_save_other"})");
        auto v = t.all();
        ASSERT_EQ(v.size(), c.things + 1) << c.element;
        EXPECT_EQ(v.back()->object_name(), "t_save_other");
        // With nothing made, v[0] is the good element's instance, and the row's values do not
        // describe it.
        if (!c.things) continue;
        EXPECT_EQ(v[0]->level, c.level) << c.element;
        EXPECT_EQ(v[0]->date, c.date) << c.element;
        EXPECT_EQ(v[0]->whole, c.whole) << c.element;
        EXPECT_EQ(v[0]->sprite_index, c.sprite) << c.element;
    }
}

// A file that exists but holds nothing a reader can use counts as missing: one line on stderr, and
// the family stays as the room made it.
TEST(Snapshot, UnusableFilesCountAsMissing) {
    // From the top: no bytes, an empty text, valid JSON without its zero byte, no JSON, the wrong
    // root name, a root that is not an array, and elements that are all unusable. The last differs
    // from a level of -1e308, which costs one value: 1e999 does not fit a double, so the whole
    // document fails to parse.
    const std::string cases[] = {
        "",
        std::string(1, '\0'),
        "{\"root\":[]}",
        std::string("not json") + '\0',
        std::string("{\"roots\":[]}") + '\0',
        std::string("{\"root\":{}}") + '\0',
        std::string("{\"root\":[{\"obj\":\"t_save_stranger\"},{\"level\":1}]}") + '\0',
        std::string("{\"root\":[{\"obj\":\"t_save_thing\",\"level\":1e999}]}") + '\0',  // beyond a double
    };
    for (const std::string& c : cases) {
        Things t;
        auto* a = t.s.world.create<t_save_thing>(1, 1);
        t.s.files.write("t_save_things", c);
        // Captured around the load alone, so the count of line ends below is the count of lines
        // this one load wrote.
        testing::internal::CaptureStderr();
        snapshot_load(t.s.world, *t.at, things);
        const std::string err = testing::internal::GetCapturedStderr();
        // Exactly one line even where several elements are bad, as in the row with two of them,
        // and it has to name the file.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c;
        EXPECT_NE(err.find("t_save_things"), std::string::npos) << c;
        ASSERT_EQ(t.all().size(), 1u) << c;
        EXPECT_EQ(t.all()[0], a) << c;
    }
}

// JSON has no form for NaN or infinity, so the writer puts in the value a bare new object has.
// That is the field's initial value, not the creation one: level is written as 0 and not 7,
// hp_color as 0 and not 255. For money it is the 100 a new game starts with.
TEST(Snapshot, AWriterPutsTheFreshValueInPlaceOfOneThatIsNoNumber) {
    Things t;
    auto* a = t.s.world.create<t_save_thing>(0, 0);
    a->level = std::nan("");
    a->hp_color = INFINITY;
    t.s.world.g().money = -INFINITY;
    snapshot_save(t.s.world, things);
    const std::optional<json> doc = json_load_file(t.s.world, "t_save_things");
    ASSERT_TRUE(doc);
    const json& el = doc->at("root").at(0);
    EXPECT_EQ(el.at("level"), 0);
    EXPECT_EQ(el.at("hp_color="), 0);
    EXPECT_EQ(el.at("global.money"), 100);
}

// ---- the game's own files ----

TEST(SaveTables, KeysAreUniqueAndMarksNameTheirTargets) {
    // Each insert must report a new entry. Two tables sharing a file would overwrite each other,
    // and a key listed twice would be written twice into one element.
    std::set<std::string_view> files;
    for (const SnapshotTable* t : snapshot_tables()) {
        EXPECT_TRUE(files.insert(t->file).second) << t->file;
        std::set<std::string_view> keys;
        for (const SaveKey& k : t->keys) EXPECT_TRUE(keys.insert(k.key).second) << t->file << " " << k.key;
    }
    // The fixed counts make a change to the tables a conscious one: adding or dropping a file or a
    // key changes the save format and must be matched here.
    EXPECT_EQ(files.size(), 13u);
    EXPECT_EQ(snapshot_table("smallbag_save")->family, "O_ui_bag");
    EXPECT_EQ(snapshot_table("equip_save")->keys.size(), 45u);
    EXPECT_EQ(snapshot_table("money_save")->keys.size(), 22u);
    // The target of a key is found by taking off the "global." prefix and the mark at the end:
    // "global.key4_num;" gives the global key4_num, and "nandu=" gives the field nandu of the
    // instance itself.
    const auto k4 = save_key_target("global.key4_num;");
    EXPECT_TRUE(k4.global);
    EXPECT_EQ(k4.name, "key4_num");
    EXPECT_EQ(save_key_target("nandu=").name, "nandu");
    EXPECT_FALSE(save_key_target("nandu=").global);
}

// Every object a save file may name is a member of its family and declares every field the file
// names; every global it names is declared. An object the game does not have yet (a bag item still
// to come) is listed, not failed; everything that exists must be complete.
TEST(SaveTables, EveryNamedObjectFieldAndGlobalIsDeclared) {
    sim::Sim s;
    std::vector<std::string> not_yet;
    for (const SnapshotTable* t : snapshot_tables()) {
        // The tables hold plain strings, so the compiler cannot notice a misspelt family, object
        // or field. This test makes the comparison through the registry.
        const eng::ObjectType* family = eng::Registry::get().find(std::string(t->family));
        ASSERT_TRUE(family) << t->file << ": family " << t->family;
        for (std::string_view name : t->objects) {
            const eng::ObjectType* type = eng::Registry::get().lookup(std::string(name));
            // A type without make cannot be built, so it counts as not in the game yet, the same
            // as a name that is not registered.
            if (!type || !type->make) {
                not_yet.push_back(std::string(t->file) + ": " + std::string(name));
                continue;
            }
            EXPECT_TRUE(type->is_a(*family)) << name;
            // A bare object outside the world is enough here, as only the names of its fields are
            // looked up and create() is not needed.
            auto fresh = type->make();
            for (const SaveKey& k : t->keys) {
                const SaveTarget target = save_key_target(k.key);
                if (target.global)
                    EXPECT_TRUE(eng::find_field(s.world.g(), target.name)) << "global " << target.name;
                else
                    EXPECT_TRUE(eng::find_field(*fresh, target.name))
                        << t->file << ": " << name << "." << target.name;
            }
        }
    }
    // Printed and not failed, so the list shows in the test's output while the test stays green.
    for (const std::string& m : not_yet) std::cout << "not in the game yet: " << m << "\n";
}

namespace {

// The game room in the hub, tutorial or not; `load` runs every reader as the manager does.
struct Room {
    // Building a Room enters the game room, and that start reads the saves lying in its folder.
    // Files meant for the start must therefore be in place before the constructor runs; files
    // written later take effect only through a reader called by hand or a new Room.
    sim::Sim s;
    explicit Room(std::string dir = sim::temp_dir()) : s(1, std::move(dir)) {
        EXPECT_TRUE(s.world.enter_room("game"));
    }
    GAME_MANAGER& manager() { return *s.first<GAME_MANAGER>(); }
    // The leading :: picks the free function. Without it the member would find its own name first,
    // here and in load_all.
    void save_all() { ::save_all(s.world); }
    void load_all() { ::load_all(s.world, manager()); }
    // Asks for the thirteen snapshot files by name, so the hero record files and leftovers in the
    // folder do not show up. on_disk below is the helper that sees those.
    std::map<std::string, std::string> files() {
        std::map<std::string, std::string> out;
        for (const SnapshotTable* t : snapshot_tables())
            out[std::string(t->file)] = bytes_of(s, std::string(t->file));
        return out;
    }
    // Ids in the world's order, so comparing two of these lists notices an instance that was
    // replaced or moved as well as one that is gone.
    std::vector<int64_t> ids() {
        std::vector<int64_t> v;
        for (eng::Instance* i : s.world.all_instances()) v.push_back(i->id());
        return v;
    }
    // Splits the room into what a load may replace and what it must leave alone.
    bool in_a_save_family(const eng::Instance& i) {
        for (const SnapshotTable* t : snapshot_tables())
            if (auto* f = eng::Registry::get().find(std::string(t->family)); f && i.is_a(*f)) return true;
        return false;
    }
};

}  // namespace

TEST(GameSaves, SaveRestartSaveIsByteIdentical) {
    std::string dir;
    std::map<std::string, std::string> first;
    {
        Room a;
        a.s.run(2);
        a.s.tap(272, 500);  // any tap in the hub saves everything
        first = a.files();
        for (const auto& [name, bytes] : first) EXPECT_NE(bytes, "<missing>") << name;
        // The folder has to outlive this room, which ends with the block; the next room starts
        // from it.
        a.s.owns_dir = false;
        dir = a.s.dir;
    }
    Room b(dir);
    // Nothing runs between the start and this save, so a difference in the bytes comes from
    // loading or saving and not from play.
    b.save_all();
    // The map holds names and bytes, and a file that is gone appears as "<missing>", so one
    // comparison covers them all.
    EXPECT_EQ(b.files(), first);
}

TEST(GameSaves, SavedKeysBeatTheirCreationAndComeBackInOrder) {
    Room r;
    std::string els;
    // The values are chosen by number, x = 101 to 105 and y = 201 to 205, so a key that got its
    // neighbour's element is noticed.
    for (int n = 1; n <= 5; ++n) {
        if (n > 1) els += ",";
        els +=
            "{\"obj\":\"O_key_" + std::to_string(n) + "\",\"x\":" + std::to_string(100 + n) +
            ",\"y\":" + std::to_string(200 + n) + R"(,"nandu=":3,"skill_num=":0,"skill_1":1,"skill_2":4,)" +
            R"("skill_3":7,"skill_4":0,"skill_5":0,"skill_6":0,"skill_7":0,"skill_8":0,"skill_9":0,"skill_10":0})";
    }
    r.s.files.write("key_save", root_file(els));
    // The room already has its placed keys. Five afterwards, and not ten, means the load put the
    // saved ones in their place.
    key_load(r.s.world, r.manager());
    const eng::ObjectType& keys = *eng::Registry::get().find("O_key_father");
    std::vector<eng::Instance*> v;
    r.s.world.each(keys, [&](eng::Instance& i) { v.push_back(&i); });
    ASSERT_EQ(v.size(), 5u);
    for (int n = 1; n <= 5; ++n) {
        eng::Instance& k = *v[static_cast<size_t>(n - 1)];
        EXPECT_EQ(k.object_name(), "O_key_" + std::to_string(n));
        EXPECT_EQ(k.x, 100 + n);
        EXPECT_EQ(k.y, 200 + n);
        // Zeros are among the wanted values on purpose: a saved 0 has to be applied like any other
        // number and must not be taken for "nothing saved".
        const std::pair<const char*, double> want[] = {{"nandu", 3},   {"skill_num", 0}, {"skill_1", 1},
                                                       {"skill_2", 4}, {"skill_3", 7},   {"skill_4", 0}};
        for (auto [f, value] : want) EXPECT_EQ(eng::find_field(k, f).get(), value) << f;
    }
}

// A long game reuses particle slots, so a piece's glow handles grow past a million; the file a save
// writes then must read back without a value skipped as damaged.
TEST(GameSaves, EquipmentWithHandlesOfALongGameLoadsWhole) {
    std::string dir;
    std::string saved;
    {
        Room a;
        a.s.owns_dir = false;
        dir = a.s.dir;
        auto* hat = a.s.world.create<O_equip_hat>(300, 300);
        hat->can_drop = 0;
        // This handle is 1048576 + 12 = 1048588, and em_4 is the largest int. A range made for
        // small handles would skip both, and the piece would load with other values.
        hat->em_1 = (1 << 20) | 12;
        hat->em_4 = 2147483647;
        a.s.run(1);
        a.save_all();
        // Saves are written in the background. Without the wait the file might not be complete
        // when it is read here, or when the next room starts from the folder.
        a.s.files.wait();
        saved = bytes_of(a.s, "equip_save");
    }
    // The start of the next room reads the files, so the capture has to be open before it is
    // built. Other lines are allowed; one about "equip_save" is not.
    testing::internal::CaptureStderr();
    Room b(dir);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("save file \"equip_save\""), std::string::npos) << err;
    b.save_all();
    b.s.files.wait();
    EXPECT_EQ(bytes_of(b.s, "equip_save"), saved);
}

TEST(GameSaves, MoneyFileRestoresTheGlobalsOverTheCounterCreation) {
    std::string dir;
    {
        Room a;
        a.s.owns_dir = false;
        dir = a.s.dir;
        // Written after this room has started, so it is the next room that reads it. The second
        // element carries other values, money 5 and key1_num 1, to show below that it was not
        // applied.
        a.s.files.write("money_save",
                        root_file(R"({"obj":"O_ui_money","global.money":777,"global.key1_num":0,)"
                                  R"("global.key4_num":1,"global.key_level":9},)"
                                  R"({"obj":"O_ui_money","global.money":5,"global.key1_num":1})"));
    }
    // The game has one counter: the first element is it, and the second is told, not read.
    testing::internal::CaptureStderr();
    Room b(dir);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"money_save\" holds 1 element doubling"), std::string::npos) << err;
    EXPECT_EQ(b.s.world.count(*eng::Registry::get().find("O_ui_money")), 1);
    // 777 could not stand if the second element had been read, as globals are overwritten in file
    // order, and 100 would mean that the counter's creation ran after the load.
    EXPECT_EQ(b.s.world.g().money, 777);
    EXPECT_EQ(b.s.world.g().key1_num, 0);
    EXPECT_EQ(b.s.world.g().key4_num, 2);  // only "global.key4_num;" restores it
    EXPECT_EQ(b.s.world.g().key_level, 9);
}

TEST(GameSaves, AHeroSavedInRowOneIsBackBeforeTheRowsAreFilled) {
    const std::string hero = "player_zhanshi";
    std::string dir;
    int sprite = -1;
    {
        Room a;
        a.s.owns_dir = false;
        dir = a.s.dir;
        // The hero is made here just to learn a sprite id that exists; an element with a sprite
        // the game does not know would be refused for that and not for its row.
        sprite = a.s.world.create(hero, 0, 0)->sprite_index;
        // The second hero's row is beyond what the game has: it is not brought back at all.
        a.s.files.write(
            "jiaose_save",
            root_file("{\"obj\":\"" + hero + R"(","x":10,"y":701,"date":1,"level":4,)" +
                      R"("skill_1_level":0,"skill_2_level":0,"skill_3_level":0,"skill_4_level":0,)" +
                      R"("Exp_min":0,)" + "\"sprite_index\":" + std::to_string(sprite) + "},{\"obj\":\"" +
                      hero + R"(","x":300,"y":20,"date":9,"sprite_index":99999})"));
    }
    Room b(dir);
    const eng::ObjectType& heroes = Player_father::static_type();
    ASSERT_EQ(b.s.world.count(heroes), 1);
    auto& h = eng::as<Player_father>(*b.s.world.first(heroes));
    EXPECT_EQ(h.x, 10);
    EXPECT_EQ(h.y, 701);
    EXPECT_EQ(h.level, 4);
    EXPECT_EQ(h.date, 1);
    // The saved hero has date 1, so row one gets no player_1, while the four rows without a hero
    // get theirs.
    EXPECT_FALSE(b.s.world.exists(*eng::Registry::get().find("player_1")));
    for (const char* row : {"player_2", "player_3", "player_4", "player_5"})
        EXPECT_TRUE(b.s.world.exists(*eng::Registry::get().find(row))) << row;
    // A second look for the refused hero by its x of 300, besides the count above.
    b.s.world.each(heroes, [&](eng::Instance& i) { EXPECT_NE(i.x, 300); });
}

TEST(GameSaves, BagCellsComeBackInTheirSavedOrder) {
    Room r;
    std::string els;
    std::vector<double> want;
    // Counts down, so the saved x values run from 325 to 301. Cells that kept their placed order,
    // or were sorted on loading, would give another sequence.
    for (int n = 25; n >= 1; --n) {
        els += (n < 25 ? "," : "") + std::string(R"({"obj":"O_ui_bag","can_bag":0,"x":)") +
               std::to_string(300 + n) + "}";
        want.push_back(300 + n);
    }
    r.s.files.write("smallbag_save", root_file(els));
    bagsamll_load(r.s.world, r.manager());
    std::vector<double> xs;
    r.s.world.each<O_ui_bag>([&](O_ui_bag& i) { xs.push_back(i.x); });
    // The whole sequence is compared, so a missing cell, an extra one and a swapped pair all fail.
    EXPECT_EQ(xs, want);
}

namespace {

// Pairs of name and bytes: the fixture files first, then twenty random ones. The start of the name
// carries meaning, as "unusable_" promises that a load of these bytes changes nothing.
std::vector<std::pair<std::string, std::string>> damaged_files() {
    std::vector<std::pair<std::string, std::string>> out;
    // The folder is found from the path this source was compiled under, so the working directory
    // does not matter, but the source tree has to be there when the test runs.
    const auto dir = std::filesystem::path(__FILE__).parent_path() / "fixtures" / "saves";
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        out.emplace_back(e.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // A directory is listed in no fixed order. Sorting gives the same sequence on each run, which
    // matters because the cases share one room.
    std::sort(out.begin(), out.end());
    // mt19937 gives the same numbers for the same seed on every platform, so a random case that
    // fails can be run again by its name.
    std::mt19937 r(11);
    for (int n = 0; n < 20; ++n) {
        // Lengths go from 0 to 299, so an empty file can be among them.
        std::string b(static_cast<size_t>(r() % 300), '\0');
        for (char& c : b) c = static_cast<char>(r() % 256);
        out.emplace_back("unusable_random_" + std::to_string(n), b);
    }
    return out;
}

}  // namespace

// Every damaged file under every snapshot name at once, read by the whole load of the game room:
// nothing crashes, the manager and every instance outside the save families stay, and a file that
// holds nothing usable changes nothing at all.
TEST(GameSaves, DamagedFilesNeverBreakTheRoom) {
    auto cases = damaged_files();
    // Twenty cases are random, so more than thirty means at least eleven fixtures were found; an
    // emptied fixture folder does not pass unnoticed.
    ASSERT_GT(cases.size(), 30u);
    // A valid money file cut at every length short of its zero byte.
    std::string valid;
    {
        Room r;
        money_save(r.s.world);
        valid = bytes_of(r.s, "money_save");
    }
    // For a text of 11 bytes and its zero, size is 12 and n runs from 0 to 10: the longest cut
    // still lacks the last character. Writing n + 1 < size also keeps an empty string from
    // wrapping below zero.
    for (size_t n = 0; n + 1 < valid.size(); ++n)
        cases.emplace_back("unusable_cut_" + std::to_string(n), valid.substr(0, n));

    // One room takes all the cases in turn, so damage that shows late, after several loads, has a
    // chance to appear.
    Room r;
    r.s.run(1);
    for (const auto& [name, bytes] : cases) {
        const bool unusable = name.rfind("unusable_", 0) == 0;
        const std::vector<int64_t> before = r.ids();
        std::set<int64_t> others;
        // Taken before the load; these are the ids that must still be there afterwards.
        for (eng::Instance* i : r.s.world.all_instances())
            if (!r.in_a_save_family(*i)) others.insert(i->id());
        // The same bytes go under each of the thirteen names, so an element that fits one family
        // also reaches the readers of the others.
        for (const SnapshotTable* t : snapshot_tables()) r.s.files.write(std::string(t->file), bytes);
        testing::internal::CaptureStderr();
        r.load_all();
        // Closed without a check, since this test is about the room. The messages are tested
        // elsewhere.
        testing::internal::GetCapturedStderr();
        // One frame runs on the loaded objects, since a bad value may do its harm in a step and
        // not while it is read.
        r.s.run(1);
        if (unusable) {
            // Stricter than the check on the others: the saved families too must keep the same
            // instances in the same order.
            EXPECT_EQ(r.ids(), before) << name;
        }
        std::set<int64_t> after;
        for (eng::Instance* i : r.s.world.all_instances())
            if (!r.in_a_save_family(*i)) after.insert(i->id());
        // Looks one way only: instances that came in addition are accepted, lost ones are not.
        for (int64_t id : others) EXPECT_TRUE(after.count(id)) << name << " lost instance " << id;
        EXPECT_EQ(r.s.count<GAME_MANAGER>(), 1) << name;
        if (!unusable) {
            // Put the room back for the next file.
            testing::internal::CaptureStderr();
            r.s.world.enter_room("game");
            r.s.run(1);
            testing::internal::GetCapturedStderr();
        }
    }
}

// ---- files a player could be left with, and what the game does with them ----

namespace {

// A data folder holding these files before the game room starts.
std::string folder_with(const std::map<std::string, std::string>& files) {
    const std::string dir = sim::temp_dir();
    // The temporary stream closes at the end of its statement, so the bytes are in the file before
    // a room starts from the folder.
    for (const auto& [name, bytes] : files) std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    return dir;
}

// Walks the table itself, so a key added to the money file is covered without a change here. With
// -100000 it fills all 22 keys, which is where "skipped 22 values" comes from.
std::string money_element(const std::string& value) {
    std::string el = R"({"obj":"O_ui_money")";
    for (const SaveKey& k : snapshot_table("money_save")->keys)
        el += ",\"" + std::string(k.key) + "\":" + value;
    return el + "}";
}

}  // namespace

// Each row: the file as it lies in the folder, what the room holds after its start, and what the one
// stderr line of the file says.
TEST(GameSaves, DamagedFilesOfTheHub) {
    // bytes is written as a plain file unless make is given; make then gets the path and puts
    // something else there. An empty says means the start must not write a line about this file.
    struct Case {
        const char* what;
        std::string file, bytes;
        std::function<void(Room&)> check;
        std::string says;
        std::function<void(const std::string&)> make = nullptr;  // something else in the file's place
    };
    // The first name becomes O_key_9, which the table does not know, while 2 to 5 stay good with x
    // = 102 to 105. So one placed key keeps its form and four come from the file.
    std::string keys_but_one;
    for (int n = 1; n <= 5; ++n)
        keys_but_one += std::string(n > 1 ? "," : "") + R"({"obj":"O_key_)" + std::to_string(n == 1 ? 9 : n) +
                        R"(","x":)" + std::to_string(100 + n) + "}";
    std::string many;
    // One more than a thousand hats. The check asks for fewer than 1001 and does not fix the limit
    // itself.
    for (int n = 0; n < 1001; ++n) many += std::string(n ? "," : "") + R"({"obj":"O_equip_hat"})";
    const std::string empty = root_file("");
    // An empty root is good JSON, but families the room places are not emptied by it: the placed
    // objects stay and are counted in the message. Loose equipment has no placed form and may be
    // empty, so that row is silent. A refused value leaves the creation or starting one, such as
    // money 100. A key given twice counts as refused, not as its last value, and a hero without
    // its experience is refused as a whole.
    const Case cases[] = {
        {"a flipped byte in a key's name", "key_save", root_file(keys_but_one),
         [](Room& r) {
             EXPECT_EQ(r.s.count<O_key_father>(), 5);
             EXPECT_TRUE(r.s.world.exists<O_key_1>());
             EXPECT_EQ(r.s.first<O_key_2>()->x, 102);
         },
         "1 placed objects it does not bring back keep their placed form"},
        {"no keys at all", "key_save", empty, [](Room& r) { EXPECT_EQ(r.s.count<O_key_father>(), 5); },
         "5 placed objects"},
        {"no money counter", "money_save", empty,
         [](Room& r) {
             EXPECT_EQ(r.s.count<O_ui_money>(), 1);
             EXPECT_EQ(r.s.world.g().money, 100);
         },
         "1 placed objects"},
        {"no bag cells", "smallbag_save", empty, [](Room& r) { EXPECT_EQ(r.s.count<O_ui_bag>(), 25); },
         "25 placed objects"},
        {"no bag", "bag_save", empty, [](Room& r) { EXPECT_EQ(r.s.count<O_bag>(), 1); }, "1 placed objects"},
        {"no diamond counter", "blue_save", empty, [](Room& r) { EXPECT_EQ(r.s.count<O_ui_blue>(), 1); },
         "1 placed objects"},
        {"no levelling sign", "lianji_save", empty,
         [](Room& r) { EXPECT_EQ(r.s.count<O_guanka_level>(), 1); }, "1 placed objects"},
        {"no camp chest", "trebox_save", empty, [](Room& r) { EXPECT_EQ(r.s.count<tz_stock_box>(), 1); },
         "1 placed objects"},
        {"no reward markers", "jiangli_save", empty, [](Room& r) { EXPECT_EQ(r.s.count<O_jiangli>(), 5); },
         "5 placed objects"},
        {"loose equipment is a family that may be empty", "equip_save", empty,
         [](Room& r) { EXPECT_EQ(r.s.count<O_equip_father>(), 0); }, ""},
        {"every money value far below the game's", "money_save", root_file(money_element("-100000")),
         [](Room& r) {
             EXPECT_EQ(r.s.world.g().money, 100);
             EXPECT_EQ(r.s.world.g().key1_num, 2);
             EXPECT_EQ(r.s.world.g().key_level, 1);
             EXPECT_GE(r.s.first<O_ui_money>()->image_xscale, 0);
         },
         "skipped 22 values"},
        {"money of -1e308", "money_save", root_file(R"({"obj":"O_ui_money","global.money":-1e308})"),
         [](Room& r) { EXPECT_EQ(r.s.world.g().money, 100); }, "skipped 1 values"},
        {"a bag scale of 300 and a position of 1e308", "bag_save",
         root_file(R"({"obj":"O_bag","image_yscale":300,"x":1e308})"),
         [](Room& r) {
             // A frame runs before looking, so the bag's own steps have worked with whatever the
             // load left; an accepted scale of 300 or an endless position would show by now.
             r.s.run(1);
             EXPECT_DOUBLE_EQ(r.s.first<O_bag>()->image_yscale, 1.05);
             EXPECT_TRUE(std::isfinite(r.s.first<O_bag>()->x));
         },
         "skipped 2 values"},
        {"an equipment level of 1e308", "equip_save",
         root_file(R"({"obj":"O_equip_hat","level":1e308,"x":10,"y":20})"),
         [](Room& r) {
             // The same idea: after a frame the value worked out from the level must still be a
             // finite number.
             r.s.run(1);
             const auto& e = *r.s.first<O_equip_father>();
             EXPECT_EQ(e.level, 1);
             EXPECT_TRUE(std::isfinite(e.value));
         },
         "skipped 1 values"},
        {"values of the wrong type", "blue_save",
         root_file(R"({"obj":"O_ui_blue","x":"3","y":[1],"global.blue":null})"),
         [](Room& r) { EXPECT_EQ(r.s.world.g().blue, 100); }, "skipped 3 values"},
        {"more pieces than any game makes", "equip_save", root_file(many),
         [](Room& r) { EXPECT_LT(r.s.count<O_equip_father>(), 1001); }, "more than any game makes"},
        {"a file larger than any save", "shop_save",
         root_file(R"({"obj":"NPC_shop","pad":")" + std::string(5 << 20, 'x') + "\"}"),
         [](Room& r) { EXPECT_EQ(r.s.count<shop_father>(), 3); }, "larger than any save"},
        {"a bag panel above the room", "bag_save", root_file(R"({"obj":"O_bag","y":-856})"),
         [](Room& r) { EXPECT_EQ(r.s.first<O_bag>()->y, bag_y); }, "skipped 1 values"},
        {"a money counter beside the room", "money_save", root_file(R"({"obj":"O_ui_money","x":-400})"),
         [](Room& r) { EXPECT_GE(r.s.first<O_ui_money>()->x, 0); }, "skipped 1 values"},
        {"a key level with a fraction", "money_save",
         root_file(R"({"obj":"O_ui_money","global.key_level":1.5,"level":2.5})"),
         [](Room& r) { EXPECT_EQ(r.s.world.g().key_level, 1); }, "skipped 2 values"},
        {"a key missing from an element", "blue_save", root_file(R"({"obj":"O_ui_blue","x":176,"y":32})"),
         [](Room& r) { EXPECT_EQ(r.s.world.g().blue, 100); }, "1 values missing from their element"},
        {"a key twice in an element", "blue_save",
         root_file(R"({"obj":"O_ui_blue","x":176,"y":32,"global.blue":7,"global.blue":9})"),
         [](Room& r) { EXPECT_EQ(r.s.world.g().blue, 100); }, "skipped 1 values"},
        {"a hero without its experience", "jiaose_save",
         root_file(R"({"obj":"player_zhanshi","x":10,"y":701,"date":1,"level":4,"skill_1_level":0,)"
                   R"("skill_2_level":0,"skill_3_level":0,"skill_4_level":0})"),
         [](Room& r) { EXPECT_EQ(r.s.count<Player_father>(), 0); }, "names nothing of its family"},
        {"a folder", "lianji_save", "", [](Room& r) { EXPECT_EQ(r.s.count<O_guanka_level>(), 1); },
         "is a folder; moved aside",
         [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"a pipe", "item_save", "", [](Room&) {}, "is a pipe; moved aside",
         [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a link", "key_save", "", [](Room& r) { EXPECT_EQ(r.s.count<O_key_father>(), 5); },
         "is a link; moved aside",
         [](const std::string& path) {
             // The link leads to a file that is a valid empty save. The message shows that the
             // link itself is judged and moved, not the file behind it.
             std::ofstream(path + "_elsewhere") << root_file("");
             std::filesystem::create_symlink(path + "_elsewhere", path);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files and replacements both have to be in the folder before the room is built, as the
        // start is what reads them. For the pipe this matters most: opening one for reading waits
        // for a writer, so a reader that did not look at the kind first would hang here.
        const std::string dir = c.make ? sim::temp_dir() : folder_with({{c.file, c.bytes}});
        if (c.make) c.make(dir + "/" + c.file);
        testing::internal::CaptureStderr();
        // An optional lets the room be built inside the capture and still live after it for the
        // checks.
        std::optional<Room> r;
        r.emplace(dir);
        const std::string err = testing::internal::GetCapturedStderr();
        c.check(*r);
        const std::string line = "save file \"" + c.file + "\"";
        if (c.says.empty()) {
            // Looks for a line about this file only; other lines of the start are not judged.
            EXPECT_EQ(err.find(line), std::string::npos) << err;
        } else {
            EXPECT_NE(err.find(line), std::string::npos) << err;
            EXPECT_NE(err.find(c.says), std::string::npos) << err;
        }
        // And the hub still saves: every file is written again, with five keys in "key_save".
        testing::internal::CaptureStderr();
        r->save_all();
        // The results are complete only once the background write is done, so the wait comes
        // before take_results.
        r->s.files.wait();
        testing::internal::GetCapturedStderr();
        for (const eng::Files::BatchResult& b : r->s.files.take_results()) EXPECT_TRUE(b.ok) << b.file;
        // For the folder, pipe and link rows this shows that an ordinary file now has the name.
        EXPECT_EQ(r->s.files.kind(c.file), eng::Files::Kind::Regular);
        // Read back from the disk: whatever the damage was, the next save must hold the full five
        // keys.
        const std::optional<json> keys = json_load_file(r->s.world, "key_save");
        ASSERT_TRUE(keys);
        EXPECT_EQ(keys->at("root").size(), 5u);
    }
}

TEST(GameSaves, ADamagedFileIsMovedAsideBeforeASaveOverwritesIt) {
    // Text that breaks off inside an element but has its closing zero byte, so it is the JSON that
    // fails and not the ending.
    const std::string bad = std::string("{\"root\":[{\"obj\":") + '\0';
    const std::string dir = folder_with({{"money_save", bad}});
    testing::internal::CaptureStderr();
    Room r(dir);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("moved aside to " + dir + "/money_save.damaged"), std::string::npos) << err;
    // This save reuses the name of the damaged file. The two checks after it show that the copy
    // kept the old bytes and that the name has new ones.
    r.save_all();
    EXPECT_EQ(bytes_of(r.s, "money_save.damaged"), bad);
    EXPECT_NE(bytes_of(r.s, "money_save"), bad);
}

// An earlier damaged copy (a file, or a folder with something in it) keeps its name: the newer one
// takes the next free name, and the saves after it go through.
TEST(GameSaves, EveryDamagedCopyKeepsItsOwnName) {
    namespace fs = std::filesystem;
    const std::string bad = std::string("{\"root\":[{\"obj\":") + '\0';
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder in the way" : "a file in the way");
        // The copy with number 2 is there in both rounds. With the plain name taken as well, the
        // next free one is ".damaged.3".
        const std::string dir = folder_with({{"money_save.damaged.2", "the second"}});
        if (folder) {
            fs::create_directories(dir + "/money_save.damaged");
            std::ofstream(dir + "/money_save.damaged/inside") << "x";
            // In this round the save itself is a folder with something in it, so moving it aside
            // has to keep its contents; the check on "deep" below follows them.
            fs::create_directories(dir + "/money_save/deep");
        } else {
            std::ofstream(dir + "/money_save.damaged", std::ios::binary) << "the first";
            std::ofstream(dir + "/money_save", std::ios::binary) << bad;
        }
        testing::internal::CaptureStderr();
        Room r(dir);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("moved aside to " + dir + "/money_save.damaged.3"), std::string::npos) << err;
        if (folder)
            EXPECT_TRUE(fs::exists(dir + "/money_save.damaged/inside"));
        else
            EXPECT_EQ(bytes_of(r.s, "money_save.damaged"), "the first");
        EXPECT_EQ(bytes_of(r.s, "money_save.damaged.2"), "the second");
        // The conditional covers both rounds: with folder set it asks for the moved directory,
        // otherwise it compares the bytes with bad. The == belongs to the second branch only.
        EXPECT_EQ(folder ? fs::is_directory(dir + "/money_save.damaged.3/deep")
                         : bytes_of(r.s, "money_save.damaged.3") == bad,
                  true);
        r.save_all();
        r.s.files.wait();
        r.s.run(1);
        // An earlier copy in the way must not make later saves fail, so the count of failures has
        // to be zero after a save that ran to its end.
        EXPECT_EQ(r.s.files.failures_in_a_row(), 0);
        EXPECT_EQ(r.s.files.kind("money_save"), eng::Files::Kind::Regular);
    }
}

// A save the disk refuses: one line naming the file and the reason when saving starts to fail, the
// game's toast once for the run, the next saves try again, and one line when saving works again.
TEST(GameSaves, AFailedSaveIsReported) {
    // folder prepares the place and returns its path, mend takes the obstacle away, and says is a
    // piece of the expected line. The loop also uses says to tell the rows apart, so changing one
    // of these texts means changing the comparisons below.
    struct Case {
        const char* what;
        std::function<std::string()> folder;  // the data folder, made to fail
        std::function<void(const std::string&)> mend;
        std::string says;
    };
    // The first path is a file where a folder is needed. The second is a good folder, blocked
    // later. The third ends in a name of 300 characters, beyond the 255 bytes common file systems
    // allow, so it cannot be created or mended.
    const Case cases[] = {
        {"the data folder is a file",
         [] {
             const std::string f = sim::temp_dir() + "/file";
             std::ofstream(f) << "x";
             return f;
         },
         [](const std::string& d) {
             std::filesystem::remove(d);
             std::filesystem::create_directory(d);
         },
         "the data folder is not a folder"},
        {"a save file replaced by a folder while the game runs", [] { return sim::temp_dir(); },
         [](const std::string& d) { std::filesystem::remove(d + "/lianji_save"); }, "\"lianji_save\""},
        {"a path too long", [] { return sim::temp_dir() + "/" + std::string(300, 'd'); },
         [](const std::string&) {}, "cannot be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = c.folder();
        Room r(dir);
        // Done after the room has started, because a start moves a folder with a save's name aside
        // and the obstacle would be gone before the first save.
        if (c.says == "\"lianji_save\"") std::filesystem::create_directory(dir + "/lianji_save");
        testing::internal::CaptureStderr();
        // Three rounds of save, wait for the disk, and one frame for the game to react. The later
        // failures must add neither a second line nor a second toast.
        for (int n = 0; n < 3; ++n) {
            r.save_all();
            r.s.files.wait();
            r.s.run(1);
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_EQ(r.s.count<O_tishikuang>(), 1);
        if (c.says == "cannot be made") {
            // The toast stands at full strength long enough to be read, then fades.
            r.s.run(170);
            const O_tishikuang* toast = r.s.first<O_tishikuang>();
            ASSERT_NE(toast, nullptr);
            EXPECT_EQ(toast->text, "存档失败");
            EXPECT_EQ(toast->text_alpha, 1);
            r.s.run(120);
            EXPECT_EQ(r.s.count<O_tishikuang>(), 0);
            continue;  // nothing mends a name the system refuses
        }
        c.mend(dir);
        testing::internal::CaptureStderr();
        r.save_all();
        r.s.files.wait();
        r.s.run(1);
        // The whole output is compared, so mending gives exactly one line. The 3 is the number of
        // rounds in the loop above.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "fiverows: saving in " + dir + " works again, after 3 failed saves\n");
        EXPECT_TRUE(r.s.files.exists("lianji_save"));
        EXPECT_EQ(r.s.files.failures_in_a_row(), 0);
        // After the mend the path is a real folder, and the room may own it.
        r.s.owns_dir = std::filesystem::is_directory(dir);
    }
}

namespace {

// The files of a save as they lie on the disk, the hidden ones included.
std::map<std::string, std::string> on_disk(const std::string& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

}  // namespace

// A write that fails at any one of the eighteen files keeps the old set whole, with nothing left over.
TEST(GameSaves, ABatchFailingAtAnyFileKeepsTheOldSet) {
    Room r;
    r.save_all();
    r.s.files.wait();
    // Drops the result of this good save, so each round below finds exactly the one result of its
    // own batch.
    r.s.files.take_results();
    const auto old_set = on_disk(r.s.dir);
    std::vector<std::string_view> order;
    // The files in the order they are written: the thirteen snapshots and the five hero records.
    // It turns the position k into the name the result must give.
    for (const SaveRow& row : save_rows()) order.insert(order.end(), row.files.begin(), row.files.end());
    ASSERT_EQ(old_set.size(), 18u);
    ASSERT_EQ(order.size(), 18u);
    for (int k = 0; k < 18; ++k) {
        SCOPED_TRACE(k);
        // The new set has to differ from the old one, otherwise "the old set is still there" would
        // hold even if the new bytes had been written.
        r.s.world.g().money = 1000 + k;
        r.s.files.faults.fail_write_at = k;
        r.save_all();
        r.s.files.wait();
        const auto results = r.s.files.take_results();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_FALSE(results[0].ok);
        EXPECT_EQ(results[0].file, std::string(order[static_cast<size_t>(k)]));
        // Checks bytes and names in one comparison: a file of the new set and a leftover of the
        // failed batch would both show.
        EXPECT_EQ(on_disk(r.s.dir), old_set);
    }
}

// A stop at any step of a save, then a start: the set on the disk is the whole old one or the whole
// new one, never a mix, and nothing of the batch is left over.
TEST(GameSaves, AStopAtAnyRenameLeavesOneWholeSet) {
    // Nineteen stops, one before the journal and one at each of the eighteen renames, each with a
    // new room and folder.
    for (int k = -1; k < 18; ++k) {  // -1: a stop after the files, before the journal
        SCOPED_TRACE(k);
        Room r;
        r.save_all();
        r.s.files.wait();
        const auto old_set = on_disk(r.s.dir);
        // Two changes that go to two different files, money_save and key_save, so a mix of old and
        // new could be told from either whole set.
        r.s.world.g().money = 4321;
        r.s.first<O_key_1>()->x = 77;
        // Worked out from the world before the save and not read from the disk, as the stopped
        // save cannot be trusted to show what it meant to write.
        std::map<std::string, std::string> new_set;
        for (const SnapshotTable* t : snapshot_tables())
            new_set[std::string(t->file)] = snapshot_json(r.s.world, *t).dump() + '\0';
        // Rows count from 1 and the list of record files from 0, hence the row - 1.
        for (int row = 1; row <= 5; ++row)
            new_set[player_record_files[static_cast<size_t>(row - 1)]] =
                player_record_json(r.s.world, row).dump() + '\0';
        if (k < 0)
            r.s.files.faults.stop_before_journal = 1;
        else
            r.s.files.faults.stop_at_rename = k;
        r.save_all();
        r.s.files.wait();
        testing::internal::CaptureStderr();
        { eng::Files start(r.s.dir); }
        testing::internal::GetCapturedStderr();
        const auto after = on_disk(r.s.dir);
        // The journal decides. Without it the new files are dropped and the old set stands; with
        // it the remaining renames are finished, so the new set stands even for k = 0, where the
        // stop came at the first one.
        if (k < 0) {
            EXPECT_EQ(after, old_set);
            continue;
        }
        EXPECT_EQ(after, new_set);
        r.s.owns_dir = false;
        const std::string dir = r.s.dir;
        r.s.files.take_results();
        Room b(dir);
        EXPECT_EQ(b.s.world.g().money, 4321);
        EXPECT_EQ(b.s.first<O_key_1>()->x, 77);
        // The first room gave the folder up above; the last one to use it takes it over.
        b.s.owns_dir = true;
    }
}

TEST(GameSaves, TheHubWritesAndTheRoomReadsInTheirOrders) {
    Room r;
    r.s.files.faults.stop_at_rename = 0;  // leaves the journal, which names the batch in its order
    r.save_all();
    r.s.files.wait();
    std::ifstream in(r.s.dir + "/.save_journal");
    // The journal is plain text: a heading, the eighteen names in the order of the batch, and
    // "end", twenty lines together.
    std::vector<std::string> written;
    for (std::string line; std::getline(in, line);) written.push_back(line);
    const std::vector<std::string> save_order{
        "fiverows save batch", "equip_save",   "key_save",     "item_save",
        "money_save",          "player1_save", "player2_save", "player3_save",
        "player4_save",        "player5_save", "bag_save",     "smallbag_save",
        "lianji_save",         "shop_save",    "trebox_save",  "shipin_save",
        "jiangli_save",        "blue_save",    "jiaose_save",  "end"};
    EXPECT_EQ(written, save_order);
    std::vector<std::string_view> read;
    for (const SaveRow* row : load_order()) read.push_back(row->name);
    // Rows and not files: fourteen names, as the five hero records are one row under
    // "player1_save". Heroes and equipment come last here, although equipment is written first. A
    // changed order changes which objects a later reader finds in the room.
    const std::vector<std::string_view> load{"key_save",     "item_save",   "money_save",    "blue_save",
                                             "player1_save", "bag_save",    "smallbag_save", "lianji_save",
                                             "shop_save",    "trebox_save", "shipin_save",   "jiangli_save",
                                             "jiaose_save",  "equip_save"};
    EXPECT_EQ(read, load);
}

// Saves come faster than a slow disk takes them: the last one is what stands.
TEST(GameSaves, ANewerSaveSupersedesOneStillWaiting) {
    Room r;
    // No wait inside the loop, so saves pile up behind the one being written.
    for (int n = 1; n <= 20; ++n) {
        r.s.world.g().money = n;
        r.save_all();
    }
    r.s.files.wait();
    // At most twenty, as a save replaced while it waited need not have a result of its own; how
    // many are left depends on the disk. What is certain is the content: the comma after 20 keeps
    // a longer number from matching.
    EXPECT_LE(r.s.files.take_results().size(), 20u);
    EXPECT_NE(bytes_of(r.s, "money_save").find("\"global.money\":20,"), std::string::npos);
}

// A save written by the game before its saves were hardened loads as it did then: saved again at
// once, it gives the same bytes.
TEST(GameSaves, AnOlderSaveLoadsTheSame) {
    const auto fixture = std::filesystem::path(__FILE__).parent_path() / "fixtures" / "hub_save";
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(fixture)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Thirteen files, the snapshots without the five hero records, which is why the start has one
    // thing to say about this folder.
    ASSERT_EQ(files.size(), 13u);
    testing::internal::CaptureStderr();
    Room r(folder_with(files));
    // It was written before the hero record files: that is all a start says of it.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("the hero record files \"player1_save\""), std::string::npos) << err;
    EXPECT_EQ(r.s.count<O_equip_father>(), 3);
    EXPECT_EQ(r.s.count<O_ui_bag>(), 25);
    // This save adds the record files to the folder. The comparison below does not see them,
    // because files() asks for the snapshot names alone.
    r.save_all();
    EXPECT_EQ(r.files(), files);
}

// The bytes a save hands to the disk are the text the JSON encoder makes of the same snapshot,
// awkward numbers included.
TEST(GameSaves, TheWrittenTextIsTheEncodedSnapshot) {
    // snapshot_text and snapshot_json build the same content in two ways. The first is what goes
    // to the disk, so it must match the encoder byte for byte, number formats included.
    Room r;
    r.s.run(2);
    int n = 0;
    for (const char* obj : {"O_equip_shield", "O_equip_cloth", "O_i_red", "SHIPIN_baoji", "player_zhanshi"}) {
        ++n;
        // For the first object x is 0.1 + 0.2, which prints as 0.30000000000000004, and y is
        // -1e-300. The test on the pointer skips an object that could not be created.
        if (eng::Instance* i = r.s.world.create(obj, 0.1 + 0.2 * n, -1e-300 * n)) i->image_xscale = 1.0 / 3.0;
    }
    // A double holds this as 9007199254740992, past which not every whole number exists. NaN has
    // to be replaced by a fresh value in both texts, and 1e21 is a whole number too large for a
    // 64-bit integer.
    r.s.world.g().money = 9007199254740993.0;
    r.s.world.g().blue = std::nan("");
    r.s.first<O_key_1>()->x = 1e21;
    for (const SnapshotTable* t : snapshot_tables())
        EXPECT_EQ(snapshot_text(r.s.world, *t), snapshot_json(r.s.world, *t).dump() + '\0') << t->file;
}

namespace {

// A hub saved after some frames of play, and a new start from it with one file taken away or
// damaged first.
struct SavedHub {
    std::string dir;
    explicit SavedHub(const std::function<void(Room&)>& play = nullptr) {
        Room a;
        a.s.owns_dir = false;
        // The constructor leaves no room behind, just the path of a finished folder. It waits for
        // the disk before the room goes, so a file can be removed or damaged straight away.
        dir = a.s.dir;
        a.s.run(2);
        if (play) play(a);
        a.save_all();
        a.s.files.wait();
    }
    // An empty damage text means the file is removed, so this helper cannot make an empty file.
    // The room goes into the caller's optional, because it has to be built here, after the change
    // and inside the capture, and then live on.
    void start_without(std::optional<Room>& r, const std::string& file, const std::string& damage = "") {
        if (damage.empty())
            std::filesystem::remove(dir + "/" + file);
        else
            std::ofstream(dir + "/" + file, std::ios::binary | std::ios::trunc) << damage;
        testing::internal::CaptureStderr();
        r.emplace(dir);
        testing::internal::GetCapturedStderr();
    }
};

}  // namespace

// A hero whose element lost a value it writes into its record is not brought back with a start value
// in its place: its row's record keeps the level and experience of the good record file.
TEST(GameSaves, AHeroLackingAValueItNeedsLeavesItsRecordAlone) {
    for (const std::string& edit : {std::string("lost"), std::string("twice")}) {
        SCOPED_TRACE(edit);
        // The hero stands in row one with level 40 and 123 experience. These numbers go both into
        // its own element and into the record file of its row, and the test then spoils the first
        // and keeps the second.
        SavedHub saved([](Room& a) {
            auto* h = &eng::as<Player_father>(*a.s.world.create("player_zhanshi", 10, 701));
            h->date = 1;
            h->level = 40;
            h->Exp_min = 123;
            a.s.run(1);
        });
        std::string text = bytes_of_file(saved.dir + "/jiaose_save");
        // The text searched for, "Exp_min":123, with its quotes and comma, is 14 characters long,
        // the number erased below. The assert stops the test if the writer's format changes,
        // before the edit could hit the wrong place.
        const size_t at = text.find("\"Exp_min\":123,");
        ASSERT_NE(at, std::string::npos) << text;
        if (edit == "lost")
            text.erase(at, 14);
        else
            text.insert(at, "\"Exp_min\":0,");
        std::optional<Room> r;
        saved.start_without(r, "jiaose_save", text);
        r->s.run(2);
        // No hero is better than one with 0 experience, since such a hero would write that 0 over
        // the 123 in the record.
        EXPECT_EQ(r->s.count<Player_father>(), 0);
        // Read after two frames, so a hero that came back by mistake would have had time to change
        // the record.
        EXPECT_EQ(PLAYER_level_read(0, rec_level, r->s.world.g().player1_value), 40);
        EXPECT_EQ(PLAYER_level_read(0, rec_exp, r->s.world.g().player1_value), 123);
        r->s.owns_dir = true;
    }
}

// The rewards beside the keys are what the player has seen: losing the markers' own file brings the
// markers back as placed, and each keeps the accessory the accessories' file holds for its key.
TEST(GameSaves, RewardsOutliveTheLossOfTheMarkersFile) {
    // The empty string makes start_without remove the file; the other text is a root that breaks
    // off. Both losses must end the same way.
    for (const std::string& damage : {std::string(), std::string("{\"root\":[") + '\0'}) {
        SCOPED_TRACE(damage.empty() ? "lost" : "damaged");
        SavedHub saved;
        // Describes each reward by its object and three of its numbers, under the number of its
        // marker. A marker without a reward is left out, which is why the size is checked below.
        auto rewards = [](Room& r) {
            std::map<int, std::string> out;
            r.s.world.each<O_jiangli>([&](O_jiangli& m) {
                if (const SHIPIN_father* s = m.reward())
                    out[m.number()] = s->object_name() + " " + std::to_string(s->jilv) + " " +
                                      std::to_string(s->damage) + " " + std::to_string(s->timer);
            });
            return out;
        };
        std::map<int, std::string> before;
        {
            testing::internal::CaptureStderr();
            // The reference is an undisturbed start from the same folder, run for the same two
            // frames, so the comparison shows the effect of the lost file and nothing else.
            Room whole(saved.dir);
            testing::internal::GetCapturedStderr();
            whole.s.owns_dir = false;
            whole.s.run(2);
            before = rewards(whole);
        }
        ASSERT_EQ(before.size(), 5u);
        std::optional<Room> r;
        saved.start_without(r, "jiangli_save", damage);
        r->s.run(2);
        EXPECT_EQ(rewards(*r), before);
        // The markers are placed anew and could each bring an accessory of their own; five in
        // total shows that no second set was made beside the saved one.
        EXPECT_EQ(r->s.count<SHIPIN_father>(), 5);
        r->s.owns_dir = true;
    }
}

// The shop after one of its two files was lost: every shelf stands over exactly one offer of its own,
// never two and never none.
TEST(GameSaves, TheShopAfterALostFileHasOneOfferPerShelf) {
    // The two files fail in opposite ways: without shop_save the offers are there and the shelves
    // are placed anew, without equip_save the shelves are there and their offers are gone.
    for (const char* lost : {"shop_save", "equip_save"}) {
        SCOPED_TRACE(lost);
        SavedHub saved;
        std::optional<Room> r;
        saved.start_without(r, lost);
        r->s.run(2);
        // Three shelves and three pieces in the whole room, so a piece left over without a shelf
        // would be noticed too.
        EXPECT_EQ(r->s.count<O_equip_father>(), 3);
        for (int n = 1; n <= 3; ++n) {
            shop_father* shelf = shop_shelf(r->s.world, n);
            ASSERT_TRUE(shelf);
            EXPECT_EQ(shelf->can_buy, 1) << n;
            ASSERT_TRUE(shelf->offer()) << n;
            int offers = 0;
            // The comparison adds 1 for a piece that belongs to shelf n and 0 otherwise.
            r->s.world.each<O_equip_father>([&](O_equip_father& e) { offers += e.gensui == n; });
            EXPECT_EQ(offers, 1) << n;
            // The price follows the shelf: once, twice or five times the value of its offer. A
            // piece worth 10 costs 10 on the first, 20 on the second and 50 on the third, so a
            // price kept from another offer would not fit.
            EXPECT_EQ(shelf->item_value, shelf->offer()->value * (n == 1 ? 1 : n == 2 ? 2 : 5));
        }
        r->s.owns_dir = true;
    }
}
