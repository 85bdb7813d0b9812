#include "engine/asset_lists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace eng {

namespace {

std::mutex faults_m;
std::vector<std::string>& faults() {
    static std::vector<std::string> f;
    return f;
}

// Told once per file, however many times its table is read (the window's sound player reads the
// sound table a second time).
void add_fault(const char* what, const std::string& file, const std::string& why) {
    std::string line = std::string(what) + ": " + file + ": " + why;
    std::lock_guard lock(faults_m);
    if (std::find(faults().begin(), faults().end(), line) != faults().end()) return;
    std::fprintf(stderr, "fiverows: %s\n", line.c_str());
    faults().push_back(std::move(line));
}

}  // namespace

bool read_asset_file(const std::string& path, std::string& bytes, std::string& why) {
    // Non-blocking, so that opening a pipe returns at once; the type is checked before any read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) {
        why = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        why = "a folder, not a file";
        ok = false;
    } else if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        ok = false;
    } else if (static_cast<uint64_t>(st.st_size) > asset_file_cap) {
        why = "larger than " + std::to_string(asset_file_cap >> 20) + " MiB";
        ok = false;
    }
    bytes.clear();
    if (ok) {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t off = 0;
        while (off < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + off, bytes.size() - off);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::strerror(errno);
                ok = false;
                break;
            }
            if (n == 0) break;  // shrunk while read: what is there
            off += static_cast<size_t>(n);
        }
        bytes.resize(off);
    }
    ::close(fd);
    return ok;
}

std::vector<JsonList> read_json_lists(const std::string& dir, const char* what) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    std::vector<JsonList> out;
    for (const auto& f : files) {
        std::string bytes, why;
        if (!read_asset_file(f.string(), bytes, why)) {
            add_fault(what, f.string(), why);
            continue;
        }
        nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
        if (!j.is_array()) {
            add_fault(what, f.string(), j.is_discarded() ? "not JSON" : "not a JSON list");
            continue;
        }
        out.push_back({f.string(), std::move(j)});
    }
    return out;
}

const std::vector<std::string>& asset_faults() {
    std::lock_guard lock(faults_m);
    return faults();
}

}  // namespace eng
