// A real fight, headless: the game room during a key run, five heroes of the five base classes on
// their rows against 40 common enemies, eight of each family, of tiers 1 to 9. The heroes strike
// with their hit boxes and numbers, the monsters walk, bounce off the walls and hit the party pool,
// dying monsters burst into particles and pay out; every kill is replaced at once, so the fight
// stays at 40. One iteration is one frame of the game's own tick, drawing to the null canvas
// included.
#include <benchmark/benchmark.h>

#include "enemies/enemy_families.h"
#include "engine/null_canvas.h"
#include "engine/world.h"
#include "heroes/hero_classes.h"
#include "runs/keys.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"

namespace {

void BM_Fight40(benchmark::State& state) {
    eng::NullCanvas canvas;
    canvas.keep_ops = false;
    eng::NullAudio audio;
    eng::Files files("/tmp/fiverows-bench-fight");
    eng::World w({&canvas, &audio, &files}, 11);
    if (!w.enter_room("game")) {
        state.SkipWithError("no game room");
        return;
    }
    w.tick(false);
    w.destroy_all<first_game_father>();
    Globals& g = w.g();
    const eng::ObjectType* heroes[] = {&player_zhanshi::static_type(), &player_sheshou::static_type(),
                                       &player_cike::static_type(), &player_fashi::static_type(),
                                       &player_mushi::static_type()};
    for (int row = 0; row < 5; ++row)
        if (auto* h = static_cast<Player_father*>(w.create(*heroes[row], 10, 701 + 64 * row))) {
            h->date = row + 1;
            // Blessed, so that monsters fall every few blows: deaths, drops and bursts all the time.
            h->buff_minatk = h->buff_maxatk = 300;
        }
    // A key run of dungeon 1 at key level 1 with a pool that never runs dry.
    g.zhandou_restart = 1;
    g.key_level = 1;
    g.boss_nandu = 1;
    w.deactivate<O_key_father>();
    w.activate<O_key_1>();
    g.player_hp_buff = 1e12;
    w.tick(false);
    g.player_hp = 1e12;  // the pool's maximum took the bonus at the end of that frame

    const ObjectTable* tables[] = {&g.enemy_A_list, &g.enemy_B_list, &g.enemy_C_list, &g.enemy_D_list,
                                   &g.enemy_E_list};
    auto& r = w.rng();
    int next = 0;
    auto top_up = [&] {
        while (w.count<enemy_xiaoguai_father>() < 40) {
            const ObjectTable& t = *tables[next % 5];
            const int key = (next / 5) % 9;
            ++next;
            w.create(*t.at(key), static_cast<double>(r.irandom(100, 450)),
                     static_cast<double>(r.irandom(380, 500)));
        }
    };
    top_up();
    for (int i = 0; i < 600; ++i) {  // the heroes' first attacks and the first deaths under way
        w.tick();
        top_up();
    }
    int64_t kills_before = next;
    for (auto _ : state) {
        w.tick();
        top_up();
    }
    state.counters["instances"] = static_cast<double>(w.all_instances().size());
    state.counters["replaced_per_1000_frames"] =
        1000.0 * static_cast<double>(next - kills_before) / static_cast<double>(state.iterations());
    state.counters["enemies"] = static_cast<double>(w.count<enemy_xiaoguai_father>());
}
BENCHMARK(BM_Fight40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
