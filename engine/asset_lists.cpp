/*
 * Reads the game's asset files and gathers what is wrong with them instead of stopping at the
 * first problem. read_json_lists and shipped_files_present both go through read_asset_file and
 * record failures with add_fault, which prints a line once and keeps it for asset_faults(). A
 * faulty file is skipped and the remaining ones are still handled.
 */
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
#include <set>
#include <sstream>

#include "engine/report.h"

namespace eng {

namespace {

// Guards the list below, which add_fault may be asked to extend from more than one thread.
std::mutex faults_m;
std::vector<std::string>& faults() {
    static std::vector<std::string> f;
    return f;
}

// Told once per file, however many times its table is read (the window's sound player reads the
// sound table a second time).
void add_fault(const char* what, const std::string& file, const std::string& why) {
    std::string line = printable(std::string(what) + ": " + file + ": " + why);
    std::lock_guard lock(faults_m);
    // The whole line is compared, so the same file with a different reason is told again.
    if (std::find(faults().begin(), faults().end(), line) != faults().end()) return;
    std::fprintf(stderr, "fiverows: %s\n", line.c_str());
    faults().push_back(std::move(line));
}

}  // namespace

void report_asset_fault(const char* what, const std::string& file, const std::string& why) {
    add_fault(what, file, why);
}

bool asset_file_usable(const std::string& path, std::string& why) {
    struct stat st;
    // stat follows links, so a link to a regular file passes.
    if (::stat(path.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        why = "a folder, not a file";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return false;
    }
    return true;
}

bool read_asset_file(const std::string& path, std::string& bytes, std::string& why) {
    // Non-blocking, so that opening a pipe returns at once; the type is checked before any read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st;
    // Asks the open descriptor rather than the path, so the file that is checked is the one that
    // is read, even if the path is replaced meanwhile.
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
        // Shifting by 20 turns bytes into MiB: 67108864 becomes 64.
        why = "larger than " + std::to_string(asset_file_cap >> 20) + " MiB";
        ok = false;
    }
    bytes.clear();
    if (ok) {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t off = 0;
        while (off < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + off, bytes.size() - off);
            // A signal interrupted the read before any data came; it is simply tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::strerror(errno);
                ok = false;
                break;
            }
            if (n == 0) break;  // shrunk while read: what is there
            off += static_cast<size_t>(n);
        }
        // Cuts the buffer to what was read; otherwise a shortened file would end in zero bytes.
        bytes.resize(off);
    }
    ::close(fd);
    return ok;
}

std::vector<JsonList> read_json_lists(const std::string& dir, const char* what) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // A folder that cannot be opened ends the loop at once and yields an empty list without a
    // fault.
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified; sorting makes the tables load in the same order on each run.
    std::sort(files.begin(), files.end());
    std::vector<JsonList> out;
    for (const auto& f : files) {
        std::string bytes, why;
        if (!read_asset_file(f.string(), bytes, why)) {
            add_fault(what, f.string(), why);
            continue;
        }
        // Parsing without exceptions returns a discarded value for bad text. That is no array
        // either, so the one test below catches both cases and the message tells them apart.
        nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
        if (!j.is_array()) {
            add_fault(what, f.string(), j.is_discarded() ? "not JSON" : "not a JSON list");
            continue;
        }
        out.push_back({f.string(), std::move(j)});
    }
    return out;
}

bool shipped_files_present(const std::string& dir) {
    const std::string list = dir + "/" + shipped_list;
    std::string bytes, why;
    if (!read_asset_file(list, bytes, why)) {
        add_fault("assets", list, why + "; it lists the files the game ships");
        return false;
    }
    bool ok = true;
    // Remembers folders already reported, so a missing folder gives one fault and not one for each
    // file in it.
    std::set<std::string> missing_folders;
    std::istringstream in(bytes);
    std::string line;
    int lineno = 0;
    while (std::getline(in, line)) {
        ++lineno;
        if (line.empty() || line[0] == '#') continue;
        // Only a file below the assets folder, one folder deep, as the generator writes them.
        const size_t slash = line.find('/');
        // Accepts "a/b.json"; rejects "b.json", "/b.json", "a/", "a/b/c.json" and names containing
        // "..".
        if (slash == std::string::npos || slash == 0 || line.find('/', slash + 1) != std::string::npos ||
            slash + 1 == line.size() || line.find("..") != std::string::npos) {
            add_fault("assets", list + ":" + std::to_string(lineno),
                      "not a file of the assets folder: " + line);
            ok = false;
            continue;
        }
        const std::string folder = dir + "/" + line.substr(0, slash);
        if (missing_folders.count(folder)) continue;
        struct stat st;
        const bool there = ::stat(folder.c_str(), &st) == 0;
        if (!there || !S_ISDIR(st.st_mode)) {
            missing_folders.insert(folder);
            add_fault("assets", folder,
                      there ? "not a folder; the game ships it as one"
                            : "the folder is missing; the game ships it");
            ok = false;
            continue;
        }
        // lstat looks at the entry itself, so a link whose target is gone still counts as present
        // here.
        const std::string file = dir + "/" + line;
        // What stands there is read, and judged, by its own table; here only its absence counts.
        if (::lstat(file.c_str(), &st) != 0) {
            add_fault("assets", file, "missing; the game ships it");
            ok = false;
        }
    }
    return ok;
}

const std::vector<std::string>& asset_faults() {
    std::lock_guard lock(faults_m);
    return faults();
}

}  // namespace eng
