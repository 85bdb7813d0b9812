/*
 * Drives a boss whose casts depend on how far its hit points have fallen. The steps table ties
 * each threshold to a done flag, a fire flag and sprites; boss_5_skill picks once per cast, and
 * cast_effect lights the fire when the animation ends. The boss's fire flags say whether an effect
 * is on, while the like-named counters in Globals say how strong it is. Clones are instances of
 * the same class with fenshen 1, so several methods branch on that. The fire_father displays show
 * the counters.
 */
#include "enemies/boss_5.h"

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/affix_skills.h"
#include "enemies/debuffs.h"
#include "enemies/enemy_xiaoguai.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/attack.h"
#include "heroes/damage_numbers.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "shell/clocks.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(enemy_5_boss)
REGISTER_FAMILY(fire_father)
REGISTER_OBJECT(O_bg5_2_1)
REGISTER_OBJECT(O_bg5_2_2)
REGISTER_OBJECT(O_bg5_2_3)
REGISTER_OBJECT(O_bg5_2_4)
REGISTER_OBJECT(O_bg5_2_5)
REGISTER_OBJECT(O_bg5_2_6)

namespace {

struct ChargeStep {
    double threshold;  // of the maximum hit points
    double enemy_5_boss::*done;
    double enemy_5_boss::*fire;
    const char* sprite;
    const char* bar;
    const char* caption;
    double caption_dy;
};

// Must stay in falling order of threshold, because boss_5_skill stops at the first step not yet
// due. At half hit points the steps 0.9, 0.8 and 0.6 are due, and they are taken one per cast.
const ChargeStep steps[5] = {
    {0.9, &enemy_5_boss::fire_5, &enemy_5_boss::bluefire, "s_enemy_5_boss_bing", "s_enemy_5_boss_bing_bar",
     "进化充能1/5", -20},
    {0.8, &enemy_5_boss::fire_4, &enemy_5_boss::greenfire, "s_enemy_5_boss_du", "s_enemy_5_boss_du_bar",
     "进化充能2/5", -20},
    {0.6, &enemy_5_boss::fire_1, &enemy_5_boss::yellowfire, "s_enemy_5_boss_damage",
     "s_enemy_5_boss_damage_bar", "进化充能3/5", -40},
    {0.4, &enemy_5_boss::fire_3, &enemy_5_boss::pinkfire, "s_enemy_5_boss_xixue", "s_enemy_5_boss_xixue_bar",
     "进化充能4/5", -40},
    {0.3, &enemy_5_boss::fire_2, &enemy_5_boss::grayfire, "s_enemy_5_boss_xuanyun",
     "s_enemy_5_boss_xuanyun_bar", "进化充能5/5", -40},
};

// The lit fires form an arc over the boss's head, in this order.
struct FirePlace {
    double enemy_5_boss::*fire;
    const char* sprite;
    double dx, dy;
};
const FirePlace fire_places[5] = {
    {&enemy_5_boss::bluefire, "BG_5_3_6", -45, -30},   {&enemy_5_boss::greenfire, "BG_5_3_5", -30, -50},
    {&enemy_5_boss::yellowfire, "BG_5_3_1", 0, -62.5}, {&enemy_5_boss::pinkfire, "BG_5_3_4", 30, -50},
    {&enemy_5_boss::grayfire, "BG_5_3_3", 45, -30},
};

// The fight area inside the four battle walls, less a margin, where a thrown clone may land.
constexpr double area_left = 40, area_right = 504, area_top = 214, area_bottom = 582;

// Clears can_speak, which the callers test first; the base sets it again when the cast ends.
void speak(enemy_5_boss& b, const char* sound, const std::string& caption, double dy) {
    sound_play(b.world(), sound);
    if (auto* t = b.world().create<TEXT>(b.x, b.y + dy)) t->text_letter = caption;
    b.can_speak = 0;
}

const char* const fire_labels[6] = {"力量充能", "速度充能", "眩晕充能", "吸血充能", "剧毒充能", "冰冻充能"};

}  // namespace

