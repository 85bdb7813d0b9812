/*
 * Starts, pauses and resumes sounds through the world's audio, with the global audio_open as the
 * shared gate: 1 lets sounds start. The switch object flips that gate on a tap, and the music
 * controller picks hub or dungeon loops each step from zhandou_restart.
 */
#include "shell/sound.h"

#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "runs/keys.h"
#include "shell/globals.h"

REGISTER_OBJECT(sound_manager)
REGISTER_OBJECT(BG_SOUND)

void sound_play(eng::World& w, const std::string& snd) {
    if (w.g().audio_open == 1) w.audio().play(snd, false);
}

void sound_loop(eng::World& w, const std::string& snd) {
    if (w.g().audio_open == 1) w.audio().play(snd, true);
}

void sound_stop(eng::World& w, const std::string& snd) {
    // Not gated, so a sound can be paused even while the switch is off.
    w.audio().pause(snd);
}

void sound_resume(eng::World& w, const std::string& snd) {
    if (w.g().audio_open == 1) w.audio().resume(snd);
}

// ---- sound switch ----

void sound_manager::create() {
    sprite_index = eng::spr("sound_manager");
    image_speed = 0;
    depth = -10;
    image_index = g().audio_open == 1 ? 0 : 1;
}

void sound_manager::step() {
    // Read again each step, so the picture follows a change of audio_open made elsewhere.
    image_index = g().audio_open == 1 ? 0 : 1;
}

void sound_manager::tap() {
    if (g().audio_open == 1) {
        image_index = 1;
        world().audio().stop_all();
        g().audio_open = 0;
    } else {
        image_index = 0;
        world().audio().resume_all();
        g().audio_open = 1;
    }
}

// ---- music ----

namespace {
const char* const hub_tracks[] = {"BG_S1", "BG_S2", "BG_S3"};
// The order matters: key number n plays entry n - 1.
const char* const dungeon_tracks[] = {"BG_shouren", "BG_diyu", "BG_senglin", "BG_mudi", "BG_junyin"};

}  // namespace

// The controller never resumes a track it silences (a new loop starts instead), so it ends them
// rather than pausing them: paused voices would pile up with every run.
void BG_SOUND::step() {
    eng::World& w = world();
    eng::Audio& a = w.audio();
    if (g().zhandou_restart == 0) {
        for (const char* t : dungeon_tracks) a.stop(t);
        if (bg_audio_canplay == 1) {
            bg_audio_canplay = 0;
            bg_audio = static_cast<double>(w.rng().irandom(1, 3));
            // The draw is 1 to 3 and the array starts at 0, so a 3 picks BG_S3.
            bg_loop = hub_tracks[eng::to_whole(bg_audio) - 1];
            sound_loop(w, bg_loop);
        }
        // Rearms the draw for the next step: coming back with the flag at 0, one step sets it and
        // the following one starts a track.
        if (!a.is_playing("BG_S1") && !a.is_playing("BG_S2") && !a.is_playing("BG_S3")) bg_audio_canplay = 1;
    } else {
        for (const char* t : hub_tracks) a.stop(t);
        for (int n = 1; n <= 5; ++n)
            if (key_of(w, n) && !a.is_playing(dungeon_tracks[n - 1])) sound_loop(w, dungeon_tracks[n - 1]);
    }
}
