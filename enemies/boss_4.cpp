/*
 * Runs a two-boss fight: enemy_4_boss creates enemy_4_boss_2 during its own creation, and each
 * later asks the world whether the other still exists to settle its enrage and the end of the
 * fight. BOSS_FATHER drives both through hooks: cast picks a cast on each casting frame, and
 * cast_effect carries it out when the animation ends. The sprite left by the cast tells
 * cast_effect which one it was, so the names used in both places must agree. Souls and the
 * detonation marker run on by themselves once created.
 */
#include "enemies/boss_4.h"

#include <string>

#include "enemies/affix_skills.h"
#include "enemies/enemy_xiaoguai.h"
#include "enemies/spawn.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/damage_numbers.h"
#include "heroes/player_hp.h"
#include "runs/victory.h"
#include "shell/clocks.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(enemy_4_boss)
REGISTER_OBJECT(enemy_4_boss_2)
REGISTER_OBJECT(O_bg4_3)
REGISTER_OBJECT(O_bg4_4)
REGISTER_OBJECT(guihun_attack_effect1)
REGISTER_OBJECT(guihun_attack_effect2)
REGISTER_OBJECT(boss_4_detonation)

namespace {

// Holds what the two bosses share, so they differ just in shout and sprites. Setting pair makes
// BOSS_FATHER::create read the pair_hp column of its stat table: 5000 instead of 8000 on
// difficulty 1.
BossProfile pair_profile(const char* shout, const char* walk, const char* attack) {
    BossProfile b;
    b.scale = 3;
    b.first_cast = 360;
    b.after_cast = 360;
    b.attack_threshold = 200;
    b.walk_speed = 1;
    b.attack_shout = shout;
    b.walk_sprite = walk;
    b.attack_sprite = attack;
    b.pair = true;
    b.aura_dx = -5;
    b.aura_dy = 0;
    b.aura_scale = 3;
    b.badge_dy = -70;
    b.caption_dx = 0;
    b.caption_dy = -20;
    return b;
}

// Unlike the other bosses, the pair's pictures face left: mirrored while walking rightwards.
void face_pair(BOSS_FATHER& b) {
    b.image_xscale = b.move_dir > 90 && b.move_dir < 270 ? b.image_scalse : -b.image_scalse;
    b.image_yscale = b.image_scalse;
}

// The pair's cast bar stands left of the boss and lower than the others'.
void pair_cast_bar(BOSS_FATHER& b) {
    // Maps the cast animation onto ten bar steps: with 30 images per is 3, so image 15 shows bar
    // picture 5. A sprite without images gives per 0, and the test then avoids the division.
    const double per = b.image_number() / 10.0;
    b.world().canvas().sprite(b.skill_bar, per > 0 ? b.image_index / per : 0, b.x - 66, b.y - 80, 0.5, 0.5);
}

// Filled by position in the two draw_hp_panel methods, so the order of the fields matters. The
// second panel is the first moved 268 to the right: text_x goes from 87 to 355 and frame_x from
// 138 to 406.
struct PanelPlace {
    double text_x, bar_x1, bar_x2, frame_x;
    int full_colour;
    const char* frame;
    const char* frame_enraged;
};

// Both panels are always drawn, whichever enemy the heroes target.
void pair_panel(BOSS_FATHER& b, const PanelPlace& p) {
    eng::World& w = b.world();
    eng::Canvas& c = w.canvas();
    eng::TextStyle st;
    st.font = w.g().num;
    st.xscale = st.yscale = 0.7;
    st.valign = eng::VAlign::Bottom;
    c.text(p.text_x, 55, "Lv" + std::to_string(eng::floor_whole<long long>(b.level)), st);
    UI_hp_bar_2(b, b.hp, b.max_hp, p.bar_x1, 81.8, p.bar_x2, 97, 12632256, p.full_colour);
    if (b.kuangbao_buff == 1)
        c.sprite(eng::spr(p.frame_enraged), clock_frame<speed_6>(w), p.frame_x, 84, 2.2, 2.2);
    else
        c.sprite(eng::spr(p.frame), 0, p.frame_x, 84, 2.2, 2.2);
}

}  // namespace

// ---- the soul caller ----

const BossProfile& enemy_4_boss::profile() const {
    static const BossProfile s =
        pair_profile("boss_4_attack_huo", "s_enemy_41_boss", "s_enemy_41_boss_attack");
    return s;
}

