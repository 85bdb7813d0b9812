// The monkey: plays the real game with seeded random taps, drags, swipes, holds and waits, most of
// them aimed at what the screen offers to touch (instances with pointer handlers), through the title,
// the hub, key runs and levelling runs, and quits and starts again from the save folder in between,
// as a player closing and reopening the game would. It watches for:
//   - a frame that takes too long (a hang), or never ends (the watchdog stops the program);
//   - a name the engine does not know;
//   - a global or field that is not a number (NaN or infinite), and instance counts that explode;
//   - lost progress: right after a start has read the save files, saving again must give back the
//     very files it read (whatever a file holds that does not come back is lost on every restart);
//   - the party rows, after every frame of the game room: one hero at most in each of the five rows
//     and none outside them, no row button in a row that has its hero, and at most one class picker
//     open, never in a row that has its hero;
//   - the bag's places, after every frame of the game room: one thing in each bag cell, one piece on
//     each row's equipment slot, one accessory on the accessory slot.
// Run it under the sanitizers (build with -DFIVEROWS_SANITIZE=ON) to catch memory faults as well.
//
//   monkey [--seed S] [--seeds K] [--frames N] [--session-frames A B] [--dir DIR] [--repro DIR]
//          [--rich] [--hang-seconds T] [--slow-seconds T] [--quiet] [--coverage] [--purpose P]
//          [--veteran LEVEL]
//
// --purpose P (default 0.3) is the share of actions that go where a player with a goal would: the
// title's start, a class for an empty row, a dungeon key or the levelling gate, the doors of a run
// (the boss door once it opens), the loot on the floor, the revive or the exit after a defeat.
// --veteran LEVEL lifts every hero to that level at least, so that runs reach their bosses.
// --rich keeps money and diamonds high, so that shop, reforge and paid revives get played (no player
// has that purse: check a fault found that way without it). --coverage lists the objects never seen.
//
// Exit status: 0 when nothing was found, 1 when a fault was reported, 2 for a bad command line.
// With --repro DIR, each session leaves DIR/seed-S-session-K/ holding the save folder as the session
// found it (data/), the session's input (script.txt, in the app's --script format) and the command
// line that replays it in the app (replay.sh), and the state it ended in (end.json, as the app's
// --dump writes it). Sessions without a fault are cleared again, unless --keep-repro.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "enemies/enemy_father.h"
#include "engine/headless.h"
#include "engine/null_canvas.h"
#include "engine/numbers.h"
#include "engine/report.h"
#include "engine/world.h"
#include "heroes/job_master.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "loot/bag.h"
#include "loot/camp_chest.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/shop.h"
#include "runs/doors.h"
#include "runs/guanka.h"
#include "runs/keys.h"
#include "runs/run_ui.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/saves.h"
#include "shell/title.h"
#include "skills/skill_panel.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    uint64_t seed = 1;
    int seeds = 1;
    int64_t frames = 100000;  // per seed
    int64_t session_min = 3000, session_max = 40000;
    std::string dir, repro;
    bool rich = false;
    double hang_seconds = 30;
    double slow_seconds = 2;
    bool quiet = false;
    bool coverage = false;
    bool keep_repro = false;
    double purpose = 0.3;  // share of actions that go where a player with a goal would
    double veteran = 0;    // heroes lifted to this level at least (0: never)
};

// ---- what was found ----

struct Tally {
    int64_t frames = 0, sessions = 0, actions = 0, roundtrips = 0, key_runs = 0, level_runs = 0;
    int64_t taps = 0, drags = 0, swipes = 0, holds = 0;
    int faults = 0;
    double slowest_frame = 0;
    size_t most_instances = 0;
};
Tally tally;
std::set<std::string> reported;
std::set<std::string>
    seen;  // every object that stood in the world at some point  // a fault is told once per kind and place
std::string where;  // seed, session and frame of the moment, for every report
bool session_faulted = false;

void fault(const std::string& kind, const std::string& text) {
    session_faulted = true;
    if (!reported.insert(kind).second) return;
    ++tally.faults;
    std::fprintf(stderr, "FAULT %s [%s]\n%s\n", kind.c_str(), where.c_str(), text.c_str());
}

// ---- JSON differences, for the save round trip ----

