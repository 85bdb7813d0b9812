// A fight as the player sees it: monsters of all five families, elites among them, their bars and the
// target panel, rendered offscreen to PNG (left in the build's screens folder to look at) and probed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "enemies/enemy_families.h"
#include "enemies/spawn.h"
#include "engine/files.h"
#include "engine/sdl/sdl_backend.h"
#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "runs/keys.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sim.h"

namespace fs = std::filesystem;

namespace {

struct Rgb {
    int r, g, b;
};
class Shot {
public:
    explicit Shot(const fs::path& p) {
        SDL_Surface* raw = IMG_Load(p.string().c_str());
        if (raw) s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(raw);
    }
    ~Shot() { SDL_FreeSurface(s_); }
    bool ok() const { return s_ != nullptr; }
    Rgb at(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* s_ = nullptr;
};

fs::path out_dir() {
    fs::path p = FIVEROWS_TEST_OUT;
    fs::create_directories(p);
    return p;
}

}  // namespace

TEST(EnemyScreens, FightWithAllFamiliesElitesBarsAndTargetPanel) {
    std::string err;
    auto d = eng::sdl::Display::open_offscreen(err);
    ASSERT_TRUE(d) << err;
    eng::NullAudio audio;
    const std::string dir = sim::temp_dir();
    eng::Files files(dir);
    eng::World w({&d->canvas(), &audio, &files}, 7);
    ASSERT_TRUE(w.enter_room("game"));
    w.destroy_all<first_game_father>();
    Globals& g = w.g();
    g.key_level = 12;
    // The party on its rows at the dungeon gate, then a key run of dungeon 1 into its first room.
    w.each<BG_move>([](BG_move& b) { b.x += 544; });
    w.destroy_all<party_row_button>();  // rows with heroes have none
    w.destroy_all<Player_icon_father>();
    const eng::ObjectType* classes[] = {&player_zhanshi::static_type(), &player_sheshou::static_type(),
                                        &player_cike::static_type(), &player_fashi::static_type(),
                                        &player_mushi::static_type()};
    for (int row = 0; row < 5; ++row)
        if (auto* h = static_cast<Player_father*>(w.create(*classes[row], 10, 701 + 64 * row)))
            h->date = row + 1;
    for (int i = 0; i < 3; ++i) w.tick(false);  // the hub fills the pool of the party now standing
    O_key_father* key = key_of(w, 1);
    ASSERT_TRUE(key);
    g.mouse = key;
    key->tap();
    ASSERT_EQ(g.zhandou_restart, 1);
    for (int i = 0; i < 25; ++i) w.tick(false);
    w.destroy_all<enemy_spawneffect>();
    w.destroy_all<enemy_father>();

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
        auto* m = static_cast<enemy_xiaoguai_father*>(w.create(p.type, p.x, p.y));
        ASSERT_TRUE(m);
        m->jy = p.jy;
        m->move_speed = 0;
        m->attack_timer = -1e9;  // the scene stays as placed
        if (p.jy == 2) target = m;
    }
    ASSERT_TRUE(target);
    target->hp = target->max_hp * 0.6;
    g.target_enemy = target;
    for (int i = 0; i < 20; ++i) w.tick(false);
    w.tick(true);

    const fs::path png = out_dir() / "enemies_fight.png";
    ASSERT_TRUE(d->save_png(png.string()));
    Shot s(png);
    ASSERT_TRUE(s.ok());
    // The target panel's large bar: filled at its left end, empty (dark) past 60 %.
    const Rgb left = s.at(190, 113), right = s.at(400, 113);
    EXPECT_GT(left.g, 60) << left.r << "," << left.g << "," << left.b;
    EXPECT_LT(right.g, 60) << right.r << "," << right.g << "," << right.b;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The 45 monsters side by side, a family to a row and tiers 1 to 9 from left to right, walking and
// attacking in turn, so that the families' shapes and the tiers' growth can be seen at a glance.
TEST(EnemyScreens, AllFortyFiveMonstersByFamilyAndTier) {
    std::string err;
    auto d = eng::sdl::Display::open_offscreen(err);
    ASSERT_TRUE(d) << err;
    eng::NullAudio audio;
    const std::string dir = sim::temp_dir();
    eng::Files files(dir);
    eng::World w({&d->canvas(), &audio, &files}, 7);
    ASSERT_TRUE(w.enter_room("game"));
    w.destroy_all<first_game_father>();
    Globals& g = w.g();
    g.zhandou_restart = 1;
    g.player_hp = 0;  // nobody attacks of its own
    const ObjectTable* tables[] = {&g.enemy_A_list, &g.enemy_B_list, &g.enemy_C_list, &g.enemy_D_list,
                                   &g.enemy_E_list};
    int placed = 0;
    for (int f = 0; f < 5; ++f) {
        for (int k = 0; k < 9; ++k) {
            auto* m =
                static_cast<enemy_xiaoguai_father*>(w.create(*tables[f]->at(k), 32 + 60 * k, 200 + 150 * f));
            ASSERT_TRUE(m);
            m->jy = 0;
            m->move_speed = 0;
            m->move_dir = 0;
            m->image_scalse = 1.5;
            if (k % 2 == 1) m->enemy_state = 1;  // every other one shown in its attack
            ++placed;
        }
    }
    EXPECT_EQ(placed, 45);
    for (int i = 0; i < 8; ++i) w.tick(false);
    w.tick(true);
    const fs::path png = out_dir() / "enemies_all45.png";
    ASSERT_TRUE(d->save_png(png.string()));
    std::error_code ec;
    fs::remove_all(dir, ec);
}
