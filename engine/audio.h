#pragma once
// Sound and music by the names of the sound table (assets/sounds.json). A sound name that the
// table does not hold plays nothing.
#include <string>
#include <vector>

namespace eng {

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

// Records what was asked and keeps the play state; used in tests and with no audio device.
class NullAudio : public Audio {
public:
    struct Call {
        std::string what, name;
        bool loop = false;
    };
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
};

}  // namespace eng
