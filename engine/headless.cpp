/*
 * Turns a text script into pointer events for a run without a screen, and turns the state of the
 * world into JSON. The script's text is parsed in one go into a map from frame to events, and a
 * bad line empties the map and leaves its number and reason. For each frame, deliver_script_frame
 * pushes the matching events into the world's input queue, so it has to be called before that
 * frame runs. The dump walks the globals and the instances with one field visitor that writes into
 * a JSON object.
 */
#include "engine/headless.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/numbers.h"
#include "engine/report.h"
#include "engine/world.h"

namespace eng {

namespace {

// A bad token is quoted in the error, but never more than a line's worth of it.
std::string quote(const std::string& tok) {
    constexpr size_t most = 80;
    // The cut comes before printable is called, so a huge token costs no more than 80 characters
    // of work. A token of exactly 80 is shown whole, without dots.
    return "'" + printable(tok.size() > most ? tok.substr(0, most) : tok) +
           (tok.size() > most ? "...'" : "'");
}

// False for a missing token as well as a bad one. v may have been changed even then, so callers
// use it only after true.
bool parse_num(std::istringstream& ls, double& v) {
    std::string tok;
    if (!(ls >> tok)) return false;
    try {
        size_t used = 0;
        v = std::stod(tok, &used);
        // stod stops at the first character it cannot use: "12px" gives used 2 against a size of 4
        // and is refused. It also accepts "nan" and "inf", which isfinite turns away; a number out
        // of range throws and ends in the catch.
        return used == tok.size() && std::isfinite(v);
    } catch (...) {
        return false;
    }
}

}  // namespace

Script parse_script(const std::string& text, int64_t frames) {
    Script s;
    if (text.size() > max_script_bytes) {
        // The line is set to 1 because 0 means that the script parsed.
        s.error_line = 1;
        s.error = "the script is larger than " + std::to_string(max_script_bytes) + " bytes";
        return s;
    }
    std::istringstream in(text);
    std::string line;
    int lineno = 0;
    while (std::getline(in, line)) {
        ++lineno;
        // A comment may follow an event on its line; what is left of it is parsed as usual.
        if (auto h = line.find('#'); h != std::string::npos) line.resize(h);
        std::istringstream ls(line);
        std::string first;
        // Blank lines and pure comments end here, but they have been counted, so error numbers
        // match the file.
        if (!(ls >> first)) continue;
        // Events of earlier good lines are dropped too, so a script that fails is never run in
        // part.
        auto fail = [&](const std::string& why) {
            s.error_line = lineno;
            s.error = why;
            s.events.clear();
            return s;
        };
        int64_t frame = 0;
        if (!parse_whole(first, frame) || frame < 0)
            return fail("a frame number must come first, not " + quote(first));
        // A frame equal to `frames` is still accepted; only a greater one is refused.
        if (frame > frames)
            return fail("frame " + std::to_string(frame) + " is past the run's " + std::to_string(frames) +
                        " frames");
        std::string kind;
        if (!(ls >> kind)) return fail("an event must follow the frame");
        double a, b, c, d;
        if (kind == "press" || kind == "move" || kind == "release" || kind == "tap") {
            if (!parse_num(ls, a) || !parse_num(ls, b)) return fail(kind + " needs X Y");
            if (kind == "press") s.events.emplace(frame, PointerEvent{PointerEvent::Press, a, b});
            if (kind == "move") s.events.emplace(frame, PointerEvent{PointerEvent::Move, a, b});
            if (kind == "release") s.events.emplace(frame, PointerEvent{PointerEvent::Release, a, b});
            if (kind == "tap") {
                s.events.emplace(frame, PointerEvent{PointerEvent::Press, a, b});
                // A tap at frame 10 is released at 11, so the release of a tap on the last allowed
                // frame lies past it.
                s.events.emplace(frame + 1, PointerEvent{PointerEvent::Release, a, b});
            }
        } else if (kind == "drag") {
            if (!parse_num(ls, a) || !parse_num(ls, b) || !parse_num(ls, c) || !parse_num(ls, d))
                return fail("drag needs X1 Y1 X2 Y2 [STEPS]");
            // Stays at 10 when the line ends after Y2.
            int64_t steps = 10;
            std::string st;
            if (ls >> st) {
                if (!parse_whole(st, steps)) return fail("STEPS must be a whole number, not " + quote(st));
                if (steps < 1 || steps > max_drag_steps)
                    return fail("STEPS must be 1 to " + std::to_string(max_drag_steps));
            }
            // Checked before the loop, so a refused drag adds nothing. A drag makes its steps plus
            // a press and a release: 12 events for the default 10.
            if (s.events.size() + static_cast<size_t>(steps) + 2 > max_script_events)
                return fail("the script has more than " + std::to_string(max_script_events) + " events");
            s.events.emplace(frame, PointerEvent{PointerEvent::Press, a, b});
            for (int64_t i = 1; i <= steps; ++i) {
                // From X 0 to 100 in 4 steps at frame 20, the moves fall on frames 21 to 24 at 25,
                // 50, 75 and 100, and the release on 25. t reaches exactly 1 at the last step.
                const double t = static_cast<double>(i) / static_cast<double>(steps);
                s.events.emplace(frame + i,
                                 PointerEvent{PointerEvent::Move, a + (c - a) * t, b + (d - b) * t});
            }
            s.events.emplace(frame + steps + 1, PointerEvent{PointerEvent::Release, c, d});
        } else {
            return fail("unknown event " + quote(kind));
        }
        // Covers the short events, which are added before they are counted; a drag has been
        // counted already.
        if (s.events.size() > max_script_events)
            return fail("the script has more than " + std::to_string(max_script_events) + " events");
        std::string extra;
        // Leftover words are an error, so a line with too many numbers is not half obeyed.
        if (ls >> extra) return fail("unexpected " + quote(extra));
    }
    return s;
}

bool read_script_file(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    // On Linux a folder can be opened for reading and fails only later, so it is told apart first.
    if (std::filesystem::is_directory(path, ec)) {
        error = "is a folder, not a script";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    // Read in pieces, so that an endless file (a device) stops at the cap instead of filling memory.
    text.clear();
    char buf[65536];
    // The last read usually comes up short and fails, yet gcount still holds its bytes. A file of
    // 70000 bytes arrives as 65536 and then 4464, and the next read gives 0 and ends the loop.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<size_t>(in.gcount()));
        if (text.size() > max_script_bytes) {
            error = "is larger than " + std::to_string(max_script_bytes) + " bytes, more than any script";
            return false;
        }
    }
    // Reaching the end sets the eof and fail bits as well; only the bad bit means a real read
    // error.
    if (in.bad()) {
        error = "cannot be read";
        return false;
    }
    return true;
}

// A multimap keeps equal keys in the order they were inserted, so the events of a frame are pushed
// in script order. A frame without events gives an empty range.
void deliver_script_frame(const Script& s, World& w, int64_t frame) {
    auto [lo, hi] = s.events.equal_range(frame);
    for (auto it = lo; it != hi; ++it) w.input().push(it->second);
}

namespace {
// Holds a reference to the object it fills, so that object must outlive the visitor.
struct JsonFields : FieldVisitor {
    nlohmann::ordered_json& out;
    explicit JsonFields(nlohmann::ordered_json& o) : out(o) {}
    static nlohmann::ordered_json num(double v) {
        // JSON has no way to write infinity or not-a-number, so they become null.
        if (!std::isfinite(v)) return nullptr;
        // Whole values are written as integers: 3.0 gives 3 and 2.5 stays 2.5. The bound keeps the
        // cast well inside int64_t and below 2^53, up to which a double holds each whole number
        // exactly.
        if (v == std::floor(v) && std::abs(v) < 9e15) return static_cast<int64_t>(v);
        return v;
    }
    void field(const char* n, double& v) override { out[n] = num(v); }
    void field(const char* n, int& v) override { out[n] = v; }
    void field(const char* n, bool& v) override { out[n] = v ? 1 : 0; }
    // Any negative id is written as the one value noone, so different negative ids look the same
    // in the dump.
    void field(const char* n, InstanceRef& v) override { out[n] = v.id < 0 ? noone : v.id; }
};
}  // namespace

// ordered_json keeps keys in the order they are added, so moving these lines changes the output.
// dump() without an indent gives a single line.
std::string dump_json(World& w) {
    nlohmann::ordered_json j;
    j["frame"] = w.frame();
    j["room"] = w.room();
    nlohmann::ordered_json g = nlohmann::ordered_json::object();
    JsonFields gf(g);
    w.globals().fields(gf);
    j["globals"] = g;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (Instance* i : w.all_instances()) {
        nlohmann::ordered_json e;
        e["obj"] = i->object_name();
        e["id"] = i->id();
        e["x"] = JsonFields::num(i->x);
        e["y"] = JsonFields::num(i->y);
        e["depth"] = JsonFields::num(i->depth);
        e["visible"] = i->visible;
        e["active"] = i->active();
        double l, t, r, b;
        // The four numbers are set only when box returns true; otherwise the key is still written,
        // as null.
        if (i->box(l, t, r, b))
            e["box"] = {JsonFields::num(l), JsonFields::num(t), JsonFields::num(r), JsonFields::num(b)};
        else
            e["box"] = nullptr;
        nlohmann::ordered_json f = nlohmann::ordered_json::object();
        JsonFields ff(f);
        i->fields(ff);
        e["fields"] = f;
        list.push_back(e);
    }
    j["instances"] = list;
    return j.dump();
}

}  // namespace eng
