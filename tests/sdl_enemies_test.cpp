// A fight as the player sees it: monsters of all five families, elites among them, their bars and the
// target panel, rendered offscreen to PNG (left in the build's screens folder to look at) and probed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "enemies/affix_control.h"
#include "enemies/affix_flags.h"
#include "enemies/affix_skills.h"
#include "enemies/debuffs.h"
#include "enemies/enemy_families.h"
#include "enemies/spawn.h"
#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "heroes/player_hp.h"
#include "runs/keys.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sdl_screens.h"
#include "tests/sim.h"

namespace fs = std::filesystem;

namespace {

using screens::out_dir;
using screens::Rgb;
using screens::Shot;

}  // namespace

// The game room in a key run of dungeon 1 at key level 12, in its first room, with a party of the
// five base classes on their rows; the room's own monsters are cleared for the scene to place its own.
struct RunRoom : screens::GameRoom {
    std::vector<Player_father*> party;

    RunRoom() : GameRoom({.seed = 7, .areas = 1, .frames = 0}) {  // the dungeon gate
        if (!ok()) return;
        Globals& g = w->g();
        g.key_level = 12;
        const eng::ObjectType* classes[] = {&player_zhanshi::static_type(), &player_sheshou::static_type(),
                                            &player_cike::static_type(), &player_fashi::static_type(),
                                            &player_mushi::static_type()};
        for (int row = 0; row < 5; ++row) {
            auto* h = &eng::as<Player_father>(*w->create(*classes[row], 10, 701 + 64 * row));
            h->date = row + 1;
            party.push_back(h);
        }
        run(3);  // the hub fills the pool of the party now standing
        O_key_father* key = key_of(*w, 1);
        EXPECT_TRUE(key);
        if (!key) return;
        g.mouse = key;
        key->tap();
        EXPECT_EQ(g.zhandou_restart, 1);
        run(25);
        w->destroy_all<enemy_spawneffect>();
        w->destroy_all<enemy_father>();
    }
};

TEST(EnemyScreens, FightWithAllFamiliesElitesBarsAndTargetPanel) {
    RunRoom room;
    ASSERT_TRUE(room.ok());
    eng::World& w = *room.w;
    Globals& g = w.g();

    struct Placed {
        const eng::ObjectType& type;
        double x, y, jy;
    };
    const Placed placed[] = {
        {enemy_9::static_type(), 110, 300, 0},  {enemy_15::static_type(), 260, 280, 2},
        {enemy_19::static_type(), 420, 300, 0}, {enemy_23::static_type(), 120, 450, 1},
        {enemy_29::static_type(), 300, 450, 5}, {enemy_34::static_type(), 450, 440, 3},
        {enemy_37::static_type(), 160, 560, 0}, {enemy_41::static_type(), 280, 560, 4},
        {enemy_48::static_type(), 420, 560, 0}, {enemy_2::static_type(), 470, 220, 0},
    };
    enemy_xiaoguai_father* target = nullptr;
    for (const Placed& p : placed) {
        auto* m = &eng::as<enemy_xiaoguai_father>(*w.create(p.type, p.x, p.y));
        ASSERT_TRUE(m);
        m->jy = p.jy;
        m->move_speed = 0;
        m->attack_timer = -1e9;  // the scene stays as placed
        if (p.jy == 2) target = m;
    }
    ASSERT_TRUE(target);
    target->hp = target->max_hp * 0.6;
    g.target_enemy = target;
    room.run(20);
    const Shot s(room.render("enemies_fight.png"));
    ASSERT_TRUE(s.ok());
    // The target panel's large bar: filled at its left end, empty (dark) past 60 %.
    const Rgb left = s.at(190, 113), right = s.at(400, 113);
    EXPECT_GT(left.g, 60) << left.r << "," << left.g << "," << left.b;
    EXPECT_LT(right.g, 60) << right.r << "," << right.g << "," << right.b;
}

// The 45 monsters side by side, a family to a row and tiers 1 to 9 from left to right, walking and
// attacking in turn, so that the families' shapes and the tiers' growth can be seen at a glance.
TEST(EnemyScreens, AllFortyFiveMonstersByFamilyAndTier) {
    screens::GameRoom room({.seed = 7, .clear_empty_rows = false, .frames = 0});
    ASSERT_TRUE(room.ok());
    eng::World& w = *room.w;
    Globals& g = w.g();
    g.zhandou_restart = 1;
    g.player_hp = 0;  // nobody attacks of its own
    const ObjectTable* tables[] = {&g.enemy_A_list, &g.enemy_B_list, &g.enemy_C_list, &g.enemy_D_list,
                                   &g.enemy_E_list};
    int placed = 0;
    for (int f = 0; f < 5; ++f) {
        for (int k = 0; k < 9; ++k) {
            auto* m = eng::as<enemy_xiaoguai_father>(w.create(*tables[f]->at(k), 32 + 60 * k, 200 + 150 * f));
            ASSERT_TRUE(m);
            m->jy = 0;
            m->move_speed = 0;
            m->move_dir = 0;
            m->image_scalse = 1.5;
            if (k % 2 == 1) m->enemy_state = EnemyState::attacking;  // every other one shown in its attack
            ++placed;
        }
    }
    EXPECT_EQ(placed, 45);
    room.run(8);
    room.render("enemies_all45.png");
}

