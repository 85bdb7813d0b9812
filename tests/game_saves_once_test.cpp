// What the game has once stays once through its save files: doubled lists, two heroes for a row,
// the bag's place and its cells, fractions of diamonds, a file lost among the others.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "heroes/class_table.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "heroes/player_records.h"
#include "loot/accessories.h"
#include "loot/bag.h"
#include "loot/counters.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/slots.h"
#include "shell/game_manager.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/saves.h"
#include "tests/sim.h"

using nlohmann::json;

namespace {

std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

json read_json(const std::string& path) {
    const std::string bytes = read_bytes(path);
    return json::parse(bytes.substr(0, bytes.find('\0')));
}

void write_json(const std::string& path, const json& j) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << j.dump() << '\0';
}

// The game room on a data folder that outlives it; the start's lines on stderr are kept.
struct Start {
    std::optional<sim::Sim> s;
    std::string err;
    explicit Start(const std::string& dir) {
        testing::internal::CaptureStderr();
        s.emplace(1, dir);
        s->owns_dir = false;
        EXPECT_TRUE(s->world.enter_room("game"));
        err = testing::internal::GetCapturedStderr();
    }
    eng::World& w() { return s->world; }
    void save() {
        save_all(s->world);
        s->files.wait();
    }
};

// Where the bagged things lie: each thing's object and level by the number of its cell.
std::map<int, std::string> bagged(eng::World& w) {
    std::vector<const O_ui_bag*> cells;
    w.each<O_ui_bag>([&](O_ui_bag& c) { cells.push_back(&c); });
    std::map<int, std::string> out;
    auto note = [&](eng::Instance& t) {
        for (size_t n = 0; n < cells.size(); ++n)
            if (cells[n]->x == t.x && cells[n]->y == t.y) {
                EXPECT_FALSE(out.count(static_cast<int>(n))) << "two things in cell " << n;
                out[static_cast<int>(n)] = t.object_name();
            }
    };
    w.each<item_father>(note);
    w.each<SHIPIN_father>(note);
    w.each<O_equip_father>(note);
    return out;
}

int counted(eng::World& w, const char* family) {
    return w.count(*eng::Registry::get().find(family));
}

// A hub after some play: a hero in every row, a piece on the first row's slot, things in five bag
// cells (one of them a piece bought at a shelf), the bag open, and the shelves' offers.
struct PlayedHub {
    std::string dir = sim::temp_dir();
    std::map<int, std::string> bag;
    explicit PlayedHub(const std::function<void(eng::World&)>& more = nullptr) {
        Start a(dir);
        eng::World& w = a.w();
        a.s->run(2);
        w.destroy_all<first_game_father>();
        for (int row = 1; row <= 5; ++row) {
            auto& h =
                eng::as<Player_father>(*w.create(hero_class(row - 1)->object().name, 10, party_row_y(row)));
            h.date = row;
            h.level = 10 + row;
        }
        // Pieces fly out and land first; then one goes on the first row's slot and the rest into the bag.
        std::vector<eng::Instance*> things;
        for (const char* thing :
             {"O_i_red", "O_i_green", "SHIPIN_baoji", "O_equip_shield", "O_equip_hat", "O_equip_cloth"})
            things.push_back(w.create(thing, 300, 500));
        a.s->run(200);
        eng::as<O_equip_father>(*things[4]).gensui = 2;  // bought: it keeps its shelf's code
        const O_ui_equip_father* slot = w.first<O_ui_equip_1>();
        things.back()->x = slot->x, things.back()->y = slot->y;
        things.pop_back();
        for (eng::Instance* t : things) {
            EXPECT_TRUE(bag_put(w, *t)) << t->object_name();
            a.s->run(1);
        }
        w.first<O_bag>()->move_towards_point(bag_open_x, bag_y, bag_slide_speed);
        a.s->run(60);
        if (more) more(w);
        bag = bagged(w);
        EXPECT_EQ(bag.size(), 5u);
        a.save();
    }
    ~PlayedHub() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string path(const std::string& file) const { return dir + "/" + file; }
    // Starts on the files as they are, saves after two frames, and checks that the next start reads
    // back every value the game wrote, without a line.
    void saves_back_clean(Start& r) {
        r.s->run(2);
        r.save();
        Start next(dir);
        EXPECT_EQ(next.err, "");
    }
};

size_t lines_naming(const std::string& err, const std::string& file) {
    size_t n = 0;
    for (size_t at = err.find("\"" + file + "\""); at != std::string::npos;
         at = err.find("\"" + file + "\"", at + 1))
        ++n;
    return n;
}

}  // namespace