// Hands out the address of the counter inside Globals, so a caller can change it as well as read
// it.
double* fire_counter(Globals& g, int colour) {
    switch (colour) {
        case 1:
            return &g.yellowfire;
        case 2:
            return &g.redfire;
        case 3:
            return &g.grayfire;
        case 4:
            return &g.pinkfire;
        case 5:
            return &g.greenfire;
        case 6:
            return &g.bluefire;
        default:
            return nullptr;
    }
}

const BossProfile& enemy_5_boss::profile() const {
    static const BossProfile s = [] {
        BossProfile b;
        b.scale = 3.5;
        b.first_cast = 180;
        b.after_cast = 180;
        b.attack_threshold = 150;
        b.walk_speed = 1;
        b.attack_shout = "boss_5_attack";
        b.walk_sprite = "s_enemy_5_boss";
        b.attack_sprite = "s_enemy_5_boss_attack";
        b.aura_dx = -5;
        b.aura_dy = -23;
        b.aura_scale = 2.2;
        b.interruptible = false;  // nothing cuts its charge steps, its wind or its clones
        return b;
    }();
    return s;
}

// Clones pass through here too, with a full boss's stats and unlit fires; clone_cast overwrites
// those afterwards.
void enemy_5_boss::create() {
    BOSS_FATHER::create();
    fire_5 = fire_4 = fire_1 = fire_3 = fire_2 = 0;
    fire_skill = 0;
    bluefire = greenfire = yellowfire = pinkfire = grayfire = redfire = 0;
    bskill_jiasu = 1;
    spd_buff_timer = 0;
    fenshen = 0;
    fenshen_num = 2;
    fenshen_timer = 900;
    cast_picked = 0;
    huifu = 0;
    skill_bar = eng::spr("s_enemy_5_boss_fenshen_bar");
}

void enemy_5_boss::roll_damage() {
    BOSS_FATHER::roll_damage();
    // Comes after the base has added buff_damage, so the bonus shrinks too: a roll of 40 plus 10
    // gives a clone 5. raw_damage stays at 40.
    if (fenshen == 1) damage *= 0.1;
}

void enemy_5_boss::readiness() {
    eng::World& w = world();
    if (fenshen == 1) {
        fenshen_timer -= 1;
        // A clone without hit points is dying, not timed out, and has to go through boss_dead
        // instead. After this destroy, the alive test in step ends the frame for it.
        if (fenshen_timer <= 0 && hp > 0) {
            w.destroy(this);
            return;
        }
    }
    if (spd_buff_timer > 0) {
        bskill_jiasu = 0;
        spd_buff_timer -= 1;
        // Worked out anew each frame, so it follows the counter: attack_speed 1.5 with redfire 2
        // adds 1.5, and a threshold of 150 is reached in 50 walking frames instead of 100.
        buff_attack_speed = attack_speed * 0.5 * g().redfire;
    }
    // A separate test and not an else, so the frame that counts the timer down to 0 also ends the
    // boost.
    if (spd_buff_timer <= 0) {
        buff_attack_speed = 0;
        bskill_jiasu = 1;
    }
}

void boss_5_skill(enemy_5_boss& self) {
    self.set_speed(0);
    self.bei_daduan = 0;
    if (self.cast_picked == 1) return;
    self.cast_picked = 1;
    for (const ChargeStep& s : steps) {
        if (self.*s.done == 1) continue;
        if (self.hp > self.max_hp * s.threshold) break;
        self.*s.done = 1;
        self.fire_skill = 1;
        self.sprite_index = eng::spr(s.sprite);
        self.skill_bar = eng::spr(s.bar);
        if (self.can_speak == 1) speak(self, "boss_5_jinhua", s.caption, s.caption_dy);
        return;
    }
    // fire_skill starts at 0, is set by a wind or clone cast and is cleared when a charge step
    // ends, so a finished step makes room for one more of the two. When it blocks, the cast runs
    // out with the walk sprite and cast_effect just clears cast_picked.
    if (self.fire_skill != 0) return;
    // Wind goes first whenever no boost is running, so the split can come only during a boost; the
    // fenshen test keeps clones from splitting.
    if (self.bskill_jiasu == 1) {
        self.sprite_index = eng::spr("s_enemy_5_boss_jiasu");
        self.skill_bar = eng::spr("s_enemy_5_boss_jiasu_bar");
        if (self.can_speak == 1) speak(self, "boss_5_jinhua", "风之增幅", -40);
    } else if (self.fenshen == 0) {
        self.sprite_index = eng::spr("s_enemy_5_boss_fenshen");
        self.skill_bar = eng::spr("s_enemy_5_boss_fenshen_bar");
        if (self.can_speak == 1) speak(self, "boss_5_fenshen", "多重分身", -40);
    }
}

