/*
 * Runs the passive skill icons that slide into a hero's row and change the fight while they live.
 * The base class drives them: create() picks defaults, begin() runs start() once, step() moves the
 * icon, ends it when its time is over and calls passive_step(), and destroy() calls finish(). What
 * start() or passive_step() adds to a hero field or global is kept in a member, so finish() can
 * return the same amount. Kinds such as auras, heals and periodic casts build on that cycle, and
 * the small classes below them supply formulas and numbers.
 */
#include "skills/skill_passives.h"

#include <string>

#include "enemies/enemy_father.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/attack.h"
#include "heroes/attack_effects.h"
#include "heroes/damage_numbers.h"
#include "heroes/hit_boxes.h"
#include "heroes/player_hp.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "skills/bats.h"
#include "skills/skill_buttons.h"
#include "skills/skill_scripts.h"

// The families are the types with protected constructors, which exist only as bases; the concrete
// passives, the wall and the flash are registered as objects.
REGISTER_FAMILY(Player_father_skill_beidong)
REGISTER_FAMILY(timed_buff_icon)
REGISTER_FAMILY(passive_stat)
REGISTER_FAMILY(passive_aura)
REGISTER_FAMILY(passive_heals)
REGISTER_FAMILY(passive_sure_critical)
REGISTER_FAMILY(passive_poison)
REGISTER_FAMILY(passive_periodic)
REGISTER_OBJECT(skill_wall)
REGISTER_OBJECT(cike_skill_buff)
REGISTER_OBJECT(zhanshi_skill2)
REGISTER_OBJECT(zhanshi_skill3)
REGISTER_OBJECT(kuangbao_skill2)
REGISTER_OBJECT(kuangbao_skill3)
REGISTER_OBJECT(kuangbao_skill4)
REGISTER_OBJECT(qishi_skill2)
REGISTER_OBJECT(qishi_skill3)
REGISTER_OBJECT(qishi_skill4)
REGISTER_OBJECT(sheshou_skill2)
REGISTER_OBJECT(sheshou_skill3)
REGISTER_OBJECT(hanbin_skill2)
REGISTER_OBJECT(hanbin_skill3)
REGISTER_OBJECT(hanbin_skill4)
REGISTER_OBJECT(shouliezhe_skill2)
REGISTER_OBJECT(shouliezhe_skill3)
REGISTER_OBJECT(shouliezhe_skill4)
REGISTER_OBJECT(cike_skill2)
REGISTER_OBJECT(cike_skill3)
REGISTER_OBJECT(shuangdao_skill2)
REGISTER_OBJECT(shuangdao_skill3)
REGISTER_OBJECT(shuangdao_skill4)
REGISTER_OBJECT(guijianshi_skill2)
REGISTER_OBJECT(guijianshi_skill3)
REGISTER_OBJECT(guijianshi_skill4)
REGISTER_OBJECT(fashi_skill2)
REGISTER_OBJECT(fashi_skill3)
REGISTER_OBJECT(leidian_skill2)
REGISTER_OBJECT(leidian_skill3)
REGISTER_OBJECT(leidian_skill4)
REGISTER_OBJECT(huoyan_skill2)
REGISTER_OBJECT(huoyan_skill3)
REGISTER_OBJECT(huoyan_skill4)
REGISTER_OBJECT(mushi_skill2)
REGISTER_OBJECT(mushi_skill3)
REGISTER_OBJECT(shenmu_skill2)
REGISTER_OBJECT(shenmu_skill3)
REGISTER_OBJECT(shenmu_skill4)
REGISTER_OBJECT(anmu_skill2)
REGISTER_OBJECT(anmu_skill3)
REGISTER_OBJECT(anmu_skill4)

namespace {

void party_heal(eng::World& w, double amount) {
    skill_party_heal(w, amount);
}

// Polled by passives on each step, so one reacts in every step where can_hit is 0, not once per
// change of the field.
bool attacked(const Player_father& h) {
    return h.can_hit == 0;
}

}  // namespace

