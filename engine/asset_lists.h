#pragma once
// The asset tables (sprites, paths, sounds) are folders of JSON files, each a list of entries,
// read in file-name order so that the result never depends on the file system's order.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {

struct JsonList {
    std::string file;
    nlohmann::json entries;  // always an array
};

// Every *.json under dir that holds a JSON list; any other file there is skipped with a line on
// stderr naming it (`what` says which table). A missing folder is an empty table.
std::vector<JsonList> read_json_lists(const std::string& dir, const char* what);

}  // namespace eng