// A run under five affixes: the flag row with its names, a stunned and a frozen hero, a poison cloud
// on the party bar, and the skills' effects in the room: an invincible monster under its shield, a
// summoner and a self-healer at their casts, an evolving monster, a blue soul, heal, explosion and
// inspire effects.
TEST(EnemyScreens, RunWithAffixesDebuffsAndEffects) {
    RunRoom room;
    ASSERT_TRUE(room.ok());
    eng::World& w = *room.w;
    Globals& g = w.g();
    w.destroy_all<BG_buff_control>();  // the key's own set gives way to the scene's
    w.destroy_all<buff_father>();
    auto* control = w.create<BG_buff_control>(0, 0);
    control->can_random = 0;
    const int affixes[] = {1, 3, 7, 9, 10};
    for (int k = 0; k < 5; ++k) control->slot(k + 1) = affixes[k];
    for (int i = 0; i < 40; ++i) w.tick(false);  // the flags slide into their row

    auto place = [&](const eng::ObjectType& t, double x, double y) {
        auto* m = &eng::as<enemy_xiaoguai_father>(*w.create(t, x, y));
        m->jy = 0;
        m->move_speed = 0;
        m->attack_timer = -1e9;
        return m;
    };
    enemy_xiaoguai_father* shielded = place(enemy_16::static_type(), 130, 300);
    shielded->wudi_timer = 400;
    enemy_xiaoguai_father* summoner = place(enemy_6::static_type(), 300, 280);
    summoner->hp = summoner->max_hp * 0.5;
    summoner->canskill_ziyu = 0;
    enemy_xiaoguai_father* healer = place(enemy_36::static_type(), 450, 300);
    healer->hp = healer->max_hp * 0.2;
    healer->canskill_zhaohuan = 0;
    enemy_xiaoguai_father* evolving = place(enemy_14::static_type(), 120, 480);
    evolving->skill_timer_jinhua = 420;
    g.target_enemy = summoner;
    w.create<O_bg4_5>(300, 470);

    Player_father* stunned = room.party[1];
    Player_father* frozen = room.party[2];
    w.create<O_debuff_xuanyun>(stunned->x, stunned->y)->timer = 600;
    w.create<O_debuff_bing>(frozen->x + 25, frozen->y + 25);
    const Player_HP* bar = w.first<Player_HP>();
    ASSERT_TRUE(bar);
    w.create<O_debuff_du>(bar->x + 100, bar->y + 25)->damage = 1;
    for (int i = 0; i < 30; ++i) w.tick(false);
    // Effects that end with their animations, made late enough to be seen.
    w.create<guihun_zhiliao_effect>(0, 0);  // on the heroes' target
    w.create<guihun_baozha_effect>(440, 500);
    w.create<jili_effect>(450, 300);
    w.tick(false);
    w.tick(true);

    EXPECT_EQ(stunned->player_debuff_xuanyun, 1);
    EXPECT_LT(frozen->buff_hitspeed, 0);
    EXPECT_EQ(shielded->wudi, 1);
    EXPECT_EQ(summoner->enemy_state, EnemyState::casting);
    EXPECT_EQ(healer->enemy_state, EnemyState::casting);
    // The flags packed left in affix order, one row at y 28.
    std::vector<std::pair<double, int>> row;
    w.each<buff_father>([&](buff_father& f) {
        EXPECT_EQ(f.y, 28);
        EXPECT_EQ(f.hspeed, 0) << "at rest";
        row.push_back({f.x, f.type().index});
    });
    ASSERT_EQ(row.size(), 5u);
    std::sort(row.begin(), row.end());
    const eng::ObjectType* order[] = {&buff_zhaohuan::static_type(), &buff_fenlie::static_type(),
                                      &buff_baozha::static_type(), &buff_wudi::static_type(),
                                      &buff_ziyu::static_type()};
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i].second, order[i]->index) << i;

    const fs::path png = out_dir() / "enemies_affixes.png";
    ASSERT_TRUE(room.d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
    // Each flag's name is drawn under its icon: light text on the dark top band.
    for (auto [x, type] : row) {
        int bright = 0;
        for (int dx = -16; dx < 8; ++dx)
            for (int dy = 18; dy < 30; ++dy) {
                const Rgb p = s.at(static_cast<int>(x) + dx, 28 + dy);
                bright += p.r + p.g + p.b > 450;
            }
        EXPECT_GT(bright, 5) << "label at " << x;
    }
}

// The enemies' effects side by side, each twice its size and held on one frame: the three spawn
// effects, the evolution, the three debuffs, the heal, explosion and inspire effects and the blue soul.
TEST(EnemyScreens, EffectsSheet) {
    screens::GameRoom room({.seed = 7, .clear_empty_rows = false, .frames = 0});
    ASSERT_TRUE(room.ok());
    eng::World& w = *room.w;
    w.g().zhandou_restart = 1;
    w.create<player_zhanshi>(10, 701)->date = 1;  // the freeze lives as long as its hero
    const eng::ObjectType* effects[] = {&enemy_spawneffect::static_type(),
                                        &enemy_spawneffect_zhaohuan::static_type(),
                                        &enemy_spawneffect_lianji::static_type(),
                                        &O_buff_jinhua::static_type(),
                                        &O_debuff_xuanyun::static_type(),
                                        &O_debuff_bing::static_type(),
                                        &O_debuff_du::static_type(),
                                        &guihun_zhiliao_effect::static_type(),
                                        &guihun_baozha_effect::static_type(),
                                        &jili_effect::static_type(),
                                        &O_bg4_5::static_type()};
    int i = 0;
    std::vector<eng::Instance*> made;
    for (const eng::ObjectType* t : effects) {
        eng::Instance* e = w.create(*t, 90 + 180 * (i % 3), 200 + 120 * (i / 3));
        ASSERT_TRUE(e) << t->name;
        made.push_back(e);
        ++i;
    }
    for (eng::Instance* e : made) {
        e->image_speed = 0;
        e->image_index = 2;
        e->image_xscale *= 2;
        e->image_yscale *= 2;
    }
    room.render("enemies_effects.png");
}