// ---- the base ----

void Player_father_skill_beidong::create() {
    eng::World& w = world();
    sprite_index = eng::spr(sprite_);
    image_speed = 0;
    image_xscale = image_yscale = 0.75;
    depth = g().show_palyer_ui_icon;
    // Both references are nearest-instance guesses made at creation. create_passive() then
    // overwrites father, and begin() looks for a better button.
    father = w.nearest<Player_father>(x, y);
    father_zhudong = w.nearest<Player_father_skill_zhudong>(x, y);
    skill_level = 0;
    hspeed = -10;
    sound_play(*this, "skill_beidong_buff3");
}

Player_father* Player_father_skill_beidong::owner() const {
    return father.get(world());
}

// Reads the live level from the owner. Slots outside 2 to 4 give 0, as for timed_buff_icon, which
// passes slot 0.
double Player_father_skill_beidong::level_now() const {
    const Player_father* h = owner();
    if (!h) return 0;
    switch (slot_) {
        case 2:
            return h->skill_2_level;
        case 3:
            return h->skill_3_level;
        case 4:
            return h->skill_4_level;
        default:
            return 0;
    }
}

// create_passive() calls this at once; an icon made otherwise gets here on its first step. start()
// runs before step() has refreshed skill_level, so a start() that needs the level reads it from
// the owner.
void Player_father_skill_beidong::begin() {
    if (started_) return;
    started_ = true;
    Player_father* h = owner();
    if (!h) return;
    // The hero's own button, where it has one; else the nearest (a lightning mage without skill 1).
    if (auto* own = world().instance_position<Player_father_skill_zhudong>(h->x + 220, h->y))
        father_zhudong = own;
    start(*h);
}

void Player_father_skill_beidong::step() {
    eng::World& w = world();
    // One pixel left of the icon's own left edge: the icons are drawn about their middle, and the
    // point left of the middle would let the next icon slide half over this one.
    double l = x, t = 0, r = 0, b = 0;
    box(l, t, r, b);
    const double px = l - 1;
    bool blocked = w.instance_position<skill_wall>(px, y) != nullptr;
    if (!blocked)
        for (eng::Instance* o : w.all_at_point(Player_father_skill_beidong::static_type(), px, y))
            if (o != this) blocked = true;
    // Decided anew each step, so icons move up again when the one to their left disappears.
    hspeed = blocked ? 0 : -10;
    // Tested before begin(): an icon that has not started yet goes without adding anything, and
    // destroy() then skips finish().
    if (g().zhandou_restart == 0) {
        w.destroy(this);
        return;
    }
    begin();
    Player_father* h = owner();
    if (!h) {
        w.destroy(this);
        return;
    }
    // Only passives built with ends_at_zero follow the owner's level here. The others keep the
    // skill_level handed over at creation, or the 0 from create().
    if (ends_at_zero_) {
        skill_level = level_now();
        if (skill_level <= 0) {
            w.destroy(this);
            return;
        }
    }
    passive_step(*h);
}

// finish() needs both a completed begin() and a living owner; with the owner gone there is no
// field left to correct.
void Player_father_skill_beidong::destroy() {
    if (!started_) return;
    if (Player_father* h = owner()) finish(*h);
}

// Subtracting from a field already reset to 0 would leave it negative by the amount.
void Player_father_skill_beidong::take_back(double& field, double amount) const {
    // In the hub the heroes' and the party's bonuses are cleared every frame: nothing is left to take.
    if (g().zhandou_restart != 0) field -= amount;
}

void Player_father_skill_beidong::draw() {
    draw_self();
    const double c = counter();
    // A counter of 0 is still drawn; only negative values hide the number.
    if (c < 0) return;
    eng::TextStyle st;
    st.font = g().num;
    st.color = 65280;
    st.xscale = st.yscale = 0.7;
    world().canvas().text(x + 8, y + 4, std::to_string(eng::round_whole<long long>(c)), st);
}

