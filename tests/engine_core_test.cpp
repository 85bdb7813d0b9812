// The engine's world model: instances, families, the frame, input gestures, motion and paths.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/report.h"
#include "engine/sprites.h"
#include "sim.h"

using eng::Instance;

namespace {

// Test sprites: a 32x32 box with its origin at the top-left, and a 4-frame one.
int box_sprite() {
    static int id = [] {
        eng::SpriteInfo s;
        s.name = "test_box32";
        s.id = 90001;
        s.w = s.h = 32;
        s.box_r = s.box_b = 32;
        eng::sprites().add(s);
        return s.id;
    }();
    return id;
}
int anim_sprite() {
    static int id = [] {
        eng::SpriteInfo s;
        s.name = "test_anim4";
        s.id = 90002;
        s.frames = 4;
        s.w = s.h = 8;
        s.box_r = s.box_b = 8;
        eng::sprites().add(s);
        return s.id;
    }();
    return id;
}

std::vector<std::string> g_log;

class t_father : public Instance {
    OBJECT(t_father, Instance)
public:
    double hits = 0;
    double steps = 0;
    FIELDS(hits, steps)
    t_father() { sprite_index = box_sprite(); }
    void step() override {
        ++steps;
        g_log.push_back("father_step");
    }
    void tap() override { g_log.push_back("tap:" + object_name()); }
    void global_tap() override { g_log.push_back("global_tap:" + object_name()); }
};
REGISTER_FAMILY(t_father)

class t_child : public t_father {
    OBJECT(t_child, t_father)
public:
    void step() override {
        g_log.push_back("child_step");
        t_father::step();
    }
};
REGISTER_OBJECT(t_child)

class t_grandchild : public t_child {
    OBJECT(t_grandchild, t_child)
};
REGISTER_OBJECT(t_grandchild)

// Has its own step and does not call the parent's.
class t_replacer : public t_father {
    OBJECT(t_replacer, t_father)
public:
    void step() override { g_log.push_back("replacer_step"); }
};
REGISTER_OBJECT(t_replacer)

class t_plain : public Instance {
    OBJECT(t_plain, Instance)
public:
    t_plain() { sprite_index = box_sprite(); }
};
REGISTER_OBJECT(t_plain)

// Creates a hit box on its target in its step; the box must meet the target in the same frame.
class t_hitbox : public Instance {
    OBJECT(t_hitbox, Instance)
public:
    double met = 0;
    FIELDS(met)
    t_hitbox() { sprite_index = box_sprite(); }
    void collision(Instance& other) override {
        if (other.is_a<t_plain>()) ++met;
    }
};
REGISTER_OBJECT(t_hitbox)
COLLIDES(t_hitbox, t_plain)

// Remembers every instance it met, in the order the handler ran.
class t_meter : public Instance {
    OBJECT(t_meter, Instance)
public:
    std::vector<int64_t> met;
    t_meter() { sprite_index = box_sprite(); }
    void collision(Instance& other) override { met.push_back(other.id()); }
};
REGISTER_OBJECT(t_meter)
COLLIDES(t_meter, t_plain)

class t_spawner : public Instance {
    OBJECT(t_spawner, Instance)
public:
    eng::InstanceRef made;
    double made_stepped = 0;
    void step() override {
        if (made.empty()) made = world().create<t_hitbox>(x, y);
    }
};
REGISTER_OBJECT(t_spawner)

class t_destroyer : public Instance {
    OBJECT(t_destroyer, Instance)
public:
    static int destroys;
    void destroy() override {
        ++destroys;
        // Destroying everyone of the family from inside a destroy handler, this one included.
        world().destroy_all<t_destroyer>();
        world().destroy(this);
    }
};
int t_destroyer::destroys = 0;
REGISTER_OBJECT(t_destroyer)

class t_alarm : public Instance {
    OBJECT(t_alarm, Instance)
public:
    double fired = 0;
    double fired_frame = -1;
    FIELDS(fired, fired_frame)
    void create() override { alarm[0] = 3; }
    void alarm_event(int n) override {
        if (n == 0) ++fired, fired_frame = static_cast<double>(world().frame());
    }
};
REGISTER_OBJECT(t_alarm)

class t_anim : public Instance {
    OBJECT(t_anim, Instance)
public:
    double ends = 0;
    FIELDS(ends)
    t_anim() { sprite_index = anim_sprite(); }
    void animation_end() override { ++ends; }
};
REGISTER_OBJECT(t_anim)

class t_dragger : public Instance {
    OBJECT(t_dragger, Instance)
public:
    t_dragger() { sprite_index = box_sprite(); }
    void pressed() override { g_log.push_back("pressed"); }
    void released() override { g_log.push_back("released"); }
    void tap() override { g_log.push_back("tap"); }
    void drag_start() override { g_log.push_back("drag_start"); }
    void dragging() override { g_log.push_back("dragging"); }
    void drag_end() override { g_log.push_back("drag_end"); }
    void global_drag_end() override { g_log.push_back("global_drag_end"); }
};
REGISTER_OBJECT(t_dragger)

class t_walker : public Instance {
    OBJECT(t_walker, Instance)
public:
    double ends = 0;
    FIELDS(ends)
    void path_end() override { ++ends; }
};
REGISTER_OBJECT(t_walker)

int count_log(const std::string& s) {
    int n = 0;
    for (auto& l : g_log) n += l == s;
    return n;
}

}  // namespace

