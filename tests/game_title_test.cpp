// The title room: letters, bats, the title track, the three buttons, and the hub's way back.
#include <string>

#include "engine/sprites.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/sound.h"
#include "shell/title.h"
#include "sim.h"

namespace {

// A world already standing in the title room. A test that must prepare something before entry,
// such as a save file, starts from a bare Sim instead.
struct Title {
    sim::Sim s;
    Title() { EXPECT_TRUE(s.world.enter_room("title")); }
};

TEST(TitleRoom, TurnsTheSoundOnAndLoopsTheTitleTrack) {
    sim::Sim s;
    s.world.g().audio_open = 0;
    ASSERT_TRUE(s.world.enter_room("title"));
    EXPECT_EQ(s.world.g().audio_open, 1);
    EXPECT_TRUE(s.audio.is_playing("Town1"));
    EXPECT_EQ(s.world.g().choice, 1);
}

TEST(TitleRoom, LettersArriveEveryTwentyFramesAndComeToRest) {
    Title t;
    const int arrivals[] = {20, 40, 60, 80};
    int frame = 0;
    for (int n = 0; n < 4; ++n) {
        // Stops one frame short of each arrival, so an early letter fails as well as a late one.
        // For n = 1 that is 40 - 1 - 20 = 19 frames, and the single frame after it must bring the
        // second letter.
        t.s.run(arrivals[n] - 1 - frame);
        EXPECT_EQ(t.s.count<NAME_father>(), n) << "before frame " << arrivals[n];
        t.s.run(1);
        frame = arrivals[n];
        EXPECT_EQ(t.s.count<NAME_father>(), n + 1) << "at frame " << arrivals[n];
    }
    NAME_1* first = t.s.first<NAME_1>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->image_xscale, 3);
    EXPECT_EQ(first->depth, -1);
    double furthest = first->x;
    for (int f = 0; f < 200; ++f) {
        t.s.run();
        // Keeps the largest x seen on the way, because the overshoot past 70 is gone again once
        // the letter is at rest.
        furthest = std::max(furthest, first->x);
    }
    EXPECT_GT(furthest, 70) << "the back-out easing overshoots";
    const struct {
        const eng::ObjectType& type;
        double x;
    } rest[] = {{NAME_1::static_type(), 70},
                {NAME_2::static_type(), 170},
                {NAME_3::static_type(), 270},
                {NAME_4::static_type(), 370}};
    for (auto r : rest) {
        const eng::Instance* l = t.s.world.first(r.type);
        ASSERT_NE(l, nullptr);
        EXPECT_DOUBLE_EQ(l->x, r.x) << r.type.name;
        EXPECT_DOUBLE_EQ(l->y, 200);
    }
}

TEST(TitleRoom, BatsComeAfterAHundredFramesAndFlyAcross) {
    Title t;
    t.s.run(99);
    EXPECT_EQ(t.s.count<tz_bg2_4>(), 0);
    t.s.run(1);
    ASSERT_EQ(t.s.count<tz_bg2_4>(), 1);
    tz_bg2_4* bat = t.s.first<tz_bg2_4>();
    // Read after the bat's first move: -49 means it started at -50 heading right, 599 that it
    // started at 600 heading left, so the sign alone tells the side.
    const double x0 = bat->x;
    const bool from_left = x0 < 0;
    EXPECT_TRUE(x0 == -50 + 1 || x0 == 600 - 1) << x0;  // it flew its first pixel in its first frame
    EXPECT_GE(bat->y, 252);
    EXPECT_LE(bat->y, 525);
    EXPECT_EQ(bat->image_xscale, from_left ? -2 : 2);
    t.s.run(10);
    EXPECT_DOUBLE_EQ(bat->x, x0 + (from_left ? 10 : -10));
    const auto* ctl = t.s.first<tz_bg0>();
    // The controller's timer is set to 1000 to 1500 frames when a bat comes, and ten of them have
    // passed since.
    EXPECT_GE(ctl->timer, 1000 - 10);
    EXPECT_LE(ctl->timer, 1500 - 10);
    // The reference follows this one bat. Counting bats would not do, because the controller may
    // send the next one after as few as 1000 frames, just when this one goes.
    eng::InstanceRef r(bat);
    // 10 + 989 = 999 frames since the bat appeared, so the single frame after them is the 1000th.
    t.s.run(989);
    EXPECT_NE(r.get(t.s.world), nullptr);
    t.s.run(1);
    EXPECT_EQ(r.get(t.s.world), nullptr) << "a bat lives 1000 frames";
}