// The base create comes first and already calls before_stats, so the partner exists before these
// values are set. White starts at 6, well inside the 360 walking frames before the first cast,
// while blue has to wait 600.
void enemy_4_boss::create() {
    BOSS_FATHER::create();
    baihun_cd = 6;
    lanhun_cd = 600;
    bskill_baihun = bskill_lanhun = 0;
    hun_num = 3;
    skill_choice = 1;
}

void enemy_4_boss::before_stats() {
    eng::World& w = world();
    const double px = static_cast<double>(w.rng().irandom(spawn_x_min, spawn_x_max));
    const double py = static_cast<double>(w.rng().irandom(spawn_y_min, spawn_y_max));
    w.create<enemy_4_boss_2>(px, py);
}

void enemy_4_boss::readiness() {
    bskill_baihun = baihun_cd <= 0 ? 1 : 0;
    bskill_lanhun = lanhun_cd <= 0 ? 1 : 0;
}

void enemy_4_boss::cooldowns() {
    // The clocks stand still during a cast, so the readiness flags cannot change under it and the
    // chosen cast stays the same to its last frame.
    if (boss_state == BossState::casting) return;
    if (baihun_cd > 0) baihun_cd -= 1;
    if (lanhun_cd > 0) lanhun_cd -= 1;
}

// With one cast ready it takes that one; with both, skill_choice decides, 1 for blue and 2 for
// white. Blue starts at 600, and two waits of at least 360 frames have brought it to 0 by the
// second cast.
void boss_41_skill(enemy_4_boss& self) {
    const bool blue = self.bskill_lanhun == 1, white = self.bskill_baihun == 1;
    const int lan = eng::spr("s_enemy_41_boss_lanhun"), lan_bar = eng::spr("s_enemy_41_boss_lanhun_bar");
    const int bai = eng::spr("s_enemy_41_boss_baihun"), bai_bar = eng::spr("s_enemy_41_boss_baihun_bar");
    if (blue && !white)
        self.cast_show(lan, lan_bar, "boss_4_lanhun", "蓝色魂能");
    else if (white && !blue)
        self.cast_show(bai, bai_bar, "boss_4_baihun", "白色魄能");
    else if (blue && white && self.skill_choice == 1)
        self.cast_show(lan, lan_bar, "boss_4_lanhun", "蓝色魄能");
    else if (blue && white)
        self.cast_show(bai, bai_bar, "boss_4_baihun", "白色魂能");
    else {
        // Never reached in play (one cast is always ready when the cast clock runs out): stand.
        self.set_speed(0);
        self.bei_daduan = 0;
    }
}

void enemy_4_boss::cast() {
    boss_41_skill(*this);
}

void enemy_4_boss::cast_effect() {
    eng::World& w = world();
    // The base has already set the state back to walking, but the walk sprite is put on only in
    // the next step, so sprite_index still names the finished cast.
    if (sprite_index == eng::spr("s_enemy_41_boss_lanhun")) {
        for (int i = 0; i < eng::to_whole(hun_num); ++i) {
            const double sx = static_cast<double>(w.rng().irandom(spawn_x_min, spawn_x_max));
            const double sy = static_cast<double>(w.rng().irandom(spawn_y_min, spawn_y_max));
            w.create<O_bg4_5>(sx, sy);
        }
        lanhun_cd = 600;
    } else if (sprite_index == eng::spr("s_enemy_41_boss_baihun")) {
        for (int i = 0; i < eng::to_whole(hun_num); ++i) {
            // White souls rise within 50 of (271, 132), so x lies in 221 to 321 and y in 82 to
            // 182. The strike is fixed here at a fifth of the current roll: damage 40 gives 8 per
            // strike.
            const double sx = 271 + w.rng().random_range(-50, 50);
            const double sy = 132 + w.rng().random_range(-50, 50);
            if (auto* s = w.create<O_bg4_4>(sx, sy)) s->damage = damage * 0.2;
        }
        baihun_cd = 600;
    }
}

void enemy_4_boss::land_attack() {
    BOSS_FATHER::land_attack();
    // Drawn after an attack and not during a cast, where a new value could switch the cast midway.
    skill_choice = static_cast<double>(world().rng().irandom(1, 2));
}