// Every list said twice: the game keeps the first of each thing it has once and names each file in
// one line, and a save after it is the save of the hub as it was.
TEST(SavesOnce, DoubledListsKeepTheFirstOfEach) {
    PlayedHub hub;
    std::map<std::string, int> before;
    std::map<std::string, std::string> saved_again;
    std::map<std::string, json> played;
    for (const SnapshotTable* t : snapshot_tables())
        played[std::string(t->file)] = read_json(hub.path(std::string(t->file)));
    const char* families[] = {"Player_father", "O_ui_money",     "shop_father", "O_key_father",  "O_bag",
                              "O_ui_bag",      "O_equip_father", "item_father", "SHIPIN_father", "O_jiangli"};
    {
        Start r(hub.dir);
        ASSERT_EQ(r.err, "");
        for (const char* f : families) before[f] = counted(r.w(), f);
        r.s->run(2);
        r.save();
        for (const SnapshotTable* t : snapshot_tables())
            saved_again[std::string(t->file)] = read_bytes(hub.path(std::string(t->file)));
    }
    EXPECT_EQ(before["Player_father"], 5);
    EXPECT_EQ(before["shop_father"], 3);
    EXPECT_EQ(before["O_ui_bag"], 25);
    for (const SnapshotTable* t : snapshot_tables()) {
        const std::string path = hub.path(std::string(t->file));
        json j = played[std::string(t->file)];
        json twice = j["root"];
        for (const json& el : j["root"]) twice.push_back(el);
        j["root"] = twice;
        write_json(path, j);
    }
    Start r(hub.dir);
    for (const char* f : families) EXPECT_EQ(counted(r.w(), f), before[f]) << f;
    for (const SnapshotTable* t : snapshot_tables())
        EXPECT_EQ(lines_naming(r.err, std::string(t->file)), 1u) << t->file << "\n" << r.err;
    EXPECT_EQ(bagged(r.w()), hub.bag);
    r.s->run(2);
    r.save();
    for (const auto& [file, bytes] : saved_again) EXPECT_EQ(read_bytes(hub.path(file)), bytes) << file;
}

// A row that a save gives two heroes (a doubled list, or a game before the rows were held to one):
// the first stays, and the row's record keeps what the other's class had reached.
TEST(SavesOnce, ARowTakenTwiceKeepsItsFirstHeroAndTheOthersProgress) {
    const int other = 7;
    PlayedHub hub([&](eng::World& w) {
        auto& h = eng::as<Player_father>(*w.create(hero_class(other)->object().name, 10, party_row_y(1)));
        h.date = 1;
        h.level = 33;
        h.Exp_min = 44;
        for (int i = 0; i < 3; ++i) w.tick();
    });
    Start r(hub.dir);
    EXPECT_EQ(lines_naming(r.err, "jiaose_save"), 1u) << r.err;
    EXPECT_EQ(r.w().count<Player_father>(), 5);
    std::set<double> rows;
    r.w().each<Player_father>([&](Player_father& h) {
        rows.insert(h.date);
        if (h.date == 1) {
            EXPECT_EQ(h.player_number, hero_class(0)->number());
        }
    });
    EXPECT_EQ(rows.size(), 5u);
    r.s->run(2);
    r.save();
    const json rec = read_json(hub.path("player1_save"));
    EXPECT_EQ(rec[record_key(other, rec_level)], 33);
    EXPECT_EQ(rec[record_key(other, rec_exp)], 44);
    Start next(hub.dir);
    EXPECT_EQ(next.err, "");
}

// The bag and its cells from files that play cannot make: the panel keeps a place play leaves it,
// the cells are laid out by the bag's own rule, and every bagged thing is back in its own cell.
TEST(SavesOnce, TheBagAndItsCellsComeBackWhereThePanelRests) {
    struct Case {
        const char* what;
        std::function<void(PlayedHub&)> damage;
        const char* names;  // the file a line names
    };
    auto edit = [](PlayedHub& h, const char* file, const std::function<void(json&)>& fn) {
        json j = read_json(h.path(file));
        fn(j["root"]);
        write_json(h.path(file), j);
    };
    const Case cases[] = {
        {"one bit flipped in a cell's object name",
         [&](PlayedHub& h) { edit(h, "smallbag_save", [](json& r) { r[3]["obj"] = "O_ui_baf"; }); },
         "smallbag_save"},
        {"the cells' list said twice",
         [&](PlayedHub& h) {
             edit(h, "smallbag_save", [](json& r) {
                 const json once = r;
                 for (const json& el : once) r.push_back(el);
             });
         },
         "smallbag_save"},
        {"the panel at a height play never gives it",
         [&](PlayedHub& h) { edit(h, "bag_save", [](json& r) { r[0]["y"] = 1.5; }); }, "bag_save"},
        {"a panel, its cells and its contents written at that height",
         [&](PlayedHub& h) {
             const double dy = 1.5 - bag_y;
             edit(h, "bag_save", [&](json& r) { r[0]["y"] = 1.5; });
             std::set<std::pair<double, double>> cells;
             edit(h, "smallbag_save", [&](json& r) {
                 for (json& el : r) {
                     cells.emplace(el["x"].get<double>(), el["y"].get<double>());
                     el["y"] = el["y"].get<double>() + dy;
                 }
             });
             for (const char* file : {"item_save", "shipin_save", "equip_save"})
                 edit(h, file, [&](json& r) {
                     for (json& el : r)
                         if (cells.count({el["x"].get<double>(), el["y"].get<double>()}))
                             el["y"] = el["y"].get<double>() + dy;
                 });
         },
         "smallbag_save"},
        {"a panel past the room's edge",
         [&](PlayedHub& h) { edit(h, "bag_save", [](json& r) { r[0]["x"] = 900; }); }, "bag_save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayedHub hub;
        c.damage(hub);
        Start r(hub.dir);
        EXPECT_GE(lines_naming(r.err, c.names), 1u) << r.err;
        const O_bag* bag = r.w().first<O_bag>();
        EXPECT_EQ(bag->y, bag_y);
        EXPECT_EQ(r.w().count<O_ui_bag>(), 25);
        r.s->run(40);
        EXPECT_EQ(bagged(r.w()), hub.bag);
        r.w().each<O_ui_bag>([&](O_ui_bag& cell) { EXPECT_LT(cell.y, eng::room_height); });
        hub.saves_back_clean(r);
    }
}

// A save made while the bag slides starts where play would have gone on: the panel reaches the end
// it was heading for, and every thing rides in its own cell.
TEST(SavesOnce, ASaveInTheBagsSlideGoesOnWithIt) {
    for (const bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "opening" : "closing");
        PlayedHub hub([&](eng::World& w) {
            O_bag* bag = w.first<O_bag>();
            if (opening) {
                bag->x = bag_closed_x;
                bag->open = 0;
                bag->speed = 0;
                for (int i = 0; i < 3; ++i) w.tick();
            }
            bag->move_towards_point(opening ? bag_open_x : bag_closed_x, bag_y, bag_slide_speed);
            for (int i = 0; i < 7; ++i) w.tick();
            EXPECT_GT(bag->speed, 0);
        });
        Start r(hub.dir);
        EXPECT_EQ(r.err, "");
        r.s->run(60);
        const O_bag* bag = r.w().first<O_bag>();
        EXPECT_EQ(bag->x, opening ? bag_open_x : bag_closed_x);
        EXPECT_EQ(bag->open, opening ? 1 : 0);
        EXPECT_EQ(bagged(r.w()), hub.bag);
        hub.saves_back_clean(r);
    }
}

