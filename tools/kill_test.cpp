// Kills a game with kill -9 at random moments while it saves, again and again, and checks after each
// kill what the next start finds: no temporary file, no journal, and a set of save files that is
// entirely one save the game handed to the disk (or no save yet). Prints the tally.
//   kill_test [KILLS] [DIR]   (default 50 kills, a new folder under /tmp)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/null_canvas.h"
#include "engine/world.h"
#include "shell/globals.h"
#include "shell/saves.h"

namespace fs = std::filesystem;

namespace {

using FileSet = std::map<std::string, size_t>;  // file name to the hash of its bytes

// The game: the hub, a tap every few frames (each tap saves), and some money and diamonds changing
// between taps so that the saves differ. It tells the parent every save it hands to the disk.
[[noreturn]] void play(const std::string& dir, int report_fd, uint64_t seed) {
    eng::NullCanvas canvas;
    canvas.keep_ops = false;
    eng::NullAudio audio;
    eng::Files files(dir);
    files.on_commit = [&](const std::vector<std::pair<std::string, std::string>>& batch) {
        std::string msg = "batch\n";
        for (const auto& [name, bytes] : batch)
            msg += name + " " + std::to_string(std::hash<std::string>{}(bytes)) + "\n";
        msg += "end\n";
        // One write of less than a pipe's buffer arrives whole, even if the kill follows at once.
        if (::write(report_fd, msg.data(), msg.size()) < 0) ::_exit(3);
    };
    eng::World world({&canvas, &audio, &files}, seed);
    if (!world.enter_room("game")) ::_exit(2);
    // The tutorial pages of a first start take the first taps; these taps land in the hub's sky.
    for (long frame = 0;; ++frame) {
        if (frame % 3 == 0) {
            world.g().money += 1;
            world.g().blue = static_cast<double>(frame % 1000);
            world.pointer_press(272, 60);
        }
        if (frame % 3 == 1) world.pointer_release(272, 60);
        world.tick(false);
    }
}

FileSet on_disk(const std::string& dir, int& temporary, bool& journal) {
    FileSet out;
    temporary = 0;
    journal = false;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n == ".save_journal") {
            journal = true;
        } else if (n[0] == '.') {
            ++temporary;
        } else if (n.find('.') == std::string::npos) {
            std::ifstream in(e.path(), std::ios::binary);
            out[n] = std::hash<std::string>{}(std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 50;
    const std::string dir =
        argc > 2 ? argv[2]
                 : (fs::temp_directory_path() / ("fiverows-kill-" + std::to_string(::getpid()))).string();
    fs::create_directories(dir);
    std::mt19937_64 rng(std::random_device{}());
    std::set<FileSet> saves{FileSet{}};  // every set the game handed over; none at first
    int whole = 0, torn = 0, left_tmp = 0, rolled_forward = 0, kills_mid_save = 0, stray_after = 0;
    int no_save_yet = 0;

    for (int k = 0; k < kills; ++k) {
        int fds[2];
        if (::pipe(fds) != 0) return 1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            std::fclose(stderr);  // the game's lines about the hub are not the tally's business
            play(dir, fds[1], rng());
        }
        ::close(fds[1]);
        // A random moment: a start-up takes some tens of milliseconds, then a save every few frames.
        // The reports are read as they come, so that the game never waits on a full pipe.
        std::string reports;
        char buf[65536];
        const auto kill_at =
            std::chrono::steady_clock::now() + std::chrono::microseconds(100000 + rng() % 900000);
        while (std::chrono::steady_clock::now() < kill_at) {
            pollfd p{fds[0], POLLIN, 0};
            if (::poll(&p, 1, 1) > 0 && (p.revents & POLLIN)) {
                const ssize_t n = ::read(fds[0], buf, sizeof buf);
                if (n > 0) reports.append(buf, static_cast<size_t>(n));
            }
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
            reports.append(buf, static_cast<size_t>(n));
        ::close(fds[0]);
        std::istringstream in(reports);
        FileSet batch;
        for (std::string line; std::getline(in, line);) {
            if (line == "batch") {
                batch.clear();
            } else if (line == "end") {
                saves.insert(batch);
            } else {
                const size_t sp = line.find(' ');
                batch[line.substr(0, sp)] = std::stoull(line.substr(sp + 1));
            }
        }

        int tmp = 0;
        bool journal = false;
        on_disk(dir, tmp, journal);
        left_tmp += tmp > 0;
        kills_mid_save += tmp > 0 || journal;
        rolled_forward += journal;
        { eng::Files start(dir); }  // the next start of the game, up to its first read
        int tmp_after = 0;
        bool journal_after = false;
        const FileSet set = on_disk(dir, tmp_after, journal_after);
        stray_after += tmp_after > 0 || journal_after;
        if (saves.count(set)) {
            ++whole;
            no_save_yet += set.empty();
        } else {
            ++torn;
            std::printf("kill %d: the files on the disk are no one save\n", k + 1);
        }
    }
    std::printf("kill_test: %d kills -9 while the game saved (%zu different saves handed to the disk)\n",
                kills, saves.size() - 1);
    std::printf("  start-up found one whole save: %d (no save yet: %d); a mix of saves: %d\n", whole,
                no_save_yet, torn);
    std::printf(
        "  kills in the middle of a save: %d (temporary files left: %d, journal rolled forward: %d)\n",
        kills_mid_save, left_tmp, rolled_forward);
    std::printf("  temporary files or journal left after the start: %d\n", stray_after);
    std::error_code ec;
    if (argc <= 2) fs::remove_all(dir, ec);
    return torn == 0 && stray_after == 0 ? 0 : 1;
}
