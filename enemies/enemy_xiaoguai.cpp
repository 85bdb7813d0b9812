/*
 * Carries a common monster from creation to reward. create() picks level and grade, sets the grade
 * factors, then has enemy_A_att turn a tier row into stats. step() first runs the action for
 * enemy_state, then works through timers, attack and skills, which may set the state for the next
 * frame. Spent hit points mark the monster as dying in one frame, and a later step() destroys it
 * through enemy_dead, so skills still get a turn in between. destroy() then decides whether the
 * death pays experience and drops, while draw() shows the same fields.
 */
#include "enemies/enemy_xiaoguai.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "enemies/affix_flags.h"
#include "enemies/affix_skills.h"
#include "enemies/battle_walls.h"
#include "enemies/enemy_monsters.h"
#include "enemies/enemy_skills.h"
#include "engine/numbers.h"
#include "engine/report.h"
#include "engine/sprites.h"
#include "heroes/attack.h"
#include "heroes/damage_numbers.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "loot/enemy_drop.h"
#include "shell/clocks.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(enemy_xiaoguai_father)
COLLIDES(enemy_xiaoguai_father, wall_father)

namespace {

// Stats before level growth and grade. Tier t is read from index t - 1, so the order of the rows
// is the order of the tiers.
struct TierRow {
    double exp_base, hp, min_atk, max_atk, critical, attack_speed;
};
// The same nine rows serve every family.
constexpr std::array<TierRow, 9> tier_rows{{
    {1, 100, 2, 4, 0.05, 1},
    {2, 150, 5, 9, 0.05, 1},
    {3, 150, 3, 6, 0.075, 1},
    {4, 150, 5, 9, 0.075, 1},
    {5, 250, 9, 15, 0.075, 1},
    {6, 250, 7, 12, 0.125, 1},
    {7, 250, 9, 16, 0.125, 1},
    {8, 400, 17, 27, 0.125, 1},
    {9, 400, 11, 18, 0.2, 1},
}};

// Factors on the tier stats. Grades 1 to 4 each lead in one column, in column order: health 5,
// attack 1.5, critical 1.5, attack speed 1.5. The stat_icon array follows the same order, so the
// two must change together.
struct GradeRow {
    double hp, atk, critical, attack_speed;
};
// Elite grades 0 (normal) to 5.
constexpr std::array<GradeRow, 6> grade_rows{{
    {1, 1, 1, 1},
    {5, 1.2, 1.2, 1.2},
    {3, 1.5, 1.2, 1.2},
    {3, 1.2, 1.5, 1.2},
    {3, 1.2, 1.2, 1.5},
    {2, 1.2, 1.2, 1.2},
}};

constexpr int c_cyan = 16776960;
constexpr int c_dark_green = 32768;

// Elite tints of grades 1 to 4 (grade 5 keeps its colours).
int elite_tint(int grade) {
    switch (grade) {
        case 1:
            return eng::make_color_rgb(178, 255, 205);
        case 2:
            return eng::make_color_rgb(255, 178, 180);
        case 3:
            return eng::make_color_rgb(255, 249, 178);
        case 4:
            return eng::make_color_rgb(178, 233, 255);
        default:
            return eng::c_white;
    }
}

// Sprite ids looked up once: a fight draws dozens of monsters every frame.
struct EnemySprites {
    // Indexed by grade, like stat_icon; slot 0 holds -1 because a normal monster has no aura.
    int aura[6];
    int bonus, summon_bar, heal_bar, evolve_bar, shield;
    // Indexed by the flame number draw() picks, 1 to 6; slot 0 means no flame.
    int fire[7];
    int bar, bar_elite, portrait_elite, portrait_champion;
    int stat_icon[5];
    EnemySprites() {
        aura[0] = -1;
        aura[1] = eng::spr("guanghuan_green");
        aura[2] = eng::spr("guanghuan_red");
        aura[3] = eng::spr("guanghuan_yellow");
        aura[4] = eng::spr("guanghuan_blue");
        aura[5] = eng::spr("guanghuan_gray");
        bonus = eng::spr("guanghuan_2");
        summon_bar = eng::spr("enemy_skill_bar3");
        heal_bar = eng::spr("enemy_skill_bar2");
        evolve_bar = eng::spr("S_ui_jinhua");
        shield = eng::spr("enemy_buff_wudi");
        fire[0] = -1;
        fire[1] = eng::spr("BG_5_3_1");
        fire[2] = eng::spr("BG_5_3_2");
        fire[3] = eng::spr("BG_5_3_3");
        fire[4] = eng::spr("BG_5_3_4");
        fire[5] = eng::spr("BG_5_3_5");
        fire[6] = eng::spr("BG_5_3_6");
        bar = eng::spr("S_ui_hp_1");
        bar_elite = eng::spr("S_ui_hp_jy_1");
        portrait_elite = eng::spr("S_ui_hp_jy_2");
        portrait_champion = eng::spr("S_ui_hp_jy_3");
        stat_icon[0] = -1;
        stat_icon[1] = eng::spr("buff_hp");
        stat_icon[2] = eng::spr("buff_min_atk");
        stat_icon[3] = eng::spr("buff_crt");
        stat_icon[4] = eng::spr("buff_atk_speed");
    }
};
const EnemySprites& sprites() {
    // Built at the first call rather than at program start, so the names are looked up when
    // drawing first needs them.
    static const EnemySprites s;
    return s;
}

// Identifiers 27 to 48 of the game's sound list: monsters that share one share its sound. Null, and
// reported, for an identifier outside them: such a monster attacks in silence.
const std::string* attack_sound_name(double id) {
    static const std::array<std::string, 22> names = [] {
        std::array<std::string, 22> n;
        for (size_t i = 0; i < n.size(); ++i) n[i] = "enemy_atk_" + std::to_string(27 + i);
        return n;
    }();
    // Identifier 27 gives index 0 and 48 gives index 21.
    const int n = eng::to_whole(id);
    if (n < 27 || n >= 27 + static_cast<int>(names.size())) {
        eng::report_fault("enemy attack sound " + std::to_string(n) +
                          ": not one of enemy_atk_27 .. enemy_atk_48");
        return nullptr;
    }
    return &names[static_cast<size_t>(n - 27)];
}

// A common enemy made as none of the 45 monsters fights as a tier-1 monster of family A at scale 3.
constexpr int stand_in_tier = 1, stand_in_family = 1;
constexpr double stand_in_scale = 3;

// A whole number between two real bounds (the attack range is real after scaling).
double roll_between(eng::World& w, double lo, double hi) {
    // The bounds are rounded inwards so the roll stays within the real range: 2.96 to 5.92 rolls
    // 3, 4 or 5. A range with no whole number in it, such as 2.2 to 2.8, gives a = 3 and b = 2 and
    // falls back to the rounded lower bound, 2.
    const double a = std::ceil(lo), b = std::floor(hi);
    if (a > b) return std::round(lo);
    return static_cast<double>(w.rng().irandom(eng::to_whole<int64_t>(a), eng::to_whole<int64_t>(b)));
}

double rad(double deg) {
    return deg * std::numbers::pi / 180.0;
}

// A sprite stretched over a box whose top-left corner is (x, y).
void draw_stretched(eng::Canvas& c, int sprite, double frame, double x, double y, double w, double h) {
    const eng::SpriteInfo* s = eng::sprites().by_id(sprite);
    if (!s) return;
    // The canvas places a sprite by its origin, so the scaled origin is added to reach the corner.
    // A sprite 100 wide with xorig 50, drawn into a box 40 wide, has scale 0.4 and is placed at x
    // + 20.
    c.sprite(sprite, frame, x + s->xorig * w / s->w, y + s->yorig * h / s->h, w / s->w, h / s->h);
}

}  // namespace

