#pragma once
// What a headless run reads and writes: the input script and the state dump. Both formats are
// fixed; tools outside the process depend on them.
//
// Script, one event a line ('#' starts a comment, blank lines are skipped):
//   FRAME press X Y | FRAME move X Y | FRAME release X Y
//   FRAME tap X Y                      press at FRAME, release at FRAME + 1
//   FRAME drag X1 Y1 X2 Y2 [STEPS]     press at FRAME, STEPS moves (default 10), release one frame later
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input.h"

namespace eng {

class World;

struct ScriptEvent {
    int64_t frame;
    PointerEvent ev;
};

struct Script {
    std::multimap<int64_t, PointerEvent> events;  // by frame, in file order within a frame
    int error_line = 0;                           // 0 when the whole script parsed
    std::string error;
};

// What a script may ask, far above any real one: beyond these it is refused with its line number.
constexpr size_t max_script_bytes = 4u << 20;
constexpr int64_t max_drag_steps = 10000;
constexpr size_t max_script_events = 1000000;

// `frames` is the length of the run: a line whose FRAME lies past it is refused (a drag may go on
// past the end by its steps).
Script parse_script(const std::string& text, int64_t frames = int64_t{1} << 40);
// The text of a script file; false, with the reason in `error`, for a folder, a file that cannot be
// read, or one larger than any script.
bool read_script_file(const std::string& path, std::string& text, std::string& error);
// Hands the world every event scripted for the frame about to run.
void deliver_script_frame(const Script& s, World& w, int64_t frame);

// {"frame": N, "room": NAME, "globals": {...}, "instances": [...]}.
std::string dump_json(World& w);

}  // namespace eng
