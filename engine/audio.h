#pragma once
// Sound and music by the names of the sound table (assets/sounds/*.json, and the recordings
// NAME.ogg / NAME.wav there). A name that the table does not hold plays nothing and is reported (see
// engine/report.h).
#include <string>
#include <vector>

namespace eng {

// Reads the sound table now (it is read once, on first use); a damaged table file stands in
// asset_faults() afterwards.
void load_sound_table();
// Whether the sound table holds the name (no report).
bool sound_exists(const std::string& name);
// The same, reporting a name it does not hold.
bool check_sound(const std::string& name);

class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(const std::string& name, bool loop) = 0;   // starts a new voice
    virtual void pause(const std::string& name) = 0;             // every voice of that sound
    virtual void resume(const std::string& name) = 0;            // paused voices go on
    virtual void stop(const std::string& name) = 0;              // ended, not resumable
    virtual bool is_playing(const std::string& name) const = 0;  // a voice plays (not paused)
    virtual bool is_paused(const std::string& name) const = 0;
    virtual void stop_all() = 0;
    virtual void pause_all() = 0;
    virtual void resume_all() = 0;
};

// Keeps the play state; used in tests and with no audio device. Records what was asked only when
// record_calls is set (a test that counts calls), since a game runs for hours.
class NullAudio : public Audio {
public:
    struct Call {
        std::string what, name;
        bool loop = false;
    };
    bool record_calls = false;
    std::vector<Call> calls;

    void play(const std::string& name, bool loop) override;
    void pause(const std::string& name) override;
    void resume(const std::string& name) override;
    void stop(const std::string& name) override;
    bool is_playing(const std::string& name) const override;
    bool is_paused(const std::string& name) const override;
    void stop_all() override;
    void pause_all() override;
    void resume_all() override;

    // Voices as the null backend keeps them: one-shot voices end at once, loops play on.
    struct Voice {
        std::string name;
        bool loop;
        bool paused;
    };
    std::vector<Voice> voices;
    int count_calls(const std::string& what, const std::string& name) const;

private:
    void record(const char* what, const std::string& name, bool loop);
};

}  // namespace eng