void diff_json(const nlohmann::json& a, const nlohmann::json& b, const std::string& path,
               std::vector<std::string>& out) {
    if (out.size() >= 12) return;
    if (a.type() != b.type() && !(a.is_number() && b.is_number())) {
        out.push_back(path + ": " + a.dump().substr(0, 80) + " -> " + b.dump().substr(0, 80));
        return;
    }
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key()))
                out.push_back(path + "/" + it.key() + ": " + it.value().dump().substr(0, 80) + " -> (gone)");
            else
                diff_json(it.value(), b.at(it.key()), path + "/" + it.key(), out);
        }
        for (auto it = b.begin(); it != b.end(); ++it)
            if (!a.contains(it.key()))
                out.push_back(path + "/" + it.key() + ": (none) -> " + it.value().dump().substr(0, 80));
    } else if (a.is_array()) {
        if (a.size() != b.size())
            out.push_back(path + ": " + std::to_string(a.size()) + " elements -> " +
                          std::to_string(b.size()));
        for (size_t k = 0; k < a.size() && k < b.size(); ++k)
            diff_json(a[k], b[k], path + "[" + std::to_string(k) + "]", out);
    } else if (a != b) {
        out.push_back(path + ": " + a.dump() + " -> " + b.dump());
    }
}

nlohmann::json parse_save(const std::string& bytes) {
    const size_t zero = bytes.find('\0');
    return nlohmann::json::parse(bytes.substr(0, zero), nullptr, false);
}

// ---- finiteness of globals and fields ----

struct FiniteCheck : eng::FieldVisitor {
    std::string owner;
    std::vector<std::string> bad;
    void field(const char* n, double& v) override {
        if (!std::isfinite(v)) bad.push_back(owner + "." + n + " = " + std::to_string(v));
    }
    void field(const char*, int&) override {}
    void field(const char*, bool&) override {}
    void field(const char*, eng::InstanceRef&) override {}
};

// ---- the player ----

class Monkey {
public:
    Monkey(const Options& o, uint64_t seed) : o_(o), seed_(seed), rng_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    // One session: the game started from the save folder, played, quit.
    void session(eng::World& w, int64_t frames, std::ofstream* script) {
        script_ = script;
        events_.clear();
        wait_ = 0;
        std::string last_room = w.room();
        for (int64_t f = 0; f < frames && !w.end_requested(); ++f) {
            where_frame_ = f;
            if (events_.empty() && --wait_ <= 0) plan(w, f);
            while (!events_.empty() && events_.front().frame <= f) {
                deliver(w, events_.front(), f);
                events_.pop_front();
            }
            const auto t0 = std::chrono::steady_clock::now();
            tick_started_.store(t0.time_since_epoch().count());
            w.tick(true);
            tick_started_.store(0);
            const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            ++tally.frames;
            tally.slowest_frame = std::max(tally.slowest_frame, secs);
            if (secs > o_.slow_seconds)
                fault("slow-frame", "a frame took " + std::to_string(secs) + " s in room " + w.room() +
                                        " with " + std::to_string(w.all_instances().size()) + " instances");
            if (w.room() != last_room) {
                if (w.room() == "game") roundtrip(w);
                last_room = w.room();
            }
            if (o_.veteran > 0 && w.room() == "game" && f % 60 == 0)
                w.each<Player_father>([&](Player_father& h) { h.level = std::max(h.level, o_.veteran); });
            if (o_.rich && w.room() == "game") {
                w.g().money = std::max(w.g().money, 1e6);
                w.g().blue = std::max(w.g().blue, 1e4);
            }
            watch_runs(w);
            for (eng::Instance* i : w.all_instances())
                if (i->active()) seen.insert(i->object_name());
            if (w.room() == "game") check_rows(w, f), check_places(w, f);
            if (f % 300 == 0) check_globals(w);
            if (f % 3000 == 0) check_instances(w);
        }
        // A quit with a finger still down lets it go first, as the platform does.
        if (down_) {
            w.pointer_release(px_, py_);
            down_ = false;
        }
    }

    // What the watchdog reads: when the frame under way began (0 between frames).
    static std::atomic<int64_t> tick_started_;
    int64_t where_frame_ = 0;
    std::deque<std::string> recent;  // the last actions, for reports

    // The save files as the game last left them: what the start found, then every save handed over.
    std::map<std::string, std::string> disk;

private:
    struct Ev {
        int64_t frame;
        eng::PointerEvent::Kind kind;
        double x, y;
    };
    const Options& o_;
    uint64_t seed_;
    std::mt19937_64 rng_;
    std::deque<Ev> events_;
    int64_t wait_ = 0;
    std::ofstream* script_ = nullptr;
    bool down_ = false;
    double px_ = 0, py_ = 0;
    double last_restart_ = 0;