TEST(World, ChildRunsParentOnlyWhereItCallsIt) {
    sim::Sim s;
    g_log.clear();
    s.world.create<t_child>(0, 0);
    s.world.create<t_replacer>(0, 0);
    s.world.create<t_grandchild>(0, 0);
    s.run();
    EXPECT_EQ(g_log, (std::vector<std::string>{"child_step", "father_step", "replacer_step", "child_step",
                                               "father_step"}));
}

TEST(World, FamilyQueriesSeeGrandchildrenAndSkipDeactivated) {
    sim::Sim s;
    auto* a = s.world.create<t_child>(0, 0);
    auto* b = s.world.create<t_grandchild>(100, 0);
    s.world.create<t_replacer>(300, 0);
    EXPECT_EQ(s.world.count<t_father>(), 3);
    EXPECT_EQ(s.world.count<t_child>(), 2);
    EXPECT_TRUE(b->is_a<t_father>());
    EXPECT_EQ(s.world.nearest<t_father>(90, 0), b);
    EXPECT_EQ(s.world.furthest<t_father>(0, 0)->object_name(), "t_replacer");
    EXPECT_EQ(s.world.nearest<t_father>(90, 0, b), a);

    s.world.deactivate<t_child>();  // the grandchild too
    EXPECT_EQ(s.world.count<t_father>(), 1);
    EXPECT_EQ(s.world.instance_position<t_father>(105, 5), nullptr);
    EXPECT_EQ(eng::InstanceRef(b).get(s.world), nullptr);
    b->hits = 7;
    s.run(3);
    EXPECT_EQ(b->steps, 0);  // not stepped while deactivated
    s.world.activate<t_father>();
    EXPECT_EQ(s.world.count<t_father>(), 3);
    EXPECT_EQ(b->hits, 7);  // fields kept
}

// The step list drops a deactivated instance and takes it back in its place in creation order.
TEST(World, AReactivatedInstanceStepsAgainInItsCreationPlace) {
    sim::Sim s;
    g_log.clear();
    auto* a = s.world.create<t_child>(0, 0);
    auto* r = s.world.create<t_replacer>(0, 0);
    s.world.create<t_plain>(0, 0);  // no step handler
    s.world.deactivate(a);
    s.run();
    EXPECT_EQ(g_log, (std::vector<std::string>{"replacer_step"}));
    g_log.clear();
    s.world.activate(a);
    s.world.deactivate(r);
    s.world.activate(r);
    s.run();
    EXPECT_EQ(g_log, (std::vector<std::string>{"child_step", "father_step", "replacer_step"}));
    EXPECT_EQ(a->steps, 1);
}

TEST(World, InstanceCreatedInAPhaseJoinsFromTheNextPhase) {
    sim::Sim s;
    auto* target = s.world.create<t_plain>(50, 50);
    auto* sp = s.world.create<t_spawner>(50, 50);
    s.run();
    auto* box = eng::as<t_hitbox>(sp->made.get(s.world));
    ASSERT_NE(box, nullptr);
    // Created in the step, it met its target in the collision phase of the same frame.
    EXPECT_EQ(box->met, 1);
    (void)target;
}