double enemy_creation_level(eng::World& w) {
    const Globals& g = w.g();
    return g.enemy_group == EnemyGroup::X ? g.enemy_level : g.key_level;
}

// The sprite has to be set here, because create() copies sprite_index as both the portrait and the
// walk animation.
enemy_xiaoguai_father::enemy_xiaoguai_father(int monster) : monster_(monster) {
    sprite_index = eng::spr("s_enemy_" + std::to_string(monster) + "_slider");
}

// Each stat is its base times a growth factor to the power of the level times the grade factor in
// the matching _basic field, so those fields must be set before the call. A tier-1 monster of
// grade 1 at level 10 gets 100 * 1.06^10 * 5, about 895 hit points. Experience grows by 1.1 per
// level and takes no grade factor; destroy() doubles it for elites.
void enemy_A_att(enemy_xiaoguai_father& self, double scale, double exp_base, int walk, int attack, double hp,
                 double max_hp, double min_atk, double max_atk, double critical, double attack_speed,
                 double family, double tier) {
    const double L = self.level;
    self.image_scalse = scale;
    UI_image_scalse(self, scale);
    self.nengliang = exp_base * std::pow(1.1, L);
    self.state_slier = walk;
    self.state_attack = attack;
    self.hp = hp * std::pow(1.06, L) * self.hp_basic;
    self.max_hp = max_hp * std::pow(1.06, L) * self.maxhp_basic;
    self.min_atk = min_atk * std::pow(1.04, L) * self.minatk_basic;
    self.max_atk = max_atk * std::pow(1.04, L) * self.maxatk_basic;
    self.critical = critical * std::pow(1.01, L) * self.critical_basic;
    self.attack_speed = attack_speed * std::pow(1.01, L) * self.attackspd_basic;
    self.enemy_style = family;
    self.enemy_number = tier;
}