TEST(TitleRoom, StartButtonShowsWhetherTheGameWasSaved) {
    for (bool saved : {false, true}) {
        sim::Sim s;
        if (saved) s.files.write("player1_save", "{}");
        ASSERT_TRUE(s.world.enter_room("title"));
        s.run();
        EXPECT_EQ(s.first<tz_bg6>()->sprite_index, eng::spr(saved ? "tzbg_6_1" : "tzbg_6")) << saved;
    }
}

TEST(TitleRoom, StartButtonSeesASaveWrittenAfterTheRoomWasBuiltWithinASecond) {
    sim::Sim s;
    ASSERT_TRUE(s.world.enter_room("title"));
    s.run(5);
    ASSERT_EQ(s.first<tz_bg6>()->sprite_index, eng::spr("tzbg_6"));
    // The button already stands with its unsaved picture, so it has to notice the file while the
    // room runs.
    s.files.write("player1_save", "{}");
    s.run(60);
    EXPECT_EQ(s.first<tz_bg6>()->sprite_index, eng::spr("tzbg_6_1"));
}

TEST(TitleRoom, ButtonsStartExitAndIntroduce) {
    {
        Title t;
        t.s.run(5);
        t.s.tap(*t.s.first<tz_bg6>());
        EXPECT_EQ(t.s.world.room(), "game");
        EXPECT_FALSE(t.s.audio.is_playing("Town1"));
        // Neither playing nor paused means stopped; a track that was only paused would pass the
        // check above.
        EXPECT_FALSE(t.s.audio.is_paused("Town1"));
    }
    {
        Title t;
        t.s.tap(*t.s.first<tz_bg7>());
        EXPECT_TRUE(t.s.world.end_requested());
    }
    {
        Title t;
        EXPECT_FALSE(t.s.world.exists<tz_jieshao>());
        t.s.tap(*t.s.first<tz_bg8>());
        ASSERT_TRUE(t.s.world.exists<tz_jieshao>());
        EXPECT_EQ(t.s.world.g().choice, 3);
        t.s.tap(300, 400);  // on the panel
        EXPECT_TRUE(t.s.world.exists<tz_jieshao>());
        t.s.tap(20, 1000);  // off it
        EXPECT_FALSE(t.s.world.exists<tz_jieshao>());
    }
}

TEST(TitleRoom, HoverHighlightsAButtonOnce) {
    Title t;
    auto* exit = t.s.first<tz_bg7>();
    t.s.world.pointer_move(exit->x, exit->y);
    t.s.run(3);
    EXPECT_EQ(t.s.world.g().choice, 2);
    // Three frames under the pointer give one sound, so it marks the pointer's arrival and does
    // not repeat while it stays.
    EXPECT_EQ(t.s.audio.count_calls("play", "ui_button_6"), 1);
    t.s.run();
    EXPECT_EQ(exit->image_blend, eng::c_white);
    EXPECT_EQ(t.s.first<tz_bg6>()->image_blend, 8421504);
}

TEST(BackButton, ReturnsToTheTitleAndEndsTheHubTrack) {
    sim::Sim s;
    ASSERT_TRUE(s.world.enter_room("game"));
    s.run(3);
    auto* m = s.first<BG_SOUND>();
    auto* back = s.first<O_back>();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(back, nullptr);
    // Copied into a string of its own, because the tap leaves the room that holds the BG_SOUND
    // object and the name is still needed afterwards.
    const std::string track = m->bg_loop;
    EXPECT_TRUE(s.audio.is_playing(track));
    s.tap(*back);
    EXPECT_EQ(s.world.room(), "title");
    EXPECT_FALSE(s.audio.is_playing(track));
    EXPECT_FALSE(s.audio.is_paused(track));
    EXPECT_TRUE(s.audio.is_playing("Town1"));
}

TEST(BackButton, HidesDuringARun) {
    sim::Sim s;
    ASSERT_TRUE(s.world.enter_room("game"));
    s.world.g().zhandou_restart = 1;
    s.run();
    EXPECT_FALSE(s.world.exists<O_back>());
}

}  // namespace