TEST(World, DestroyRunsOnceAndStopsCountingAtOnce) {
    sim::Sim s;
    t_destroyer::destroys = 0;
    auto* a = s.world.create<t_destroyer>(0, 0);
    s.world.create<t_destroyer>(0, 0);
    s.world.create<t_destroyer>(0, 0);
    s.world.destroy(a);
    EXPECT_EQ(t_destroyer::destroys, 3);
    EXPECT_EQ(s.world.count<t_destroyer>(), 0);
    s.world.destroy(a);  // a second destroy is a no-op
    EXPECT_EQ(t_destroyer::destroys, 3);
    EXPECT_EQ(a->object_name(), "t_destroyer");  // still readable until the end of the frame
    s.run();
    EXPECT_TRUE(s.world.all_instances().empty());
}

TEST(World, LoopsRunOverASnapshot) {
    sim::Sim s;
    for (int i = 0; i < 5; ++i) s.world.create<t_plain>(i, 0);
    int seen = 0;
    s.world.each<t_plain>([&](t_plain& p) {
        ++seen;
        s.world.create<t_plain>(p.x, 10);
        s.world.destroy(&p);
    });
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(s.world.count<t_plain>(), 5);
}

// The broad phase finds exactly the pairs that testing every pair finds, in creation order, boxes of
// every size and flipped ones included.
TEST(World, CollisionsMeetExactlyTheOverlappingPairsInCreationOrder) {
    sim::Sim s;
    auto& r = s.world.rng();
    std::vector<t_meter*> meters;
    std::vector<t_plain*> plains;
    for (int i = 0; i < 400; ++i) {
        eng::Instance* inst = r.random(1) < 0.3 ? static_cast<eng::Instance*>(s.world.create<t_meter>(0, 0))
                                                : s.world.create<t_plain>(0, 0);
        inst->x = r.random(544);
        inst->y = r.random(1024);
        inst->image_xscale = r.random(1) < 0.1 ? -r.random(6) : r.random(3);
        inst->image_yscale = r.random(3) + 0.1;
        if (auto* m = eng::as<t_meter>(inst))
            meters.push_back(m);
        else
            plains.push_back(&eng::as<t_plain>(*inst));
    }
    size_t pairs = 0;
    std::vector<std::vector<int64_t>> want;
    for (t_meter* m : meters) {
        want.emplace_back();
        for (t_plain* p : plains)
            if (m->overlaps(*p)) want.back().push_back(p->id());
        pairs += want.back().size();
    }
    ASSERT_GT(pairs, 100u);
    s.run();
    for (size_t i = 0; i < meters.size(); ++i) EXPECT_EQ(meters[i]->met, want[i]) << "meter " << i;
}

// Boxes at the far ends of the reals, or at no number at all, meet what they overlap and nothing
// else, and the frame still ends.
TEST(World, CollisionsOfBoxesFarApartOrAtNoPlace) {
    sim::Sim s;
    auto* far_left = s.world.create<t_meter>(-1e308, 0);
    s.world.create<t_plain>(1e308, 0);
    auto* near = s.world.create<t_meter>(100, 100);
    auto* met = s.world.create<t_plain>(100, 100);
    auto* lost = s.world.create<t_meter>(std::nan(""), 0);
    s.world.create<t_plain>(std::nan(""), std::nan(""));
    s.world.create<t_plain>(0, std::numeric_limits<double>::infinity());
    s.run(2);
    EXPECT_TRUE(far_left->met.empty());
    EXPECT_EQ(near->met, (std::vector<int64_t>{met->id(), met->id()}));
    EXPECT_TRUE(lost->met.empty());
}

TEST(World, AlarmFiresOnceAndCountsWithoutAHandler) {
    sim::Sim s;
    auto* a = s.world.create<t_alarm>(0, 0);
    auto* p = s.world.create<t_plain>(0, 0);
    p->alarm[2] = 2;
    s.run(10);
    EXPECT_EQ(a->fired, 1);
    EXPECT_EQ(a->fired_frame, 2);  // set to 3 at creation: fires in the third frame
    EXPECT_EQ(a->alarm[0], -1);
    EXPECT_EQ(p->alarm[2], -1);
}

TEST(World, AnimationEndFiresOnWrap) {
    sim::Sim s;
    auto* a = s.world.create<t_anim>(0, 0);
    a->image_speed = 0.5;
    s.run(7);
    EXPECT_EQ(a->ends, 0);
    EXPECT_DOUBLE_EQ(a->image_index, 3.5);
    s.run(1);
    EXPECT_EQ(a->ends, 1);
    EXPECT_DOUBLE_EQ(a->image_index, 0);
    a->image_speed = 0;
    s.run(20);
    EXPECT_EQ(a->ends, 1);
}