    double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    int64_t whole(int64_t a, int64_t b) { return std::uniform_int_distribution<int64_t>(a, b)(rng_); }

    void deliver(eng::World& w, const Ev& e, int64_t f) {
        const char* k = e.kind == eng::PointerEvent::Press  ? "press"
                        : e.kind == eng::PointerEvent::Move ? "move"
                                                            : "release";
        if (e.kind == eng::PointerEvent::Press) w.pointer_press(e.x, e.y);
        if (e.kind == eng::PointerEvent::Move) w.pointer_move(e.x, e.y);
        if (e.kind == eng::PointerEvent::Release) w.pointer_release(e.x, e.y);
        down_ = e.kind != eng::PointerEvent::Release;
        px_ = e.x, py_ = e.y;
        if (script_) *script_ << f << ' ' << k << ' ' << e.x << ' ' << e.y << '\n';
    }

    void note(const std::string& what) {
        ++tally.actions;
        recent.push_back(what);
        if (recent.size() > 16) recent.pop_front();
    }

    // Something on the screen that answers a finger, and a point on it.
    struct Target {
        std::string name;
        double x, y;
    };
    std::vector<Target> targets(eng::World& w) {
        std::vector<Target> out;
        for (eng::Instance* i : w.all_instances()) {
            if (!i->active() || !i->visible || !(i->type().events & eng::EV_POINTER)) continue;
            double l, t, r, b;
            if (!i->box(l, t, r, b)) continue;
            // The title's exit button ends the session, the back button leaves the hub and the exit
            // button a run: a player taps them now and then, not as often as everything else.
            const std::string& n = i->object_name();
            if (n == "tz_bg7" && real(0, 1) < 0.95) continue;
            if ((n == "O_back" || n == "PLAYER_UI_exit") && real(0, 1) < 0.8) continue;
            l = std::max(l, 0.0), t = std::max(t, 0.0);
            r = std::min(r, double(eng::room_width) - 1), b = std::min(b, double(eng::room_height) - 1);
            if (r <= l || b <= t) continue;
            // A backdrop that fills most of the screen is touched anyway by the random taps.
            if ((r - l) * (b - t) > 0.5 * eng::room_width * eng::room_height) continue;
            // Mostly near the middle, where a finger goes, sometimes at the edge.
            const double cx = (l + r) / 2, cy = (t + b) / 2;
            const double jx = real(-0.45, 0.45) * (r - l), jy = real(-0.45, 0.45) * (b - t);
            out.push_back({i->object_name(), std::round(cx + jx), std::round(cy + jy)});
        }
        return out;
    }

    // Whole coordinates, so that the script replays the very same points.
    void add(int64_t frame, eng::PointerEvent::Kind k, double x, double y) {
        events_.push_back({frame, k, std::round(x), std::round(y)});
    }

    void tap_at(int64_t f, double x, double y) {
        add(f, eng::PointerEvent::Press, x, y);
        add(f + 1, eng::PointerEvent::Release, x, y);
        ++tally.taps;
    }
    void drag_to(int64_t f, double x1, double y1, double x2, double y2, int steps) {
        add(f, eng::PointerEvent::Press, x1, y1);
        for (int s = 1; s <= steps; ++s) {
            const double t = double(s) / steps;
            add(f + s, eng::PointerEvent::Move, std::round(x1 + (x2 - x1) * t),
                std::round(y1 + (y2 - y1) * t));
        }
        add(f + steps + 1, eng::PointerEvent::Release, x2, y2);
    }

