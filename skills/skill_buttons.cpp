/*
 * Drives the heroes' skill buttons from press to cast. Every step shared_step finds the owner,
 * runs the cooldown and, during a run, copies the hero's numbers, which numbers() packs for the
 * cast scripts. A release that passes can_fire calls the class's cast() and then
 * cooldown_after_cast(). Channelled classes only raise a flag in cast(); their step advances the
 * bar and calls land() when it is full. Two of the classes put all buttons of their own class on
 * cooldown together.
 */
#include "skills/skill_buttons.h"

#include "enemies/enemy_father.h"
#include "engine/sprites.h"
#include "heroes/player_father.h"
#include "loot/bag.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "skills/skill_casts.h"

REGISTER_FAMILY(Player_father_skill_zhudong)
REGISTER_FAMILY(Player_father_skill_zhudong_channel)
REGISTER_OBJECT(zhanshi_skill)
REGISTER_OBJECT(sheshou_skill)
REGISTER_OBJECT(cike_skill)
REGISTER_OBJECT(fashi_skill)
REGISTER_OBJECT(mushi_skill)
REGISTER_OBJECT(kuangbao_skill)
REGISTER_OBJECT(qishi_skill)
REGISTER_OBJECT(hanbin_skill)
REGISTER_OBJECT(shouliezhe_skill)
REGISTER_OBJECT(shuangdao_skill)
REGISTER_OBJECT(guijianshi_skill)
REGISTER_OBJECT(leidian_skill)
REGISTER_OBJECT(huoyan_skill)
REGISTER_OBJECT(shenmu_skill)
REGISTER_OBJECT(anmu_skill)

namespace {

constexpr int c_grey = 8421504;

// Bar of a channel, fixed on the screen above the rows.
constexpr double bar_left = 161, bar_top = 580, bar_right = 381, bar_bottom = 595;

}  // namespace

void Player_father_skill_zhudong::create() {
    sprite_index = eng::spr(sprite_);
    image_speed = 0;
    image_index = 0;
    image_xscale = image_yscale = 1.5;
    depth = g().show_palyer_ui_icon;
    image_blend = eng::c_white;
}

Player_father* Player_father_skill_zhudong::owner() const {
    return father.get(world());
}

SkillNumbers Player_father_skill_zhudong::numbers() const {
    SkillNumbers n;
    n.skill_damage = skill_damage;
    n.skill_critical = skill_critical;
    n.skill_level = skill_level;
    n.skill_2_level = skill_2_level;
    n.skill_3_level = skill_3_level;
    n.skill_spd = skill_spd;
    return n;
}

bool Player_father_skill_zhudong::can_fire() const {
    eng::World& w = world();
    const Globals& gl = g();
    if (can_skill != 1 || !gl.target_enemy.get(w)) return false;
    // A room without a bag counts as a closed bag; an existing one blocks firing from image_index
    // 2 on.
    const O_bag* bag = w.first<O_bag>();
    return !(bag && bag->image_index >= 2);
}

void Player_father_skill_zhudong::start_cooldown() {
    image_blend = c_grey;
    can_skill = 0;
    // A skill_MAXtimer of 1800 starts at 1799 and, at speed 1, is ready again after 1799 steps of
    // counting.
    skill_timer = skill_MAXtimer - 1;
}

void Player_father_skill_zhudong::shared_step() {
    eng::World& w = world();
    Globals& gl = g();
    // There may be no hero to find, so the owner can be null and users of owner() have to check
    // it.
    Player_father* h = w.nearest<Player_father>(x, y);
    father = h;
    if (can_skill == 0 && gl.player_hp > 0) {
        skill_timer -= skill_timer_speed;
        if (skill_timer <= 0) {
            image_blend = eng::c_white;
            can_skill = 1;
        }
    }
    // Outside a run the last copies stay, and the hub cooldown below is computed from them: level
    // 5 gives 1800 - 300 = 1500.
    if (gl.zhandou_restart == 1 && h) {
        skill_level = h->skill_1_level;
        skill_spd = h->raw_hit_speed;
        skill_damage = h->damage;
        skill_critical = h->player_critical;
        skill_2_level = h->skill_2_level;
        skill_3_level = h->skill_3_level;
        skill_4_level = h->skill_4_level;
    }
    if (gl.zhandou_restart == 0) {
        // Only the timer is cleared here. The cooling branch above sees the zero on the next step
        // with player_hp above 0, and that makes the button ready and white again.
        skill_timer = 0;
        // From the level of the last run: a run fires with the cooldown the hub computed before it.
        if (hub_cooldown_) skill_MAXtimer = 1800 - 60 * skill_level;
    }
    // The level starts at 1, so a new button lives at least until a run copies its owner's real
    // level; an unlearned skill then removes it.
    if (skill_level <= 0) w.destroy(this);
}