void enemy_xiaoguai_father::create() {
    eng::World& w = world();
    Globals& gl = g();
    eng::Random& r = w.rng();
    const MonsterRow* row = monster_row(monster_);
    if (!row && monster_ != 0)
        eng::report_fault("enemy_" + std::to_string(monster_) + ": no row in the monster list");

    // Kept for a normal monster's drop; an elite that pays out rolls again, from 1 to 1000, in
    // destroy().
    drop_num = static_cast<double>(r.irandom(1, 2000));
    spr = sprite_index;
    depth = -1;
    enemy_state = EnemyState::moving;
    level = enemy_creation_level(w);
    move_speed = 1;
    // Stays within -89 to 269 so that the mirroring test in step(), between 90 and 270, splits the
    // directions into left and right without wrapping the angle.
    move_dir = static_cast<double>(r.irandom(-89, 269));
    // A random start keeps monsters that arrive together from attacking in step. At a gain of 1 a
    // frame, the first attack comes after 100 to 300 frames.
    attack_timer = static_cast<double>(r.irandom(-100, 100));
    attack_Maxtimer = 200;

    // Up to difficulty 1, rolls 1 and 2 give a grade from 1 to 4 (2%), rolls 96 to 100 give grade
    // 5 (5%) and the remaining 93% are normal. At difficulty 2 all are grade 5, and above it all
    // are grade 1 to 4.
    if (gl.boss_nandu <= 1) {
        const int64_t roll = r.irandom(1, 100);
        if (roll <= 2)
            jy = static_cast<double>(r.irandom(1, 4));
        else if (roll >= 96)
            jy = 5;
        else
            jy = 0;
    } else if (gl.boss_nandu == 2) {
        jy = 5;
    } else {
        jy = static_cast<double>(r.irandom(1, 4));
    }

    const GradeRow& m = grade_rows[static_cast<size_t>(std::clamp(eng::to_whole(jy), 0, 5))];
    // These factors and the two affix calls below come before enemy_A_att, so whatever those calls
    // change in the factors still reaches the stats. Moved after it, they would have no effect on
    // this monster's numbers.
    hp_basic = maxhp_basic = m.hp;
    minatk_basic = maxatk_basic = m.atk;
    critical_basic = m.critical;
    attackspd_basic = m.attack_speed;
    canskill_qiangren = w.exists<buff_qiangren>() ? 1 : 0;
    if (canskill_qiangren == 1) enemyskill_qiangren(*this);
    canskill_canbao = w.exists<buff_canbao>() ? 1 : 0;
    // Needs an elite grade, so jy must be settled by now.
    if (canskill_canbao == 1 && jy > 0) enemyskill_canbao(*this);

    const int tier = row ? row->tier : stand_in_tier;
    const TierRow& t = tier_rows[static_cast<size_t>(tier - 1)];
    const int walk = sprite_index;
    const int attack = row ? eng::spr("s_enemy_" + std::to_string(monster_) + "_attack") : sprite_index;
    enemy_A_att(*this, row ? row->scale : stand_in_scale, t.exp_base, walk, attack, t.hp, t.hp, t.min_atk,
                t.max_atk, t.critical, t.attack_speed, row ? row->family : stand_in_family, tier);

    redfire = pinkfire = yellowfire = greenfire = bluefire = grayfire = 0;
    fire_number = 0;

    // The run's affixes are sampled at creation; a buff object that appears later is not picked up
    // here by monsters already standing.
    canskill_zhaohuan = w.exists<buff_zhaohuan>() ? 1 : 0;
    canskill_fenlie = w.exists<buff_fenlie>() ? 1 : 0;
    canskill_bing = w.exists<buff_bing>() ? 1 : 0;
    canskill_baozha = w.exists<buff_baozha>() ? 1 : 0;
    canskill_wudi = w.exists<buff_wudi>() ? 1 : 0;
    canskill_ziyu = w.exists<buff_ziyu>() ? 1 : 0;
    canskill_jili = w.exists<buff_jili>() ? 1 : 0;

    // Gives raw_damage a value before the first attack, since the attack bonus in step() is a
    // share of it.
    raw_damage = roll_between(w, min_atk + buff_minatk, max_atk + buff_maxatk);
    damage = raw_damage + buff_damage;
}

