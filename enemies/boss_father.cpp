/*
 * Runs the life of a boss: create fixes its stats, step acts on the state chosen earlier and then
 * chooses the next, and animation_end turns a finished attack or cast into its effect. Subclasses
 * supply a BossProfile and override hooks such as cast, cast_effect, readiness and cooldowns, and
 * they depend on the order of the calls in step. Spent hit points are noticed in step, which marks
 * the boss dead; the following step removes it through boss_dead, and destroy then decides whether
 * the fight is won. The small objects at the end show the enrage and the heal.
 */
#include "enemies/boss_father.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "enemies/affix_control.h"
#include "enemies/affix_skills.h"
#include "enemies/battle_walls.h"
#include "enemies/boss_4.h"
#include "enemies/debuffs.h"
#include "engine/numbers.h"
#include "engine/report.h"
#include "engine/sprites.h"
#include "heroes/attack.h"
#include "heroes/damage_numbers.h"
#include "heroes/player_hp.h"
#include "runs/victory.h"
#include "shell/clocks.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(BOSS_FATHER)
REGISTER_OBJECT(boss_kuangbao1)
REGISTER_OBJECT(boss_kuangbao2)
REGISTER_OBJECT(O_bg3_zhiliao_effect)
COLLIDES(O_bg3_zhiliao_effect, enemy_father)
COLLIDES(BOSS_FATHER, wall_father)

namespace {

// Base values before level growth. pair_hp applies when the profile sets pair, so two such bosses
// bring 10000 on difficulty 1 against 8000 for a single boss.
struct StatRow {
    double hp, pair_hp, min_atk, max_atk, critical, attack_speed;
};
// By the run's difficulty 1, 2, 3.
constexpr StatRow stat_rows[3] = {
    {8000, 5000, 20, 30, 0.3, 1.5},
    {10000, 8000, 30, 40, 0.4, 1.6},
    {15000, 12000, 50, 60, 0.5, 1.8},
};

void burst(eng::Instance& at) {
    S_particle(at, 0.1, 0.5, 2, 4, 20, 80, 20);
}

}  // namespace

// Values grow by a power of the level, hit points fastest, so level must be set first. At level
// 10, before the basic factors, 8000 hit points become about 14327, an attack of 20 to 30 becomes
// 29.6 to 44.4 and a critical value of 0.3 about 0.33.
void enemy_BOSS_att(BOSS_FATHER& self, double scale, double nengliang, int walk, int attack, double hp,
                    double max_hp, double min_atk, double max_atk, double critical, double attack_speed,
                    double style, double tier) {
    self.image_scalse = scale;
    self.image_xscale = self.image_yscale = scale;
    const double lv = self.level;
    self.hp = hp * std::pow(1.06, lv) * self.hp_basic;
    self.max_hp = max_hp * std::pow(1.06, lv) * self.maxhp_basic;
    self.min_atk = min_atk * std::pow(1.04, lv) * self.minatk_basic;
    self.max_atk = max_atk * std::pow(1.04, lv) * self.maxatk_basic;
    self.critical = critical * std::pow(1.01, lv) * self.critical_basic;
    self.attack_speed = attack_speed * std::pow(1.01, lv) * self.attackspd_basic;
    self.nengliang = nengliang;
    self.state_slier = walk;
    self.state_attack = attack;
    self.enemy_style = style;
    self.enemy_number = tier;
}

void boss_slider(BOSS_FATHER& self, int sprite, double speed, double dir) {
    self.sprite_index = sprite;
    self.motion_set(dir, speed);
}

void boss_attack(BOSS_FATHER& self, int sprite) {
    self.sprite_index = sprite;
    self.set_speed(0);
    self.bei_daduan = 0;
}

void boss_dead(BOSS_FATHER& self) {
    eng::World& w = self.world();
    burst(self);
    self.bei_daduan = 0;
    // A fall empties the monsters' hit points, also when it is the first of a pair or a clone of
    // boss 5 that falls. They are not destroyed here, so their own death handling still runs.
    w.each<enemy_xiaoguai_father>([](enemy_xiaoguai_father& e) { e.hp = 0; });
    w.destroy(&self);
}