void Player_father_skill_zhudong::step() {
    shared_step();
}

void Player_father_skill_zhudong::draw() {
    draw_self();
    // The check avoids a division by zero: a hub cooldown at level 30 would be 1800 - 1800 = 0.
    if (skill_MAXtimer > 0) PLAYER_skill_timer(*this, x + 48, y, x, y + 48, skill_timer / skill_MAXtimer);
    // Set after draw_self(), so a change of alpha shows from the next draw on.
    image_alpha = g().zhandou_restart == 1 ? 1 : 0.1;
}

void Player_father_skill_zhudong::pressed() {
    if (!can_fire()) return;
    image_index = 1;
    sound_play(*this, "ui_button_6");
}

void Player_father_skill_zhudong::released() {
    // Asked again because the target may have gone or the bag opened since the press.
    if (!can_fire()) return;
    sound_play(*this, "ui_button");
    image_index = 1;
    cast();
    cooldown_after_cast();
}

void Player_father_skill_zhudong::global_released() {
    image_index = 0;
}

void Player_father_skill_zhudong_channel::step() {
    Player_father_skill_zhudong::step();
    // The family step may just have destroyed this button at level 0; its channel must then not
    // land.
    if (!alive()) return;
    if (skill_shifang != 1) return;
    // At 2 a step the default skill_end of 100 is reached in 50 steps.
    skill_start += 2;
    if (skill_start >= skill_end) {
        skill_start = 0;
        skill_shifang = 0;
        land();
    }
}

void Player_father_skill_zhudong_channel::draw() {
    Player_father_skill_zhudong::draw();
    if (skill_start <= 0) return;
    eng::Canvas& c = world().canvas();
    c.sprite(eng::spr(icon_), 0, 123, 573);
    c.sprite(eng::spr("Player_skill_bar"), 0, 272, 588, 1.5, 2);
    UI_hp_bar_2(*this, skill_start, skill_end, bar_left, bar_top, bar_right, bar_bottom, 255, c_orange);
}

// ---- the casts ----

void zhanshi_skill::cast() {
    zhanshi_skill_cast(world(), numbers());
}

void sheshou_skill::cast() {
    sheshou_skill_cast(world(), numbers());
}

void cike_skill::cast() {
    cike_skill_cast(world(), numbers());
}

void fashi_skill::cast() {
    fashi_skill_cast(world(), numbers());
}

// Two mages share one cooldown start; each counts down its own length.
void fashi_skill::cooldown_after_cast() {
    // A button already cooling starts over too. At levels 5 and 10 the two restart from 1499 and
    // 1199.
    world().each<fashi_skill>([](fashi_skill& b) { b.start_cooldown(); });
}

void mushi_skill::land() {
    // The numbers are read at the landing, not at the firing, so a change during the channel
    // counts. The cooldown has been running since the firing.
    mushi_skill_land(world(), numbers());
}

void kuangbao_skill::cast() {
    // The script takes the hero by reference, so it is called only when there is an owner.
    if (Player_father* h = owner()) kuangbao_skill_cast(world(), numbers(), *this, *h);
}

void qishi_skill::cast() {
    if (const Player_father* h = owner()) qishi_skill_cast(world(), numbers(), *this, *h);
}

void hanbin_skill::cast() {
    hanbin_skill_cast(world(), numbers());
}

void shouliezhe_skill::cast() {
    shouliezhe_skill_cast(world(), numbers());
}

void shuangdao_skill::cast() {
    shuangdao_skill_cast(world(), numbers());
}

void guijianshi_skill::cast() {
    guijianshi_skill_cast(world(), numbers());
}

void leidian_skill::land() {
    leidian_skill_land(world(), numbers());
}

void huoyan_skill::cast() {
    huoyan_skill_cast(world(), numbers());
}

void huoyan_skill::cooldown_after_cast() {
    // Reaches the buttons of this class only; those of fashi_skill keep their own cooldown.
    world().each<huoyan_skill>([](huoyan_skill& b) { b.start_cooldown(); });
}

void shenmu_skill::land() {
    shenmu_skill_land(world(), numbers());
}

// Built without the hub cooldown, so shared_step leaves its skill_MAXtimer alone whatever the
// level.
void anmu_skill::cast() {
    anmu_skill_cast(world(), numbers());
}
