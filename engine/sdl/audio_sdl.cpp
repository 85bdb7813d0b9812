/*
 * Plays sounds by name through SDL_mixer, either from recordings or from samples synthesised out
 * of JSON recipes. open_audio() opens the device, reads back its real rate and channel count, then
 * loads the table; no sound is decoded or synthesised until its first play(). Each sound has a
 * single chunk, and pause, resume, stop and the queries find its voices by comparing that chunk
 * with what each mixer channel holds. If the device cannot be used, a silent backend is returned
 * instead.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/asset_lists.h"
#include "engine/report.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sprites.h"

namespace eng::sdl {

namespace {

using json = nlohmann::json;
constexpr double two_pi = 6.28318530717958647692;

// A missing key or a value of the wrong type gives the default, so a faulty recipe still makes
// some sound. Ranges are the caller's business.
double num(const json& j, const char* k, double def) {
    auto it = j.find(k);
    return (it != j.end() && it->is_number()) ? it->get<double>() : def;
}
std::string str(const json& j, const char* k, const std::string& def) {
    auto it = j.find(k);
    return (it != j.end() && it->is_string()) ? it->get<std::string>() : def;
}

// A small generator whose whole state is s: the same start value gives the same noise and the same
// tune each time.
struct Rng {
    uint64_t s;
    uint64_t next() {
        uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // The top 53 bits over 2^53 give a value in [0, 1), which is why below(n) stays under n.
    double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
    int below(int n) { return static_cast<int>(uniform() * n); }
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };
Wave wave_of(const std::string& s, Wave def) {
    static const std::map<std::string, Wave> w = {{"sine", Wave::Sine},
                                                  {"square", Wave::Square},
                                                  {"saw", Wave::Saw},
                                                  {"triangle", Wave::Triangle},
                                                  {"noise", Wave::Noise}};
    auto it = w.find(s);
    return it == w.end() ? def : it->second;
}

// One oscillator. Noise holds a random value for each cycle, so its pitch sets its brightness.
struct Osc {
    Wave wave;
    // phase is the position within the cycle, in [0, 1) after each step. held starts at 0, so
    // noise is silent until its first cycle ends.
    double phase = 0, held = 0;
    Rng rng{0x5eed};
    // Square and saw are harsher than sine at the same peak; these keep them about as loud.
    double next(double freq, double rate) {
        phase += freq / rate;
        if (phase >= 1) {
            phase -= std::floor(phase);
            held = rng.uniform() * 2 - 1;
        }
        switch (wave) {
            case Wave::Sine:
                return std::sin(two_pi * phase);
            case Wave::Square:
                return phase < 0.5 ? 0.5 : -0.5;
            case Wave::Saw:
                return (2 * phase - 1) * 0.6;
            // Runs from 1 at phase 0 through 0 at 0.25 to -1 at 0.5, then back up.
            case Wave::Triangle:
                return 4 * std::fabs(phase - 0.5) - 1;
            case Wave::Noise:
                return held * 0.7;
        }
        return 0;
    }
};

// Adds one effect voice (and its layers) into a mono buffer.
void synth_sfx(const json& j, int rate, std::vector<float>& out, double base_delay, int depth) {
    // Times are in seconds. The clamps bound the buffer size, keep attack and release within the
    // duration, and keep both frequencies positive for the ratio below.
    const double dur = std::clamp(num(j, "dur", 0.15), 0.005, 10.0);
    const double f0 = std::clamp(num(j, "f0", 440), 1.0, 20000.0);
    const double f1 = std::clamp(num(j, "f1", f0), 1.0, 20000.0);
    const double attack = std::clamp(num(j, "attack", 0.01), 0.0, dur);
    const double release = std::clamp(num(j, "release", std::min(0.08, dur)), 0.0, dur);
    const double volume = std::clamp(num(j, "volume", 0.5), 0.0, 1.0);
    const double vibrato = num(j, "vibrato", 0);
    // A layer's delay counts from its parent's start: a parent at 0.2 with a layer at 0.1 starts
    // that layer at 0.3 seconds.
    const double delay = base_delay + std::clamp(num(j, "delay", 0), 0.0, 10.0);
    // An entry with layers but no wave is only a container and makes no sound itself; one with
    // neither plays as a sine.
    if (j.contains("wave") || !j.contains("layers")) {
        Osc osc{wave_of(str(j, "wave", "sine"), Wave::Sine)};
        const size_t start = static_cast<size_t>(delay * rate), n = static_cast<size_t>(dur * rate);
        // The buffer only grows, and samples are added to it, so overlapping layers mix and a
        // short layer cannot cut off a longer one.
        if (out.size() < start + n) out.resize(start + n, 0.f);
        for (size_t i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / rate, u = t / dur;
            // Equal times cover equal ratios: from 440 to 880 Hz the midpoint is about 622 Hz, not
            // 660.
            double f = f0 * std::pow(f1 / f0, u);  // sweeps sound even when the pitch is exponential
            // vibrato is a depth in semitones, swinging six times a second; 12 would swing an
            // octave each way.
            if (vibrato != 0) f *= std::pow(2.0, vibrato * std::sin(two_pi * 6 * t) / 12);
            double env = 1;
            if (attack > 0 && t < attack) env = t / attack;
            // Where attack and release overlap, the lower of the two ramps wins, so the level
            // still reaches zero at the end.
            if (release > 0 && t > dur - release) env = std::min(env, (dur - t) / release);
            out[start + i] += static_cast<float>(osc.next(f, rate) * env * volume);
        }
    }
    // Bounds the recursion: entries at depth 0 to 4 can sound, and layers nested below that are
    // ignored.
    if (depth < 4)
        if (auto it = j.find("layers"); it != j.end() && it->is_array())
            for (const auto& l : *it)
                if (l.is_object()) synth_sfx(l, rate, out, delay, depth + 1);
}

// A note added into a looping buffer: whatever rings past the end comes back at the start, so the
// loop has no seam.
void add_note(std::vector<float>& loop, int rate, double start, double len, double midi, Wave w, double vol,
              double decay) {
    Osc osc{w};
    // Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
    const double freq = 440 * std::pow(2.0, (midi - 69) / 12);
    // The extra 0.05 seconds hold the fade-out that follows len.
    const size_t n = static_cast<size_t>((len + 0.05) * rate), s0 = static_cast<size_t>(start * rate);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        // The 8 ms ramp avoids a click at the start; a larger decay makes the note die away
        // faster.
        double env = std::min(1.0, t / 0.008) * std::exp(-t * decay);
        if (t > len) env *= std::max(0.0, 1 - (t - len) / 0.05);
        loop[(s0 + i) % loop.size()] += static_cast<float>(osc.next(freq, rate) * env * vol);
    }
}

// Chooses a chord for each bar, then writes the melody as data, and only then renders melody, bass
// and ticks into the loop. The random draws depend on their order, so inserting one changes the
// tune a given seed produces.
std::vector<float> synth_music(const json& j, int rate) {
    const double tempo = std::clamp(num(j, "tempo", 100), 30.0, 300.0);
    const int root = std::clamp(static_cast<int>(num(j, "root", 60)), 24, 96);
    const int bars = std::clamp(static_cast<int>(num(j, "bars", 4)), 1, 32);
    const double volume = std::clamp(num(j, "volume", 0.35), 0.0, 1.0);
    const Wave lead = wave_of(str(j, "lead", "square"), Wave::Square);
    const Wave bass = wave_of(str(j, "bass", "triangle"), Wave::Triangle);
    static const int major[5] = {0, 2, 4, 7, 9}, minor[5] = {0, 3, 5, 7, 10};
    const int* scale = str(j, "scale", "pentatonic") == "minor_pentatonic" ? minor : major;
    // Five scale steps make an octave. With the major table and root 60, step 7 is 60 + 12 + 4 =
    // 76. deg must not be negative, or the table index would be too.
    auto note = [&](int deg) { return root + 12 * (deg / 5) + scale[deg % 5]; };
    Rng rng{static_cast<uint64_t>(num(j, "seed", 1)) * 0x2545F4914F6CDD1DULL + 1};

    const double beat = 60 / tempo, eighth = beat / 2;
    // Four beats to a bar: at tempo 100, four bars last 9.6 seconds. The extra sample makes up for
    // the truncation.
    std::vector<float> loop(static_cast<size_t>(bars * 4 * beat * rate) + 1, 0.f);
    // Chord roots as scale steps; the last bar sits on the fifth so the loop leans back to the top.
    std::vector<int> chord(bars, 0);
    static const int choices[4] = {0, 2, 3, 4};
    // Bar 0 keeps chord 0, so the loop starts on the root.
    for (int b = 1; b < bars; ++b) chord[b] = choices[rng.below(4)];
    if (bars > 1) chord[bars - 1] = 3;

    // Melody: a walk over two octaves of the scale, each bar starting on a chord tone; every
    // second bar pair echoes the one before with a few notes changed, which the ear hears as a tune.
    struct Note {
        // slot and len count eighths of a bar, slot from 0 to 7; deg is a scale step for note().
        int slot, len, deg;
    };
    std::vector<std::vector<Note>> melody(bars);
    int deg = 5;
    for (int b = 0; b < bars; ++b) {
        // With 8 bars, bars 2, 4 and 6 are echoes. Bar 4 copies bar 2 with its changes, so the
        // tune drifts further with each echo. The last bar is left out and gets a melody of its
        // own.
        if (b >= 2 && b % 2 == 0 && b != bars - 1) {
            melody[b] = melody[b - 2];
            for (auto& n : melody[b])
                if (rng.uniform() < 0.3) n.deg = std::clamp(n.deg + (rng.below(2) ? 1 : -1), 2, 9);
            continue;
        }
        int slot = 0;
        // Five steps up is one octave above the chord root; with chords 0 to 4 this gives 5 to 9,
        // inside the 2 to 9 range the walk is held to.
        deg = chord[b] + 5;
        while (slot < 8) {
            int len = rng.uniform() < 0.3 ? 2 : 1;
            if (slot + len > 8) len = 8 - slot;
            // The first slot is exempt from rests, so the bar does open on its chord tone.
            if (slot > 0 && rng.uniform() < 0.15) {
                slot += len;
                continue;
            }
            melody[b].push_back({slot, len, deg});
            double r = rng.uniform();
            // One step up or down 30% each, two steps up or down 15% each, and the same note again
            // 10%.
            deg += r < 0.3 ? 1 : r < 0.6 ? -1 : r < 0.75 ? 2 : r < 0.9 ? -2 : 0;
            deg = std::clamp(deg, 2, 9);
            slot += len;
        }
    }
    for (int b = 0; b < bars; ++b) {
        const double t0 = b * 4 * beat;
        for (const auto& n : melody[b])
            add_note(loop, rate, t0 + n.slot * eighth, n.len * eighth * 0.9, note(n.deg), lead, 0.32, 2.5);
        static const int walk[4] = {0, 3, 5, 3};  // root, fifth, octave, fifth
        // One bass note per beat, 24 semitones or two octaves below the melody's root.
        for (int q = 0; q < 4; ++q)
            add_note(loop, rate, t0 + q * beat, beat * 0.85, note(chord[b] + walk[q]) - 24, bass, 0.45, 1.5);
        // Odd eighths fall between the beats, giving a short noise tick on each off-beat.
        for (int e = 1; e < 8; e += 2)
            add_note(loop, rate, t0 + e * eighth, 0.03, 100, Wave::Noise, 0.06, 30);
    }
    for (auto& s : loop) s *= static_cast<float>(volume);
    return loop;
}

class MixerAudio : public Audio {
public:
    // For a synthesised sound the chunk only borrows pcm, so pcm must not be resized or freed
    // while the chunk exists.
    struct Sound {
        json recipe;
        std::string file;  // a recording that replaces the recipe
        Mix_Chunk* chunk = nullptr;
        std::vector<int16_t> pcm;  // the synthesised samples the chunk points into
        bool made = false;
    };
    // open_audio() overwrites these with the device's real figures. That has to happen before the
    // first chunk is made, since synthesis uses both.
    int rate = 44100, channels = 2;
    std::unordered_map<std::string, Sound> sounds;

    ~MixerAudio() override {
        // Order matters: voices stop before their chunks are freed, and chunks are freed before
        // the mixer closes. The pcm vectors go last, with the map, after this body has run.
        Mix_HaltChannel(-1);
        for (auto& [name, s] : sounds)
            if (s.chunk) Mix_FreeChunk(s.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Synthesised on first use, so start-up pays for no sound it does not play.
    Mix_Chunk* chunk(const std::string& name) {
        auto it = sounds.find(name);
        if (it == sounds.end()) {
            report_unknown("sound", name);
            return nullptr;
        }
        Sound& s = it->second;
        if (s.made) return s.chunk;
        // Set before trying, so a sound that fails is reported once and not loaded again on every
        // play.
        s.made = true;
        if (!s.file.empty()) {
            s.chunk = Mix_LoadWAV(s.file.c_str());
            if (s.chunk) return s.chunk;
            std::fprintf(stderr, "sound %s: %s does not load (%s); %s\n", printable(name).c_str(),
                         printable(s.file).c_str(), Mix_GetError(),
                         s.recipe.is_null() ? "it plays nothing" : "using its recipe");
        }
        if (s.recipe.is_null()) return nullptr;  // a recording that does not load, and no recipe: silence
        std::vector<float> mono;
        if (str(s.recipe, "kind", "sfx") == "music")
            mono = synth_music(s.recipe, rate);
        else
            synth_sfx(s.recipe, rate, mono, 0, 0);
        if (mono.empty()) mono.assign(1, 0.f);
        // The mono signal is copied to each channel in interleaved order: with two channels,
        // sample 5 lands at 10 and 11.
        s.pcm.resize(mono.size() * channels);
        for (size_t i = 0; i < mono.size(); ++i) {
            // Soft clipping: chords and layers may sum past full scale.
            auto v = static_cast<int16_t>(std::tanh(mono[i]) * 32000);
            for (int c = 0; c < channels; ++c) s.pcm[i * channels + c] = v;
        }
        // This wraps the buffer without copying it, and the data must already be in the device's
        // format, rate and channel count.
        s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()),
                                    static_cast<Uint32>(s.pcm.size() * sizeof(int16_t)));
        return s.chunk;
    }
    // Does not make the chunk: a sound not yet played has no voices, so a null here simply matches
    // nothing.
    Mix_Chunk* existing(const std::string& name) const {
        auto it = sounds.find(name);
        if (it == sounds.end()) report_unknown("sound", name);
        return it == sounds.end() ? nullptr : it->second.chunk;
    }
    template <class F>
    void each_voice(Mix_Chunk* c, F&& f) const {
        if (!c) return;
        // An argument of -1 asks for the channel count without changing it.
        int n = Mix_AllocateChannels(-1);
        // A channel may still name its last chunk after it has finished, hence the Mix_Playing
        // test. Paused channels count as playing there, which lets resume() find them.
        for (int ch = 0; ch < n; ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == c) f(ch);
    }

    void play(const std::string& name, bool loop) override {
        Mix_Chunk* c = chunk(name);
        if (!c) return;
        int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
        // When no channel is free the pool doubles, from 32 to 64, 128 and then 256, and the sound
        // is tried once more. At 256 a further sound is dropped.
        if (ch < 0 && Mix_AllocateChannels(-1) < 256) {
            Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
            Mix_PlayChannel(-1, c, loop ? -1 : 0);
        }
    }
    void pause(const std::string& name) override {
        each_voice(existing(name), [](int ch) { Mix_Pause(ch); });
    }
    void resume(const std::string& name) override {
        each_voice(existing(name), [](int ch) { Mix_Resume(ch); });
    }
    void stop(const std::string& name) override {
        each_voice(existing(name), [](int ch) { Mix_HaltChannel(ch); });
    }
    bool is_playing(const std::string& name) const override {
        bool any = false;
        // Paused voices are filtered out here. A sound with one running and one paused voice is
        // both playing and paused.
        each_voice(existing(name), [&](int ch) { any |= !Mix_Paused(ch); });
        return any;
    }
    bool is_paused(const std::string& name) const override {
        bool any = false;
        each_voice(existing(name), [&](int ch) { any |= Mix_Paused(ch) != 0; });
        return any;
    }
    void stop_all() override { Mix_HaltChannel(-1); }
    void pause_all() override { Mix_Pause(-1); }
    void resume_all() override { Mix_Resume(-1); }

    void load_table() {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path dir = fs::path(assets_dir()) / "sounds";
        std::map<std::string, fs::path> recordings;
        // Errors go to ec rather than being thrown, so a missing folder just means no recordings.
        for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            const auto ext = it->path().extension();
            if (ext != ".ogg" && ext != ".wav") continue;
            // Only a file is a recording: a pipe in its place would hang the loader.
            if (std::string why; !asset_file_usable(it->path().string(), why)) {
                std::fprintf(stderr, "sound %s: %s: %s; skipped\n",
                             printable(it->path().stem().string()).c_str(),
                             printable(it->path().string()).c_str(), why.c_str());
                continue;
            }
            // An .ogg wins over a .wav of the same name.
            if (ext == ".ogg" || (ext == ".wav" && !recordings.count(it->path().stem().string())))
                recordings[it->path().stem().string()] = it->path();
        }
        for (const auto& [file, list] : read_json_lists(dir.string(), "sound table")) {
            for (const auto& e : list) {
                std::string name = e.is_object() ? str(e, "name", "") : "";
                if (name.empty()) {
                    std::fprintf(stderr, "sound table %s: an entry without a name; skipped\n",
                                 printable(file).c_str());
                    continue;
                }
                // Looking up first matters, because operator[] below would create the entry and a
                // second recipe would overwrite the first.
                if (sounds.count(name)) {
                    std::fprintf(stderr, "sound table %s: %s again; the first one stays\n",
                                 printable(file).c_str(), printable(name).c_str());
                    continue;
                }
                sounds[name].recipe = e;
            }
        }
        // A recording without a recipe is still a sound of the table.
        for (const auto& [name, path] : recordings) sounds[name].file = path.string();
    }
};

// Callers get a working object rather than null, so the game needs no check for missing audio.
std::unique_ptr<Audio> no_audio(const char* what, const char* why) {
    std::fprintf(stderr, "no audio (%s: %s); the game plays silent\n", what, why);
    return std::make_unique<NullAudio>();
}

}  // namespace

std::unique_ptr<Audio> open_audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return no_audio("SDL", SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Copied before the shutdown calls, which could change the library's error text.
        std::string why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return no_audio("SDL_mixer", why.c_str());
    }
    // From here the object's destructor closes the mixer and the audio subsystem, so the failure
    // below only has to drop it. The earlier failures undo their steps by hand.
    auto a = std::make_unique<MixerAudio>();
    Uint16 format = 0;
    if (!Mix_QuerySpec(&a->rate, &format, &a->channels) || format != AUDIO_S16SYS || a->channels < 1) {
        // The device took another sample format than asked for; the synthesised buffers would be noise.
        a.reset();
        return no_audio("SDL_mixer", "the device does not take 16-bit samples");
    }
    // Channels limit how many voices sound at once; play() adds more on demand.
    Mix_AllocateChannels(32);
    a->load_table();
    return a;
}

}  // namespace eng::sdl
