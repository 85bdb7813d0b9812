#pragma once
// The game's data folder. Only fixed bare names (letters, digits, '_', '-', '.') are opened there:
// a name with a path separator, "..", or anything else is refused.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Files {
public:
    explicit Files(std::string dir);
    // $XDG_DATA_HOME/fiverows, or ~/.local/share/fiverows.
    static std::string default_dir();
    const std::string& dir() const { return dir_; }

    static bool valid_name(const std::string& name);
    bool exists(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) const;
    // Writes to a temporary file in the same folder, flushes it to disk, then renames it over the
    // old file, so a crash or a failure never leaves a torn file. False (old file untouched) on any
    // failure.
    bool write(const std::string& name, const std::string& bytes);
    bool remove(const std::string& name);

    // Several writes made durable together (a whole save): between begin_batch and commit_batch each
    // write still goes to its own temporary file, but the renames wait until one flush has put every
    // staged file on the disk. commit_batch is false if any staged write failed; a file whose rename
    // did not happen keeps its old contents.
    void begin_batch();
    bool commit_batch();

    // Tests: make the next write fail just before its rename.
    bool fail_before_rename = false;

private:
    std::string dir_;
    bool batching_ = false;
    bool batch_failed_ = false;
    std::vector<std::pair<std::string, std::string>> staged_;  // temporary path, final path
    bool ensure_dir() const;
};

}  // namespace eng
