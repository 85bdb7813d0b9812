#pragma once
// The save files: storage, and one writer and one reader per snapshot file. Each takes the world
// (the game manager's) and returns nothing; a reader whose file is missing changes nothing.
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world.h"

// Writes the JSON text of `root` followed by one zero byte under a bare file name. The old file is
// replaced whole or, when the write fails, left as it was; false then.
bool json_save_file(eng::World& w, const std::string& name, const nlohmann::json& root);
// Reads a file back: the JSON object before the first zero byte. Nothing when the file is missing,
// and nothing (with one line on stderr, the file moved aside) when something else stands at its name
// (a folder, a pipe, a link) or the file holds no such object. A key that stands twice in one object
// comes back as a value that is no number, so that its reader skips it like any damaged value.
std::optional<nlohmann::json> json_load_file(eng::World& w, const std::string& name);
// One line on stderr for a save file the game cannot use, which is moved aside to "NAME.damaged" so
// that the next save does not overwrite what is left of it; where that name is taken, to the first
// free one of "NAME.damaged.2", "NAME.damaged.3", ..., so that no earlier damaged copy is lost.
void report_damaged(eng::World& w, const std::string& name, const std::string& why);

// ---- Snapshot files: one element per active instance of a family ----

// The values the game itself can give a saved field or global. A value from a file outside them
// (or not a number) is skipped, and the field keeps what its creation gave it.
struct SaveRange {
    double lo, hi;
    bool whole = false;  // no fraction either
    bool holds(double v) const { return v >= lo && v <= hi && (!whole || v == std::trunc(v)); }
};

// What a saved value must be, beyond its range, for a reader to take it.
enum class SaveCheck {
    Any,
    Sprite,  // the identity of a sprite the game has
    // Without it, in range, the element is not created at all: the values a hero writes into its
    // class's record every frame, which a start value must never overwrite.
    Required,
    // The flag that tells the player's things from offers: a value that cannot be read counts as the
    // player's (1), so that damage never turns something the player owns into an offer, which the
    // next start would drop as a second offer on its shelf or marker.
    Owned,
};

struct SaveKey {
    std::string_view key;  // exactly as it stands in the file
    SaveRange range;
    SaveCheck check = SaveCheck::Any;
    constexpr SaveKey(const char* k, SaveRange r, SaveCheck c = SaveCheck::Any)
        : key(k), range(r), check(c) {}
};

// Where the bag cells of the saved game stood: the positions of "smallbag_save" in its order, read
// as they stand in the file (a value the cells refuse still tells where a bagged thing lay; a cell
// whose place is no number keeps its number, and no thing is found at it).
struct SavedCells {
    std::vector<std::pair<double, double>> at;
    // The number of the saved cell at exactly (x, y), or -1.
    int number_at(double x, double y) const;
};
SavedCells saved_cells(eng::World& w);

struct SnapshotTable;
// What an element holds that the game has only once (a bag cell, a hero's slot, an offer): a name
// for it, or "" when it holds nothing such. Of two elements that name the same offer, and of two
// exact copies, the first is kept; a second thing of the player's that names a taken place is kept
// too, and goes to the first free bag cell (or beside a full bag) once every file is read.
struct Claim {
    std::string place;
    bool offer = false;  // a shelf's or a marker's, not yet the player's
};
using ClaimFn = Claim (*)(eng::World& w, const SnapshotTable& t, const nlohmann::json& el,
                          const SavedCells& cells);

struct SnapshotTable {
    std::string_view file;
    std::string_view family;
    std::vector<std::string_view> objects;  // the objects a file of this game names under "obj"
    std::vector<SaveKey> keys;              // in the order the writer sets them
    // The room places this family (a counter, the bag, the keys): one of its objects that the file
    // does not bring back keeps its placed form instead of vanishing for good.
    bool placed = false;
    // More elements than this no game makes: the file counts as damaged.
    size_t max_elements = 1000;
    // The game holds at most this many of each object (0: no such bound); the first are kept.
    size_t per_object = 0;
    // A key whose value no two elements share (a hero's party row); the first is kept.
    std::string_view one_per = {};
    ClaimFn claim = nullptr;
};

// The value a key of `t` takes from an element, or nothing where the reader would refuse it.
std::optional<double> saved_value(const SnapshotTable& t, const nlohmann::json& el, std::string_view key);

// Where a key's value lives. "global.NAME" is the global NAME; any other key is the field of that
// name. A trailing '=' or ';' is part of the key only, never of the name ("nandu=" is the field
// nandu, "global.key4_num;" the global key4_num).
struct SaveTarget {
    bool global = false;
    std::string name;
};
SaveTarget save_key_target(std::string_view key);

// The file's JSON as the writer makes it from the current instances and globals.
nlohmann::json snapshot_json(eng::World& w, const SnapshotTable& t);
// The same file as its bytes on disk (its text and the zero byte), written straight from the
// instances; what a save hands to the disk.
std::string snapshot_text(eng::World& w, const SnapshotTable& t);
void snapshot_save(eng::World& w, const SnapshotTable& t);
// `at` is the instance whose position new instances are created at (the manager).
void snapshot_load(eng::World& w, const eng::Instance& at, const SnapshotTable& t);

// The thirteen snapshot files of the game, in the order the hub saves them.
const std::vector<const SnapshotTable*>& snapshot_tables();
const SnapshotTable* snapshot_table(std::string_view file);

// Every save file of the game, once: its writer and its reader, in the order the hub writes them,
// and its place in the order the room start reads them. The hero record files are one row.
struct SaveRow {
    std::string_view name;
    std::vector<std::string_view> files;  // what its writer writes, in that order
    void (*save)(eng::World& w);
    void (*load)(eng::World& w, const eng::Instance& at);
    int load_rank;  // 0 is read first
};
const std::vector<SaveRow>& save_rows();
// The rows in the order the room start reads them.
std::vector<const SaveRow*> load_order();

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

// Every save file, in the order the hub writes them, as one batch: encoded here, put on the disk by
// the files' writer, all of them or none.
void save_all(eng::World& w);
// Every reader, in the order of the room start; `at` is the manager.
void load_all(eng::World& w, const eng::Instance& at);
// Reports saves that the disk refused: one line on stderr when saving starts to fail, with its
// reason, and the game's toast; one line when it works again. The manager calls it every frame.
void save_poll(eng::World& w);
