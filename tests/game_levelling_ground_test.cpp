// The levelling ground: the gate's start, the waves by band, the level-up with new affixes, the sign,
// leaving by the exit button, the hint keeper and the monster help.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "enemies/affix_control.h"
#include "enemies/enemy_father.h"
#include "enemies/spawn.h"
#include "engine/sprites.h"
#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "runs/guanka.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/run_ui.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sim.h"

// One test monster per band of the levelling table, so a spawn tells the band it came from.
#define LEVELLING_TEST_MONSTER(N)                           \
    class band_monster_##N : public enemy_xiaoguai_father { \
        OBJECT(band_monster_##N, enemy_xiaoguai_father)     \
    };                                                      \
    REGISTER_OBJECT(band_monster_##N)
LEVELLING_TEST_MONSTER(1)
LEVELLING_TEST_MONSTER(2)
LEVELLING_TEST_MONSTER(3)
LEVELLING_TEST_MONSTER(4)
LEVELLING_TEST_MONSTER(5)
#undef LEVELLING_TEST_MONSTER

namespace {

// The index is the band number, so entry 0 is an empty placeholder.
const eng::ObjectType* band_monster[] = {nullptr,
                                         &band_monster_1::static_type(),
                                         &band_monster_2::static_type(),
                                         &band_monster_3::static_type(),
                                         &band_monster_4::static_type(),
                                         &band_monster_5::static_type()};

struct Camp : sim::Sim {
    explicit Camp(bool hero = true, uint64_t seed = 1) : sim::Sim(seed) {
        EXPECT_TRUE(world.enter_room("game"));
        run(1);
        world.destroy_all<first_game_father>();
        if (hero)
            if (auto* h = world.create<player_zhanshi>(10, 701)) h->date = 1;
        // The table is emptied and refilled once the room has been entered, so nothing it held by
        // then can spawn. Keys 0 to 4 are band 1, 5 to 14 band 2, 15 to 29 band 3, 30 to 39 band 4
        // and 40 to 44 band 5; key 14 is the last of band 2.
        ObjectTable& t = gl().enemy_X_list;
        t.clear();
        for (int k = 0; k <= 44; ++k)
            t[k] = band_monster[k < 5 ? 1 : k < 15 ? 2 : k < 30 ? 3 : k < 40 ? 4 : 5];
        run(1);
    }
    Globals& gl() { return world.g(); }
    O_GUANKA* gate() { return first<O_GUANKA>(); }
    O_guanka_level* sign() { return first<O_guanka_level>(); }
    void start() {
        // One lookup serves both taps because the first only selects. A successful start removes
        // the gate, so callers must not keep a pointer to it afterwards.
        O_GUANKA* g = gate();
        tap(*g);
        tap(*g);
    }
};

int slots_held(const AffixSlots& a) {
    int n = 0;
    for (int i = 1; i <= 10; ++i) n += a.slot(i) != 0;
    return n;
}

}  // namespace

TEST(LevellingGround, SecondGateTapStartsTheRun) {
    Camp s;
    s.gl().enemy_level_lianji = 23;
    s.gl().fuhuo_num = 0;
    s.tap(*s.gate());
    EXPECT_EQ(s.gl().mouse, eng::InstanceRef(s.gate()));
    EXPECT_EQ(s.gl().zhandou_restart, 0);
    O_GUANKA* gate = s.gate();
    s.tap(*gate);
    EXPECT_EQ(s.gl().zhandou_restart, 1);
    EXPECT_EQ(s.gl().fuhuo_num, 1);
    EXPECT_EQ(s.gl().enemy_group, EnemyGroup::X);
    EXPECT_FALSE(s.world.exists<O_GUANKA>());
    EXPECT_FALSE(s.world.exists<tzbg_father>());
    EXPECT_FALSE(s.world.exists<O_key_father>());
    EXPECT_FALSE(s.world.exists<player_choice_2>());
    EXPECT_TRUE(s.world.exists<PLAYER_UI_exit>());
    EXPECT_FALSE(s.world.exists<O_ui_guaiwu_timer>()) << "no gauges in a levelling run";
    EXPECT_TRUE(s.world.exists<key_lianji>());
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(s.gl().key_num(n), 2) << "no key charge spent";
    ASSERT_EQ(s.count<BG_buff_control>(), 1);
    const BG_buff_control* ctl = s.first<BG_buff_control>();
    EXPECT_EQ(ctl->can_random, 1);
    // Some of the three affixes may already have been rolled during the frames of the tap, so the
    // pending number and the filled slots are added together. Either number alone would depend on
    // timing.
    EXPECT_EQ(ctl->skill_num + slots_held(*ctl), 3) << "ceil(23 / 10) affixes, to roll or rolled";
    EXPECT_EQ(s.audio.count_calls("play", "ui_button_3"), 1);
    EXPECT_EQ(s.audio.count_calls("play", "ui_button"), 2) << "the second tap clicks too";
}

TEST(LevellingGround, NoHeroOrTheFirstPageOnlySelects) {
    // The flag decides both the hero and the page, so each round has just one obstacle: first no
    // hero and no page, then a hero with the page open.
    for (bool page : {false, true}) {
        Camp s(page);
        if (page) s.world.create<first_game_1>(0, 0);
        s.start();
        EXPECT_EQ(s.gl().zhandou_restart, 0);
        EXPECT_EQ(s.gl().mouse, eng::InstanceRef(s.gate()));
        EXPECT_TRUE(s.world.exists<tzbg_father>());
    }
}

TEST(LevellingGround, EnemyLevelIsTheLevellingLevelInEveryFrame) {
    Camp s;
    // The two levels differ on purpose. If a frame took the enemy level from the key level, it
    // would read 7 instead of 3.
    s.gl().key_level = 7;
    s.gl().enemy_level_lianji = 3;
    s.start();
    for (int f = 0; f < 200; ++f) {
        s.run(1);
        ASSERT_EQ(s.gl().enemy_level, 3) << f;
    }
    EXPECT_EQ(s.sign()->x, 32);
    EXPECT_EQ(s.sign()->y, 110);
}

TEST(LevellingGround, ExitCostsALevelAndBringsTheCampBack) {
    // Level 5 falls to 4, and level 1 is the floor and stays.
    for (double level : {5.0, 1.0}) {
        Camp s;
        s.gl().enemy_level_lianji = level;
        s.start();
        s.run(10);
        s.tap(*s.first<PLAYER_UI_exit>());
        EXPECT_EQ(s.gl().zhandou_restart, 0);
        EXPECT_EQ(s.gl().enemy_level_lianji, level > 1 ? level - 1 : 1);
        EXPECT_TRUE(s.world.exists<O_GUANKA>());
        EXPECT_TRUE(s.world.exists<tzbg_father>());
        EXPECT_EQ(s.count<O_key_father>(), 5);
        EXPECT_FALSE(s.world.exists<key_lianji>()) << "the backdrop leaves with the run";
        EXPECT_FALSE(s.world.exists<enemy_father>());
        // The sign needs frames in the hub to drop its wave count and return from its place in the
        // run to the gate. The same frames renew the draw list, so the backdrop count below looks
        // at the hub and not at the run.
        s.run(2);
        EXPECT_EQ(s.sign()->enemy_timer, 0);
        EXPECT_EQ(s.sign()->x, s.gate()->x + 40);
        EXPECT_EQ(s.sign()->y, s.gate()->y - 37);
        int backdrops = 0;
        for (const eng::DrawOp& op : s.drawn(eng::DrawOp::Sprite))
            backdrops += op.sprite == eng::spr("key_lianji");
        EXPECT_EQ(backdrops, 0);
    }
}

TEST(LevellingGround, HintKeeperSilenceAndSpeech) {
    Camp s(false);
    tz_bg3* npc = s.first<tz_bg3>();
    ASSERT_NE(npc, nullptr);
    // Two whole cycles: silent, then 299 frames of one tip.
    for (int cycle = 0; cycle < 2; ++cycle) {
        // The limit of 2000 keeps a hint keeper that never changes state from hanging the test:
        // the loop ends and the count then fails the bounds below.
        int silent = 0, speaking = 0;
        while (npc->can_speak == 0 && silent < 2000) s.run(1), ++silent;
        while (npc->can_speak == 1 && speaking < 2000) s.run(1), ++speaking;
        if (cycle == 0) continue;  // the first silence started before the fixture's frames
        EXPECT_GE(silent, 201);
        EXPECT_LE(silent, 701);
        EXPECT_EQ(speaking, 299);
    }
    EXPECT_EQ(npc->x, s.sign()->x - 32);
    EXPECT_EQ(npc->y, s.sign()->y - 41);
}

TEST(LevellingGround, HelpPanelPagesAndClosing) {
    Camp s(false);
    tz_guaiwushuoming* help = s.first<tz_guaiwushuoming>();
    ASSERT_NE(help, nullptr);
    s.tap(*help);
    tz_guaiwushuoming2* panel = s.first<tz_guaiwushuoming2>();
    ASSERT_NE(panel, nullptr) << "the panel survives the gesture that opens it";
    EXPECT_EQ(panel->image_index, 0);
    s.tap(panel->x, panel->y);
    EXPECT_EQ(panel->image_index, 1);
    s.tap(20, 1000);  // off the panel
    EXPECT_FALSE(s.world.exists<tz_guaiwushuoming2>());

    s.tap(*help);
    // The first panel is gone, so its pointer is dead and the new one must be fetched.
    panel = s.first<tz_guaiwushuoming2>();
    ASSERT_NE(panel, nullptr);
    // The panel opens on image 0, so as many taps as it has images go one past the end. With three
    // images, the taps would show 1, show 2 and then close it.
    const int pages = panel->image_number();
    for (int i = 0; i < pages; ++i) s.tap(panel->x, panel->y);
    EXPECT_FALSE(s.world.exists<tz_guaiwushuoming2>()) << "gone once past the last page";
}

namespace {
// A type outside the test bands gives 0, so a foreign monster in a wave shows up as an extra entry
// and fails the comparison with the expected map.
int band_of(const eng::ObjectType* t) {
    for (int b = 1; b <= 5; ++b)
        if (band_monster[b] == t) return b;
    return 0;
}
}  // namespace

TEST(LevellingGround, AWaveKeyTheTableLacksIsReportedAndSpawnsNothing) {
    Camp s;
    // Band 1, keys 0 to 4, is gone from the table.
    for (int k = 0; k <= 4; ++k) s.gl().enemy_X_list.erase(k);
    // The collector must exist before start(), because the first wave is already spawned within
    // the frames of the second tap.
    sim::ExpectUnknownNames names;
    s.start();
    ASSERT_EQ(s.sign()->enemy_timer, 1);
    ASSERT_FALSE(names.reports.empty());
    for (const std::string& m : names.reports)
        EXPECT_NE(m.find("enemy_X_list holds nothing at key"), std::string::npos) << m;
    int band_one = 0;
    s.world.each<enemy_spawneffect_lianji>(
        [&](enemy_spawneffect_lianji& e) { band_one += band_of(e.enemy) == 1; });
    EXPECT_EQ(band_one, 0);
    // A missing key costs only its own monster, so band 2 must still arrive in this first wave.
    EXPECT_GT(s.count<enemy_spawneffect_lianji>(), 0) << "the rest of the wave comes";
}

TEST(LevellingGround, WavesByBandAndTheLevelUpAfterTheFifth) {
    Camp s;
    s.gl().enemy_level_lianji = 4;
    s.start();
    ASSERT_EQ(s.gl().zhandou_restart, 1);
    // No flourish: every wave has its base counts.
    auto no_flourish = [&] {
        // Removing the buff objects deals with affixes already rolled, and setting skill_num to 0
        // stops those still to be rolled. It is repeated after each wave, before the frame that
        // spawns the next.
        s.world.destroy_all<buff_father>();
        s.world.each<BG_buff_control>([](BG_buff_control& c) { c.skill_num = 0; });
    };
    no_flourish();
    // Each entry maps a band to its number of monsters, so wave 1 is two of band 1 and two of band
    // 2. Whole maps are compared, which means a band that should be absent fails the test too.
    const std::map<int, int> expected[] = {{{1, 2}, {2, 2}},
                                           {{1, 3}, {2, 2}, {3, 1}},
                                           {{2, 3}, {3, 2}, {4, 1}},
                                           {{3, 3}, {4, 2}, {5, 1}},
                                           {{3, 1}, {4, 3}, {5, 2}}};
    // The id is kept instead of the pointer because the controller is replaced at the level-up,
    // and a new object could be given the old address.
    const int64_t first_controller = s.first<BG_buff_control>()->id();
    for (int wave = 1; wave <= 5; ++wave) {
        // Wave 1 is already out when start() returns; each later wave needs one frame after the
        // field has been emptied.
        if (wave > 1) s.run(1);
        ASSERT_EQ(s.sign()->enemy_timer, wave);
        EXPECT_EQ(s.sign()->image_index, wave);
        std::map<int, int> bands;
        s.world.each<enemy_spawneffect_lianji>(
            [&](enemy_spawneffect_lianji& e) { ++bands[band_of(e.enemy)]; });
        EXPECT_EQ(bands, expected[wave - 1]) << "wave " << wave;
        // The wave holds while a monster or a levelling spawn effect is left.
        s.run(120);
        EXPECT_EQ(s.sign()->enemy_timer, wave);
        // The effects go first and the monsters only after five more frames, which shows that
        // monsters alone are enough to hold the wave.
        s.world.destroy_all<enemy_spawneffect_lianji>();
        s.run(5);
        EXPECT_EQ(s.sign()->enemy_timer, wave) << "its monsters still stand";
        s.world.destroy_all<enemy_father>();
        no_flourish();
    }
    // The frame after the fifth wave raises the level from 4 to 5, sets the wave count to 0 and
    // replaces the affix controller, but spawns nothing yet.
    s.run(1);
    EXPECT_EQ(s.gl().enemy_level_lianji, 5);
    EXPECT_EQ(s.sign()->enemy_timer, 0);
    const BG_buff_control* renewed = s.first<BG_buff_control>();
    ASSERT_TRUE(renewed);
    EXPECT_NE(renewed->id(), first_controller);
    s.run(1);
    EXPECT_EQ(s.sign()->enemy_timer, 1) << "wave 1 of the new level on the next empty frame";
    EXPECT_EQ(s.gl().enemy_level, 5);
}
