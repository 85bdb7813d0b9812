#pragma once
// Every sound of the game goes through these four scripts, which honour the sound switch audio_open.
#include <string>

#include "engine/instance.h"

namespace eng {
class World;
}

// Plays once / loops, only while the switch is on.
void sound_play(eng::World& w, const std::string& snd);
void sound_loop(eng::World& w, const std::string& snd);
// Pauses every voice of the sound, whatever the switch.
void sound_stop(eng::World& w, const std::string& snd);
// Goes on with the paused voices, only while the switch is on.
void sound_resume(eng::World& w, const std::string& snd);

inline void sound_play(const eng::Instance& self, const std::string& snd) {
    sound_play(self.world(), snd);
}
inline void sound_loop(const eng::Instance& self, const std::string& snd) {
    sound_loop(self.world(), snd);
}
inline void sound_stop(const eng::Instance& self, const std::string& snd) {
    sound_stop(self.world(), snd);
}
inline void sound_resume(const eng::Instance& self, const std::string& snd) {
    sound_resume(self.world(), snd);
}

// The sound switch button: frame 0 sound on, frame 1 sound off. It always shows what audio_open holds,
// also when a loaded save turned the sound off after the button was made.
class sound_manager : public eng::Instance {
    OBJECT(sound_manager, eng::Instance)
public:
    void create() override;
    void step() override;
    void tap() override;
};

// The music controller of the game room: a hub track while the hub is shown, the dungeon's track in a
// key run, nothing in a levelling run.
class BG_SOUND : public eng::Instance {
    OBJECT(BG_SOUND, eng::Instance)
public:
    double bg_audio = 0;
    double bg_audio_canplay = 1;
    std::string bg_loop = "BG_S1";
    FIELDS(bg_audio, bg_audio_canplay, bg_loop)
    void step() override;
};