    // The middle of an instance's box when it lies on the screen.
    static bool on_screen(const eng::Instance& i, double& x, double& y) {
        double l, t, r, b;
        if (!i.active() || !i.visible || !i.box(l, t, r, b)) return false;
        x = std::round((l + r) / 2), y = std::round((t + b) / 2);
        return x >= 0 && x < eng::room_width && y >= 0 && y < eng::room_height;
    }
    template <class T>
    bool tap_one(eng::World& w, int64_t f, const char* what, int taps = 1) {
        std::vector<std::pair<double, double>> at;
        w.each<T>([&](T& i) {
            double x, y;
            if (on_screen(i, x, y)) at.emplace_back(x, y);
        });
        if (at.empty()) return false;
        const auto [x, y] = at[size_t(whole(0, int64_t(at.size()) - 1))];
        for (int k = 0; k < taps; ++k) tap_at(f + 12 * k, x, y);
        char buf[160];
        std::snprintf(buf, sizeof buf, "%lld goal: %s at %.0f %.0f", (long long)f, what, x, y);
        note(buf);
        wait_ = 12 * taps + whole(2, 20);
        return true;
    }
    bool goal(eng::World& w, int64_t f) {
        if (w.room() == "title") return tap_one<tz_bg6>(w, f, "start");
        if (w.room() != "game") return false;
        Globals& g = w.g();
        if (g.zhandou_restart == 0) {
            if (tap_one<Player_icon_father>(w, f, "a class")) return true;
            if (tap_one<party_row_button>(w, f, "an empty row")) return true;
            if (!w.exists<Player_father>()) return false;
            // The skill panel: a skill, then the point buttons.
            if (w.exists<PLAYER_UI_MAIN>() && real(0, 1) < 0.7)
                return tap_one<PLAYER_UI_skill_jia>(w, f, "a skill point") ||
                       tap_one<Player_father_skill_ui>(w, f, "a skill");
            const double r = real(0, 1);
            if (r < 0.1 && tap_one<Player_father>(w, f, "a hero")) return true;
            if (r < 0.2 && tap_one<PLAYER_UI_zhuanzhi>(w, f, "the job change")) return true;
            if (r < 0.25 && tap_one<tz_stock_box>(w, f, "the camp chest", 2)) return true;
            if (r < 0.3 && tap_one<shop_father>(w, f, "a shop shelf", 2)) return true;
            if (r < 0.4) {
                // Toward the forge and the job-change hall, where the arrows stop.
                const double y = whole(150, 550), x1 = whole(40, 120);
                drag_to(f, x1, y, x1 + whole(250, 400), y, int(whole(5, 12)));
                ++tally.swipes;
                note(std::to_string(f) + " goal: a swipe toward the hall");
                wait_ = whole(20, 60);
                return true;
            }
            if (r < 0.5 && tap_one<O_GUANKA>(w, f, "the levelling gate", 2)) return true;
            if (tap_one<O_key_father>(w, f, "a dungeon key", 2)) return true;
            return tap_one<O_yingdi_to_fuben>(w, f, "the way to the gate") ||
                   tap_one<O_shop_to_fuben>(w, f, "the way to the gate");
        }
        if (tap_one<door_back>(w, f, "the way home")) return true;
        if (w.exists<O_fail>())
            return tap_one<PLAYER_UI_fuhuo>(w, f, "the paid revive") ||
                   tap_one<PLAYER_UI_exit>(w, f, "the exit");
        if (real(0, 1) < 0.5) {
            bool loose = false;
            w.each<O_equip_father>([&](O_equip_father& e) { loose |= e.can_destroy == 1; });
            if (loose && tap_one<O_equip_father>(w, f, "a piece of equipment")) return true;
            if (tap_one<item_father>(w, f, "an item")) return true;
        }
        if (w.exists<enemy_father>()) return false;
        if (g.guaiwu_nengliang >= 100 && tap_one<door_boss>(w, f, "the boss door")) return true;
        std::vector<door_father*> doors;
        w.each<door_father>([&](door_father& d) {
            double x, y;
            if (!d.is_a<door_boss>() && on_screen(d, x, y)) doors.push_back(&d);
        });
        if (doors.empty()) return false;
        double x, y;
        on_screen(*doors[size_t(whole(0, int64_t(doors.size()) - 1))], x, y);
        tap_at(f, x, y);
        char buf[120];
        std::snprintf(buf, sizeof buf, "%lld goal: a door at %.0f %.0f", (long long)f, x, y);
        note(buf);
        wait_ = whole(20, 60);
        return true;
    }

