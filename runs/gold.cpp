/*
 * Runs a wandering gold creature that pays coins for every hit and tap and bursts into a shower at
 * its end. Its life is mp, not hp: it drains by itself in step(), and hits and taps take a little
 * more. Neither of those destroys it; step() notices that mp has run out and destroys it, and
 * destroy() pays the final shower.
 */
#include "runs/gold.h"

#include <string>

#include "enemies/battle_walls.h"
#include "engine/numbers.h"
#include "engine/report.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/hit_boxes.h"
#include "loot/counters.h"
#include "loot/items.h"
#include "shell/display.h"
#include "shell/globals.h"

REGISTER_OBJECT(O_enemy_gold)
COLLIDES(O_enemy_gold, player_damage_box)
COLLIDES(O_enemy_gold, wall_father)

namespace {

void throw_coin(eng::World& w, GoldCoin kind, double x, double y) {
    switch (kind) {
        case GoldCoin::Copper:
            w.create<O_ui_copper>(x, y);
            break;
        case GoldCoin::Silver:
            w.create<O_ui_sliver>(x, y);
            break;
        case GoldCoin::Gold:
            w.create<O_ui_gold>(x, y);
            break;
    }
}

void book_of_dungeon(eng::World& w, int boss_num, double x, double y) {
    switch (boss_num) {
        case 0:
            w.create<O_zhuanzhi_zhanshi>(x, y);
            break;
        case 1:
            w.create<O_zhuanzhi_sheshou>(x, y);
            break;
        case 2:
            w.create<O_zhuanzhi_cike>(x, y);
            break;
        case 3:
            w.create<O_zhuanzhi_fashi>(x, y);
            break;
        case 4:
            w.create<O_zhuanzhi_mushi>(x, y);
            break;
        default:
            // An unknown dungeon number is reported and gives no book, rather than some other
            // dungeon's.
            eng::report_fault("boss_num " + std::to_string(boss_num) +
                              ": no dungeon's job-change book (0 .. 4)");
            break;
    }
}

}  // namespace

void O_enemy_gold::create() {
    eng::World& w = world();
    sprite_index = eng::spr("s_enemy_gold");
    image_xscale = image_yscale = 2;
    // At 3 a step this lasts 600 steps if it is left alone. Hits and taps cost 1 each, so 300 of
    // them shorten its stay by 100 steps.
    mp = max_mp = 1800;
    // Starting directions run from -89 to 269 instead of 0 to 359, so the plain comparison in
    // step() tells left from right: 200 faces left, -89 faces right. Only 270, which equals -90,
    // is left out.
    move_dir = static_cast<double>(w.rng().irandom(-89, 269));
    if (const eng::SpriteInfo* s = eng::sprites().by_id(sprite_index)) {
        // Half the width of the life bar: a sprite 26 wide gives 20, so the bar is 40 wide below a
        // body drawn at double size.
        HP_X = s->w / 1.3;
        HP_Y = s->h / 1.3;
    }
    hp = 0;
    max_hp = 1;
    wudi = dunqiang = fantan = 0;
    hurt_timer = 15;
    skill_timer = 0;
    debuff_jiansu = 1;
    debuff_jiansu_timer = debuff_jiansu_speed = 0;
    debuff_timer = debuff_poison_timer = debuff_poison_damage = poison_timer = poison_damage = 0;
    enemy_number = 0;
    depth = g().show_bg - 3;
}

void O_enemy_gold::step() {
    motion_set(move_dir, 1);
    image_xscale = move_dir > 90 && move_dir < 270 ? -2 : 2;
    mp -= 3;
    if (mp <= 0) {
        // Running out of time ends in the same shower as being beaten down, since both come
        // through here.
        instance_destroy();
        return;
    }
    if (image_blend == eng::c_red) {
        hurt_timer -= 1;
        if (hurt_timer <= 0) image_blend = eng::c_white;
    }
}

void O_enemy_gold::collision(eng::Instance& other) {
    eng::World& w = world();
    eng::Random& r = w.rng();
    if (other.is_a<player_damage_box>()) {
        image_blend = eng::c_red;
        // Each contact costs 1 whatever the box's damage; its kind matters just for the coin.
        mp -= 1;
        // Both rolls are even chances: 5 to 7 out of 5 to 10 gives silver, else gold; for an
        // ordinary hit 1 to 4 out of 1 to 8 gives copper, else silver.
        if (other.is_a<player_critical_damage_box>())
            throw_coin(w, r.irandom(5, 10) <= 7 ? GoldCoin::Silver : GoldCoin::Gold, x, y);
        else
            throw_coin(w, r.irandom(1, 8) <= 4 ? GoldCoin::Copper : GoldCoin::Silver, x, y);
        return;
    }
    // Two collision partners are registered for this object, so what reaches this line is a wall.
    turn_from_wall(*this, move_dir, other, r);
}

void O_enemy_gold::tap() {
    if (!alive()) return;
    eng::World& w = world();
    Globals& gl = g();
    gl.target_enemy = this;
    mp -= 1;
    throw_coin(w, GoldCoin::Copper, x, y);
    // With fewer than two enemies the second target keeps its earlier value.
    if (w.count<enemy_father>() >= 2) gl.target_enemy_2 = w.furthest<enemy_father>(x, y);
}

void O_enemy_gold::draw() {
    eng::World& w = world();
    eng::Canvas& c = w.canvas();
    if (y < 600) draw_self();
    const int frame = eng::spr("S_ui_hp_1");
    // The frame is stretched to surround the bar: a half width of 20 gives a frame 43 wide around
    // 40. The size tests keep the divisions from meeting zero.
    if (const eng::SpriteInfo* s = eng::sprites().by_id(frame); s && s->w > 0 && s->h > 0)
        c.sprite(frame, 0, x - HP_X - 1, y + HP_Y + 14, (2 * HP_X + 3) / s->w, 6.5 / s->h);
    UI_hp_bar_2(*this, mp, max_mp, x - HP_X, y + HP_Y + 15, x + HP_X, y + HP_Y + 18, eng::c_red,
                eng::make_color_rgb(0, 255, 0));
}

void O_enemy_gold::destroy() {
    eng::World& w = world();
    eng::Random& r = w.rng();
    S_particle(*this, 0.1, 0.5, 2, 4, 20, 80, 20);
    // The number of coins is rolled once, then each coin gets its own offset within a square of
    // the given reach. The three calls below make 26 to 63 coins together.
    const auto shower = [&](GoldCoin kind, int lo, int hi, double reach) {
        const int n = static_cast<int>(r.irandom(lo, hi));
        for (int i = 0; i < n; ++i)
            throw_coin(w, kind, x + r.random_range(-reach, reach), y + r.random_range(-reach, reach));
    };
    shower(GoldCoin::Copper, 20, 50, 100);
    shower(GoldCoin::Silver, 5, 10, 50);
    shower(GoldCoin::Gold, 1, 3, 50);
    // Two chances in a hundred for the book of the current dungeon.
    if (r.irandom(1, 100) <= 2)
        book_of_dungeon(w, eng::to_whole(g().boss_num), x + r.random_range(-100, 100),
                        y + r.random_range(-100, 100));
}