// Not drawn; the base step() finds it by position and stops the icons there.
void skill_wall::create() {
    sprite_index = eng::spr("s_skill_wall");
    visible = false;
}

void cike_skill_buff::create() {
    sprite_index = eng::spr("cike_skill_buff");
    image_xscale = image_yscale = 1.5;
    depth = g().show_ui_equip;
    sound_play(*this, "cike_skill_hit");
}

// Plays its animation once and removes itself.
void cike_skill_buff::animation_end() {
    world().destroy(this);
}

// ---- kinds ----

void passive_stat::start(Player_father& owner) {
    xiaoguo = per_level_ * level_now();
    owner.*stat_ += xiaoguo;
}

void passive_stat::finish(Player_father& owner) {
    take_back(owner.*stat_, xiaoguo);
}

void passive_aura::passive_step(Player_father& owner) {
    // Once held_ is set the count stops, so the amount is computed and added a single time, on the
    // tenth step.
    if (held_ || ++age_ < 10) return;
    held_ = true;
    xiaoguo = amount(owner);
    owner.*stat_ += xiaoguo;
}

void passive_aura::finish(Player_father& owner) {
    // An icon destroyed before its tenth step has added nothing and must return nothing.
    if (held_) take_back(owner.*stat_, xiaoguo);
}

void passive_heals::start(Player_father&) {
    // A negative alarm reads as elapsed, so with no first wait the first heal falls on the first
    // passive step.
    alarm[0] = first_wait_ > 0 ? first_wait_ : -1;
}

void passive_heals::passive_step(Player_father& owner) {
    eng::World& w = world();
    // buff_timer is the number of heals left and comes from the maker; at 0 the icon ends without
    // healing. A party at 0 health ends the series early.
    if (buff_timer < 1 || g().player_hp <= 0) {
        w.destroy(this);
        return;
    }
    // Over the 100 frames between heals the icon fades from 1 to about 0.5, then jumps back to
    // full.
    image_alpha -= 0.005;
    if (alarm[0] < 0) {
        party_heal(w, amount(owner));
        image_alpha = 1;
        buff_timer -= 1;
        alarm[0] = 100;
    }
}

void passive_sure_critical::start(Player_father& owner) {
    buff_timer = 3;
    // Adds a whole 1 to the critical chance. With a first wait of 60, three waits pass before
    // buff_timer reaches 0, and the icon ends on the following step.
    owner.buff_critical += 1;
    if (first_wait_ > 0) alarm[0] = first_wait_;
}

void passive_sure_critical::passive_step(Player_father&) {
    if (buff_timer <= 0 || g().player_hp <= 0) {
        world().destroy(this);
        return;
    }
    if (alarm[0] < 0 && buff_timer > 0) {
        buff_timer -= 1;
        alarm[0] = 60;
    }
}

void passive_sure_critical::finish(Player_father& owner) {
    take_back(owner.buff_critical, 1);
    // A plain assignment, so it also happens in the hub, where take_back() changes nothing.
    owner.skill_2_open = 0;
}

void passive_poison::passive_step(Player_father& owner) {
    eng::World& w = world();
    if (!attacked(owner) || !w.exists<enemy_father>()) return;
    const eng::Instance* t = g().target_enemy.get(w);
    if (!t) return;
    auto* b = w.create<player_poison_box>(t->x, t->y);
    // At level 2 the poison deals 0.5 + 0.2 = 0.7 of the owner's damage, with a chance of 0.1 +
    // 0.1 = 0.2.
    b->poison_damage = owner.damage * 0.5 + owner.damage * 0.1 * skill_level;
    b->poison_timer += 3;
    b->debuff_chance = 0.1 + 0.05 * skill_level;
}

void passive_periodic::start(Player_father&) {
    alarm[0] = 600;
}