void enemy_boss_hp(BOSS_FATHER& self, double hp, double max_hp) {
    eng::World& w = self.world();
    Globals& gl = w.g();
    if (gl.target_enemy.get(w) != &self) return;
    eng::Canvas& c = w.canvas();
    eng::TextStyle st;
    st.font = gl.num;
    st.xscale = st.yscale = 0.7;
    st.valign = eng::VAlign::Bottom;
    c.text(180, 95, "Lv" + std::to_string(eng::floor_whole<long long>(self.level)), st);
    UI_hp_bar_2(self, hp, max_hp, 180, 116, 360, 132, 12632256, eng::make_color_rgb(76, 206, 255));
    if (self.kuangbao_buff == 1)
        c.sprite(eng::spr("UI_boss_hp_kuangbao"), clock_frame<speed_6>(w), 270, 120, 2, 2);
    else
        c.sprite(eng::spr("UI_boss_hp"), 0, 270, 120, 2, 2);
}

// Create sets the timer to 180, so the first heal comes after 180 calls and later ones 600 apart.
// With max_hp 15000 each gives 150.
void bossskill_huifu(BOSS_FATHER& self) {
    self.huifu_timer -= 1;
    if (self.huifu_timer > 0) return;
    eng::World& w = self.world();
    self.huifu_timer = 600;
    const double heal = self.max_hp * 0.01;
    self.hp += heal;
    w.create<O_bg3_zhiliao_effect>(self.x, self.y);
    if (auto* t = w.create<jiaxue_text>(self.x, self.y)) t->jiaxuetext = heal;
}

// One round is 1200 frames: wudi stays 0 until the timer has come down to 300, is 1 from 300 to 1
// and then returns to 0. A new round starts only while this boss is the target; otherwise the
// timer waits at 0.
void enemyskill_wudi_boss(BOSS_FATHER& self) {
    if (self.wudi_timer > 0) self.wudi_timer -= 1;
    if (self.wudi_timer >= 1 && self.wudi_timer <= 300) {
        self.wudi = 1;
    } else if (self.wudi_timer <= 0) {
        self.wudi = 0;
        eng::World& w = self.world();
        if (w.g().target_enemy.get(w) == &self) {
            sound_play(self, "boss_3_mofadun");
            self.wudi_timer = 1200;
        }
    }
}

// ---- the boss ----

void BOSS_FATHER::create() {
    eng::World& w = world();
    Globals& gl = g();
    const BossProfile& s = profile();
    sound_stop(w, "jingbao_boss");
    depth = -1;
    gl.can_open_box = 1;
    level = gl.enemy_level;
    nengliang = 0;
    enemy_style = 0;
    enemy_number = 0;
    boss_state = BossState::walking;
    attack_timer = 0;
    attack_Maxtimer = s.attack_threshold;
    skill_timer = s.first_cast;
    move_speed = s.walk_speed;
    move_dir = static_cast<double>(w.rng().irandom(-89, 269));
    huifu_timer = 180;
    debuff_poison_time = 60;
    if (w.exists<buff_canbao>()) enemyskill_canbao(*this);
    // Runs before the stats are filled in and, where a subclass calls this create first, before
    // that subclass's own assignments. An override must not count on either.
    before_stats();
    const int nandu = eng::to_whole(gl.boss_nandu);
    if (nandu < 1 || nandu > 3)
        eng::report_fault("boss_nandu " + std::to_string(nandu) + ": no boss stat row (1 .. 3)");
    // Past the report the fight still needs a row: the nearest one.
    const int d = std::clamp(nandu, 1, 3) - 1;
    const StatRow& r = stat_rows[d];
    const double row_hp = s.pair ? r.pair_hp : r.hp;
    enemy_BOSS_att(*this, s.scale, 0, eng::spr(s.walk_sprite), eng::spr(s.attack_sprite), row_hp, row_hp,
                   r.min_atk, r.max_atk, r.critical, r.attack_speed, 0, 0);
    sprite_index = state_slier;
    image_index = 0;
}