void enemy_5_boss::cast() {
    boss_5_skill(*this);
}

void enemy_5_boss::cast_effect() {
    // Cleared ahead of the early return, or the next cast would choose nothing.
    cast_picked = 0;
    for (const ChargeStep& s : steps) {
        if (sprite_index != eng::spr(s.sprite)) continue;
        this->*s.fire = 1;
        fire_skill = 0;
        return;
    }
    if (sprite_index == eng::spr("s_enemy_5_boss_jiasu")) {
        spd_buff_timer = 1800;
        fire_skill = 1;
    } else if (sprite_index == eng::spr("s_enemy_5_boss_fenshen")) {
        clone_cast();
        fire_skill = 1;
    }
}

void enemy_5_boss::clone_cast() {
    eng::World& w = world();
    // The boss jumps first, by up to 50 each way, and the clones land around its new place. From x
    // 490 a throw of 50 gives 540, which is held at 504.
    x = std::clamp(x + w.rng().random_range(-50, 50), area_left, area_right);
    y = std::clamp(y + w.rng().random_range(-50, 50), area_top, area_bottom);
    for (int i = 0; i < eng::to_whole(fenshen_num); ++i) {
        const double cx = std::clamp(x + w.rng().random_range(-50, 50), area_left, area_right);
        const double cy = std::clamp(y + w.rng().random_range(-50, 50), area_top, area_bottom);
        auto* c = w.create<enemy_5_boss>(cx, cy);
        if (!c) continue;
        // Replaces the stats set by create. With 4000 of 12000 left a clone gets 400 of 1200, the
        // same share, so it stands at the same point of the thresholds.
        c->hp = hp / 10;
        c->max_hp = max_hp / 10;
        c->fenshen = 1;
        c->bluefire = bluefire;
        c->greenfire = greenfire;
        c->yellowfire = yellowfire;
        c->pinkfire = pinkfire;
        c->grayfire = grayfire;
        c->redfire = redfire;
    }
    std::vector<enemy_5_boss*> all;
    w.each<enemy_5_boss>([&](enemy_5_boss& b) { all.push_back(&b); });
    if (!all.empty())
        g().target_enemy = all[static_cast<size_t>(w.rng().irandom(0, static_cast<int64_t>(all.size()) - 1))];
}

void enemy_5_boss::land_attack() {
    // The blow of this frame's roll, without the party panel's flash.
    eng::World& w = world();
    boss_state = BossState::walking;
    attack_timer = 0;
    if (Player_HP* bar = w.first<Player_HP>()) {
        if (S_critical(w, critical + buff_critical) == 1)
            C_enemy_critical_damage_text(*bar, damage);
        else
            C_enemy_damage_text(*bar, damage);
    }
    // A party felled by the blow itself gets none of the fire effects.
    if (g().player_hp > 0) fires_on_attack();
}

