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

Script parse_script(const std::string& text);
// Hands the world every event scripted for the frame about to run.
void deliver_script_frame(const Script& s, World& w, int64_t frame);

// {"frame": N, "room": NAME, "globals": {...}, "instances": [...]}.
std::string dump_json(World& w);

}  // namespace eng