void enemy_xiaoguai_father::monster_part() {
    const MonsterRow* row = monster_row(monster_);
    // Without a row the defaults of the header stay, among them sound 27, which is a valid
    // identifier.
    if (!row) return;
    atk_sound = row->atk_sound;
    wudi_scale = row->wudi_scale;
    HP_X = row->HP_X, HP_Y = row->HP_Y, HP_Y2 = row->HP_Y2, HP_Y22 = row->HP_Y22;
    HP_X3 = row->HP_X3, HP_Y3 = row->HP_Y3;
}

void enemy_move(enemy_xiaoguai_father& self) {
    if (self.state_slier >= 0) self.sprite_index = self.state_slier;
    self.image_speed = 1;
    self.x += std::cos(rad(self.move_dir)) * self.move_speed;
    // Subtracted because y grows downwards while angles turn counter-clockwise: direction 90 moves
    // the monster up the screen.
    self.y -= std::sin(rad(self.move_dir)) * self.move_speed;
}

void enemy_attack(enemy_xiaoguai_father& self) {
    if (self.state_attack >= 0) self.sprite_index = self.state_attack;
    self.image_speed = 1;
    // Ends the state in the last 0.3 of a frame, before the animation wraps round: with six
    // frames, from image_index 5.7 on. step() sets image_index to 0 when it starts an attack, so
    // the animation runs from its beginning.
    if (self.image_index >= self.image_number() - 0.3) self.enemy_state = EnemyState::moving;
}

void enemy_shifa(enemy_xiaoguai_father& self) {
    self.image_speed = 0;
    self.image_index = 0;
    // Cleared in each casting frame, so the attack timer cannot build up during a cast.
    self.attack_timer = 0;
    self.skill_timer += 2;
}

void enemy_dead(enemy_xiaoguai_father& self) {
    S_particle(self, 0.1, 0.5, 2, 4, 20, 80, 20);
    self.world().destroy(&self);
}

