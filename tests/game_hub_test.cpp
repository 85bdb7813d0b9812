// The hub scene: scroll steps by arrows and swipes, rest positions, the arrows' rules.
#include <map>
#include <string>

#include "engine/sprites.h"
#include "shell/clocks.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/hub_fixture.h"

namespace {

struct Hub {
    hub::Hub s;
    std::map<int64_t, double> home;  // every scene member's x with the camp in view
    Hub() {
        // Positions are stored by instance id before any input, so expect_offset can measure every
        // later move from them and pass over members made since.
        s.world.each<BG_move>([&](BG_move& b) { home[b.id()] = b.x; });
    }
    Globals& g() { return s.gl(); }
    // Every member stands exactly `offset` from where it stood at start.
    void expect_offset(double offset, const std::string& where) {
        // n counts the members really compared, so the check cannot pass on an empty or nearly
        // empty scene.
        int n = 0;
        s.world.each<BG_move>([&](BG_move& b) {
            auto it = home.find(b.id());
            if (it == home.end()) return;
            ++n;
            EXPECT_DOUBLE_EQ(b.x, it->second + offset) << b.object_name() << " in " << where;
        });
        EXPECT_GT(n, 10);
    }
    template <class T>
    T& get() {
        T* t = s.first<T>();
        EXPECT_NE(t, nullptr) << T::static_type().name;
        return *t;
    }
    // Twelve frames let one scroll step end, so that BG_can_move is 1 again and the members stand
    // at their final x.
    void rest() { s.run(12); }
};

TEST(HubScene, StartsWithTheCampInViewAndTheShopAtItsBound) {
    Hub h;
    EXPECT_DOUBLE_EQ(h.get<BG_shop>().x, -2060);
    EXPECT_DOUBLE_EQ(h.get<tz_bg2>().x, 0);
    EXPECT_EQ(h.g().BG_can_move, 1);
}

TEST(HubScene, EachStepRestsExactlyOnTheNextArea) {
    Hub h;
    // From the camp to the job-change hall and back, by arrows where there are some and by swipes beyond.
    const struct {
        const char* how;
        double offset;
    } steps[] = {{"O_yingdi_to_fuben", 544}, {"O_fuben_to_shop", 1088}, {"O_shop_to_dazao", 1632},
                 {"swipe right", 2176},      {"swipe right", 2176},     {"swipe left", 1632},
                 {"swipe left", 1088},       {"O_shop_to_fuben", 544},  {"O_fuben_to_yingd", 0},
                 {"swipe left", 0}};
    // One step moves the scene by 544, so the offsets are multiples of it, up to 4 * 544 = 2176.
    // All steps run on one scene, and each begins where the last one rested. The fifth and the
    // last swipe go against an end and must leave the offset as it was.
    for (auto st : steps) {
        const std::string how = st.how;
        if (how == "swipe right")
            h.s.drag(100, 300, 400, 300);
        else if (how == "swipe left")
            h.s.drag(400, 300, 100, 300);
        else {
            const eng::ObjectType* t = eng::Registry::get().find(how);
            ASSERT_NE(t, nullptr);
            h.s.tap(*h.s.world.first(*t));
        }
        h.rest();
        EXPECT_EQ(h.g().BG_can_move, 1);
        h.expect_offset(st.offset, how);
    }
}

TEST(HubScene, ArrowsDoNothingWhileTheSceneScrolls) {
    Hub h;
    h.s.tap(h.get<O_yingdi_to_fuben>());
    h.s.run();
    // The scroll must already be running here. The calls below go straight to tap(), not through
    // the pointer, so they reach each arrow wherever it stands at the moment.
    ASSERT_EQ(h.g().BG_can_move, 0);
    // Every arrow, the one that started the scroll included.
    h.get<O_yingdi_to_fuben>().tap();
    h.get<O_fuben_to_yingd>().tap();
    h.get<O_fuben_to_shop>().tap();
    h.get<O_shop_to_fuben>().tap();
    h.get<O_shop_to_dazao>().tap();
    h.rest();
    h.expect_offset(544, "one step");
}

TEST(HubScene, ArrowsDoNothingDuringARun) {
    Hub h;
    h.g().zhandou_restart = 1;
    h.get<O_shop_to_fuben>().tap();
    h.get<O_yingdi_to_fuben>().tap();
    // The frames pass while zhandou_restart is still 1, so a scroll started by either arrow would
    // show in the offset.
    h.rest();
    h.g().zhandou_restart = 0;
    h.expect_offset(0, "the camp");
}

TEST(HubScene, ForgeArrowVanishesWhileScrolling) {
    Hub h;
    const int arrow = eng::spr("O_shop_to_dazao");
    // Counts the arrow's sprite in what is drawn at the time of the call, so the same lambda
    // serves before, during and after the scroll.
    auto drawn = [&] {
        int n = 0;
        for (auto& op : h.s.drawn(eng::DrawOp::Sprite)) n += op.sprite == arrow;
        return n;
    };
    EXPECT_EQ(drawn(), 1);
    h.s.tap(h.get<O_yingdi_to_fuben>());
    h.s.run();
    EXPECT_EQ(drawn(), 0);
    h.rest();
    EXPECT_EQ(drawn(), 1);
}

TEST(HubScene, ArrowsDrawTheirPointerWithTheSharedClock) {
    Hub h;
    h.s.run(7);
    // After seven frames the clock must have left frame 0. Otherwise a pointer that never moves
    // would pass the comparison too.
    const double frame = clock_frame<speed_6>(h.s.world);
    EXPECT_GT(frame, 0);
    const int left = eng::spr("S_moues_left"), right = eng::spr("S_moues_right");
    int lefts = 0, rights = 0;
    for (auto& op : h.s.drawn(eng::DrawOp::Sprite)) {
        if (op.sprite != left && op.sprite != right) continue;
        lefts += op.sprite == left;
        rights += op.sprite == right;
        EXPECT_DOUBLE_EQ(op.frame, frame);
    }
    // The counts fit the scene's five arrows: three that raise the offset and two that lower it.
    EXPECT_EQ(lefts, 3);
    EXPECT_EQ(rights, 2);
}

}  // namespace