// Diamonds are whole in every path of play: a fraction is refused like a fractional level, and the
// counter keeps its start value. Money is not: a coin made while the money accessory is worn is worth
// a fraction more than its base, so money with a fraction comes back to the last digit.
TEST(SavesOnce, FractionsOfDiamondsAreRefusedAndMoneyKeepsItsOwn) {
    struct Case {
        const char* file;
        const char* key;
        double saved;
        double loaded;  // NAN: refused, the start value stays
        double Globals::*global;
    };
    const Case cases[] = {
        {"blue_save", "global.blue", 1.5, NAN, &Globals::blue},
        {"money_save", "global.money", 4765.25, 4765.25, &Globals::money},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        PlayedHub hub;
        json j = read_json(hub.path(c.file));
        j["root"][0][c.key] = c.saved;
        write_json(hub.path(c.file), j);
        Start r(hub.dir);
        const bool refused = std::isnan(c.loaded);
        EXPECT_EQ(lines_naming(r.err, c.file), refused ? 1u : 0u) << r.err;
        if (refused) {
            EXPECT_NE(r.err.find("skipped 1 values"), std::string::npos) << r.err;
        }
        EXPECT_EQ(r.w().g().*c.global, refused ? Globals{}.*c.global : c.loaded);
        hub.saves_back_clean(r);
    }
}

// Coins and a gem saved on their way to their counters are counted by the start from that save, and
// once only by the game that goes on and sees them land.
TEST(SavesOnce, MoneyAndDiamondsInFlightAreKeptByTheSave) {
    const std::string dir = sim::temp_dir();
    double money = 0, blue = 0, gem = 0;
    {
        Start a(dir);
        eng::World& w = a.w();
        a.s->run(2);
        money = w.g().money, blue = w.g().blue;
        w.create<O_ui_gold>(272, 500);
        w.create<O_ui_copper>(272, 500);
        gem = w.create<O_i_blue>(272, 500)->money;
        a.save();
        a.s->run(600);
        EXPECT_EQ(w.count<ui_flyer>(), 0);
        EXPECT_EQ(w.g().money, money + 101);
        EXPECT_EQ(w.g().blue, blue + gem);
    }
    Start b(dir);
    EXPECT_EQ(b.err, "");
    EXPECT_EQ(b.w().g().money, money + 101);
    EXPECT_EQ(b.w().g().blue, blue + gem);
    std::filesystem::remove_all(dir);
}

// A snapshot file lost among the others is named in one line; a first start, with no file at all,
// says nothing.
TEST(SavesOnce, AFileLostAmongTheOthersIsNamed) {
    {
        Start first(sim::temp_dir());
        EXPECT_EQ(first.err, "");
        std::filesystem::remove_all(first.s->dir);
    }
    for (const SnapshotTable* t : snapshot_tables()) {
        SCOPED_TRACE(t->file);
        PlayedHub hub;
        std::filesystem::remove(hub.path(std::string(t->file)));
        Start r(hub.dir);
        EXPECT_EQ(lines_naming(r.err, std::string(t->file)), 1u) << r.err;
        EXPECT_NE(r.err.find("\"" + std::string(t->file) + "\" is missing"), std::string::npos) << r.err;
    }
}