void enemy_4_boss::on_enrage() {
    hun_num = 5;
}

bool enemy_4_boss::enrage_due() const {
    return BOSS_FATHER::enrage_due() || !world().exists<enemy_4_boss_2>();
}

bool enemy_4_boss::last_of_its_fight() const {
    return !world().exists<enemy_4_boss_2>();
}

void enemy_4_boss::draw_hp_panel() {
    pair_panel(*this, {87, 87.4, 188.4, 138, eng::make_color_rgb(255, 160, 64), "UI_boss_hp2",
                       "UI_boss_hp2_kuangbao"});
}

void enemy_4_boss::draw_cast_bar() {
    pair_cast_bar(*this);
}

void enemy_4_boss::face() {
    face_pair(*this);
}

// ---- the soul master ----

const BossProfile& enemy_4_boss_2::profile() const {
    static const BossProfile s =
        pair_profile("boss_4_attack_bing", "s_enemy_42_boss", "s_enemy_42_boss_attack");
    return s;
}

void enemy_4_boss_2::create() {
    BOSS_FATHER::create();
    yinbao_cd = 600;
    fuhuo_cd = 0;
    bskill_yinbao = bskill_fuhuo = 0;
    fuhuo_num = 3;
    skill_choice = 1;
}

void enemy_4_boss_2::readiness() {
    bskill_fuhuo = fuhuo_cd <= 0 ? 1 : 0;
    // Detonation also needs a monster in the world. This is tested during a cast too, so the
    // choice can change when the last monster goes.
    bskill_yinbao = yinbao_cd <= 0 && world().exists<enemy_xiaoguai_father>() ? 1 : 0;
}

void enemy_4_boss_2::cooldowns() {
    if (boss_state == BossState::casting) return;
    if (yinbao_cd > 0) yinbao_cd -= 1;
    if (fuhuo_cd > 0) fuhuo_cd -= 1;
}

void boss_42_skill(enemy_4_boss_2& self) {
    const bool det = self.bskill_yinbao == 1, sum = self.bskill_fuhuo == 1;
    const bool pick_det = det && (!sum || self.skill_choice == 1);
    if (pick_det)
        self.cast_show(eng::spr("s_enemy_42_boss_yinbao"), eng::spr("s_enemy_42_boss_yinbao_bar"),
                       "boss_4_yinbao", "能量引爆");
    else if (sum)
        self.cast_show(eng::spr("s_enemy_42_boss_fuhuo"), eng::spr("s_enemy_42_boss_fuhuo_bar"),
                       "boss_4_yinhun", "魂能召唤");
    else {
        // A detonation turn with no monster left: it stands one walk loop and casts nothing.
        self.set_speed(0);
        self.bei_daduan = 0;
    }
}

void enemy_4_boss_2::cast() {
    boss_42_skill(*this);
}

void enemy_4_boss_2::cast_effect() {
    eng::World& w = world();
    Globals& gl = g();
    if (sprite_index == eng::spr("s_enemy_42_boss_fuhuo")) {
        const ObjectTable& table = gl.enemy_table(gl.enemy_group);
        for (int i = 0; i < eng::to_whole(fuhuo_num); ++i) {
            // Draws key 6, 7 or 8 from the current group's table. A key that is absent or has no
            // object is skipped, so a cast may bring fewer than fuhuo_num monsters.
            auto it = table.find(static_cast<int>(w.rng().irandom(6, 8)));
            if (it != table.end() && it->second) enemy_spawn(w, *it->second);
        }
        fuhuo_cd = 600;
    } else if (sprite_index == eng::spr("s_enemy_42_boss_yinbao")) {
        // The clock restarts before the search, so a detonation that finds no monster still costs
        // 600 frames.
        yinbao_cd = 600;
        auto* m = w.nearest<enemy_xiaoguai_father>(x, y);
        if (!m) return;
        // The monster is marked dying with its hit points left alone, which is what
        // boss_4_detonation checks for before it leaves the explosion.
        m->enemy_state = EnemyState::dying;
        m->canskill_baozha = 1;
        if (auto* d = w.create<boss_4_detonation>(m->x, m->y)) d->target = m;
    }
}

void enemy_4_boss_2::land_attack() {
    BOSS_FATHER::land_attack();
    skill_choice = static_cast<double>(world().rng().irandom(1, 2));
}

