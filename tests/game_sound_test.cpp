// Sound scripts under the switch, the switch button, and the music per area and per run.
#include <string>

#include "heroes/hero_classes.h"
#include "loot/counters.h"
#include "runs/guanka.h"
#include "runs/keys.h"
#include "runs/minimap.h"
#include "runs/money.h"
#include "runs/run_ui.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/sound.h"
#include "shell/title.h"
#include "sim.h"

namespace {

// A paused voice stays in the voice list without being heard, so a track that was left behind
// shows up only in this count.
int paused_voices(const sim::Sim& s) {
    int n = 0;
    for (auto& v : s.audio.voices) n += v.paused;
    return n;
}
// Adds three yes-or-no answers, so a result of 2 or 3 reveals hub tracks playing over one another.
int hub_tracks_playing(const sim::Sim& s) {
    return s.audio.is_playing("BG_S1") + s.audio.is_playing("BG_S2") + s.audio.is_playing("BG_S3");
}

TEST(SoundScripts, HonourTheSwitchExceptStop) {
    for (double on : {1.0, 0.0}) {
        sim::Sim s;
        s.world.g().audio_open = on;
        // Started on the audio directly and not through sound_play, so that there is a track to
        // stop and resume even in the round with the switch off.
        s.audio.play("BG_S2", true);
        sound_play(s.world, "ui_key");
        sound_loop(s.world, "Town1");
        sound_stop(s.world, "BG_S2");
        EXPECT_TRUE(s.audio.is_paused("BG_S2")) << "stop pauses whatever the switch";
        sound_resume(s.world, "BG_S2");
        EXPECT_EQ(s.audio.count_calls("play", "ui_key"), on ? 1 : 0);
        EXPECT_EQ(s.audio.is_playing("Town1"), on == 1);
        EXPECT_EQ(s.audio.is_playing("BG_S2"), on == 1) << "resume only while the switch is on";
    }
}

TEST(SoundSwitch, ShowsTheSwitchAndTogglesIt) {
    sim::Sim s;
    s.world.g().audio_open = 0;  // as a save that turned it off leaves it
    auto* b = s.world.create<sound_manager>(100, 100);
    // Image 1 shows the switch as off and image 0 as on; the button has to read the saved state
    // when it is created, before any tap.
    EXPECT_EQ(b->image_index, 1);
    s.tap(*b);
    EXPECT_EQ(s.world.g().audio_open, 1);
    EXPECT_EQ(b->image_index, 0);
    s.audio.play("BG_S1", true);
    s.tap(*b);
    EXPECT_EQ(s.world.g().audio_open, 0);
    EXPECT_EQ(b->image_index, 1);
    EXPECT_TRUE(s.audio.voices.empty()) << "switching off stops all sound";
}

// The order of the members matters: m and g are initialised from s, so s has to be declared first.
struct Music {
    sim::Sim s;
    BG_SOUND* m = s.world.create<BG_SOUND>(0, 0);
    Globals& g = s.world.g();
};

TEST(Music, OneHubTrackLoopsInTheHub) {
    Music t;
    t.s.run(300);
    EXPECT_EQ(hub_tracks_playing(t.s), 1);
    EXPECT_EQ(static_cast<int>(t.s.audio.voices.size()), 1);
    EXPECT_TRUE(t.s.audio.voices[0].loop);
    EXPECT_EQ(t.s.audio.voices[0].name, t.m->bg_loop);
    // The empty entry at index 0 lets the track numbers 1 to 3 index the table directly. Which
    // track gets picked is left open, so the assert below keeps the index in range before it is
    // used.
    const char* const by_number[] = {"", "BG_S1", "BG_S2", "BG_S3"};
    ASSERT_TRUE(t.m->bg_audio == 1 || t.m->bg_audio == 2 || t.m->bg_audio == 3) << t.m->bg_audio;
    EXPECT_EQ(t.m->bg_loop, by_number[static_cast<int>(t.m->bg_audio)]);
}

TEST(Music, KeyRunPlaysItsDungeonTrackAndLevellingRunNone) {
    Music t;
    t.s.run(2);
    // A key run: only its key is active.
    O_key_father* k = t.s.world.create<O_key_3>(0, 0);
    ASSERT_NE(k, nullptr);
    t.g.zhandou_restart = 1;
    t.s.run(2);
    EXPECT_EQ(hub_tracks_playing(t.s), 0);
    EXPECT_TRUE(t.s.audio.is_playing("BG_senglin"));
    EXPECT_EQ(static_cast<int>(t.s.audio.voices.size()), 1);
    // A levelling run: no key is active.
    t.s.world.deactivate(k);
    // zhandou_restart stays 1, so only the missing key marks the levelling run. With the old track
    // cleared, the five frames show that no new one is started.
    t.s.audio.stop_all();
    t.s.run(5);
    EXPECT_TRUE(t.s.audio.voices.empty());
    // Back in the hub: the dungeon track ends and a hub track starts.
    t.s.world.activate(k);
    t.s.run(2);
    EXPECT_TRUE(t.s.audio.is_playing("BG_senglin"));
    t.g.zhandou_restart = 0;
    t.s.run(2);
    EXPECT_FALSE(t.s.audio.is_playing("BG_senglin"));
    EXPECT_EQ(hub_tracks_playing(t.s), 1);
    EXPECT_EQ(paused_voices(t.s), 0) << "tracks that will never resume are ended, not left paused";
}

TEST(Music, SwitchOffSilencesAndSwitchOnPicksAgain) {
    Music t;
    auto* b = t.s.world.create<sound_manager>(100, 100);
    t.s.run(3);
    t.s.tap(*b);
    t.s.run(30);
    EXPECT_TRUE(t.s.audio.voices.empty());
    // Because the flag stays at 1 while the switch is off, two frames after the second tap are
    // enough to have a hub track again.
    EXPECT_EQ(t.m->bg_audio_canplay, 1) << "it keeps looking for a track, silently";
    t.s.tap(*b);
    t.s.run(2);
    EXPECT_EQ(hub_tracks_playing(t.s), 1);
}

// No key exists here, so the runs are silent. If leaving the hub merely paused its track, five
// rounds would pile up paused voices; exactly one voice may remain at the end.
TEST(Music, HubAndRunsInTurnLeaveNoPausedVoices) {
    Music t;
    for (int i = 0; i < 5; ++i) {
        t.g.zhandou_restart = 1;
        t.s.run(3);
        t.g.zhandou_restart = 0;
        t.s.run(3);
    }
    EXPECT_EQ(paused_voices(t.s), 0);
    EXPECT_EQ(static_cast<int>(t.s.audio.voices.size()), 1);
}

// The switch stands where it covers nothing the hub or a run shows: not the run's key and its stars,
// the levelling sign, the exit, the map, the clocks or the counters.
bool overlap(const eng::Instance& a, const eng::Instance& b) {
    double l1, t1, r1, b1, l2, t2, r2, b2;
    // An instance without a box overlaps nothing. The strict comparisons also let edges touch: a
    // span from 0 to 10 and one from 10 to 20 do not overlap.
    return a.box(l1, t1, r1, b1) && b.box(l2, t2, r2, b2) && l1 < r2 && l2 < r1 && t1 < b2 && t2 < b1;
}
// Returns the names of the visible instances of the given families that lie under the switch, each
// after a space, or an empty string when there are none. A missing switch gives a text of its own,
// so it cannot pass as "covers nothing".
template <class... T>
std::string covered(sim::Sim& s) {
    std::string out;
    const auto* button = s.world.first<sound_manager>();
    if (!button) return "no switch";
    auto check = [&](const eng::ObjectType& family) {
        s.world.each(family, [&](eng::Instance& i) {
            if (i.visible && overlap(*button, i)) out += " " + i.object_name();
        });
    };
    (check(T::static_type()), ...);
    return out;
}

TEST(SoundSwitch, StandsClearOfTheHubAndTheRunsDisplays) {
    for (bool levelling : {false, true}) {
        sim::Sim s;
        ASSERT_TRUE(s.world.enter_room("game"));
        s.run(1);
        s.world.destroy_all<first_game_father>();
        s.world.create<player_zhanshi>(10, 701)->date = 1;
        s.run(2);
        // The extra parentheses keep the commas between the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ(
            (covered<O_back, O_key_level, O_ui_money, O_ui_blue, O_key_father, O_GUANKA, O_guanka_level>(s)),
            "");
        if (levelling) {
            auto* gate = s.first<O_GUANKA>();
            // The run is entered the way a player does it, with two taps on the same object. The
            // assert on zhandou_restart further down makes sure it really began before the run's
            // layout is judged.
            s.tap(*gate);
            s.tap(*gate);
        } else {
            auto* key = key_of(s.world, 1);
            s.tap(*key);
            s.tap(*key);
        }
        s.run(30);
        ASSERT_EQ(s.world.g().zhandou_restart, 1);
        EXPECT_EQ((covered<O_key_father, O_guanka_level, PLAYER_UI_exit, mini_map, O_ui_treasurebox_timer,
                           O_ui_guaiwu_timer, O_ui_money, O_ui_blue>(s)),
                  "")
            << (levelling ? "levelling run" : "key run");
    }
}

}  // namespace