void enemy_xiaoguai_father::step() {
    eng::World& w = world();
    Globals& gl = g();

    // The state set during the previous step is acted on first. A monster marked dying further
    // down therefore lives until this point of its next step, which leaves the split and the
    // self-heal one frame to run.
    switch (eng::to_whole(enemy_state)) {
        case EnemyState::moving:
            enemy_move(*this);
            break;
        case EnemyState::attacking:
            enemy_attack(*this);
            break;
        case EnemyState::casting:
            enemy_shifa(*this);
            break;
        case EnemyState::dying:
            enemy_dead(*this);
            // The monster has been destroyed, so nothing below may touch it.
            return;
        default:
            break;
    }

    if (jinhua == 1 && can_jinhua == 1) {
        enemy_evolve(*this);
        can_jinhua = 0;
        jinhua = 0;
        // Evolving can remove this monster; the rest of the step must not run on it then.
        if (!alive()) return;
    }

    // Leaving this way pays nothing while the monster has hit points and killed_ is false, because
    // destroy() checks both.
    if (gl.zhandou_restart == 0) {
        w.destroy(this);
        return;
    }

    if (atk_buff_timer > 0) {
        atk_buff_timer -= 1;
        // A fifth of the last rolled damage per buff level: 10 raw at level 2 adds 4. The attack
        // below rolls raw_damage anew and adds this amount, so the bonus comes from the roll
        // before.
        buff_damage = raw_damage * 0.2 * atk_buff_level;
    }
    // Also catches a timer that reached 0 just above, so the last frame of the buff carries no
    // bonus. The value -1 marks it as idle.
    if (atk_buff_timer <= 0) {
        atk_buff_timer = -1;
        buff_damage = 0;
        buff_attack_speed = 0;
    }

    enemy_debuffs_step(*this, attack_speed, move_speed, 0);

    // The red tint itself is the sign of a recent hit: hurt_timer runs only while it lasts, and
    // white ends it.
    if (image_blend == eng::c_red) {
        hurt_timer -= 1;
        hp_hurt = 1;
        if (hurt_timer <= 0) image_blend = eng::c_white;
    }
    if (hp_hurt == 1) {
        // Flickers the bar between its frames 0 and 1. From 0, seven additions reach 2.1 and stop
        // it, unless the red tint has set hp_hurt again.
        hp_index += 0.3;
        if (hp_index >= 2) {
            hp_index = 0;
            hp_hurt = 0;
        }
    }

    if (hp <= 0) {
        // killed_ is kept apart from hp because a heal may lift hp above 0 before destroy() runs,
        // and the death must still pay.
        enemy_state = EnemyState::dying;
        killed_ = true;
    }
    if (hp > max_hp) hp = max_hp;

    if (gl.player_hp > 0)
        attack_timer += attack_speed + buff_attack_speed;
    else
        attack_timer = 0;

    bool fired = false;
    if (attack_timer >= attack_Maxtimer) {
        fired = true;
        // Rolled anew for each attack, and before the calls below, which are handed the result.
        raw_damage = roll_between(w, min_atk + buff_minatk, max_atk + buff_maxatk);
        damage = raw_damage + buff_damage;
        enemy_state = EnemyState::attacking;
        if (state_attack >= 0) sprite_index = state_attack;
        if (const std::string* snd = attack_sound_name(atk_sound)) sound_play(w, *snd);
        if (Player_HP* bar = w.first<Player_HP>()) {
            if (S_critical(w, critical + buff_critical))
                C_enemy_critical_damage_text(*bar, damage);
            else
                C_enemy_damage_text(*bar, damage);
        }
        if (canskill_jinhua == 1 && gl.player_hp > 0 && can_jinhua == 1) enemyskill_jinhua(*this);
        // Without this the attack animation would start wherever the walk had got to.
        image_index = 0;
        if (Player_HP* bar = w.first<Player_HP>()) bar->image_blend = eng::c_red;
        attack_timer = 0;
    }
    // Tests the pool again after the calls above: if it is empty by now, the on-hit skills below
    // stay quiet.
    attacked_ = fired && gl.player_hp > 0;

    image_xscale = (move_dir > 90 && move_dir < 270) ? -image_scalse : image_scalse;

    // Summoned monsters and split copies skip this whole block, which keeps summons from summoning
    // and copies from splitting without end. The fire trait further down still works for them.
    if (been_zhaohuan == 0) {
        // Summoning and self-heal share the casting state, so one may begin only while the other's
        // timer is 0. With 500 maximum hit points, summoning opens at 300 and the heal at 150.
        // Tier 1 neither summons nor splits.
        if (canskill_zhaohuan == 1 && skill_timer_ziyu == 0 && hp > 0 && hp <= 0.6 * max_hp &&
            enemy_number > 1)
            enemyskill_zhaohuan(*this);
        if (canskill_ziyu == 1 && skill_timer_zhaohuan == 0 && hp <= 0.3 * max_hp) enemyskill_ziyu(*this);
        if (canskill_hit == 1 && attacked_ && hit_jilv >= 50) enemyskill_xuanyun(*this);
        if (canskill_fenlie == 1 && enemy_state == EnemyState::dying && enemy_number > 1 &&
            fenlie_number > 0) {
            enemyskill_fenlie(*this);
            if (fenlie_number < 1) canskill_fenlie = 0;
        }
        if (canskill_bing == 1 && attacked_) enemyskill_bing(*this);
        if (canskill_du == 1 && attacked_) enemyskill_du(*this);
        if (canskill_wudi == 1) enemyskill_wudi(*this);
    }
    // A self-heal that completes in the frame the monster fell brings it back to its feet: it is no
    // longer dying, so it is no longer killed either, and leaving later pays nothing.
    if (enemy_state != EnemyState::dying) killed_ = false;
    if (canskill_fire == 1) enemy_fire_step(*this, attacked_);
}