// A wait that ran out with no enemy about is held: the cast follows as soon as one appears.
void passive_periodic::passive_step(Player_father& owner) {
    eng::World& w = world();
    if (alarm[0] < 0 && w.exists<enemy_father>() && g().player_hp > 0) {
        SkillNumbers n;
        n.skill_damage = skill_damage;  // the copies of the step before
        n.skill_critical = skill_critical;
        n.skill_level = skill_level;
        cast(w, n);
        // At level 3 the next wait is 600 - 90 = 510 frames.
        alarm[0] = eng::to_whole<int>(600 - 30 * skill_level);
    }
    // Copied after the cast, so a hit uses the previous step's values. The opening wait of 600
    // frames ensures they are filled before the first cast.
    skill_damage = owner.damage;
    skill_critical = owner.player_critical;
}

void fashi_skill2::cast(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att(w, n, 3, fashi_hit_effect::static_type(), 0.2 * n.skill_level);
}
void fashi_skill3::cast(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att_dmb(w, n, 3, fashi_hit_effect::static_type(), 0.1 * n.skill_level);
}
void leidian_skill4::cast(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att_dmb(w, n, 11, leidianfashi_hit_effect::static_type(), 0.2 * n.skill_level);
}
void huoyan_skill4::cast(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att(w, n, 12, huoyanfashi_hit_effect::static_type(), 0.1 * n.skill_level);
}

// ---- the passives ----

double zhanshi_skill2::amount(const Player_father&) const {
    return 0.01 * g().player_max_hp;
}

void zhanshi_skill3::start(Player_father& owner) {
    // With damage 100 at level 2 this is 40. It is stored because damage or level may differ by
    // the time finish() runs.
    xiaoguo = owner.damage * 0.2 * owner.skill_3_level;
    owner.buff_damage += xiaoguo;
}

void zhanshi_skill3::finish(Player_father& owner) {
    take_back(owner.buff_damage, xiaoguo);
}

void kuangbao_skill2::start(Player_father& owner) {
    buff_timer = 10;
    // A count on the hero that each of these icons raises by one, so it is lowered by one in
    // finish() and not set to 0.
    owner.skill_2_buff_timer += 1;
    hit_speed_value = owner.raw_hit_speed * 0.5;
    owner.buff_hitspeed += hit_speed_value;
}

void kuangbao_skill2::passive_step(Player_father&) {
    // The count drops before the end test, so the icon goes in the same step that buff_timer
    // reaches 0.
    if (alarm[0] < 0 && buff_timer > 0) {
        buff_timer -= 1;
        alarm[0] = 60;
    }
    if (buff_timer <= 0 || g().player_hp <= 0) world().destroy(this);
}

void kuangbao_skill2::finish(Player_father& owner) {
    take_back(owner.buff_hitspeed, hit_speed_value);
    take_back(owner.skill_2_buff_timer, 1);  // the hub has already set the count to 0
}

void kuangbao_skill3::start(Player_father& owner) {
    // The whole product is the bonus, not just the part above 1: damage 100 at level 4 adds 120.
    skill_damage = owner.damage * (1 + 0.05 * owner.skill_3_level);
    owner.buff_damage += skill_damage;
}

void kuangbao_skill3::finish(Player_father& owner) {
    take_back(owner.buff_damage, skill_damage);
}

kuangbao_skill4::kuangbao_skill4() : passive_aura("kuangbao_4", &Player_father::buff_damage) {}
// Auras do not refresh skill_level, so it must be set when the icon is made; left at 0, the aura
// adds 0. Damage 100 at level 5 gives 5.
double kuangbao_skill4::amount(const Player_father& hero) const {
    return hero.damage * 0.01 * skill_level;
}

// Takes the level from the owner, since heal icons do not refresh skill_level. Level 3 with 5000
// maximum health heals 15.
double qishi_skill2::amount(const Player_father& owner) const {
    return 0.001 * owner.skill_2_level * g().player_max_hp;
}