void BOSS_FATHER::roll_damage() {
    // Keeps the roll to whole numbers inside the range: 29.6 to 44.4 rolls 30 to 44. A range such
    // as 20.2 to 20.8 holds none, so the low end is rounded to 20.
    const double lo = std::ceil(min_atk + buff_minatk), hi = std::floor(max_atk + buff_maxatk);
    double roll = hi >= lo ? static_cast<double>(world().rng().irandom(eng::to_whole<int64_t>(lo),
                                                                       eng::to_whole<int64_t>(hi)))
                           : std::round(min_atk + buff_minatk);
    // Enrage multiplies the roll alone: 40 with a bonus of 10 gives 70, not 75.
    if (kuangbao_buff == 1) roll *= 1.5;
    raw_damage = roll;
    damage = raw_damage + buff_damage;
}

// The dead state set here is acted on at the top of the next step. In between, others can see the
// fall coming, as boss_4_detonation does.
void BOSS_FATHER::kill_if_spent() {
    if (hp <= 0) {
        boss_state = BossState::dead;
        killed = 1;
    }
}

void BOSS_FATHER::enrage_check() {
    // can_kuangbao makes this happen once. Lowering the threshold from 200 to 100 at attack_speed
    // 1.5 cuts the walk between attacks from 134 frames to 67.
    if (can_kuangbao != 1 || !enrage_due()) return;
    eng::World& w = world();
    can_kuangbao = 0;
    kuangbao_buff = 1;
    w.create<boss_kuangbao1>(180, 250);
    w.create<boss_kuangbao2>(360, 250);
    sound_play(w, "BUFF_1");
    attack_Maxtimer = 100;
    on_enrage();
}

bool BOSS_FATHER::enrage_due() const {
    return hp <= max_hp * 0.3;
}

void BOSS_FATHER::draw_hp_panel() {
    enemy_boss_hp(*this, hp, max_hp);
}

void BOSS_FATHER::face() {
    image_xscale = move_dir > 90 && move_dir < 270 ? -image_scalse : image_scalse;
    image_yscale = image_scalse;
}

void BOSS_FATHER::step() {
    eng::World& w = world();
    Globals& gl = g();
    roll_damage();
    switch (eng::to_whole(boss_state)) {
        case BossState::walking:
            boss_slider(*this, state_slier, move_speed, move_dir);
            break;
        case BossState::attacking:
            boss_attack(*this, state_attack);
            break;
        case BossState::casting:
            cast();
            break;
        case BossState::dead:
        default:
            boss_dead(*this);
            return;
    }
    if (gl.zhandou_restart == 0) {
        w.destroy(this);
        return;
    }
    // Both clocks run only while walking, so time spent in attacks and casts does not count, and
    // they stop when the party is down.
    if (gl.player_hp > 0 && boss_state == BossState::walking) {
        attack_timer += attack_speed + buff_attack_speed;
        skill_timer -= 1;
    }
    // States change only on the first picture of a loop. That picture may last several frames, so
    // hit_cansound limits the shout to one per attack.
    if (image_index < 1) {
        if (skill_timer > 0 && attack_timer < attack_Maxtimer) {
            boss_state = BossState::walking;
            hit_cansound = 1;
        } else if (skill_timer > 0) {
            if (hit_cansound == 1) {
                sound_play(w, profile().attack_shout);
                hit_cansound = 0;
            }
            boss_state = BossState::attacking;
        } else if (attack_timer >= attack_Maxtimer) {
            // A cast needs both clocks: with skill_timer run out but attack_timer short, the boss
            // walks on, and the cast then takes the place of an attack.
            boss_state = BossState::casting;
        }
    }
    if (image_blend == eng::c_red) {
        hurt_timer -= 1;
        if (hurt_timer <= 0) image_blend = eng::c_white;
    }
    kill_if_spent();
    if (gl.player_hp <= 0) attack_timer = 0;
    enrage_check();
    face();
    enemy_debuffs_step(*this, attack_speed, move_speed, eng::c_black);
    // Decides on which side of the regeneration the cap falls. Capped early, 14950 of 15000 plus a
    // heal of 150 stands at 15100 until the next step; capped late, it ends this one at 15000.
    const bool late = profile().cap_late;
    if (!late) {
        hp = std::min(hp, max_hp);
        readiness();
        // readiness may destroy the boss, as it does a clone of boss 5 whose time is up, and the
        // rest of the step must not run then.
        if (!alive()) return;
        cooldowns();
    }
    // Set every frame, so monsters that arrive later get it too.
    if (gl.boss_nandu >= 2)
        w.each<enemy_xiaoguai_father>([](enemy_xiaoguai_father& e) { e.atk_buff_timer = 999999; });
    if (gl.boss_nandu == 3) bossskill_huifu(*this);
    if (late) {
        hp = std::min(hp, max_hp);
        readiness();
        if (!alive()) return;
        cooldowns();
    }
    frame_end();
    // A fallen boss stays fallen, whatever heals it this frame.
    if (killed == 1) hp = std::min(hp, 0.0);
}

