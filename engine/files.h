#pragma once
// The game's data folder. Only fixed bare names (letters, digits, '_', '-', '.') are opened there:
// a name with a path separator, "..", or anything else is refused.
//
// A whole save is a batch: the game hands its files over in memory and goes on with its frame, while
// a writer thread puts them on the disk all or nothing. Each file goes to a temporary file
// (".NAME.tmp") that is flushed; then a journal naming the batch is written and flushed; then every
// temporary file is renamed over its file, and the journal is removed. A stop anywhere leaves either
// no complete journal (the old set stands; the temporary files are swept at the next start) or a
// complete one, which the next start rolls forward.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace eng {

class Files {
public:
    // Opening the folder is the game's start-up for its files: a batch that a stop cut short is
    // finished or dropped here, before anything reads a file.
    explicit Files(std::string dir);
    // Quitting waits for the writer, so the last save reaches the disk. Whoever quits takes the last
    // results first (wait, then take_results): what is left here is dropped.
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    // $XDG_DATA_HOME/fiverows, or ~/.local/share/fiverows.
    static std::string default_dir();
    // The start's check of the data folder, before anything reads or writes a save: the folder is
    // made, with its parents, when missing; then it must be a folder (a link to one will do) and take
    // a write (a small probe file, removed again). False with the reason in `why`.
    static bool prepare_dir(const std::string& dir, std::string& why);
    const std::string& dir() const { return dir_; }

    static bool valid_name(const std::string& name);
    // True as well for a file of a batch still on its way to the disk.
    bool exists(const std::string& name) const;
    // Reads see every batch handed over before them without waiting for the writer: a file of a batch
    // still on its way to the disk is answered from the batch's bytes.
    std::optional<uint64_t> size(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) const;
    // Outside a batch: writes to a temporary file, flushes it, then renames it over the old file, so a
    // crash or a failure never leaves a torn file. False (old file untouched) on any failure.
    // Inside a batch: the bytes are kept for the batch; false only for a name that is not allowed.
    bool write(const std::string& name, const std::string& bytes);
    bool remove(const std::string& name);
    // Renames `name` to `to`, replacing an older `to`; false (with errno's text in `why`) when it fails.
    bool rename(const std::string& name, const std::string& to, std::string* why = nullptr);

    // What stands at a name in the folder, the link itself rather than what it points to. A file of a
    // batch still on its way to the disk is a regular file.
    enum class Kind { Missing, Regular, Folder, Pipe, Link, Other };
    Kind kind(const std::string& name) const;

    void begin_batch();
    // Hands the batch to the writer. A batch still waiting for it is dropped: the newer save has
    // everything the older one had. False when there was nothing to hand over or a name was refused;
    // how the disk took it comes later from take_results.
    bool commit_batch();
    // Waits until every batch handed over is on the disk or has failed.
    void wait() const;

    struct BatchResult {
        bool ok = true;
        std::string file;    // the file that failed ("" for the folder itself)
        std::string reason;  // as the system says it
    };
    // What the writer did with each batch since the last call, oldest first.
    std::vector<BatchResult> take_results();
    // Failed batches since the last one that succeeded (counted as results are taken).
    int failures_in_a_row() const { return failures_in_a_row_; }
    // Failed batches of this run, and the newest of them (counted as results are taken).
    int failures() const { return failures_; }
    const BatchResult& last_failure() const { return last_failure_; }

    // Tests: make the next single write fail just before its rename, or the next batch fail.
    bool fail_before_rename = false;
    // Tests and tools: fault injection for the next batch handed over. -1 is off.
    struct Faults {
        int fail_write_at = -1;       // the write of the Nth file (0-based) fails as a full disk would
        int stop_at_rename = -1;      // the writer stops as if killed before the Nth rename (0-based)
        int stop_before_journal = 0;  // 1: stop as if killed after the files, before the journal
        int slow_writer_ms = 0;       // the writer takes this long over each file, as a busy disk would
        // The writer waits for this before it writes anything of the batch: a test holds it there for as
        // long as it looks at a batch on its way, however slowly its own thread runs.
        std::shared_future<void> held_until;
    };
    Faults faults;
    // Tools: sees every batch (its files by name, with their bytes) as the game hands it over.
    std::function<void(const std::vector<std::pair<std::string, std::string>>&)> on_commit;

private:
    struct Batch {
        std::vector<std::pair<std::string, std::string>> files;  // name, bytes
        Faults faults;
        // Tools: sees every batch (its files by name, with their bytes) as the game hands it over.
        std::function<void(const std::vector<std::pair<std::string, std::string>>&)> on_commit;
        bool fail_all = false;
    };

    std::string dir_;
    bool batching_ = false;
    bool batch_bad_name_ = false;
    Batch staged_;

    mutable std::mutex m_;
    mutable std::condition_variable cv_;
    std::optional<Batch> pending_;            // waiting for the writer
    std::shared_ptr<const Batch> in_flight_;  // the batch the writer is on
    bool busy_ = false;
    bool quit_ = false;
    std::vector<BatchResult> results_;
    int failures_in_a_row_ = 0;
    int failures_ = 0;
    BatchResult last_failure_;
    std::thread writer_;

    bool ensure_dir() const;
    // The bytes of `name` in the newest batch not yet on the disk, if it holds the name (lock held).
    const std::string* batch_bytes(const std::string& name) const;
    void recover();
    void writer_loop();
    BatchResult put_batch(const Batch& b);
};

}  // namespace eng