void enemy_4_boss_2::on_enrage() {
    fuhuo_num = 5;
}

bool enemy_4_boss_2::enrage_due() const {
    return BOSS_FATHER::enrage_due() || !world().exists<enemy_4_boss>();
}

bool enemy_4_boss_2::last_of_its_fight() const {
    return !world().exists<enemy_4_boss>();
}

void enemy_4_boss_2::draw_hp_panel() {
    pair_panel(*this, {355, 355.4, 456.4, 406, eng::make_color_rgb(0, 191, 243), "UI_boss_hp3",
                       "UI_boss_hp3_kuangbao"});
}

void enemy_4_boss_2::draw_cast_bar() {
    pair_cast_bar(*this);
}

void enemy_4_boss_2::face() {
    face_pair(*this);
}

// ---- the arena ----

void O_bg4_3::create() {
    sprite_index = eng::spr("O_bg4_3");
    UI_image_scalse(*this, 1.5);
    depth = 0;
}

void O_bg4_4::create() {
    eng::World& w = world();
    sprite_index = eng::spr("BG_4_4_spawn");
    image_index = 0;
    // Each idle frame takes 2, so 1800 lasts 900 frames; the fade starts on the 901st, because
    // step tests for below 0.
    hp = max_hp = 1800;
    atk_timer = 0;
    atk_maxtimer = 180;
    sound_play(w, "boss_4_baihun");
    depth = -1;
    const double facing = w.rng().irandom(0, 100) <= 50 ? 1 : -1;
    image_xscale = 1.5 * facing;
    image_yscale = 1.5;
}

void O_bg4_4::step() {
    eng::World& w = world();
    if (sprite_index == eng::spr("BG_4_4_slider")) hp -= 2;
    // The second test sets the fading sprite just once; without it image_index would go back to 0
    // each frame and the fade could not end.
    if (hp < 0 && sprite_index != eng::spr("BG_4_4_dead")) {
        sprite_index = eng::spr("BG_4_4_dead");
        image_index = 0;
    }
    atk_timer += 1;
    if (g().zhandou_restart == 0) w.destroy(this);
}

void O_bg4_4::animation_end() {
    eng::World& w = world();
    if (sprite_index == eng::spr("BG_4_4_spawn")) {
        sprite_index = eng::spr("BG_4_4_slider");
    } else if (sprite_index == eng::spr("BG_4_4_dead")) {
        w.destroy(this);
        return;
    }
    if (sprite_index != eng::spr("BG_4_4_slider") || atk_timer < atk_maxtimer) return;
    // Strikes fall at the end of an idle loop. With loops of 50 frames the timer, restarted at 1,
    // reads 151 after three and 201 after four, so the soul strikes every 200 frames and not every
    // 180.
    atk_timer = 1;
    if (Player_HP* bar = w.first<Player_HP>()) {
        C_enemy_damage_text(*bar, damage);
        bar->image_blend = eng::c_red;
    }
    if (image_xscale >= 0)
        w.create<guihun_attack_effect1>(x + 20, y + 20);
    else
        w.create<guihun_attack_effect2>(x - 20, y + 20);
}

void guihun_attack_effect1::create() {
    sprite_index = eng::spr("guihun_attack_effect1");
    UI_image_scalse(*this, 0.3);
    depth = -1;
    sound_play(world(), "enemy_atk_du");
}

void guihun_attack_effect1::animation_end() {
    world().destroy(this);
}

// Acts once, in the begin step ahead of the monster's own step, while the monster's place can
// still be read. Whatever the tests decide, it then removes itself.
void boss_4_detonation::begin_step() {
    eng::World& w = world();
    auto* m = target.get(w);
    // The marked monster removes itself in this frame's step with its hit points above 0, so no death
    // skill of its own runs: its explosion is left here. A boss falling in this frame zeroes every
    // monster first, and the monster then dies killed, exploding by its own mark.
    bool boss_falls = false;
    w.each<BOSS_FATHER>([&](BOSS_FATHER& b) { boss_falls |= b.boss_state == BossState::dead; });
    if (m && m->enemy_state == EnemyState::dying && m->hp > 0 && !boss_falls && g().zhandou_restart == 1 &&
        !w.exists<win_effect>())
        w.create<guihun_baozha_effect>(m->x, m->y);
    w.destroy(this);
}