TEST(Input, TapReachesEveryStackedInstanceThenTheGlobalTap) {
    sim::Sim s;
    g_log.clear();
    s.world.create<t_child>(0, 0);
    s.world.create<t_replacer>(10, 10);
    s.tap(20, 20);
    std::vector<std::string> taps;
    for (auto& l : g_log)
        if (l.find("tap") != std::string::npos) taps.push_back(l);
    EXPECT_EQ(taps, (std::vector<std::string>{"tap:t_child", "tap:t_replacer", "global_tap:t_child",
                                              "global_tap:t_replacer"}));
}

TEST(Input, DragIsNoTap) {
    sim::Sim s;
    g_log.clear();
    s.world.create<t_dragger>(0, 0);
    s.drag(10, 10, 200, 10, 5);
    EXPECT_EQ(count_log("pressed"), 1);
    EXPECT_EQ(count_log("drag_start"), 1);
    EXPECT_GE(count_log("dragging"), 3);
    EXPECT_EQ(count_log("drag_end"), 1);  // to the instance that got drag_start, though released elsewhere
    EXPECT_EQ(count_log("global_drag_end"), 1);
    EXPECT_EQ(count_log("tap"), 0);
    EXPECT_EQ(count_log("released"), 0);  // released over nothing
}

TEST(Input, GestureThresholds) {
    struct Case {
        double dx;
        int hold_frames;
        bool tap;
    } cases[] = {
        {0, 0, true},
        {eng::drag_start_distance, 0, true},
        {eng::drag_start_distance + 1, 0, false},
        {0, eng::tap_max_frames - 1, true},
        {0, eng::tap_max_frames + 1, false},
    };
    for (const Case& c : cases) {
        sim::Sim s;
        g_log.clear();
        s.world.create<t_dragger>(0, 0);
        s.world.pointer_press(5, 5);
        s.run();
        s.world.pointer_move(5 + c.dx, 5);
        s.run(c.hold_frames);
        s.world.pointer_release(5 + c.dx, 5);
        s.run();
        EXPECT_EQ(count_log("tap"), c.tap ? 1 : 0) << "dx " << c.dx << " hold " << c.hold_frames;
    }
}

TEST(Motion, SpeedAndDirectionStayConsistent) {
    sim::Sim s;
    auto* w = s.world.create<t_walker>(100, 100);
    w->speed = 2;
    w->direction = 90;  // up the screen
    s.run();
    EXPECT_DOUBLE_EQ(w->x, 100);
    EXPECT_DOUBLE_EQ(w->y, 98);
    EXPECT_DOUBLE_EQ(w->vspeed, -2);
    w->hspeed = 3;
    w->vspeed = 0;
    s.run();
    EXPECT_DOUBLE_EQ(w->speed, 3);
    EXPECT_DOUBLE_EQ(w->direction, 0);
    EXPECT_DOUBLE_EQ(w->x, 103);
    w->move_towards_point(103, 200, 1);
    s.run();
    EXPECT_NEAR(w->direction, 270, 1e-9);
    EXPECT_NEAR(w->y, 99, 1e-9);
}

TEST(Motion, PathLandsExactlyOnItsEnd) {
    sim::Sim s;
    eng::Path p;
    p.name = "test_left_544";
    p.points = {{0, 0}, {-544, 0}};
    const int idx = eng::paths().add(p);
    auto* w = s.world.create<t_walker>(32, 700);
    w->path_start(idx, 60, eng::PathEnd::Stop, false);
    s.run(9);
    EXPECT_EQ(w->ends, 0);
    s.run(1);
    EXPECT_EQ(w->ends, 1);
    EXPECT_EQ(w->x, 32 - 544);  // exact, no drift
    EXPECT_EQ(w->y, 700);
    EXPECT_FALSE(w->on_path());
    s.run(5);
    EXPECT_EQ(w->x, 32 - 544);
}

TEST(Tween, BackOutOvershootsAndLandsExactly) {
    sim::Sim s;
    auto* w = s.world.create<t_walker>(0, 0);
    eng::TweenOptions opts;
    opts.ease = eng::Ease::OutBack;
    ASSERT_GE(s.world.tweens().to(s.world, *w, "x", 100, 1.0, opts), 0);
    double peak = 0;
    for (int i = 0; i < 59; ++i) {
        s.run();
        peak = std::max(peak, w->x);
    }
    EXPECT_GT(peak, 100);  // overshoot
    s.run();
    EXPECT_EQ(w->x, 100);
    EXPECT_EQ(s.world.tweens().size(), 0u);
    // The curve itself, worked by hand: 1 + u^2 (2.70158 u + 1.70158) with u = t - 1.
    EXPECT_NEAR(eng::ease(eng::Ease::OutBack, 0.25), 0.8174096875, 1e-9);
    EXPECT_NEAR(eng::ease(eng::Ease::OutBack, 0.5), 1.0876975, 1e-9);
    EXPECT_NEAR(eng::ease(eng::Ease::OutBack, 0.75), 1.0641365625, 1e-9);
}