    // What a platform may hand over besides clean gestures: a second press without a release, a
    // release with nothing pressed, a finger that leaves the room (a letterboxed window), a burst of
    // taps on one spot, a pointer that only hovers.
    void junk(int64_t f, char* buf, size_t n) {
        using K = eng::PointerEvent;
        auto wild = [&] { return double(whole(-400, 1400)); };
        switch (whole(0, 4)) {
            case 0:
                add(f, K::Press, wild(), wild());
                add(f + 1, K::Press, whole(0, 543), whole(0, 1023));
                add(f + whole(2, 40), K::Release, wild(), wild());
                std::snprintf(buf, n, "%lld junk: two presses, one release", (long long)f);
                break;
            case 1:
                add(f, K::Release, whole(0, 543), whole(0, 1023));
                std::snprintf(buf, n, "%lld junk: a release with nothing pressed", (long long)f);
                break;
            case 2: {
                const double x = whole(0, 543), y = whole(0, 1023);
                add(f, K::Press, x, y);
                for (int k = 1; k <= 8; ++k)
                    add(f + k, K::Move, x + (wild() - x) * k / 8, y + (wild() - y) * k / 8);
                add(f + 9, K::Release, wild(), wild());
                std::snprintf(buf, n, "%lld junk: a drag out of the room", (long long)f);
                break;
            }
            case 3: {
                const double x = whole(0, 543), y = whole(0, 1023);
                for (int k = 0; k < 6; ++k) {
                    add(f + k, K::Press, x, y);
                    add(f + k, K::Release, x, y);
                }
                std::snprintf(buf, n, "%lld junk: six taps in six frames at %.0f %.0f", (long long)f, x, y);
                break;
            }
            default:
                for (int k = 0; k < 20; ++k) add(f + k, K::Move, whole(0, 543), whole(0, 1023));
                std::snprintf(buf, n, "%lld junk: a hovering pointer", (long long)f);
        }
    }

    void plan(eng::World& w, int64_t f) {
        if (real(0, 1) < o_.purpose && goal(w, f)) return;
        auto ts = targets(w);
        const bool in_run = w.room() == "game" && w.g().zhandou_restart == 1;
        const double roll = real(0, 1);
        char buf[200];
        if (roll < 0.50 && !ts.empty()) {
            const Target& t = ts[size_t(whole(0, int64_t(ts.size()) - 1))];
            tap_at(f, t.x, t.y);
            std::snprintf(buf, sizeof buf, "%lld tap %s at %.0f %.0f", (long long)f, t.name.c_str(), t.x,
                          t.y);
        } else if (roll < 0.66 && !ts.empty()) {
            const Target& a = ts[size_t(whole(0, int64_t(ts.size()) - 1))];
            double x2, y2;
            std::string to;
            if (real(0, 1) < 0.8) {
                const Target& b = ts[size_t(whole(0, int64_t(ts.size()) - 1))];
                x2 = b.x, y2 = b.y, to = b.name;
            } else {
                x2 = whole(0, eng::room_width - 1), y2 = whole(0, eng::room_height - 1), to = "anywhere";
            }
            drag_to(f, a.x, a.y, x2, y2, int(whole(3, 25)));
            ++tally.drags;
            std::snprintf(buf, sizeof buf, "%lld drag %s %.0f %.0f to %s %.0f %.0f", (long long)f,
                          a.name.c_str(), a.x, a.y, to.c_str(), x2, y2);
        } else if (roll < 0.74) {
            const double y = whole(60, 620), x1 = whole(60, 484);
            const double x2 = std::clamp(x1 + (real(0, 1) < 0.5 ? -1 : 1) * real(150, 450), 0.0, 543.0);
            drag_to(f, x1, y, x2, y + whole(-30, 30), int(whole(4, 15)));
            ++tally.swipes;
            std::snprintf(buf, sizeof buf, "%lld swipe %.0f -> %.0f at %.0f", (long long)f, x1, x2, y);
        } else if (roll < 0.80) {
            const double x = whole(0, eng::room_width - 1), y = whole(0, eng::room_height - 1);
            tap_at(f, x, y);
            std::snprintf(buf, sizeof buf, "%lld tap anywhere %.0f %.0f", (long long)f, x, y);
        } else if (roll < 0.84 && !ts.empty()) {
            // A finger held still: hover texts, tooltips, presses without a tap.
            const Target& t = ts[size_t(whole(0, int64_t(ts.size()) - 1))];
            const int64_t hold = whole(20, 120);
            add(f, eng::PointerEvent::Press, t.x, t.y);
            add(f + hold, eng::PointerEvent::Release, t.x, t.y);
            ++tally.holds;
            std::snprintf(buf, sizeof buf, "%lld hold %s %lld frames", (long long)f, t.name.c_str(),
                          (long long)hold);
        } else if (roll < 0.82) {
            junk(f, buf, sizeof buf);
        } else if (roll < 0.86) {
            // Two quick taps on one spot (select, then use).
            const Target t =
                ts.empty() ? Target{"nothing", 272, 500} : ts[size_t(whole(0, int64_t(ts.size()) - 1))];
            tap_at(f, t.x, t.y);
            tap_at(f + whole(3, 8), t.x, t.y);
            std::snprintf(buf, sizeof buf, "%lld double tap %s", (long long)f, t.name.c_str());
        } else {
            // Watching: a run's fights need time more than taps.
            wait_ = in_run ? whole(30, 600) : whole(5, 120);
            std::snprintf(buf, sizeof buf, "%lld wait %lld", (long long)f, (long long)wait_);
            note(buf);
            return;
        }
        note(buf);
        wait_ = whole(1, in_run ? 40 : 15);
    }

