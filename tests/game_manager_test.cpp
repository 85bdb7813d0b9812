// The game room's controller in play: the hub swipe, the tap anywhere, the camp chest clock, the run
// context and the target choice it runs first in every frame.
#include "shell/game_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy_father.h"
#include "engine/paths.h"
#include "engine/sprites.h"
#include "heroes/party_rows.h"
#include "heroes/player_hp.h"
#include "heroes/target.h"
#include "loot/camp_chest.h"
#include "runs/guanka.h"
#include "runs/keys.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/hub_fixture.h"

namespace {

class manager_test_enemy : public enemy_father {
    OBJECT(manager_test_enemy, enemy_father)
public:
    void create() override { sprite_index = eng::spr("s_ui_target"); }
};
REGISTER_OBJECT(manager_test_enemy)

// Holds the hub scene "moving" for as long as it exists (it steps after the scene pieces).
class manager_test_scroll_hold : public eng::Instance {
    OBJECT(manager_test_scroll_hold, eng::Instance)
public:
    void step() override { g().BG_can_move = 0; }
};
REGISTER_OBJECT(manager_test_scroll_hold)

// The game room in the hub after the tutorial was dismissed, with the shop piece at a known x.
struct Hub {
    hub::Hub s{{.frames = 0}};
    BG_shop* shop = nullptr;
    explicit Hub(double shop_x = -544) {
        shop = s.first<BG_shop>();
        if (!shop) shop = s.world.create<BG_shop>(shop_x, 0);
        shop->x = shop_x;
        s.run(1);
    }
    int swipes() const { return s.audio.count_calls("play", "ui_button_5"); }
    // A tutorial page laid over the point (pages have no fixed size of their own).
    void page_over(double x, double y) {
        auto* p = s.world.create<first_game_2>(x, y);
        p->sprite_index = eng::spr("s_ui_target");
    }
};

struct SwipeCase {
    const char* what;
    double shop_x;
    double x1, y1, x2, y2;
    bool in_run, scene_moving, page_at_start, page_at_end;
    bool scrolls, clears_mouse;
};

const SwipeCase swipe_cases[] = {
    {"leftward swipe", -544, 400, 300, 100, 300, false, false, false, false, true, true},
    {"rightward swipe", -544, 100, 300, 400, 300, false, false, false, false, true, true},
    {"straight down, no sideways movement", -544, 300, 100, 300, 400, false, false, false, false, true, true},
    {"leftward at the left bound", -2000, 400, 300, 100, 300, false, false, false, false, false, true},
    {"leftward just inside the left bound", -1999, 400, 300, 100, 300, false, false, false, false, true,
     true},
    {"rightward at the right bound", 32, 100, 300, 400, 300, false, false, false, false, false, true},
    {"rightward just inside the right bound", 31, 100, 300, 400, 300, false, false, false, false, true, true},
    {"ending below y 600", -544, 400, 300, 100, 650, false, false, false, false, false, false},
    {"ending at y 600", -544, 400, 300, 100, 600, false, false, false, false, true, true},
    {"while the scene moves", -544, 400, 300, 100, 300, false, true, false, false, false, false},
    {"ending over a tutorial page", -544, 400, 300, 100, 300, false, false, false, true, false, false},
    {"starting over a tutorial page", -544, 400, 300, 100, 300, false, false, true, false, false, false},
    {"during a run", -544, 400, 300, 100, 300, true, false, false, false, false, false},
};

TEST(HubSwipe, Cases) {
    for (const SwipeCase& c : swipe_cases) {
        SCOPED_TRACE(c.what);
        Hub h(c.shop_x);
        Globals& g = h.s.world.g();
        if (c.in_run) g.zhandou_restart = 1;
        if (c.scene_moving) h.s.world.create<manager_test_scroll_hold>(0, 0);
        if (c.page_at_start) h.page_over(c.x1, c.y1);
        if (c.page_at_end) h.page_over(c.x2, c.y2);
        g.mouse = h.shop;
        h.s.drag(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(h.swipes(), c.scrolls ? 1 : 0);
        EXPECT_EQ(g.mouse.empty(), c.clears_mouse);
        EXPECT_EQ(h.shop->on_path(), c.scrolls);
    }
}

TEST(HubSwipe, SwipeDirectionPicksThePath) {
    ASSERT_GE(eng::paths().index("bg_move_left"), 0);
    ASSERT_GE(eng::paths().index("bg_move_right"), 0);
    Hub left;
    left.s.drag(400, 300, 100, 300);
    EXPECT_EQ(left.shop->path_index, eng::paths().index("bg_move_left"));
    Hub right;
    right.s.drag(100, 300, 400, 300);
    EXPECT_EQ(right.shop->path_index, eng::paths().index("bg_move_right"));
}

TEST(HubSwipe, TapNeverScrolls) {
    Hub h;
    h.s.tap(300, 300);
    h.s.tap(300, 300);
    EXPECT_EQ(h.swipes(), 0);
}

TEST(HubSwipe, DragFromATutorialPageIsNotJudgedByAnOlderStart) {
    Hub h;
    // A recorded drag at x 100 that ends below the scene and so does not scroll...
    h.s.drag(100, 300, 130, 700);
    ASSERT_EQ(h.swipes(), 0);
    // ...then one that starts on a page and ends left of it, off the page.
    h.page_over(450, 300);
    h.s.drag(450, 300, 100, 300);
    EXPECT_EQ(h.swipes(), 0);
    // The next real swipe scrolls as usual.
    h.s.world.destroy_all<first_game_father>();
    h.s.drag(400, 300, 100, 300);
    EXPECT_EQ(h.swipes(), 1);
}

TEST(HubSwipe, NoSoundWithTheSoundSwitchOff) {
    Hub h;
    h.s.world.g().audio_open = 0;
    h.s.drag(400, 300, 100, 300);
    EXPECT_EQ(h.swipes(), 0);
    EXPECT_TRUE(h.shop->on_path());
}

TEST(HubTap, TapAnywhereClearsTheSelection) {
    Hub h;
    Globals& g = h.s.world.g();
    g.mouse = h.shop;
    h.s.tap(300, 300);
    EXPECT_TRUE(g.mouse.empty());
}

TEST(HubTap, TapOnASelectableHubObjectKeepsTheSelection) {
    Hub h;
    eng::World& w = h.s.world;
    const struct {
        const char* what;
        eng::Instance* (*make)(eng::World&);
    } selectable[] = {
        {"key-level sign", [](eng::World& w) -> eng::Instance* { return w.create<O_key_level>(300, 300); }},
        {"camp chest", [](eng::World& w) -> eng::Instance* { return w.create<tz_stock_box>(300, 300); }},
        {"levelling gate", [](eng::World& w) -> eng::Instance* { return w.create<O_GUANKA>(300, 300); }},
        {"key 1", [](eng::World& w) -> eng::Instance* { return w.create<O_key_1>(300, 300); }},
        {"key 5", [](eng::World& w) -> eng::Instance* { return w.create<O_key_5>(300, 300); }},
    };
    for (const auto& c : selectable) {
        SCOPED_TRACE(c.what);
        eng::Instance* o = c.make(w);
        h.s.run(1);  // hub objects settle where their scene piece holds them
        double l, tp, r, b;
        ASSERT_TRUE(o->box(l, tp, r, b));
        w.g().mouse = h.shop;
        // The object's own tap may select itself; either way the selection is not cleared.
        h.s.tap(*o);
        EXPECT_FALSE(w.g().mouse.empty());
        w.destroy(o);
    }
}

TEST(CampChestClock, OneFrameLeftOpensTheChestInTheNextFrame) {
    Hub h;
    Globals& g = h.s.world.g();
    g.stock_timer = 2;
    g.stock_open = 0;
    g.stock_second = 100;
    h.s.run(1);
    EXPECT_EQ(g.stock_timer, 1);
    EXPECT_EQ(g.stock_open, 0);
    EXPECT_EQ(g.stock_second, 99);
    h.s.run(1);
    EXPECT_EQ(g.stock_timer, 0);
    EXPECT_EQ(g.stock_open, 1);
}

TEST(CampChestClock, SecondsWrapAt3600) {
    Hub h;
    Globals& g = h.s.world.g();
    g.stock_timer = 18000;
    g.stock_second = 1;
    h.s.run(1);
    EXPECT_EQ(g.stock_second, 3600);
    EXPECT_EQ(g.stock_timer, 17999);
    EXPECT_EQ(g.stock_open, 0);
    h.s.run(1);
    EXPECT_EQ(g.stock_second, 3599);
}

TEST(RunContext, LevellingRunKeepsTheLastGroupAndBoss) {
    Hub h;
    eng::World& w = h.s.world;
    Globals& g = w.g();
    // No dungeon key is active in a levelling run.
    w.deactivate<O_key_father>();
    g.set_enemy_group(EnemyGroup::X);
    g.boss_num = 3;
    g.zhandou_restart = 1;
    h.s.run(1);
    EXPECT_EQ(g.enemy_group, EnemyGroup::X);
    EXPECT_EQ(g.boss_num, 3);
}

// The five dungeon keys hung in the hub, off the points the other tests touch.
void hang_keys(eng::World& w) {
    w.create<O_key_1>(40, 40);
    w.create<O_key_2>(90, 40);
    w.create<O_key_3>(140, 40);
    w.create<O_key_4>(190, 40);
    w.create<O_key_5>(240, 40);
}

TEST(RunContext, HubWithEveryKeyResetsTheRunValues) {
    Hub h;
    eng::World& w = h.s.world;
    Globals& g = w.g();
    hang_keys(w);
    g.key_level = 6, g.boss_nandu = 3, g.player_hp_buff = 250, g.redfire = 4, g.grayfire = 2;
    h.s.run(1);
    EXPECT_EQ(g.shop_level, 6);
    EXPECT_EQ(g.boss_nandu, 0);
    EXPECT_EQ(g.player_hp_buff, 0);
    EXPECT_EQ(g.redfire, 1);
    EXPECT_EQ(g.grayfire, 1);
}

TEST(RunContext, TheOneActiveKeyNamesTheDungeon) {
    Hub h;
    eng::World& w = h.s.world;
    Globals& g = w.g();
    hang_keys(w);
    w.deactivate<O_key_father>();
    for (eng::Instance* i : w.all_instances())
        if (i->is_a<O_key_3>()) w.activate(i);
    g.zhandou_restart = 1;
    g.boss_nandu = 2;
    g.key_level = 7;
    h.s.run(1);
    EXPECT_EQ(g.enemy_level, 7);
    EXPECT_EQ(g.enemy_group, EnemyGroup::C);
    EXPECT_EQ(g.boss_num, 2);
    // Not the hub: the run keeps its difficulty.
    EXPECT_EQ(g.boss_nandu, 2);
}

TEST(TargetChoice, NearestEnemyBecomesTheTargetAndTheMarkerFollows) {
    Hub h;
    eng::World& w = h.s.world;
    Globals& g = w.g();
    const Player_HP* bar = h.s.first<Player_HP>();
    ASSERT_NE(bar, nullptr);
    auto* near = w.create<manager_test_enemy>(bar->x + 50, 300);
    auto* mid = w.create<manager_test_enemy>(bar->x + 150, 250);
    auto* far = w.create<manager_test_enemy>(bar->x - 150, 50);
    h.s.run(1);
    EXPECT_EQ(g.target_enemy.get(w), near);
    EXPECT_EQ(g.target_enemy_2.get(w), far);
    ASSERT_EQ(h.s.count<O_ui_target>(), 1);
    h.s.run(1);
    EXPECT_EQ(h.s.first<O_ui_target>()->x, near->x);

    // A target stays the target while it lives, whoever comes nearer.
    far->x = bar->x, far->y = bar->y;
    h.s.run(1);
    EXPECT_EQ(g.target_enemy.get(w), near);

    w.destroy(near);
    h.s.run(1);
    EXPECT_EQ(g.target_enemy.get(w), far);
    EXPECT_EQ(g.target_enemy_2.get(w), mid);

    w.destroy(far);
    w.destroy(mid);
    h.s.run(1);
    EXPECT_TRUE(g.target_enemy.empty());
    EXPECT_EQ(h.s.count<O_ui_target>(), 0);
}

}  // namespace
