#pragma once
// The asset tables (sprites, paths, sounds) are folders of JSON files, each a list of entries,
// read in file-name order so that the result never depends on the file system's order.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {

struct JsonList {
    std::string file;
    nlohmann::json entries;  // always an array
};

// The largest asset file that is read: many times the largest table or room the game has, and
// small enough that a stray file cannot stall the start.
constexpr uint64_t asset_file_cap = 16u << 20;

// Whether the file at `path` is one that can be read as an asset: a regular file, or a link to one.
// False with the reason in `why` ("a folder, not a file", "not a regular file", or the system's
// words); nothing is opened, so a pipe cannot make it wait.
bool asset_file_usable(const std::string& path, std::string& why);

// Reads one asset file whole. Only a regular file is read: a folder, a pipe or a device in its place
// is refused before anything waits on it, and so is a file larger than the cap. False with the
// reason in `why`.
bool read_asset_file(const std::string& path, std::string& bytes, std::string& why);

// Every *.json under dir that holds a JSON list. A file there that cannot be read or is not a JSON
// list is a damaged table: one line on stderr naming it (`what` says which table), and it stands in
// asset_faults(). A missing folder is an empty table.
std::vector<JsonList> read_json_lists(const std::string& dir, const char* what);

// Tells a damaged asset file the same way read_json_lists does: one line, "TABLE: FILE: why", made
// printable as a whole (file names and table values are bytes from outside the game), and it stands
// in asset_faults(). Pass the raw bytes.
void report_asset_fault(const char* what, const std::string& file, const std::string& why);

// The list of every table and room file the game ships, one path a line relative to the assets
// folder, written by tools/gen_asset_list.py beside the folders it names.
constexpr const char* shipped_list = "shipped.txt";

// Checks that every file the list names stands in the assets folder `dir`: a missing file, or a
// missing folder (one line for the folder, not one for each of its files), is a damaged asset. A
// missing or unreadable list is one too. True when nothing is missing.
bool shipped_files_present(const std::string& dir);

// The damaged asset files met since the start, one "TABLE: FILE: why" each. The game cannot run
// with any: whole sets of sprites or sounds would be missing.
const std::vector<std::string>& asset_faults();

}  // namespace eng