void enemy_xiaoguai_father::collision(eng::Instance& other) {
    eng::Random& r = world().rng();
    turn_from_wall(*this, move_dir, other, r);
}

void enemy_xiaoguai_father::tap() {
    eng::World& w = world();
    Globals& gl = g();
    gl.target_enemy = this;
    // Alone, the furthest enemy could only be the tapped one itself, so the second target is then
    // left as it was.
    if (w.count<enemy_father>() >= 2) gl.target_enemy_2 = w.furthest<enemy_father>(x, y);
}

void enemy_xiaoguai_father::destroy() {
    eng::World& w = world();
    Globals& gl = g();
    // Two conditions for a reward: the monster was killed rather than cleared away, and its
    // fenlie_number, 3 by default, is still at least 2.
    if ((hp <= 0 || killed_) && fenlie_number >= 2) {
        if (redfire == 1) enemy_fire_explode(*this);
        if (canskill_zhiliao == 1) enemyskill_zhiliao(*this);
        if (canskill_baozha == 1) enemyskill_baozha(*this);
        if (canskill_jili == 1) enemyskill_jili(*this);
        // Half the tier: a tier-9 monster adds 4.5.
        gl.guaiwu_nengliang += enemy_number * 0.5;

        const bool elite = jy > 0;
        if (!elite) C_enemy_drop(*this);
        const double exp = elite ? 2 * nengliang : nengliang;
        // The experience is not shared out: each hero gets the full amount. An elite worth 10
        // gives 20 to each, and with shipin_damage at 0.1 the bonus adds 2 more.
        w.each<Player_father>([&](Player_father& p) { p.Exp_min += exp; });
        PLAYER_EXP(*this, exp, 0);
        if (gl.jingyan == 1) {
            const double bonus = exp * gl.shipin_damage;
            w.each<Player_father>([&](Player_father& p) { p.Exp_min += bonus; });
            PLAYER_EXP(*this, bonus, 20);
        }
        if (elite) {
            // Must precede the drop call, which is handed the monster and not the number.
            drop_num = static_cast<double>(w.rng().irandom(1, 1000));
            C_enemy_drop(*this);
        }
    }
    // Outside the reward test, so it also runs for monsters that are merely cleared away.
    enemy_fire_token(*this);
}