TEST(Tween, EndsSilentlyWhenItsInstanceGoes) {
    sim::Sim s;
    auto* w = s.world.create<t_walker>(0, 0);
    s.world.tweens().to(s.world, *w, "y", 50, 1.0);
    s.run(5);
    s.world.destroy(w);
    s.run(100);
    EXPECT_EQ(s.world.tweens().size(), 0u);
}

TEST(Random, SameSeedSameSequence) {
    eng::Random a(42), b(42), c(43);
    std::vector<int64_t> va, vb, vc;
    for (int i = 0; i < 100; ++i) {
        va.push_back(a.irandom(1, 100));
        vb.push_back(b.irandom(1, 100));
        vc.push_back(c.irandom(1, 100));
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
    for (auto v : va) EXPECT_TRUE(v >= 1 && v <= 100);
}

TEST(Files, AtomicWriteKeepsTheOldFileOnFailure) {
    sim::Sim s;
    ASSERT_TRUE(s.files.write("key_save", "old"));
    s.files.fail_before_rename = true;
    EXPECT_FALSE(s.files.write("key_save", "new and longer"));
    EXPECT_EQ(s.files.read("key_save").value(), "old");
    EXPECT_TRUE(s.files.write("key_save", std::string("new\0", 4)));
    EXPECT_EQ(s.files.read("key_save").value(), std::string("new\0", 4));
}

TEST(Files, OnlyBareNamesAreOpened) {
    for (const char* bad : {"../x", "a/b", "", "..", ".hidden", "x\\y", "name with space"})
        EXPECT_FALSE(eng::Files::valid_name(bad)) << bad;
    for (const char* good : {"key_save", "player1_save", "equip_save"})
        EXPECT_TRUE(eng::Files::valid_name(good));
    sim::Sim s;
    EXPECT_FALSE(s.files.write("../escape", "x"));
}

TEST(Script, ParsesEventsAndReportsTheBadLine) {
    auto ok = eng::parse_script("# comment\n\n3 tap 10 20\n5 drag 0 0 100 0 4\n9 press 1 2 # trailing\n");
    EXPECT_EQ(ok.error_line, 0);
    EXPECT_EQ(ok.events.count(3), 1u);
    EXPECT_EQ(ok.events.count(4), 1u);   // tap's release
    EXPECT_EQ(ok.events.count(10), 1u);  // drag's release: frame + steps + 1
    for (const char* bad :
         {"x tap 1 2", "3 poke 1 2", "3 tap 1", "3 drag 1 2 3", "3 tap 1 2 3", "-1 tap 1 2"}) {
        auto s = eng::parse_script(std::string("1 tap 1 1\n") + bad + "\n");
        EXPECT_EQ(s.error_line, 2) << bad;
    }
}

TEST(Report, OutsideBytesAreQuotedPrintable) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text 12", "plain text 12"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("a\0b\n", 4), "a\\x00b\\x0a"},
        {"back\\slash", "back\\x5cslash"},
        {"存档失败", "存档失败"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xe5\xad", "\\xe5\\xad"},           // a cut-off sequence
        {"\xc0\xaf", "\\xc0\\xaf"},           // an overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {"\x7f", "\\x7f"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(eng::printable(in), want) << want;
    const auto s = eng::parse_script("\x1b[2J\xff tap 1 2\n");
    EXPECT_EQ(s.error_line, 1);
    EXPECT_EQ(s.error.find('\x1b'), std::string::npos) << s.error;
    EXPECT_NE(s.error.find("\\x1b[2J\\xff"), std::string::npos) << s.error;
}

TEST(Dump, HoldsInstancesWithTheirFieldsAndBoxes) {
    sim::Sim s;
    auto* c = s.world.create<t_child>(10, 20);
    c->hits = 2.5;
    s.world.create<t_plain>(0, 0);
    s.world.deactivate(c);
    auto j = nlohmann::json::parse(eng::dump_json(s.world));
    ASSERT_EQ(j["instances"].size(), 2u);
    auto& e = j["instances"][0];
    EXPECT_EQ(e["obj"], "t_child");
    EXPECT_EQ(e["active"], false);
    EXPECT_EQ(e["fields"]["hits"], 2.5);
    EXPECT_EQ(e["fields"]["alarm11"], -1);
    EXPECT_EQ(e["box"], (nlohmann::json{10, 20, 42, 52}));
}

namespace {
class t_room_a : public Instance {
    OBJECT(t_room_a, Instance)
public:
    void create() override { g_log.push_back("create_a " + std::to_string(image_xscale)); }
    void room_start() override { g_log.push_back("start_a"); }
};
REGISTER_OBJECT(t_room_a)
class t_room_b : public Instance {
    OBJECT(t_room_b, Instance)
public:
    void create() override {
        g_log.push_back("create_b");
        world().create<t_room_a>(0, 0);  // made during creation: also gets its room start
    }
    void room_start() override { g_log.push_back("start_b"); }
};
REGISTER_OBJECT(t_room_b)
}  // namespace

TEST(Rooms, PlacedInstancesAreCreatedInOrderThenEveryRoomStartRuns) {
    const std::string saved = eng::assets_dir();
    const std::string dir = sim::temp_dir();
    std::filesystem::create_directories(dir + "/rooms");
    std::ofstream(dir + "/rooms/r1.room") << "# test\nt_room_a 1 2 2\ninclude r2\n";
    std::ofstream(dir + "/rooms/r2.room") << "t_room_b 3 4\n";
    std::ofstream(dir + "/rooms/bad.room") << "t_room_a 1\n";
    eng::set_assets_dir(dir);
    sim::Sim s;
    g_log.clear();
    EXPECT_TRUE(s.world.enter_room("r1"));
    EXPECT_EQ(g_log, (std::vector<std::string>{"create_a 2.000000", "create_b", "create_a 1.000000",
                                               "start_a", "start_b", "start_a"}));
    EXPECT_EQ(s.world.room(), "r1");
    // A broken or missing room changes nothing.
    EXPECT_FALSE(s.world.enter_room("bad"));
    EXPECT_FALSE(s.world.enter_room("none"));
    EXPECT_EQ(s.world.count<t_room_a>(), 2);
    // room_goto inside a frame waits for the frame's end.
    eng::set_assets_dir(saved);
    std::filesystem::remove_all(dir);
}

namespace {
// Leaves for the room it names in its first step.
class t_room_leaver : public Instance {
    OBJECT(t_room_leaver, Instance)
public:
    void step() override { world().room_goto("none"); }
};
REGISTER_OBJECT(t_room_leaver)
}  // namespace

// A room that cannot be built is reported: a room file naming an object the engine does not know,
// and a room_goto whose room is missing, at once or at the end of the frame that asked.
TEST(Rooms, ARoomThatCannotBeEnteredIsReported) {
    const std::string saved = eng::assets_dir();
    const std::string dir = sim::temp_dir();
    std::filesystem::create_directories(dir + "/rooms");
    std::ofstream(dir + "/rooms/stranger.room") << "t_room_a 1 2\nt_no_such_object 3 4\n";
    std::ofstream(dir + "/rooms/leave.room") << "t_room_leaver 0 0\n";
    eng::set_assets_dir(dir);
    struct Case {
        const char* what;
        std::function<void(sim::Sim&)> call;
        std::vector<std::string> reports;
    };
    const std::vector<Case> cases = {
        {"a room file naming an unknown object",
         [](sim::Sim& s) { EXPECT_FALSE(s.world.enter_room("stranger")); },
         {"no object named \"t_no_such_object\" in " + dir + "/rooms/stranger.room:2"}},
        {"room_goto outside a frame",
         [](sim::Sim& s) { s.world.room_goto("none"); },
         {"room_goto: cannot enter room \"none\""}},
        {"room_goto inside a frame",
         [](sim::Sim& s) {
             ASSERT_TRUE(s.world.enter_room("leave"));
             s.run();
         },
         {"room_goto: cannot enter room \"none\""}},
        {"room_goto to a room naming an unknown object",
         [](sim::Sim& s) { s.world.room_goto("stranger"); },
         {"no object named \"t_no_such_object\" in " + dir + "/rooms/stranger.room:2",
          "room_goto: cannot enter room \"stranger\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Sim s;
        sim::ExpectUnknownNames names;
        testing::internal::CaptureStderr();
        c.call(s);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(names.reports, c.reports);
        EXPECT_EQ(s.world.count<t_room_a>(), 0);  // nothing of the room that failed
    }
    eng::set_assets_dir(saved);
    std::filesystem::remove_all(dir);
}

TEST(Sprites, ABadEntryIsSkippedNotTheTable) {
    const std::string dir = sim::temp_dir();
    std::ofstream(dir + "/a.json") << R"([{"name": "ok", "id": 5, "frames": 3, "w": 8, "h": 8},
        {"name": "wrong_type", "id": 6, "frames": "4"}, {"id": 7}, 12, {"name": "ok", "id": 8}])";
    std::ofstream(dir + "/b.json") << "not json";
    eng::SpriteTable t;
    t.load_dir(dir);
    ASSERT_NE(t.by_name("ok"), nullptr);
    EXPECT_EQ(t.by_id(5)->frames, 3);
    EXPECT_EQ(t.by_id(6), nullptr);
    EXPECT_EQ(t.by_id(8), nullptr);  // a duplicate name keeps the first
    EXPECT_EQ(t.all().size(), 1u);
    std::filesystem::remove_all(dir);
}

TEST(Files, ABatchRenamesOnlyAfterEverythingIsWritten) {
    sim::Sim s;
    ASSERT_TRUE(s.files.write("a_save", "old a"));
    ASSERT_TRUE(s.files.write("b_save", "old b"));
    s.files.begin_batch();
    EXPECT_TRUE(s.files.write("a_save", "new a"));
    EXPECT_TRUE(s.files.write("b_save", "new b"));
    EXPECT_EQ(s.files.read("a_save").value(), "old a");  // nothing replaced before the commit
    EXPECT_TRUE(s.files.commit_batch());
    EXPECT_EQ(s.files.read("a_save").value(), "new a");
    EXPECT_EQ(s.files.read("b_save").value(), "new b");
    s.files.wait();  // on the disk, before the next batch could take its place

    s.files.begin_batch();
    s.files.write("a_save", "newer a");
    s.files.write("b_save", "newer b");
    s.files.fail_before_rename = true;  // a batch that fails keeps every old file
    EXPECT_TRUE(s.files.commit_batch());
    s.files.wait();
    EXPECT_FALSE(s.files.take_results().back().ok);
    EXPECT_EQ(s.files.read("a_save").value(), "new a");
    EXPECT_EQ(s.files.read("b_save").value(), "new b");
    for (auto& e : std::filesystem::directory_iterator(s.dir))  // no temporary file left behind
        EXPECT_EQ(e.path().filename().string().rfind(".", 0), std::string::npos) << e.path();
}

// A read right after a save does not wait for the disk: the files of the batch on its way are read
// from its bytes, the others from the disk, while the old file still stands there until the writer
// is done. A batch that fails leaves the disk's old file to be read again.
TEST(Files, AReadAfterASaveIsAnsweredFromTheBatchOnItsWay) {
    sim::Sim s;
    ASSERT_TRUE(s.files.write("a_save", "old a"));
    ASSERT_TRUE(s.files.write("c_save", "c"));
    auto on_disk = [&](const std::string& name) {
        std::ifstream in(s.dir + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const bool fails : {false, true}) {
        const std::string a = fails ? "failed a" : "new a", b = fails ? "d_save" : "b_save";
        // The writer is held until the reads are done: they are answered while the batch is on its way.
        std::promise<void> go;
        s.files.faults.held_until = go.get_future().share();
        if (fails) s.files.faults.fail_write_at = 1;
        s.files.begin_batch();
        s.files.write("a_save", a);
        s.files.write(b, "new bb");
        ASSERT_TRUE(s.files.commit_batch());
        EXPECT_EQ(s.files.read("a_save").value(), a);
        EXPECT_EQ(s.files.size(b).value(), 6u);
        EXPECT_TRUE(s.files.exists(b));
        EXPECT_EQ(s.files.read("c_save").value(), "c");
        EXPECT_EQ(on_disk("a_save"), fails ? "new a" : "old a") << "the read did not wait for the writer";
        go.set_value();
        s.files.wait();
        EXPECT_EQ(s.files.take_results().back().ok, !fails);
        EXPECT_EQ(s.files.read("a_save").value(), "new a");
        EXPECT_EQ(s.files.read(b).has_value(), !fails);
    }
}

// A name the engine does not know is reported by every call that takes one, and the call does
// nothing; the quiet lookups for names read from data report nothing.
TEST(Names, EveryNameBasedCallReportsANameItDoesNotKnow) {
    sim::Sim s;
    auto* w = s.world.create<t_walker>(0, 0);
    struct Case {
        const char* what;
        std::function<bool()> call;  // true when the call did nothing
        const char* report;
    };
    const std::vector<Case> cases = {
        {"create by name", [&] { return s.world.create("t_no_such_object", 0, 0) == nullptr; },
         "no object named \"t_no_such_object\""},
        {"find an object", [&] { return eng::Registry::get().find("t_no_such_family") == nullptr; },
         "no object named \"t_no_such_family\""},
        {"find a field", [&] { return !eng::find_field(*w, "no_such_field"); },
         "no field named \"no_such_field\" in t_walker"},
        {"find a global", [&] { return !eng::find_field(s.world.globals(), "no_such_global"); },
         "no field named \"no_such_global\" in the globals"},
        {"tween a field", [&] { return s.world.tweens().to(s.world, *w, "no_such_tween", 1, 1.0) == -1; },
         "no field named \"no_such_tween\" in t_walker"},
        {"sprite by name", [&] { return eng::spr("no_such_sprite") == -1; },
         "no sprite named \"no_such_sprite\""},
        {"path by name", [&] { return eng::paths().index("no_such_path") == -1; },
         "no path named \"no_such_path\""},
        {"sound by name",
         [&] {
             s.audio.play("no_such_sound", true);
             return !s.audio.is_playing("no_such_sound");
         },
         "no sound named \"no_such_sound\""},
    };
    for (const Case& c : cases) {
        sim::ExpectUnknownNames names;
        EXPECT_TRUE(c.call()) << c.what;
        ASSERT_FALSE(names.reports.empty()) << c.what << " reported nothing";
        EXPECT_EQ(names.reports.front(), c.report) << c.what;
    }
    EXPECT_EQ(s.world.count<t_walker>(), 1);
    EXPECT_EQ(s.world.tweens().size(), 0u);

    sim::ExpectUnknownNames names;
    EXPECT_EQ(eng::Registry::get().lookup("t_no_such_object"), nullptr);
    EXPECT_FALSE(eng::lookup_field(*w, "no_such_field"));
    EXPECT_FALSE(eng::sprites().by_name("no_such_sprite"));
    EXPECT_FALSE(eng::sound_exists("no_such_sound"));
    EXPECT_TRUE(names.reports.empty());
}

namespace {
// Holds a typed reference in its field table, as the game's objects hold their owners and targets.
class t_holder : public Instance {
    OBJECT(t_holder, Instance)
public:
    eng::Ref<t_father> owner;
    FIELDS(owner)
};
REGISTER_OBJECT(t_holder)
}  // namespace

// The one checked downcast: null for another family, the instance itself for the family or a child;
// the form for callers that require the family reports a wrong one. A typed reference resolves only
// to its family and is read and written through the field table as the id it holds.
TEST(Names, TheCheckedCastAndTypedReferencesKnowTheirFamily) {
    sim::Sim s;
    Instance* child = s.world.create<t_child>(0, 0);
    Instance* holder = s.world.create<t_holder>(0, 0);
    EXPECT_EQ(eng::as<t_father>(child), child);
    EXPECT_EQ(eng::as<t_grandchild>(child), nullptr);
    EXPECT_EQ(eng::as<t_father>(holder), nullptr);
    EXPECT_EQ(eng::as<t_father>(static_cast<Instance*>(nullptr)), nullptr);
    {
        sim::ExpectUnknownNames names;
        (void)eng::as<t_father>(*holder);
        ASSERT_EQ(names.reports.size(), 1u);
        EXPECT_NE(names.reports.front().find("is a t_holder, not a t_father"), std::string::npos);
    }

    auto& h = eng::as<t_holder>(*holder);
    eng::FieldPtr f = eng::find_field(h, "owner");
    ASSERT_EQ(f.kind, eng::FieldPtr::Ref);
    EXPECT_TRUE(f.set(static_cast<double>(child->id())));
    EXPECT_EQ(h.owner.get(s.world), child);
    EXPECT_TRUE(f.set(static_cast<double>(holder->id())));  // an id of another family resolves to null
    EXPECT_EQ(h.owner.get(s.world), nullptr);
    EXPECT_DOUBLE_EQ(f.get(), static_cast<double>(holder->id()));
}
