#include "engine/asset_lists.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace eng {

std::vector<JsonList> read_json_lists(const std::string& dir, const char* what) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    std::vector<JsonList> out;
    for (const auto& f : files) {
        std::ifstream in(f);
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_array()) {
            std::fprintf(stderr, "%s: %s is not a JSON list; skipped\n", what, f.c_str());
            continue;
        }
        out.push_back({f.string(), std::move(j)});
    }
    return out;
}

}  // namespace eng
