#include "engine/sdl/fonts.h"

#include <filesystem>

#include "engine/sprites.h"

namespace eng::sdl {

std::string font_path(const std::string& name, std::string& missing) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A bare file name only: the fonts folder is the one place looked in.
    if (!name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos) {
        fs::path own = fs::path(assets_dir()) / "fonts" / name;
        if (fs::is_regular_file(own, ec)) return own.string();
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