void enemy_xiaoguai_father::draw() {
    eng::World& w = world();
    eng::Canvas& c = w.canvas();
    const EnemySprites& s = sprites();
    const int grade = eng::to_whole(jy);

    if (grade >= 1 && grade <= 5) c.sprite(s.aura[grade], clock_frame<speed_8>(w), x, y + HP_Y2);

    int colour = image_blend;
    // The red of a hit takes precedence over the elite tint, or hits on elites would not show.
    if (grade >= 1 && grade <= 4 && image_blend != eng::c_red) colour = elite_tint(grade);
    if (sprite_index >= 0)
        c.sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, colour,
                 image_alpha);

    if (atk_buff_timer > 0)
        c.sprite(s.bonus, clock_frame<speed_12>(w), x, y + HP_Y2, 2 * wudi_scale, 2 * wudi_scale);
    // The cast bars advance one picture per 60 units of their timer: 150 shows picture 2.
    if (canskill_zhaohuan == 1 && enemy_number > 1 && skill_timer > 0)
        c.sprite(s.summon_bar, std::floor(skill_timer_zhaohuan / 60), x + HP_X3, y + HP_Y3 - 15);
    if (canskill_jinhua == 1 && can_jinhua == 1)
        c.sprite(s.evolve_bar, std::floor(skill_timer_jinhua / 60), x + HP_X3, y + HP_Y3);
    if (canskill_ziyu == 1 && skill_timer > 0)
        c.sprite(s.heal_bar, std::floor(skill_timer_ziyu / 60), x + HP_X3, y + HP_Y3 - 28);
    if (canskill_wudi == 1 && wudi == 1)
        c.sprite(s.shield, clock_frame<speed_9>(w), x, y, image_scalse * wudi_scale,
                 image_scalse * wudi_scale);
    // One flame is drawn even when several flags are set, and the first in this order wins: yellow
    // before red, red before blue.
    const int fire = yellowfire == 1  ? 1
                     : redfire == 1   ? 2
                     : grayfire == 1  ? 3
                     : pinkfire == 1  ? 4
                     : greenfire == 1 ? 5
                     : bluefire == 1  ? 6
                                      : 0;
    if (fire > 0) c.sprite(s.fire[fire], clock_frame<speed_7>(w), x, y - HP_Y22, 3, 3);

    enemy_ui_hpatk(*this, HP_X, HP_Y);
}

// Parameter a is a quarter of the bar's width and b shifts it vertically. With a = 8 at x = 100
// the frame spans 84 to 116 and the fill, inset by 4 on both sides, 88 to 112.
void enemy_ui_hpatk(enemy_xiaoguai_father& self, double a, double b) {
    eng::World& w = self.world();
    eng::Canvas& c = w.canvas();
    const Globals& gl = self.g();
    const EnemySprites& s = sprites();
    const int grade = eng::to_whole(self.jy);
    // Grade 5 uses the plain frame and shows no stat icon, but has its own portrait below.
    const bool boosted = grade >= 1 && grade <= 4;
    const int frame_sprite = boosted ? s.bar_elite : s.bar;
    const int empty = self.hurt_timer > 0 ? c_orange : c_cyan;
    const int full = self.hurt_timer > 0 ? eng::c_red : c_dark_green;
    const double x = self.x, y = self.y;

    draw_stretched(c, frame_sprite, self.hp_index, x - 2 * a, y + 1.6 * b, 4 * a, 8);
    UI_hp_bar_2(self, self.hp, self.max_hp, x - 2 * a + 4, y + 1.6 * b + 3, x + 2 * a - 4, y + 1.6 * b + 5,
                empty, full);

    // From here on the drawing is the target panel at fixed screen positions, so just the selected
    // monster may go further.
    if (gl.target_enemy.id() != self.id()) return;
    eng::TextStyle st;
    st.font = gl.num;
    st.xscale = st.yscale = 0.7;
    c.text(180, 85, "Lv" + std::to_string(eng::round_whole<long long>(self.level)), st);
    // spr is the sprite saved at creation; sprite_index would switch the portrait between walking
    // and attacking.
    const int portrait = grade == 0 ? self.spr : grade == 5 ? s.portrait_champion : s.portrait_elite;
    if (portrait >= 0) c.sprite(portrait, 0, 145, 112, 2, 2);
    draw_stretched(c, frame_sprite, self.hp_index, 175, 100, 240, 24);
    UI_hp_bar_2(self, self.hp, self.max_hp, 184, 108, 405, 119, empty, full);
    if (boosted) c.sprite(s.stat_icon[grade], 0, 185, 125);
}