void qishi_skill3::passive_step(Player_father&) {
    Globals& gl = g();
    // Here buff_timer is a wait in frames. It starts at 0, so the first heal is available at once;
    // at level 5 the next needs 1800 - 300 = 1500 frames, shown as 25.
    if (buff_timer > 0) buff_timer -= 1;
    // A maximum of 0 counts as share 0, which avoids the division.
    const double share = gl.player_max_hp != 0 ? gl.player_hp / gl.player_max_hp : 0;
    // A fallen party (share 0 or below) is healed too once the wait is over.
    if (share <= 0.3 && buff_timer <= 0) {
        party_heal(world(), 0.1 * gl.player_max_hp);
        buff_timer = 1800 - 60 * skill_level;
    }
}

// Same ten-step delay as passive_aura, but the bonus goes to a global, which that class's pointer
// to a hero field cannot reach.
void qishi_skill4::passive_step(Player_father& owner) {
    if (held_ || ++age_ < 10) return;
    held_ = true;
    xiaoguo = owner.player_hp * 0.1 * skill_level;
    g().player_hp_buff += xiaoguo;
}

void qishi_skill4::finish(Player_father&) {
    if (held_) take_back(g().player_hp_buff, xiaoguo);
}

void sheshou_skill2::passive_step(Player_father& owner) {
    eng::World& w = world();
    if (!attacked(owner) || !w.exists<enemy_father>()) return;
    const eng::Instance* t = g().target_enemy.get(w);
    if (!t) return;
    auto* b = w.create<player_jiansu_box>(t->x, t->y);
    // At level 3: timer 150, speed 0.8, chance 0.25.
    b->debuff_timer = 60 + 30 * skill_level;
    b->debuff_speed = 0.95 - 0.05 * skill_level;
    b->debuff_chance = 0.1 + 0.05 * skill_level;
}

void hanbin_skill3::passive_step(Player_father& owner) {
    eng::World& w = world();
    const double s = owner.skill_3_level;
    // Rolled again each step, not per attack, and only with two or more enemies present; at level
    // 3 the chance is 0.3.
    owner.target_number = w.count<enemy_father>() >= 2 && S_critical(w, 0.1 * s) ? 1 : 0;
    skill_level = s;
    // Ends itself at level 0, as it is built without ends_at_zero.
    if (s <= 0) w.destroy(this);
}

// Gone with its passive: a lowered skill must not leave every later attack on two targets.
void hanbin_skill3::finish(Player_father& owner) {
    owner.target_number = 0;
}

hanbin_skill4::hanbin_skill4() : passive_aura("hanbin_4", &Player_father::buff_minatk) {}
double hanbin_skill4::amount(const Player_father& hero) const {
    return hero.min_atk * 0.03 * skill_level;
}

shouliezhe_skill4::shouliezhe_skill4() : passive_aura("shouliezhe_4", &Player_father::buff_maxatk) {}
double shouliezhe_skill4::amount(const Player_father& hero) const {
    return hero.max_atk * 0.03 * skill_level;
}

// The last argument decides whether the icon ends when the owner's level falls to 0.
cike_skill2::cike_skill2() : passive_stat("cike_2", 2, &Player_father::buff_critical, 0.05, true) {}
cike_skill3::cike_skill3() : passive_stat("cike_3", 3, &Player_father::buff_hitspeed, 0.1, true) {}

void shuangdao_skill2::start(Player_father& owner) {
    buff_timer = 0;
    // The size of one stack, fixed for the icon's life: damage 200 at level 4 gives 4, so ten
    // stacks hold 40. Changing it while stacks are held would make the amount returned wrong.
    xiaoguo = owner.damage * 0.005 * owner.skill_2_level;
}

// The bonus held is always the count times the step: the attack after the tenth gives the ten steps
// back and starts again at 0, so it never grows past ten steps over a long run.
void shuangdao_skill2::passive_step(Player_father& owner) {
    if (!attacked(owner)) return;
    if (buff_timer >= 10) {
        owner.buff_damage -= buff_timer * xiaoguo;
        buff_timer = 0;
        return;
    }
    buff_timer += 1;
    owner.buff_damage += xiaoguo;
}

