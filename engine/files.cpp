#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

Files::Files(std::string dir) : dir_(std::move(dir)) {}

std::string Files::default_dir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::string(x) + "/fiverows";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/fiverows";
    return "fiverows-data";
}

bool Files::valid_name(const std::string& name) {
    if (name.empty() || name.size() > 64 || name == "." || name == "..") return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return name.find("..") == std::string::npos && name[0] != '.';
}

bool Files::ensure_dir() const {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    return fs::is_directory(dir_, ec);
}

bool Files::exists(const std::string& name) const {
    if (!valid_name(name)) return false;
    std::error_code ec;
    return fs::is_regular_file(dir_ + "/" + name, ec);
}

std::optional<std::string> Files::read(const std::string& name) const {
    if (!valid_name(name)) return std::nullopt;
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool Files::write(const std::string& name, const std::string& bytes) {
    if (!valid_name(name) || !ensure_dir()) return false;
    const std::string final_path = dir_ + "/" + name;
    const std::string tmp = dir_ + "/." + name + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t off = 0;
    while (off < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + off, bytes.size() - off);
        if (w <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        off += static_cast<size_t>(w);
    }
    if (batching_) {
        if (::close(fd) != 0) {
            ::unlink(tmp.c_str());
            batch_failed_ = true;
            return false;
        }
        for (auto& st : staged_)
            if (st.first == tmp) return true;  // the same file twice in one batch: the last bytes win
        staged_.emplace_back(tmp, final_path);
        return true;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (fail_before_rename) {
        fail_before_rename = false;
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), final_path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

void Files::begin_batch() {
    batching_ = true;
    batch_failed_ = false;
    staged_.clear();
}

bool Files::commit_batch() {
    batching_ = false;
    bool ok = !batch_failed_;
    auto staged = std::move(staged_);
    staged_.clear();
    // One flush of the file system carries every staged file to the disk; where that is not to be
    // had, each file is flushed on its own.
    bool flushed = false;
    const int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        flushed = ::syncfs(dfd) == 0;
        ::close(dfd);
    }
    for (auto& [tmp, final_path] : staged) {
        bool good = flushed;
        if (!good) {
            const int fd = ::open(tmp.c_str(), O_WRONLY | O_CLOEXEC);
            good = fd >= 0 && ::fsync(fd) == 0;
            if (fd >= 0) ::close(fd);
        }
        if (good && fail_before_rename) {
            fail_before_rename = false;
            good = false;
        }
        if (!good || ::rename(tmp.c_str(), final_path.c_str()) != 0) {
            ::unlink(tmp.c_str());
            ok = false;
        }
    }
    return ok;
}

bool Files::remove(const std::string& name) {
    if (!valid_name(name)) return false;
    std::error_code ec;
    return fs::remove(dir_ + "/" + name, ec);
}

}  // namespace eng
