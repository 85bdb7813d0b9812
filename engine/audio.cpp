/*
 * Answers which sound names exist and keeps the play state of a silent backend as a list of
 * voices. The name set is built once from the table files and the recordings beside them, and the
 * calls that take a name look it up there through check_sound. An unknown name stops play from
 * adding a voice; in the other calls the check just reports it. The call log is kept apart from
 * the voices, so switching it on changes no play state.
 */
#include "engine/audio.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "engine/asset_lists.h"
#include "engine/report.h"
#include "engine/sprites.h"

namespace eng {

namespace {
const std::unordered_set<std::string>& sound_names() {
    // The static is filled on the first call and kept, so a sound file added to the folder later
    // is not seen until the next start.
    static const std::unordered_set<std::string> names = [] {
        namespace fs = std::filesystem;
        std::unordered_set<std::string> out;
        const fs::path dir = fs::path(assets_dir()) / "sounds";
        for (const auto& list : read_json_lists(dir.string(), "sound table"))
            for (const auto& e : list.entries)
                if (e.is_object() && e.contains("name") && e["name"].is_string())
                    out.insert(e["name"].get<std::string>());
        // Passing error codes keeps a missing folder from throwing: ec ends the walk with the
        // names gathered so far. The file type check has its own code, so a failure there skips
        // one entry and not the rest.
        std::error_code ec;
        std::error_code type_ec;
        // A recording "door.ogg" adds the name "door"; if the table lists it too, the set keeps
        // one.
        for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            if ((it->path().extension() == ".ogg" || it->path().extension() == ".wav") &&
                it->is_regular_file(type_ec))
                out.insert(it->path().stem().string());
        return out;
    }();
    return names;
}
}  // namespace

void load_sound_table() {
    (void)sound_names();
}

bool sound_exists(const std::string& name) {
    return sound_names().count(name) > 0;
}

bool check_sound(const std::string& name) {
    if (sound_exists(name)) return true;
    report_unknown("sound", name);
    return false;
}

void NullAudio::record(const char* what, const std::string& name, bool loop) {
    if (record_calls) calls.push_back({what, name, loop});
}

// The request is logged before the name check, so a test can also count calls for unknown names.
// Looping one name twice keeps two voices.
void NullAudio::play(const std::string& name, bool loop) {
    record("play", name, loop);
    if (!check_sound(name)) return;
    // A one-shot ends at once in silence; a loop plays on until stopped.
    if (loop) voices.push_back({name, true, false});
}
void NullAudio::pause(const std::string& name) {
    check_sound(name);
    record("pause", name, false);
    for (auto& v : voices)
        if (v.name == name) v.paused = true;
}
void NullAudio::resume(const std::string& name) {
    check_sound(name);
    record("resume", name, false);
    for (auto& v : voices)
        if (v.name == name) v.paused = false;
}
void NullAudio::stop(const std::string& name) {
    check_sound(name);
    record("stop", name, false);
    // remove_if moves the kept voices to the front and erase cuts off the tail, which drops every
    // voice of that name.
    voices.erase(std::remove_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.name == name; }),
                 voices.end());
}
// With one running and one paused loop of the same name, both this and is_paused are true.
bool NullAudio::is_playing(const std::string& name) const {
    check_sound(name);
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& v) { return v.name == name && !v.paused; });
}
bool NullAudio::is_paused(const std::string& name) const {
    check_sound(name);
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& v) { return v.name == name && v.paused; });
}
void NullAudio::stop_all() {
    record("stop_all", "", false);
    voices.clear();
}
void NullAudio::pause_all() {
    record("pause_all", "", false);
    for (auto& v : voices) v.paused = true;
}
void NullAudio::resume_all() {
    record("resume_all", "", false);
    for (auto& v : voices) v.paused = false;
}
// Counts only what was logged while record_calls was set; calls for all voices are logged under an
// empty name.
int NullAudio::count_calls(const std::string& what, const std::string& name) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const Call& c) { return c.what == what && c.name == name; }));
}

}  // namespace eng