void shuangdao_skill2::finish(Player_father& owner) {
    take_back(owner.buff_damage, buff_timer * xiaoguo);
}

shuangdao_skill3::shuangdao_skill3()
    : passive_stat("shuangdao_3", 3, &Player_father::buff_hitspeed, 0.02, false) {}
shuangdao_skill4::shuangdao_skill4() : passive_aura("shuangdao_4", &Player_father::buff_hitspeed) {}
double shuangdao_skill4::amount(const Player_father& hero) const {
    return hero.hit_speed * 0.02 * skill_level;
}

guijianshi_skill3::guijianshi_skill3()
    : passive_stat("xixuegui_3", 3, &Player_father::buff_critical, 0.01, false) {}
guijianshi_skill4::guijianshi_skill4() : passive_aura("xixuegui_4", &Player_father::buff_critical) {}
// A flat chance that ignores the hero's own stats: 0.02 at level 4.
double guijianshi_skill4::amount(const Player_father&) const {
    return 0.005 * skill_level;
}

void leidian_skill3::start(Player_father& owner) {
    xiaoguo = 30 * owner.skill_3_level;
    // begin() settles father_zhudong just before start(), so the hero's own button is the one
    // changed where it has one. Level 4 takes 120 off its maximum.
    if (auto* b = father_zhudong.get(world())) b->skill_MAXtimer -= xiaoguo;
}

// Returned without take_back(), so the button gets its time back in the hub too.
void leidian_skill3::finish(Player_father&) {
    if (auto* b = father_zhudong.get(world())) b->skill_MAXtimer += xiaoguo;
}

// Read afresh for each heal, so a change in the owner's damage shows in the next one; the level
// plays no part.
double mushi_skill2::amount(const Player_father& owner) const {
    return owner.damage;
}
double shenmu_skill2::amount(const Player_father& owner) const {
    return owner.damage;
}

shenmu_skill4::shenmu_skill4() : passive_stat("shenmu_4", 4, &Player_father::buff_hitspeed, 0.02, false) {}

void anmu_skill2::passive_step(Player_father& owner) {
    eng::World& w = world();
    atk_spd = owner.hit_speed;
    atk_dmg = owner.damage / 2;
    atk_critical = owner.player_critical;
    // The roll comes last, so it is made only on an attack with an enemy present; at level 5 the
    // chance is 0.1.
    if (!attacked(owner) || !w.exists<enemy_father>() || !S_critical(w, 0.02 * skill_level)) return;
    double bx = 0, by = 0;
    bat_place(w, bx, by);
    // Half the damage times 0.7: an owner with 100 gives the bat 35.
    summon_bat(w, bx, by, atk_spd, atk_dmg * 0.7, atk_critical, 420);
}

void timed_buff_icon::create() {
    Player_father_skill_beidong::create();
    image_xscale = image_yscale = 0.75;
    // Set during creation, so a maker's own length must be assigned afterwards, as the setup of
    // create_passive() does. buff_timer follows on the next step.
    timer = 3600;
    buff_timer = std::round(timer / 60);
}

void timed_buff_icon::passive_step(Player_father&) {
    timer -= 1;
    if (timer <= 0) {
        world().destroy(this);
        return;
    }
    buff_timer = std::round(timer / 60);
}

// This class only takes xiaoguo back, so the value must equal what was added to the field.
void timed_buff_icon::finish(Player_father& owner) {
    take_back(owner.*field_, xiaoguo);
}

// Replaces the base drawing and does not consult counter(), so the seconds are shown even at 0.
void timed_buff_icon::draw() {
    draw_self();
    eng::TextStyle st;
    st.font = g().num;
    st.color = eng::c_white;
    st.xscale = st.yscale = 0.5;
    world().canvas().text(x + 6, y - 10, std::to_string(eng::round_whole<long long>(buff_timer)), st);
}