void BOSS_FATHER::land_attack() {
    eng::World& w = world();
    boss_state = BossState::walking;
    attack_timer = 0;
    Player_HP* bar = w.first<Player_HP>();
    if (bar) bar->image_blend = eng::c_red;
    roll_damage();
    // Without a party panel the attack still resets its clock but deals nothing.
    if (!bar) return;
    if (S_critical(w, critical + buff_critical) == 1)
        C_enemy_critical_damage_text(*bar, damage);
    else
        C_enemy_damage_text(*bar, damage);
}

void BOSS_FATHER::animation_end() {
    if (boss_state == BossState::attacking) {
        land_attack();
    } else if (boss_state == BossState::casting) {
        boss_state = BossState::walking;
        can_speak = 1;
        skill_timer = profile().after_cast;
        attack_timer = 0;
        cast_effect();
    }
}

// Breaks off a cast without calling cast_effect, so cooldowns restarted there stay ready. The wait
// is 360 whatever after_cast says, and bei_daduan shows the badge until the next attack or cast
// clears it.
bool BOSS_FATHER::interrupt() {
    if (!profile().interruptible || boss_state != BossState::casting) return false;
    boss_state = BossState::walking;
    can_speak = 1;
    skill_timer = 360;
    attack_timer = 0;
    bei_daduan = 1;
    on_interrupted();
    return true;
}

void BOSS_FATHER::cast_show(int cast_sprite, int bar_sprite, const std::string& sound,
                            const std::string& caption) {
    set_speed(0);
    bei_daduan = 0;
    sprite_index = cast_sprite;
    skill_bar = bar_sprite;
    // The casts call this on each casting frame; can_speak keeps the sound and caption to the
    // first.
    if (can_speak == 1) {
        sound_play(world(), sound);
        if (auto* t = world().create<TEXT>(x + profile().caption_dx, y + profile().caption_dy))
            t->text_letter = caption;
        can_speak = 0;
    }
}

void BOSS_FATHER::draw_enrage_aura() {
    const BossProfile& s = profile();
    world().canvas().sprite(eng::spr("enemy_buff_atk"), clock_frame<speed_13>(world()), x + s.aura_dx,
                            y + s.aura_dy, s.aura_scale, s.aura_scale);
}

void BOSS_FATHER::draw_cast_bar() {
    const double per = image_number() / 10.0;
    world().canvas().sprite(skill_bar, per > 0 ? image_index / per : 0, x - 40, y - 123, 0.5, 0.5);
}

void BOSS_FATHER::draw_daduan_badge() {
    world().canvas().sprite(eng::spr("S_ui_daduan"), 0, x, y + profile().badge_dy, 1.5, 1.5);
}

void BOSS_FATHER::draw() {
    eng::World& w = world();
    if (kuangbao_buff == 1) draw_enrage_aura();
    draw_self();
    if (huifu == 1) {
        const BossProfile& s = profile();
        w.canvas().sprite(eng::spr("skill_enemy_zhiliao"), clock_frame<speed_34>(w), x + s.regen_dx,
                          y + s.regen_dy, 3, 3);
    }
    draw_hp_panel();
    if (boss_state == BossState::casting && shows_cast_bar()) draw_cast_bar();
    draw_shield();
    if (bei_daduan == 1) draw_daduan_badge();
}

