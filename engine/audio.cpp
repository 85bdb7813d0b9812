#include "engine/audio.h"

#include <algorithm>

namespace eng {

void NullAudio::play(const std::string& name, bool loop) {
    calls.push_back({"play", name, loop});
    // A one-shot ends at once in silence; a loop plays on until stopped.
    if (loop) voices.push_back({name, true, false});
}
void NullAudio::pause(const std::string& name) {
    calls.push_back({"pause", name, false});
    for (auto& v : voices)
        if (v.name == name) v.paused = true;
}
void NullAudio::resume(const std::string& name) {
    calls.push_back({"resume", name, false});
    for (auto& v : voices)
        if (v.name == name) v.paused = false;
}
void NullAudio::stop(const std::string& name) {
    calls.push_back({"stop", name, false});
    voices.erase(std::remove_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.name == name; }),
                 voices.end());
}
bool NullAudio::is_playing(const std::string& name) const {
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& v) { return v.name == name && !v.paused; });
}
bool NullAudio::is_paused(const std::string& name) const {
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& v) { return v.name == name && v.paused; });
}
void NullAudio::stop_all() {
    calls.push_back({"stop_all", "", false});
    voices.clear();
}
void NullAudio::pause_all() {
    calls.push_back({"pause_all", "", false});
    for (auto& v : voices) v.paused = true;
}
void NullAudio::resume_all() {
    calls.push_back({"resume_all", "", false});
    for (auto& v : voices) v.paused = false;
}
int NullAudio::count_calls(const std::string& what, const std::string& name) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const Call& c) { return c.what == what && c.name == name; }));
}

}  // namespace eng