void enemy_5_boss::fires_on_attack() {
    eng::World& w = world();
    Globals& gl = g();
    std::vector<Player_father*> heroes;
    w.each<Player_father>([&](Player_father& p) { heroes.push_back(&p); });
    // Returns null without heroes, since the draw from 0 to size minus 1 needs at least one. Blue
    // and grey draw separately and may hit different heroes.
    auto any_hero = [&]() -> Player_father* {
        if (heroes.empty()) return nullptr;
        return heroes[static_cast<size_t>(w.rng().irandom(0, static_cast<int64_t>(heroes.size()) - 1))];
    };
    if (greenfire == 1) {
        if (Player_HP* bar = w.first<Player_HP>()) {
            const double cx = bar->x + static_cast<double>(w.rng().irandom(10, 200));
            const double cy = bar->y + static_cast<double>(w.rng().irandom(10, 40));
            // A damage of 50 with a counter of 3 gives the cloud 30.
            if (auto* d = w.create<O_debuff_du>(cx, cy)) d->damage = damage * 0.2 * gl.greenfire;
        }
    }
    if (bluefire == 1) {
        if (Player_father* h = any_hero())
            if (auto* f = w.create<O_debuff_bing>(h->x + 25, h->y + 25)) f->jiansu_level = gl.bluefire;
    }
    if (grayfire == 1) {
        if (Player_father* h = any_hero())
            if (auto* s = w.create<O_debuff_xuanyun>(h->x, h->y)) s->timer = 60 * gl.grayfire;
    }
    if (pinkfire == 1) {
        const double heal = damage * 0.1 * gl.pinkfire;
        auto* fx = w.create<guihun_zhiliao_effect>(x, y);
        // The heal may go past max_hp here; the cap is applied in step.
        hp += heal;
        if (auto* t = w.create<jiaxue_text>(fx ? fx->x : x, fx ? fx->y : y)) t->jiaxuetext = heal;
    }
    // Adds to a bonus that later rolls include: raw_damage 40 with a counter of 2 adds 8 per
    // attack. Taking raw_damage keeps the bonus from feeding on itself.
    if (yellowfire == 1) buff_damage += raw_damage * 0.1 * gl.yellowfire;
}

void enemy_5_boss::on_enrage() {
    fenshen_num = 3;
}

bool enemy_5_boss::enrage_due() const {
    return fenshen == 0 && BOSS_FATHER::enrage_due();
}

// The real boss's fall wins the fight even with clones left, and a clone's fall does not.
bool enemy_5_boss::last_of_its_fight() const {
    return fenshen == 0;
}

void enemy_5_boss::destroy() {
    eng::World& w = world();
    // fell is false for a clone removed by its timer, whose hit points are above 0, and true for a
    // beaten one, which leaves just particles.
    if (fenshen == 1) {
        if (fell()) {
            S_particle(*this, 0.1, 0.5, 2, 4, 20, 80, 20);
        } else if (g().zhandou_restart == 1) {
            // A clone that outlived its time (or the fight) leaves a strong monster of the run.
            Globals& gl = g();
            const ObjectTable& table = gl.enemy_table(gl.enemy_group);
            auto it = table.find(static_cast<int>(w.rng().irandom(6, 8)));
            if (it != table.end() && it->second)
                if (auto* m = eng::as<enemy_xiaoguai_father>(w.create(*it->second, x, y)))
                    m->been_zhaohuan = 1;
        }
    }
    BOSS_FATHER::destroy();
}

// Replaces the base draw entirely. The panel shows only while the real boss is the target, because
// enemy_boss_hp tests that; a clone draws none.
void enemy_5_boss::draw() {
    eng::World& w = world();
    eng::Canvas& c = w.canvas();
    if (kuangbao_buff == 1) draw_enrage_aura();
    draw_self();
    if (fenshen == 0) draw_hp_panel();
    if (bskill_jiasu == 0) c.sprite(eng::spr("buff_effect_jiasu"), clock_frame<speed_13>(w), x, y + 40, 2, 2);
    if (boss_state == BossState::casting) draw_cast_bar();
    for (const FirePlace& f : fire_places)
        if (this->*f.fire == 1)
            c.sprite(eng::spr(f.sprite), clock_frame<speed_7>(w), x + f.dx, y + f.dy, 3, 3);
}

// ---- the counter displays ----

void fire_father::create() {
    sprite_index = eng::spr("BG_5_3_" + std::to_string(colour()));
    depth = -999;
    UI_image_scalse(*this, 2);
}

void fire_father::draw() {
    eng::World& w = world();
    draw_self();
    const double* n = fire_counter(g(), colour());
    eng::TextStyle st;
    st.font = g().letter;
    st.line_sep = 30;
    st.wrap_width = 200;
    // Fractions are cut off: a counter of 2.7 shows as 2.
    w.canvas().text(x + 10, y - 20, std::to_string(n ? eng::floor_whole<long long>(*n) : 0), st);
    st.xscale = st.yscale = 0.5;
    w.canvas().text(x - 15, y, fire_labels[colour() - 1], st);
}
