/*
 * Keeps a game's save files in one folder and puts a whole batch of them on the disk from a writer
 * thread. Between begin_batch and commit_batch, write only gathers bytes in staged_; the commit
 * moves them to pending_, and the writer takes them on as in_flight_. The mutex guards these last
 * two, the flags busy_ and quit_, and the results. Lookups ask the two batches first and then the
 * disk, while single writes, removals and renames wait for the writer to be idle. The constructor
 * settles what an earlier run left before a writer exists, and the destructor joins it.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

namespace {

// The leading dot keeps the journal's names out of reach of saves, because valid_name refuses a
// name that starts with one.
constexpr const char* kJournal = ".save_journal";
constexpr const char* kJournalTmp = ".save_journal.tmp";
constexpr const char* kJournalHead = "fiverows save batch";
constexpr const char* kJournalEnd = "end";

std::string sys_error(int e) {
    return std::strerror(e);
}

// Writes all of `bytes` to a new file and flushes it to the disk. On failure the file is removed and
// `why` says what the system said.
bool put_file(const std::string& path, const std::string& bytes, std::string& why,
              bool fail_as_full = false) {
    // O_TRUNC lets a leftover temporary file of the same name be reused from empty.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = sys_error(errno);
        return false;
    }
    size_t off = 0;
    bool ok = true;
    // The simulated full disk skips the loop but still goes through close and unlink, so it takes
    // the same way out as a real failure.
    if (fail_as_full) {
        why = sys_error(ENOSPC);
        ok = false;
    }
    // write may take fewer bytes than asked. With 10 bytes and a first call that takes 6, off
    // becomes 6 and the next call offers the last 4.
    while (ok && off < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + off, bytes.size() - off);
        // A signal that came before any byte was taken is no failure: the same range is tried
        // again.
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk instead of
            // looping forever.
            why = sys_error(w < 0 ? errno : ENOSPC);
            ok = false;
            break;
        }
        off += static_cast<size_t>(w);
    }
    // The flush must come before the caller's rename, or a crash could leave the final name on a
    // file whose bytes never arrived.
    if (ok && ::fdatasync(fd) != 0) {
        why = sys_error(errno);
        ok = false;
    }
    // close can report a late write error. Its reason is taken only when nothing failed before, so
    // `why` keeps the first cause.
    if (::close(fd) != 0 && ok) {
        why = sys_error(errno);
        ok = false;
    }
    if (!ok) ::unlink(path.c_str());
    return ok;
}

// The renames of a folder reach the disk only when the folder itself is flushed.
bool flush_dir(const std::string& dir) {
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return false;
    const bool ok = ::fsync(dfd) == 0;
    ::close(dfd);
    return ok;
}

bool is_folder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// No lock is needed in recover, since the writer thread starts only with the first commit.
Files::Files(std::string dir) : dir_(std::move(dir)) {
    recover();
}

// The writer looks at pending_ before it obeys quit_, so a batch still waiting is written before
// the join returns. With no batch ever committed there is no thread to join.
Files::~Files() {
    {
        std::unique_lock lock(m_);
        quit_ = true;
    }
    cv_.notify_all();
    if (writer_.joinable()) writer_.join();
}

// A relative XDG_DATA_HOME is passed over: "data" falls through to HOME, while "/data" gives
// "/data/fiverows". With neither variable usable, the folder is relative to the working directory.
std::string Files::default_dir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::string(x) + "/fiverows";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/fiverows";
    return "fiverows-data";
}

bool Files::prepare_dir(const std::string& dir, std::string& why) {
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0) {
        // stat follows links and lstat does not, so a name that only lstat finds is a link whose
        // target cannot be reached.
        if (::lstat(dir.c_str(), &st) == 0) {
            why = "it is a link to nothing";
            return false;
        }
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) {
            why = "it cannot be made: " + ec.message();
            return false;
        }
        // The first stat failed and left nothing usable in st, so it is filled again for the type
        // check below.
        if (::stat(dir.c_str(), &st) != 0) {
            why = "it cannot be made: " + sys_error(errno);
            return false;
        }
    }
    if (!S_ISDIR(st.st_mode)) {
        // This must be read before the next line, where lstat overwrites st with the link's own
        // data.
        const bool file = S_ISREG(st.st_mode);
        const bool link = ::lstat(dir.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        if (file)
            why = link ? "it is a link to a file, not a folder" : "it is a file, not a folder";
        else
            why = link ? "it is a link to something that is not a folder" : "it is not a folder";
        return false;
    }
    // The probe has a fixed name that no save has; a probe left by a stop is overwritten next time.
    const std::string probe = dir + "/.write_probe";
    // O_NOFOLLOW makes a link at the probe's name fail the open, so the file it points to is not
    // truncated.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = "nothing can be written in it: " + sys_error(errno);
        return false;
    }
    const bool wrote = ::write(fd, "1", 1) == 1;
    // Saved at once, because the close and unlink that follow may change errno.
    const int write_errno = errno;
    const bool closed = ::close(fd) == 0;
    ::unlink(probe.c_str());
    if (!wrote || !closed) {
        why = "nothing can be written in it: " + sys_error(wrote ? errno : write_errno);
        return false;
    }
    return true;
}

// Names of 1 to 64 characters pass. "slot-1.json" is allowed; ".hidden", "a..b" and "a/b" are not.
// As no slash and no leading dot gets through, a name joined to dir_ stays directly in that folder
// and cannot match a temporary file.
bool Files::valid_name(const std::string& name) {
    if (name.empty() || name.size() > 64 || name == "." || name == "..") return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return name.find("..") == std::string::npos && name[0] != '.';
}

// The error of create_directories is ignored on purpose of the last check: what counts is whether
// a folder stands there now.
bool Files::ensure_dir() const {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    return fs::is_directory(dir_, ec);
}

// A complete journal names a batch whose every file was on the disk before the journal was: its
// renames are finished. Anything else of a cut batch is dropped, which leaves the old set.
void Files::recover() {
    std::error_code ec;
    // A folder that does not exist yet has nothing to recover; it is made by the first write.
    if (!fs::is_directory(dir_, ec)) return;
    const std::string journal = dir_ + "/" + kJournal;
    if (std::ifstream in{journal, std::ios::binary}) {
        std::vector<std::string> names;
        std::string line;
        bool head = false, end = false;
        while (std::getline(in, line)) {
            // The first line must be the known head, or the file is not read further and counts as
            // incomplete.
            if (!head) {
                head = line == kJournalHead;
                if (!head) break;
            } else if (line == kJournalEnd) {
                end = true;
                break;
            } else if (valid_name(line)) {
                names.push_back(line);
            }
        }
        // Without the end line the list of names may be cut short, so none of its renames is done.
        if (head && end) {
            int moved = 0;
            for (const std::string& n : names) {
                const std::string tmp = dir_ + "/." + n + ".tmp";
                // A missing temporary file means its rename was done before the stop. If a batch
                // of three was cut after two renames, only the third file is moved and the message
                // says 1 of 3.
                if (::access(tmp.c_str(), F_OK) == 0 && ::rename(tmp.c_str(), (dir_ + "/" + n).c_str()) == 0)
                    ++moved;
            }
            // The renames are flushed before the journal goes, so a second stop here can still be
            // rolled forward.
            flush_dir(dir_);
            if (moved)
                std::cerr << "fiverows: finished a save that was cut short (" << moved << " of "
                          << names.size() << " files)\n";
        }
        ::unlink(journal.c_str());
    }
    ::unlink((dir_ + "/" + kJournalTmp).c_str());
    // Temporary files left by a stop before the journal: the old files beside them are whole.
    for (const auto& e : fs::directory_iterator(dir_, ec)) {
        const std::string n = e.path().filename().string();
        // Five characters surround the name: the first dot and ".tmp". For ".save1.tmp", 10 long,
        // substr(1, 5) gives "save1". A file whose middle part is no valid name is left alone.
        if (n.size() > 5 && n[0] == '.' && n.compare(n.size() - 4, 4, ".tmp") == 0 &&
            valid_name(n.substr(1, n.size() - 5)))
            fs::remove(e.path(), ec);
    }
}

// pending_ is searched first because it is newer than in_flight_. The pointer leads into the batch
// itself, so it may be used only while the caller holds m_.
const std::string* Files::batch_bytes(const std::string& name) const {
    if (pending_)
        for (const auto& f : pending_->files)
            if (f.first == name) return &f.second;
    if (in_flight_)
        for (const auto& f : in_flight_->files)
            if (f.first == name) return &f.second;
    return nullptr;
}

bool Files::exists(const std::string& name) const {
    if (!valid_name(name)) return false;
    {
        // The lock is dropped before the disk is asked. That works because the writer clears
        // in_flight_ only after its renames, so a name no longer found here already has its new
        // bytes on the disk.
        std::unique_lock lock(m_);
        if (batch_bytes(name)) return true;
    }
    std::error_code ec;
    return fs::is_regular_file(dir_ + "/" + name, ec);
}

// A name that no batch on its way holds is not touched by the writer: the disk answers for it at
// once. The game room's start right after a save reads every save file, and would otherwise wait
// for all the flushes of a disk that another program keeps busy.
std::optional<uint64_t> Files::size(const std::string& name) const {
    if (!valid_name(name)) return std::nullopt;
    {
        std::unique_lock lock(m_);
        if (const std::string* b = batch_bytes(name)) return b->size();
    }
    std::error_code ec;
    const auto n = fs::file_size(dir_ + "/" + name, ec);
    if (ec) return std::nullopt;
    return n;
}

std::optional<std::string> Files::read(const std::string& name) const {
    if (!valid_name(name)) return std::nullopt;
    {
        std::unique_lock lock(m_);
        // The bytes are copied into the result while the lock is still held, as the batch may be
        // freed afterwards.
        if (const std::string* b = batch_bytes(name)) return *b;
    }
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool Files::write(const std::string& name, const std::string& bytes) {
    if (!valid_name(name)) {
        // One refused name spoils the whole batch: commit_batch will hand over none of it.
        if (batching_) batch_bad_name_ = true;
        return false;
    }
    if (batching_) {
        for (auto& f : staged_.files)
            if (f.first == name) {  // the same file twice in one batch: the last bytes win
                f.second = bytes;
                return true;
            }
        staged_.files.emplace_back(name, bytes);
        return true;
    }
    // The writer uses the same ".NAME.tmp" names, and an older batch finishing later would replace
    // these newer bytes. Waiting rules out both.
    wait();
    if (!ensure_dir()) return false;
    const std::string final_path = dir_ + "/" + name;
    const std::string tmp = dir_ + "/." + name + ".tmp";
    std::string why;
    if (!put_file(tmp, bytes, why)) return false;
    // The flag serves one failure and clears itself, so the next write goes through.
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

// Waiting first keeps a batch on its way from putting the file back after it was removed. A name
// with nothing behind it gives false.
bool Files::remove(const std::string& name) {
    if (!valid_name(name)) return false;
    wait();
    std::error_code ec;
    return fs::remove(dir_ + "/" + name, ec);
}

bool Files::rename(const std::string& name, const std::string& to, std::string* why) {
    if (!valid_name(name) || !valid_name(to)) {
        if (why) *why = "not a name of the game";
        return false;
    }
    wait();
    if (::rename((dir_ + "/" + name).c_str(), (dir_ + "/" + to).c_str()) != 0) {
        if (why) *why = sys_error(errno);
        return false;
    }
    return true;
}

Files::Kind Files::kind(const std::string& name) const {
    if (!valid_name(name)) return Kind::Missing;
    {
        std::unique_lock lock(m_);
        if (batch_bytes(name)) return Kind::Regular;
    }
    struct stat st;
    if (::lstat((dir_ + "/" + name).c_str(), &st) != 0) return Kind::Missing;
    if (S_ISREG(st.st_mode)) return Kind::Regular;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    if (S_ISFIFO(st.st_mode)) return Kind::Pipe;
    if (S_ISLNK(st.st_mode)) return Kind::Link;
    return Kind::Other;
}

// Files staged earlier and never committed are thrown away here.
void Files::begin_batch() {
    batching_ = true;
    batch_bad_name_ = false;
    staged_ = Batch{};
}

// Runs on the caller's thread and does no disk work. An empty or spoiled batch returns before the
// fault settings are taken, so they stay for the next one.
bool Files::commit_batch() {
    batching_ = false;
    Batch b = std::move(staged_);
    staged_ = Batch{};
    if (batch_bad_name_ || b.files.empty()) return false;
    if (on_commit) on_commit(b.files);
    b.faults = faults;
    faults = Faults{};
    b.fail_all = fail_before_rename;
    fail_before_rename = false;
    {
        std::unique_lock lock(m_);
        // Assigning over a batch that still waits drops it without a result; the one in in_flight_
        // is not affected.
        pending_ = std::move(b);
        if (!writer_.joinable()) writer_ = std::thread([this] { writer_loop(); });
    }
    // The writer and the callers of wait share this condition variable, so waking just one thread
    // could wake the wrong one.
    cv_.notify_all();
    return true;
}

void Files::wait() const {
    std::unique_lock lock(m_);
    // busy_ is set under the same lock that empties pending_, so there is no moment when a batch
    // taken by the writer looks finished.
    cv_.wait(lock, [&] { return !pending_ && !busy_; });
}

// The swap keeps the lock short. The counters are changed outside it, so they belong to the
// calling thread. Results of ok, failed, failed leave failures_in_a_row_ at 2.
std::vector<Files::BatchResult> Files::take_results() {
    std::vector<BatchResult> out;
    {
        std::unique_lock lock(m_);
        out.swap(results_);
    }
    for (const BatchResult& r : out) {
        failures_in_a_row_ = r.ok ? 0 : failures_in_a_row_ + 1;
        if (!r.ok) ++failures_, last_failure_ = r;
    }
    return out;
}

void Files::writer_loop() {
    std::unique_lock lock(m_);
    for (;;) {
        cv_.wait(lock, [&] { return pending_ || quit_; });
        if (!pending_) return;  // quitting with nothing left to write
        // Reads answer from this batch while it is written; it changes no more until it is done.
        auto b = std::make_shared<const Batch>(std::move(*pending_));
        pending_.reset();
        busy_ = true;
        in_flight_ = b;
        // The lock is released for the slow disk work, so the game can read and commit meanwhile.
        // The shared batch is const and keeps its bytes in place.
        lock.unlock();
        BatchResult r = put_batch(*b);
        lock.lock();
        // The result is stored before busy_ is cleared, so a caller that waits and then takes
        // results finds it.
        results_.push_back(std::move(r));
        in_flight_.reset();
        busy_ = false;
        cv_.notify_all();
    }
}

Files::BatchResult Files::put_batch(const Batch& b) {
    std::vector<std::string> tmps;
    // Undoes the batch before it is decided by removing the temporary files finished so far.
    // put_file has already removed the one it failed on.
    auto fail = [&](const std::string& file, const std::string& reason) {
        for (const std::string& t : tmps) ::unlink(t.c_str());
        return BatchResult{false, file, reason};
    };
    // An empty shared_future must not be waited on, hence the valid check.
    if (b.faults.held_until.valid()) b.faults.held_until.wait();
    if (!ensure_dir()) {
        std::error_code ec;
        return fail(
            "", fs::exists(dir_, ec) ? "the data folder is not a folder" : "the data folder cannot be made");
    }
    for (size_t i = 0; i < b.files.size(); ++i) {
        const auto& [name, bytes] = b.files[i];
        // A folder in the place of a file would refuse its rename after others were done.
        if (is_folder(dir_ + "/" + name)) return fail(name, sys_error(EISDIR));
        const std::string tmp = dir_ + "/." + name + ".tmp";
        if (b.faults.slow_writer_ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(b.faults.slow_writer_ms));
        std::string why;
        if (!put_file(tmp, bytes, why, static_cast<int>(i) == b.faults.fail_write_at)) return fail(name, why);
        tmps.push_back(tmp);
    }
    if (b.fail_all) return fail(b.files.front().first, "a test made it fail");
    // Returns without calling fail, so the temporary files stay behind as they would after a kill.
    if (b.faults.stop_before_journal) return BatchResult{false, "", "stopped before the journal"};

    // For files a and b the journal holds four lines: the head, a, b and the end line. The end
    // line comes last so that a cut journal can be told from a whole one.
    std::string journal = std::string(kJournalHead) + "\n";
    for (const auto& f : b.files) journal += f.first + "\n";
    journal += std::string(kJournalEnd) + "\n";
    const std::string jtmp = dir_ + "/" + kJournalTmp, jpath = dir_ + "/" + kJournal;
    std::string why;
    if (!put_file(jtmp, journal, why)) return fail("", "the save journal: " + why);
    // The folder flush makes the journal's new name last before the first save file is replaced.
    if (::rename(jtmp.c_str(), jpath.c_str()) != 0 || !flush_dir(dir_)) {
        const int e = errno;
        ::unlink(jtmp.c_str());
        ::unlink(jpath.c_str());
        return fail("", "the save journal: " + sys_error(e));
    }

    // From here the batch is decided: a failed rename is finished by the next start.
    BatchResult r;
    // After a failed rename the loop goes on with the other files, and r keeps the first failure.
    // With stop_at_rename at 1 and three files, one is renamed while two temporary files and the
    // journal remain.
    for (size_t i = 0; i < b.files.size(); ++i) {
        if (static_cast<int>(i) == b.faults.stop_at_rename)
            return BatchResult{false, "", "stopped at a rename"};
        const std::string& name = b.files[i].first;
        if (::rename(tmps[i].c_str(), (dir_ + "/" + name).c_str()) != 0 && r.ok)
            r = BatchResult{false, name, sys_error(errno)};
    }
    // The renames must be on the disk before the journal is removed, or a crash could lose both.
    flush_dir(dir_);
    // After a failure the journal stays, since it is what lets the next start finish the batch.
    if (r.ok) ::unlink(jpath.c_str());
    return r;
}

}  // namespace eng