    void watch_runs(eng::World& w) {
        const double r = w.room() == "game" ? w.g().zhandou_restart : 0;
        if (r == 1 && last_restart_ == 0) {
            // A key run keeps its one key in view; a levelling run keeps none.
            if (w.exists<O_key_father>())
                ++tally.key_runs;
            else
                ++tally.level_runs;
        }
        last_restart_ = r;
    }

    // What the party rows promise in every frame. A break names the frame, so that the session's
    // replay can be stopped right there (--frames F + 1).
    void check_rows(eng::World& w, int64_t f) {
        int heroes[6] = {};
        bool outside = false;
        w.each<Player_father>([&](const Player_father& h) {
            const int row = eng::to_whole<int>(h.date);
            if (row >= 1 && row <= 5 && h.date == row)
                ++heroes[row];
            else
                outside = true;
        });
        std::set<double> picker_rows;
        w.each<Player_icon_father>([&](const Player_icon_father& c) { picker_rows.insert(c.date); });
        const std::string at = " in frame " + std::to_string(f) + " of the session";
        for (int row = 1; row <= 5; ++row) {
            if (heroes[row] > 1)
                fault("party-rows two heroes in a row",
                      std::to_string(heroes[row]) + " heroes in row " + std::to_string(row) + at);
            if (heroes[row] > 0 && picker_rows.count(row))
                fault("party-rows a picker in a taken row",
                      "class cards in row " + std::to_string(row) + " beside its hero" + at);
        }
        if (outside) fault("party-rows a hero outside the rows", "a hero whose row is not 1..5" + at);
        if (picker_rows.size() > 1)
            fault("party-rows two pickers open",
                  "class cards in " + std::to_string(picker_rows.size()) + " rows at once" + at);
        w.each<party_row_button>([&](const party_row_button& b) {
            if (heroes[b.row()] > 0)
                fault("party-rows a row button in a taken row",
                      "the row button of row " + std::to_string(b.row()) + " beside its hero" + at);
        });
    }

    // Each bag cell holds one thing, each row's equipment slot one piece and the accessory slot one
    // accessory, in every frame: a second one there is lost at the next start.
    void check_places(eng::World& w, int64_t f) {
        const std::vector<eng::Instance*> two = bag_things_sharing_a_place(w);
        if (two.empty()) return;
        const eng::Instance& t = *two.front();
        fault("places two things in one place",
              t.object_name() + " shares the place (" + std::to_string(t.x) + ", " + std::to_string(t.y) +
                  ") with another thing in frame " + std::to_string(f) + " of the session");
    }

    void check_globals(eng::World& w) {
        FiniteCheck c;
        c.owner = "global";
        w.globals().fields(c);
        for (auto& b : c.bad) fault("not-a-number " + b.substr(0, b.find(' ')), b + " in room " + w.room());
        if (w.room() == "game" && (w.g().money < 0 || w.g().blue < 0))
            fault("negative purse",
                  "money " + std::to_string(w.g().money) + ", diamonds " + std::to_string(w.g().blue));
    }

    void check_instances(eng::World& w) {
        const auto all = w.all_instances();
        tally.most_instances = std::max(tally.most_instances, all.size());
        if (all.size() > 20000) {
            std::map<std::string, int> by;
            for (auto* i : all) ++by[i->object_name()];
            std::string top;
            for (auto& [n, c] : by)
                if (c > 500) top += " " + n + "=" + std::to_string(c);
            fault("instances-explode", std::to_string(all.size()) + " instances:" + top);
        }
        for (eng::Instance* i : all) {
            FiniteCheck c;
            c.owner = i->object_name();
            i->fields(c);
            for (auto& b : c.bad) fault("not-a-number " + b.substr(0, b.find(' ')), b);
        }
    }

