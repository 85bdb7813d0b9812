// The app as a person or a tool drives it from the command line: what each way of calling it gives,
// and what it says when the call is wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sprites.h"
#include "tests/sdl_screens.h"
#include "tests/sim.h"

namespace {

struct AppRun {
    int code = -1;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the game with these arguments (already quoted for the shell) in a fresh data folder; `env`
// puts variables before it ("NAME=VALUE ").
AppRun run_app(const std::string& args, const std::string& dir, const std::string& env = "") {
    const std::string cmd = "cd " + dir + " && " + env +
                            "SDL_AUDIODRIVER=dummy timeout 120 " FIVEROWS_APP " " + args + " >" + dir +
                            "/out.txt 2>" + dir + "/err.txt";
    const int status = std::system(cmd.c_str());
    AppRun r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(dir + "/out.txt");
    r.err = slurp(dir + "/err.txt");
    return r;
}

// The lines of `err` in order, without their ends.
std::vector<std::string> lines_of(const std::string& err) {
    std::vector<std::string> out;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

struct Folder {
    std::string dir = sim::temp_dir();
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string put(const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
        return dir + "/" + name;
    }
};

}  // namespace

TEST(App, AHeadlessRunDumpsTheTitleRoom) {
    Folder f;
    const AppRun r = run_app("--headless --frames 60 --data-dir data --dump state.json", f.dir);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto j = nlohmann::json::parse(slurp(f.dir + "/state.json"));
    EXPECT_EQ(j.at("room"), "title");
    EXPECT_EQ(j.at("frame"), 60);
}

TEST(App, AScreenshotIsAPngOfTheRoomSize) {
    Folder f;
    const AppRun r = run_app("--headless --frames 3 --data-dir data --screenshot shot.png", f.dir);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string png = slurp(f.dir + "/shot.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 544);
    EXPECT_EQ(be32(20), 1024);
}

TEST(App, HelpSaysHowTheSeedIsChosen) {
    Folder f;
    const AppRun r = run_app("--help", f.dir);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("seeds from the clock"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("uses 1"), std::string::npos) << r.out;
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.back(), '\n');
}

// Whole numbers read the same wherever they stand, with or without spaces around them.
TEST(App, WholeNumbersParseOneWay) {
    Folder f;
    for (const char* frames : {"' 10'", "'10 '", "10"}) {
        const AppRun r =
            run_app(std::string("--headless --frames ") + frames + " --data-dir data --dump s.json", f.dir);
        ASSERT_EQ(r.code, 0) << frames << r.err;
        EXPECT_EQ(nlohmann::json::parse(slurp(f.dir + "/s.json")).at("frame"), 10) << frames;
    }
}

// Each wrong call: its exit code and the words of its one message.
TEST(App, WrongCallsSayWhatIsWrong) {
    Folder f;
    f.put("bad.txt", "1 tap 10 20\n# fine\n3 tapp 1 2\n");
    f.put("far.txt", "9223372036854775800 tap 1 1\n");
    f.put("near_end.txt", "70 tap 1 1\n");
    f.put("long_drag.txt", "1 drag 0 0 10 10 100000\n");
    f.put("long_token.txt", "1 " + std::string(10000, 'x') + "\n");
    std::filesystem::create_directory(f.dir + "/folder.txt");
    struct Case {
        std::string args;
        int code;
        std::string says;
    };
    const std::string h = "--headless --data-dir data ";
    const Case cases[] = {
        {h + "--frames 30 --script bad.txt", 2, "bad.txt:3:"},
        {h + "--frames 60 --script far.txt", 2, "far.txt:1: frame 9223372036854775800 is past"},
        {h + "--frames 60 --script near_end.txt", 2, "past the run's 60 frames"},
        {h + "--frames 60 --script long_drag.txt", 2, "STEPS must be 1 to 10000"},
        {h + "--frames 60 --script long_token.txt", 2, "'" + std::string(80, 'x') + "...'"},
        {h + "--frames 60 --script missing.txt", 1, "cannot read script missing.txt"},
        {h + "--frames 60 --script folder.txt", 1, "is a folder"},
        {h + "--frames 60 --script /dev/zero", 1, "larger than"},
        {h + "--frames -1", 1, "--frames needs a whole number"},
        {h + "--frames 1x", 1, "--frames needs a whole number"},
        {h + "--frames 0 --screenshot s.png", 1, "--screenshot needs --frames 1 or more"},
        {h + "--frames 2 --screenshot /dev/full", 1, "cannot write the screenshot /dev/full"},
        {h + "--frames 2 --dump /dev/full", 1, "cannot write the dump /dev/full"},
        {"--headless --frames 2 --data-dir ''", 1, "--data-dir needs a folder"},
        {h + "--frames 2 --seed -3", 1, "--seed needs a whole number, 0 or more"},
        {h + "--frames 2 --wat", 1, "unknown option --wat"},
        {"--frames 10", 1, "--frames needs --headless"},
        {"--script bad.txt", 1, "--script needs --headless"},
        {"--dump s.json", 1, "--dump needs --headless"},
        {"--screenshot s.png", 1, "--screenshot needs --headless"},
        {h + "--frames 2 '--wat\x1b[31m\xff'", 1, "unknown option --wat\\x1b[31m\\xff"},
        {h + "--frames 2 --script 'gone\x1b[2J.txt'", 1, "cannot read script gone\\x1b[2J.txt"},
        {h + "--frames 2 --dump '/dev/full/\x1b[2J'", 1, "cannot write the dump /dev/full/\\x1b[2J"},
    };
    for (const Case& c : cases) {
        const AppRun r = run_app(c.args, f.dir);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_LT(r.err.size(), 400u) << c.args;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << c.args << ": quoted printable";
    }
}

// A run that ends on a screenshot plays exactly as one without: some of the game's state lives in
// draw events (a row slot takes the frame of its hero's weapon while it is drawn, and which piece it
// accepts goes by that frame), so every frame's draw events run, shown or not.
TEST(App, AScreenshotRunPlaysAsOneWithout) {
    Folder f;
    // The title's start, the camp's three tutorial pages and the gift, whose glove goes to the bag;
    // an assassin in row 1; the bag opened and the glove dragged from its first cell onto the row's slot.
    f.put("play.txt",
          "70 tap 272 560\n202 tap 272 300\n224 tap 272 300\n246 tap 272 300\n268 tap 272 320\n"
          "390 tap 315 371\n420 tap 32 731\n480 tap 160 733\n560 tap 517 856\n620 drag 255 736 100 733 15\n");
    // The seed makes the gift's piece a glove, landed where the script taps it.
    const std::string run = "--headless --frames 700 --seed 3 --script play.txt ";
    const AppRun a = run_app(run + "--data-dir a --dump a.json", f.dir);
    ASSERT_EQ(a.code, 0) << a.err;
    const AppRun b = run_app(run + "--data-dir b --dump b.json --screenshot b.png", f.dir);
    ASSERT_EQ(b.code, 0) << b.err;
    auto ja = nlohmann::json::parse(slurp(f.dir + "/a.json"));
    auto jb = nlohmann::json::parse(slurp(f.dir + "/b.json"));
    int on_slot = 0;
    for (const auto& i : jb.at("instances"))
        if (i.at("obj") == "O_equip_glove" && i.at("x") == 100 && i.at("y") == 733) ++on_slot;
    EXPECT_EQ(on_slot, 1) << "the glove lies on the assassin's slot";
    // Font handles are the renderer's own numbers.
    for (auto* j : {&ja, &jb})
        for (const char* font : {"num", "letter"}) j->at("globals").erase(font);
    EXPECT_TRUE(ja == jb) << "the two runs part ways";
}

// The title's exit button ends the game before the frame a screenshot was asked of: no picture of a
// frame that never came, and a failure, while the dump tells where the game stopped.
TEST(App, AGameThatEndsEarlyHasNoScreenshot) {
    Folder f;
    f.put("quit.txt", "10 tap 272 800\n");
    const AppRun r = run_app(
        "--headless --frames 60 --script quit.txt --data-dir data --dump d.json --screenshot s.png", f.dir);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("the game ended after 12 of the 60 frames; no screenshot s.png"), std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(f.dir + "/s.png"));
    const auto j = nlohmann::json::parse(slurp(f.dir + "/d.json"));
    EXPECT_EQ(j.at("frame"), 12);
    // Without a screenshot the same run is a success.
    EXPECT_EQ(run_app("--headless --frames 60 --script quit.txt --data-dir data", f.dir).code, 0);
}

// Fonts come from the renderer whichever frame asks for them: the game room, entered long before the
// one frame that is rendered, draws its letter-font texts in the screenshot (here the toast of a key
// tapped with no hero in the party, orange on its dark panel).
TEST(App, AScreenshotShowsTheLetterFontOfARoomEnteredEarlier) {
    Folder f;
    // The title's start, the camp's three tutorial pages, the way to the gate and its two pages, then
    // key 1 tapped twice.
    f.put("toast.txt",
          "70 tap 272 560\n202 tap 272 300\n224 tap 272 300\n246 tap 272 300\n300 tap 38 330\n"
          "400 tap 272 300\n422 tap 272 300\n460 tap 444 300\n480 tap 444 300\n");
    const AppRun r =
        run_app("--headless --frames 490 --script toast.txt --data-dir data --screenshot t.png", f.dir);
    ASSERT_EQ(r.code, 0) << r.err;
    const screens::Shot shot(f.dir + "/t.png");
    ASSERT_TRUE(shot.ok());
    const int orange = shot.count_if(
        128, 325, 300, 350, [](screens::Rgb p) { return p.r > 180 && p.g > 100 && p.g < 200 && p.b < 120; });
    EXPECT_GT(orange, 40) << "the toast's text \"请先创建一个角色\" is drawn";
}

// A save made in the last frames may still be on its way to the disk when the run ends: it is told
// like the ones before it, and the run fails. Here a folder full of files stands where a save's
// temporary file goes, so every save fails; the taps in the camp save, one early (released in frame
// 204) and one released in the run's last frame.
//
// The end of a run waits for the writer, so a run that ends after a save tells it for certain. How
// far the writer got with the early save by the run's last frame is up to the threads: done, it is
// told during play; still at work, it is counted at the end with the last one; not yet begun, the
// last save takes its place and it is never written. Each order is held to what it must tell: the
// failures told once during play at most, and at the end the last save with the count of them.
TEST(App, TheLastSaveOfARunIsToldAndFailsTheRun) {
    Folder f;
    std::filesystem::create_directories(f.dir + "/data/.money_save.tmp/kept");
    const std::string camp = "70 tap 272 560\n202 tap 272 300\n";
    f.put("early.txt", camp);
    f.put("saves.txt", camp + "598 press 272 300\n599 release 272 300\n");
    const std::string failed = "fiverows: saving \"money_save\" in data failed: Is a directory; ";
    const std::string in_play =
        failed + "nothing of this save was kept, and the next saves try again (told once until one works)";
    auto at_the_end = [&](int failures) {
        return failed + "nothing of this last save was kept (" + std::to_string(failures) +
               " of this run's saves failed)";
    };

    // The early save alone, the run ending soon after it: told at the end.
    const AppRun early = run_app("--headless --frames 210 --script early.txt --data-dir data", f.dir);
    EXPECT_EQ(early.code, 1) << early.err;
    EXPECT_EQ(lines_of(early.err), std::vector<std::string>{at_the_end(1)});

    const AppRun r = run_app("--headless --frames 600 --script saves.txt --data-dir data", f.dir);
    EXPECT_EQ(r.code, 1) << r.err;
    const std::vector<std::string> told = lines_of(r.err);
    const std::vector<std::vector<std::string>> orders = {
        {in_play, at_the_end(2)},  // the writer was done with the early save before the last frame
        {at_the_end(2)},           // it was still at work on it
        {at_the_end(1)},           // it had not begun it, and the last save took its place
        {in_play, at_the_end(1)},  // ... and it was done with the last one within the last frame
    };
    EXPECT_NE(std::find(orders.begin(), orders.end(), told), orders.end()) << r.err;

    // The same run where the saves go through is a success.
    const AppRun good = run_app("--headless --frames 600 --script saves.txt --data-dir good", f.dir);
    EXPECT_EQ(good.code, 0) << good.err;
    EXPECT_EQ(good.err, "");
}

// Gives the first sprite of a table in the assets folder `a` these fields.
void set_first_sprite(const std::string& a, const nlohmann::json& fields) {
    const std::string file = a + "/sprites/200_title.json";
    auto table = nlohmann::json::parse(slurp(file));
    table.at(0).update(fields);
    std::ofstream(file, std::ios::trunc) << table.dump();
}

// Each damaged or missing asset stops the start with one line naming the file and a failure, before
// anything opens the data folder. The cases damage a copy of the assets, one at a time.
TEST(App, DamagedAssetsStopTheStart) {
    namespace fs = std::filesystem;
    Folder f;
    const std::string assets = f.dir + "/assets";
    fs::copy(eng::assets_dir(), assets, fs::copy_options::recursive);
    struct Case {
        std::string name;
        std::function<void(const std::string&)> damage;  // given the copy's folder
        std::string says;
    };
    const Case cases[] = {
        {"a folder named as a sprite table",
         [](const std::string& a) { fs::create_directory(a + "/sprites/zz.json"); },
         "sprite table: " + assets + "/sprites/zz.json: a folder, not a file"},
        {"a pipe named as a sprite table",
         [](const std::string& a) { ::mkfifo((a + "/sprites/zz.json").c_str(), 0644); },
         "sprites/zz.json: not a regular file"},
        {"a pipe named as a sound table",
         [](const std::string& a) { ::mkfifo((a + "/sounds/zz.json").c_str(), 0644); },
         "sound table: " + assets + "/sounds/zz.json: not a regular file"},
        {"a cut sprite table",
         [](const std::string& a) { fs::resize_file(a + "/sprites/100_hub.json", 300); },
         "sprites/100_hub.json: not JSON"},
        {"a sound table that is no list",
         [](const std::string& a) { std::ofstream(a + "/sounds/100_game.json") << R"({"name": "x"})"; },
         "sounds/100_game.json: not a JSON list"},
        {"a sprite table far too large",
         [](const std::string& a) {
             std::ofstream(a + "/sprites/zz.json") << "[]";
             fs::resize_file(a + "/sprites/zz.json", 17u << 20);
         },
         "sprites/zz.json: larger than 16 MiB"},
        {"an empty game room",
         [](const std::string& a) { std::ofstream(a + "/rooms/game.room", std::ios::trunc); },
         "rooms/game.room places no object"},
        {"a pipe as the game room",
         [](const std::string& a) {
             fs::remove(a + "/rooms/game.room");
             ::mkfifo((a + "/rooms/game.room").c_str(), 0644);
         },
         "rooms/game.room: not a regular file"},
        {"no title room", [](const std::string& a) { fs::remove(a + "/rooms/title.room"); },
         "assets: " + assets + "/rooms/title.room: missing; the game ships it"},
        {"no game room", [](const std::string& a) { fs::remove(a + "/rooms/game.room"); },
         "assets: " + assets + "/rooms/game.room: missing; the game ships it"},
        {"no assets folder", [](const std::string& a) { fs::remove_all(a); },
         "no game assets in " + assets + " (it has no folder rooms)"},
        {"no list of the shipped files", [](const std::string& a) { fs::remove(a + "/shipped.txt"); },
         "assets: " + assets + "/shipped.txt: No such file or directory"},
        {"a name from the folder with control bytes",
         [](const std::string& a) { fs::create_directory(a + "/sprites/zz\x1b[2J\xff.json"); },
         "sprite table: " + assets + "/sprites/zz\\x1b[2J\\xff.json: a folder, not a file"},
        {"a room file with control bytes in its name",
         [](const std::string& a) { fs::create_directory(a + "/rooms/x\x1b]0;\x07.room"); },
         "room file " + assets + "/rooms/x\\x1b]0;\\x07.room: a folder, not a file"},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Every table file and folder the game ships, missing.
    for (const char* gone : {"sprites/100_hub.json", "sprites/4000_loot.json", "sounds/100_game.json",
                             "paths/hub.json", "rooms/hub.room"})
        all.push_back({std::string("no ") + gone,
                       [gone](const std::string& a) { fs::remove(a + "/" + gone); },
                       "assets: " + assets + "/" + gone + ": missing; the game ships it"});
    for (const char* gone : {"sprites", "sounds", "paths"})
        all.push_back({std::string("no folder ") + gone,
                       [gone](const std::string& a) { fs::remove_all(a + "/" + gone); },
                       "assets: " + assets + "/" + gone + ": the folder is missing; the game ships it"});
    // Table values past their bounds, each of which would cost memory and time to paint.
    const std::pair<nlohmann::json, std::string> past[] = {
        {{{"frames", 2000000000}}, "sprite tz_bg0: frames 2000000000, not a whole number 1 to 256"},
        {{{"frames", 0}}, "sprite tz_bg0: frames 0, not a whole number 1 to 256"},
        {{{"frames", 2.5}}, "sprite tz_bg0: frames 2.5, not a whole number 1 to 256"},
        {{{"w", 100000}}, "sprite tz_bg0: w 100000, not a whole number 1 to 4096"},
        {{{"h", -4}}, "sprite tz_bg0: h -4, not a whole number 1 to 4096"},
        {{{"frames", 256}, {"w", 4096}, {"h", 4096}},
         "sprite tz_bg0: 256 frames of 4096x4096 pixels, more than 16777216 pixels in all"},
        {{{"name", "tz\x1b[31m"}, {"frames", 300}}, "sprite tz\\x1b[31m: frames 300"},
    };
    for (const auto& [fields, says] : past)
        all.push_back({"a sprite with " + fields.dump(),
                       [fields](const std::string& a) { set_first_sprite(a, fields); },
                       "sprite table: " + assets + "/sprites/200_title.json: " + says});
    for (const Case& c : all) {
        const std::string copy = f.dir + "/copy";
        fs::remove_all(copy);
        fs::copy(assets, copy, fs::copy_options::recursive);
        c.damage(copy);
        const AppRun r =
            run_app("--headless --frames 30 --data-dir data", f.dir, "FIVEROWS_ASSETS=" + copy + " ");
        EXPECT_EQ(r.code, 1) << c.name << "\n" << r.err;
        std::string says = c.says;
        if (const size_t at = says.find(assets); at != std::string::npos)
            says.replace(at, assets.size(), copy);
        EXPECT_NE(r.err.find(says), std::string::npos) << c.name << "\n" << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << "\n" << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << c.name << ": quoted printable";
        EXPECT_FALSE(fs::exists(f.dir + "/data")) << c.name << ": nothing touches the saves";
    }
    // The undamaged copy starts.
    fs::remove_all(f.dir + "/copy");
    EXPECT_EQ(
        run_app("--headless --frames 30 --data-dir data", f.dir, "FIVEROWS_ASSETS=" + assets + " ").code, 0);
}

// A window start that cannot start says so in a message box as well, with the very line a
// headless start tells, once. Here there is neither a display for the box nor one for a window
// (SDL's dummy video driver, no display named), so the box shows nothing and the start ends at once
// instead of waiting for a player to dismiss it.
TEST(App, AWindowStartThatCannotStartTellsTheSameLine) {
    namespace fs = std::filesystem;
    Folder f;
    const std::string assets = f.dir + "/assets";
    fs::copy(eng::assets_dir(), assets, fs::copy_options::recursive);
    f.put("a_file", "not a folder");
    struct Case {
        std::string name;
        std::function<void(const std::string&)> damage;  // given the copy's folder
        std::string data_dir, says;
    };
    const Case cases[] = {
        {"no sprite table of the loot",
         [](const std::string& a) { fs::remove(a + "/sprites/4000_loot.json"); }, "data",
         "sprites/4000_loot.json: missing; the game ships it"},
        {"an empty game room",
         [](const std::string& a) { std::ofstream(a + "/rooms/game.room", std::ios::trunc); }, "data",
         "rooms/game.room places no object"},
        {"no assets folder", [](const std::string& a) { fs::remove_all(a); }, "data", "no game assets in"},
        {"a data folder that is a file", [](const std::string&) {}, "a_file",
         "the data folder a_file cannot keep the saves: it is a file, not a folder"},
    };
    const std::string no_display = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy ";
    for (const Case& c : cases) {
        const std::string copy = f.dir + "/copy";
        fs::remove_all(copy);
        fs::copy(assets, copy, fs::copy_options::recursive);
        c.damage(copy);
        const std::string env = "FIVEROWS_ASSETS=" + copy + " ";
        const AppRun headless = run_app("--headless --frames 30 --data-dir " + c.data_dir, f.dir, env);
        const AppRun window = run_app("--data-dir " + c.data_dir, f.dir, no_display + env);
        EXPECT_EQ(window.code, 1) << c.name << "\n" << window.err;
        EXPECT_NE(window.err.find(c.says), std::string::npos) << c.name << "\n" << window.err;
        EXPECT_EQ(window.err, headless.err) << c.name;
        EXPECT_EQ(std::count(window.err.begin(), window.err.end(), '\n'), 1) << c.name << "\n" << window.err;
        EXPECT_FALSE(fs::exists(f.dir + "/data")) << c.name << ": nothing touches the saves";
    }
}

// The data folder is checked at the start, before any save is read: made when missing, it must be a
// folder that takes a write; anything else stops the start with one line naming it, before a whole
// game is played that keeps nothing.
TEST(App, ABadDataFolderStopsTheStart) {
    namespace fs = std::filesystem;
    Folder f;
    f.put("a_file", "not a folder");
    fs::create_symlink("a_file", f.dir + "/link_to_file");
    fs::create_symlink("nowhere", f.dir + "/link_to_nothing");
    fs::create_directory(f.dir + "/read_only");
    fs::permissions(f.dir + "/read_only", fs::perms::owner_read | fs::perms::owner_exec);
    f.put("bell\x07\xff", "not a folder either");
    struct Case {
        std::string dir, says;
        bool root_may_write = false;  // chmod does not stop root
    };
    const Case cases[] = {
        {"a_file", "the data folder a_file cannot keep the saves: it is a file, not a folder"},
        {"link_to_file",
         "the data folder link_to_file cannot keep the saves: it is a link to a file, not a folder"},
        {"link_to_nothing", "the data folder link_to_nothing cannot keep the saves: it is a link to nothing"},
        {"a_file/saves",
         "the data folder a_file/saves cannot keep the saves: it cannot be made: Not a directory"},
        {"read_only",
         "the data folder read_only cannot keep the saves: nothing can be written in it: Permission denied",
         true},
        {"'bell\x07\xff'",
         "the data folder bell\\x07\\xff cannot keep the saves: it is a file, not a folder"},
    };
    for (const Case& c : cases) {
        if (c.root_may_write && ::geteuid() == 0) continue;
        const AppRun r = run_app("--headless --frames 30 --data-dir " + c.dir, f.dir);
        EXPECT_EQ(r.code, 1) << c.dir << "\n" << r.err;
        EXPECT_EQ(r.err, "fiverows: " + c.says + "\n") << c.dir;
    }
    EXPECT_EQ(slurp(f.dir + "/a_file"), "not a folder");

    // A missing folder is made, the default one with its parents, and the probe is gone again.
    const AppRun given = run_app("--headless --frames 30 --data-dir new/data", f.dir);
    EXPECT_EQ(given.code, 0) << given.err;
    EXPECT_TRUE(fs::is_directory(f.dir + "/new/data"));
    const AppRun by_default =
        run_app("--headless --frames 30", f.dir, "XDG_DATA_HOME=" + f.dir + "/xdg/share ");
    EXPECT_EQ(by_default.code, 0) << by_default.err;
    EXPECT_TRUE(fs::is_directory(f.dir + "/xdg/share/fiverows"));
    for (const std::string dir : {"/new/data", "/xdg/share/fiverows"})
        EXPECT_TRUE(fs::is_empty(f.dir + dir))
            << dir << ": the title saves nothing, and the probe is removed";
}

// A hand-made PNG or font that is no file (a folder, a pipe) is told in one line, like one that does
// not load, and what it would replace serves instead.
TEST(App, ArtThatIsNoFileIsTold) {
    namespace fs = std::filesystem;
    Folder f;
    const std::string assets = f.dir + "/assets";
    fs::copy(eng::assets_dir(), assets, fs::copy_options::recursive);
    fs::create_directories(assets + "/fonts");
    f.put("go.txt", "70 tap 272 560\n");
    struct Case {
        std::string file;
        bool pipe;
        std::string says;
    };
    const Case cases[] = {
        {"sprites/tz_bg2.png", false,
         "sprite tz_bg2: " + assets +
             "/sprites/tz_bg2.png: a folder, not a file; painting it from its recipe"},
        {"sprites/tz_bg2.png", true,
         "sprite tz_bg2: " + assets + "/sprites/tz_bg2.png: not a regular file; painting it from its recipe"},
        {"fonts/num.ttf", false, "font num.ttf: " + assets + "/fonts/num.ttf: a folder, not a file; skipped"},
        {"fonts/letter.ttf", true,
         "font letter.ttf: " + assets + "/fonts/letter.ttf: not a regular file; skipped"},
    };
    for (const Case& c : cases) {
        const std::string at = assets + "/" + c.file;
        if (c.pipe)
            ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
        else
            fs::create_directory(at);
        // Into the camp, whose texts ask for both fonts.
        const AppRun r = run_app("--headless --frames 100 --script go.txt --data-dir data --screenshot s.png",
                                 f.dir, "FIVEROWS_ASSETS=" + assets + " ");
        fs::remove(at);
        EXPECT_EQ(r.code, 0) << c.file << "\n" << r.err;
        EXPECT_EQ(r.err, c.says + "\n") << c.file;
        EXPECT_TRUE(screens::Shot(f.dir + "/s.png").ok()) << c.file;
    }
}