void BOSS_FATHER::tap() {
    eng::World& w = world();
    Globals& gl = g();
    gl.target_enemy = this;
    // The second target is the enemy furthest from the tapped boss; with one enemy left it stays
    // as it was.
    if (w.count<enemy_father>() >= 2) gl.target_enemy_2 = w.furthest<enemy_father>(x, y);
}

void BOSS_FATHER::destroy() {
    // Only a fall gives the victory; a boss cleared away by the end of the run gives none, even
    // one that was dying when the party left.
    if (!fell() || !last_of_its_fight()) return;
    eng::World& w = world();
    w.create<win_effect>(eng::room_width / 2.0, eng::room_height / 4.0);
    // A won fight stays won: whatever still works on the party (white souls, poison clouds,
    // explosions, also those the fallen monsters have just left) ends with the victory.
    w.destroy_all<O_bg4_4>();
    w.destroy_all<O_debuff_du>();
    w.destroy_all<guihun_baozha_effect>();
}

bool BOSS_FATHER::fell() const {
    return (killed == 1 || hp <= 0) && g().zhandou_restart == 1;
}

void BOSS_FATHER::collision(eng::Instance& other) {
    // The leading colons name the wall classes, since inside this class the plain names mean its
    // methods.
    if (other.is_a<::wall_left>())
        wall_left();
    else if (other.is_a<::wall_top>())
        wall_top();
    else if (other.is_a<::wall_right>())
        wall_right();
    else if (other.is_a<::wall_bottom>())
        wall_bottom();
}

// Pushes the boss out of the wall and turns it to a random direction on the free side; -89 to 89
// is rightwards. The other three do the same for their sides: the top wall gives 181 to 359, which
// is downwards.
void BOSS_FATHER::wall_left() {
    x += 2;
    move_dir = static_cast<double>(world().rng().irandom(-89, 89));
}
void BOSS_FATHER::wall_top() {
    y += 2;
    move_dir = static_cast<double>(world().rng().irandom(181, 359));
}
void BOSS_FATHER::wall_right() {
    x -= 2;
    move_dir = static_cast<double>(world().rng().irandom(91, 269));
}
void BOSS_FATHER::wall_bottom() {
    y -= 2;
    move_dir = static_cast<double>(world().rng().irandom(1, 179));
}

// ---- enrage banner ----

void boss_kuangbao1::create() {
    image_xscale = image_yscale = 6;
    depth = -999;
    alarm[0] = 100;
    sprite_index = eng::spr(object_name());
}

void boss_kuangbao1::alarm_event(int) {
    world().destroy(this);
}

void boss_kuangbao1::draw() {
    eng::World& w = world();
    w.canvas().sprite(eng::spr("enemy_buff_atk"), clock_frame<speed_13>(w), x, y + 27, 3.5, 3.5);
    draw_self();
}

void boss_kuangbao1::destroy() {
    burst(*this);
    sound_play(world(), "wenzi_baozha2");
}

// ---- heal glow ----

void O_bg3_zhiliao_effect::create() {
    target_ins = g().target_enemy;
    can_follow = 1;
    sprite_index = eng::spr("O_bg3_zhiliao_effect");
    depth = -2;
    sound_play(world(), "item_huifu");
}

void O_bg3_zhiliao_effect::step() {
    // Once the followed enemy is gone, the glow stays where it last was.
    if (eng::Instance* t = target_ins.get(world())) {
        x = t->x;
        y = t->y;
    }
}

void O_bg3_zhiliao_effect::collision(eng::Instance& other) {
    // The first enemy touched replaces the party's target as the one to follow, since the healed
    // boss need not be the targeted one. can_follow then holds that choice when other enemies
    // cross the glow.
    if (can_follow != 1) return;
    target_ins = &eng::as<enemy_father>(other);
    can_follow = 0;
}

void O_bg3_zhiliao_effect::animation_end() {
    world().destroy(this);
}