    // Saving right after the start read the files must give back those very files.
    void roundtrip(eng::World& w) {
        if (disk.empty()) return;
        const auto before = disk;
        std::vector<std::pair<std::string, std::string>> batch;
        auto prev = w.files().on_commit;
        w.files().on_commit = [&](const std::vector<std::pair<std::string, std::string>>& b) {
            batch = b;
            prev(b);
        };
        save_all(w);
        w.files().on_commit = prev;
        ++tally.roundtrips;
        for (const auto& [name, bytes] : batch) {
            auto it = before.find(name);
            if (it == before.end()) continue;  // written for the first time
            if (it->second == bytes) continue;
            const auto a = parse_save(it->second), b = parse_save(bytes);
            std::vector<std::string> d;
            diff_json(a, b, name, d);
            std::string text;
            for (auto& s : d) text += "  " + s + "\n";
            if (d.empty()) text = "  (same JSON, different bytes)\n";
            // One report per file and first differing key.
            fault("save-roundtrip " + name + (d.empty() ? "" : " " + d[0].substr(0, d[0].find(':'))),
                  "what the start read from " + name + " does not come back on the next save:\n" + text);
        }
    }
};
std::atomic<int64_t> Monkey::tick_started_{0};

std::map<std::string, std::string> read_folder(const std::string& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string n = e.path().filename().string();
        if (!e.is_regular_file() || n.empty() || n[0] == '.') continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[n] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

int usage() {
    std::fputs(
        "usage: monkey [--seed S] [--seeds K] [--frames N] [--session-frames A B] [--dir DIR]\n"
        "              [--repro DIR] [--rich] [--hang-seconds T] [--slow-seconds T] [--quiet]\n"
        "              [--coverage] [--purpose P] [--veteran LEVEL] [--keep-repro]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto num = [&](auto& out) {
            if (i + 1 >= argc) return false;
            std::istringstream in(argv[++i]);
            in >> out;
            return !in.fail();
        };
        bool ok = true;
        if (a == "--seed")
            ok = num(o.seed);
        else if (a == "--seeds")
            ok = num(o.seeds);
        else if (a == "--frames")
            ok = num(o.frames);
        else if (a == "--session-frames")
            ok = num(o.session_min) && num(o.session_max);
        else if (a == "--hang-seconds")
            ok = num(o.hang_seconds);
        else if (a == "--slow-seconds")
            ok = num(o.slow_seconds);
        else if (a == "--dir" && i + 1 < argc)
            o.dir = argv[++i];
        else if (a == "--repro" && i + 1 < argc)
            o.repro = argv[++i];
        else if (a == "--rich")
            o.rich = true;
        else if (a == "--quiet")
            o.quiet = true;
        else if (a == "--coverage")
            o.coverage = true;
        else if (a == "--keep-repro")
            o.keep_repro = true;
        else if (a == "--purpose")
            ok = num(o.purpose);
        else if (a == "--veteran")
            ok = num(o.veteran);
        else
            ok = false;
        if (!ok || o.session_min < 1 || o.session_max < o.session_min) return usage();
    }
    eng::set_unknown_name_hook([](const std::string& m) { fault("unknown-name " + m, m); });

    // The watchdog: a frame that does not end is a hang; say where, and stop.
    std::thread([&o] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const int64_t t = Monkey::tick_started_.load();
            if (!t) continue;
            const auto started =
                std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(t));
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >
                o.hang_seconds) {
                std::fprintf(stderr, "FAULT hang [%s]: a frame has not ended in %.0f s\n", where.c_str(),
                             o.hang_seconds);
                std::fflush(stderr);
                ::_exit(1);
            }
        }
    }).detach();

    const auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < o.seeds; ++s) {
        const uint64_t seed = o.seed + uint64_t(s);
        const std::string dir =
            o.dir.empty() ? (fs::temp_directory_path() /
                             ("fiverows-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed)))
                                .string()
                          : (fs::path(o.dir) / ("seed-" + std::to_string(seed))).string();
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(dir);
        Monkey m(o, seed);
        std::mt19937_64 lengths(seed);
        int64_t left = o.frames;
        for (int session = 0; left > 0; ++session) {
            const int64_t n = std::min<int64_t>(
                left, std::uniform_int_distribution<int64_t>(o.session_min, o.session_max)(lengths));
            const uint64_t world_seed = seed * 1000 + uint64_t(session);
            where = "seed " + std::to_string(seed) + " session " + std::to_string(session);
            session_faulted = false;
            std::unique_ptr<std::ofstream> script;
            std::string repro_dir;
            if (!o.repro.empty()) {
                repro_dir = (fs::path(o.repro) /
                             ("seed-" + std::to_string(seed) + "-session-" + std::to_string(session)))
                                .string();
                fs::remove_all(repro_dir, ec);
                fs::create_directories(repro_dir);
                fs::copy(dir, fs::path(repro_dir) / "data", fs::copy_options::recursive, ec);
                script = std::make_unique<std::ofstream>(fs::path(repro_dir) / "script.txt");
                std::ofstream(fs::path(repro_dir) / "replay.sh")
                    << "#!/bin/sh\n# Replays this session in the app; the copy of its save folder is used "
                       "up.\n"
                    << "d=$(mktemp -d) && cp -r \"$(dirname \"$0\")/data/.\" \"$d\" && exec "
                       "\"${FIVEROWS:-./build/fiverows}\" "
                    << "--headless --frames " << n << " --seed " << world_seed
                    << " --data-dir \"$d\" --script \"$(dirname \"$0\")/script.txt\" \"$@\"\n";
            }
            m.disk = read_folder(dir);
            int64_t before = tally.frames;
            {
                eng::NullCanvas canvas;
                eng::NullAudio audio;
                eng::Files files(dir);
                files.on_commit = [&m](const std::vector<std::pair<std::string, std::string>>& b) {
                    for (const auto& [name, bytes] : b) m.disk[name] = bytes;
                };
                eng::World world({&canvas, &audio, &files}, world_seed);
                if (!world.enter_room("title")) {
                    std::fprintf(stderr, "monkey: no title room\n");
                    return 1;
                }
                m.session(world, n, script.get());
                where += " (quit)";
                // How the session ended, to compare with the app's --dump of a replay.
                if (!repro_dir.empty())
                    std::ofstream(fs::path(repro_dir) / "end.json") << eng::dump_json(world) << "\n";
            }
            if (script) script->flush();
            if (session_faulted && !repro_dir.empty())
                std::fprintf(stderr, "  repro: %s/replay.sh (last actions:", repro_dir.c_str());
            if (session_faulted) {
                for (auto& r : m.recent) std::fprintf(stderr, "\n    %s", r.c_str());
                std::fprintf(stderr, "%s\n", repro_dir.empty() ? "" : ")");
            }
            if (!session_faulted && !o.keep_repro && !repro_dir.empty()) fs::remove_all(repro_dir, ec);
            ++tally.sessions;
            left -= tally.frames - before;
            if (tally.frames - before < n) left -= 0;  // an exit button ends a session early; play on
            if (!o.quiet)
                std::fprintf(stderr, "seed %llu session %d: %lld frames\n", (unsigned long long)seed, session,
                             (long long)(tally.frames - before));
        }
        if (o.dir.empty()) fs::remove_all(dir, ec);
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf(
        "monkey: %lld frames in %lld sessions over %d seeds from %llu, %.1f s (%.0f frames/s); %lld actions "
        "(%lld taps, %lld drags, %lld swipes, %lld holds); %lld key runs and %lld levelling runs entered; "
        "%lld "
        "save round trips; slowest frame %.3f s; most instances %zu; %d faults\n",
        (long long)tally.frames, (long long)tally.sessions, o.seeds, (unsigned long long)o.seed, secs,
        tally.frames / std::max(secs, 1e-9), (long long)tally.actions, (long long)tally.taps,
        (long long)tally.drags, (long long)tally.swipes, (long long)tally.holds, (long long)tally.key_runs,
        (long long)tally.level_runs, (long long)tally.roundtrips, tally.slowest_frame, tally.most_instances,
        tally.faults);
    int objects = 0;
    std::string unseen;
    for (const eng::ObjectType* t : eng::Registry::get().all()) {
        if (t->abstract() || t->name.rfind("t_", 0) == 0) continue;
        ++objects;
        if (!seen.count(t->name)) unseen += " " + t->name;
    }
    std::printf("monkey: %zu of %d objects seen in play\n", seen.size(), objects);
    if (o.coverage) std::printf("never seen:%s\n", unseen.c_str());
    return tally.faults ? 1 : 0;
}
