#include "engine/sdl/fonts.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/asset_lists.h"
#include "engine/report.h"
#include "engine/sprites.h"

namespace eng::sdl {

std::string font_path(const std::string& name, std::string& missing) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A bare file name only: the fonts folder is the one place looked in.
    if (!name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos) {
        fs::path own = fs::path(assets_dir()) / "fonts" / name;
        if (fs::is_regular_file(own, ec)) return own.string();
        // Something else standing there (a folder, a pipe) is no font: told once, and the Debian
        // font serves, as it does when nothing stands there.
        if (fs::exists(fs::symlink_status(own, ec))) {
            std::string why;
            asset_file_usable(own.string(), why);
            static std::mutex m;
            static std::set<std::string> told;
            std::lock_guard lock(m);
            if (told.insert(name).second)
                std::fprintf(stderr, "font %s: %s: %s; skipped\n", name.c_str(),
                             printable(own.string()).c_str(), why.c_str());
        }
    }
    const char* system = nullptr;
    const char* package = nullptr;
    if (name == "num.ttf") {
        system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        package = "fonts-dejavu-core";
    } else if (name == "letter.ttf") {
        system = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
        package = "fonts-wqy-microhei";
    }
    if (system && fs::is_regular_file(system, ec)) return system;
    if (package)
        missing = "font " + name + ": " + system + " not found; install the Debian package " + package;
    else
        missing = "font " + name + ": no such font (neither assets/fonts/" + name +
                  " nor one of num.ttf, letter.ttf)";
    return {};
}

}  // namespace eng::sdl
