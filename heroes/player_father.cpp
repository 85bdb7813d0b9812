/*
 * Carries a hero from creation to removal. On creation it copies its class's base values and
 * growth factors, and step then derives the stats from them afresh each frame: grown stats first,
 * then final stats with equipment and buffs added. The order in step matters: the attack timer
 * runs before the final stats are worked out, so it uses the attack speed left by the frame
 * before. Publishing comes after them, so the party pool and the record map get this frame's
 * numbers. The row number in date ties a hero to its record map, icon table and hit-point share.
 */
#include "heroes/player_father.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "enemies/enemy_father.h"
#include "engine/numbers.h"
#include "engine/report.h"
#include "engine/sprites.h"
#include "heroes/attack.h"
#include "heroes/class_table.h"
#include "heroes/class_triggers.h"
#include "heroes/job_master.h"
#include "heroes/party_rows.h"
#include "heroes/player_hp.h"
#include "heroes/player_records.h"
#include "loot/items.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "skills/skill_buttons.h"
#include "skills/skill_list.h"
#include "skills/skill_panel.h"

REGISTER_FAMILY(Player_father)
REGISTER_OBJECT(level_effect)
COLLIDES(Player_father, player_stop)

namespace {
bool valid_row(double date) {
    return date >= 1 && date <= 5 && date == std::trunc(date);
}
}  // namespace

void PLAYER_att(Player_father& self, double hp, double min_atk, double max_atk, double hit_speed,
                double critical, const eng::ObjectType* effect, double exp_max) {
    self.jichu_hp = hp;
    self.jichu_raw_min_atk = min_atk;
    self.jichu_raw_max_atk = max_atk;
    self.jichu_raw_hit_speed = hit_speed;
    self.jichu_raw_player_critical = critical;
    self.player_effect = effect;
    self.jichu_Exp_max = exp_max;
}

void PLAYER_level_up(Player_father& self, double exp_up, double hp_up, double atk_up, double atkspd_up,
                     double critical_up) {
    self.exp_up = exp_up;
    self.hp_up = hp_up;
    self.atk_up = atk_up;
    self.atkspd_up = atkspd_up;
    self.critical_up = critical_up;
}

void PLAYER_EXP(eng::Instance& self, double amount, double dy) {
    auto* label = self.world().create<UI_EXP>(self.x, self.y + dy);
    label->Exp = amount;
}

// The amount is not divided: a kill worth 30 adds 30 to each hero, and each spends it in its own
// level_up.
void PLAYER_give_exp(eng::World& w, double amount) {
    w.each<Player_father>([&](Player_father& h) { h.Exp_min += amount; });
}

void Player_father::create() {
    Globals& gl = g();
    if (const HeroClass* c = ::hero_class(class_id_)) sprite_index = eng::spr(c->sprite);
    image_index = 0;
    image_speed = 0;
    // Row 1 serves until date is known; publish moves both pointers to the hero's own row.
    player_value = &gl.player_value(1);
    player_list = &gl.player_list(1);

    class_ = hero_class_by_sprite(sprite_index);
    if (!class_) {
        // A hero made without a class and without a picture is a stand-in that takes no stats; any
        // other picture is one the class table was meant to know.
        if (sprite_index >= 0 || class_id_ >= 0) {
            const eng::SpriteInfo* pic = eng::sprites().by_id(sprite_index);
            eng::report_fault(object_name() + ": its sprite " +
                              (pic ? "\"" + eng::printable(pic->name) + "\"" : std::to_string(sprite_index)) +
                              " is no class's hero sprite");
        }
        // Without a class the hero gets no skill panel and does not slide; skill stays null, which
        // in_the_row checks for.
        return;
    }
    const HeroClass& c = *class_;
    PLAYER_att(*this, c.hp, c.min_atk, c.max_atk, c.hit_speed, c.critical, &c.swing(), c.exp_base);
    PLAYER_level_up(*this, c.exp_up, c.hp_up, c.atk_up, c.atkspd_up, c.critical_up);
    if (c.style == 1)
        PLAYER_skill_ui_create(*this, c.skill_rows[0], c.skill_rows[1], c.skill_rows[2]);
    else
        PLAYER_skill_ui_create_2(*this, c.skill_rows[0], c.skill_rows[1], c.skill_rows[2], c.skill_rows[3]);
    player_number = c.number();
    player_style = c.style;
    level_max = c.level_max;
    skill = c.skill_button();

    // Into its row: every class card goes, the new hero is the selected one, and it slides left.
    eng::World& w = world();
    w.destroy_all<Player_icon_father>();
    gl.player_choice = this;
    motion_set(180, 15);

    // Its class: the colour, and the passives it may create armed.
    col = c.col;
    if (c.id != ClassId::zhanshi) skill_2_open = 1;  // the warrior's second skill waits on a timer instead
    skill_3_open = 1;
    if (c.style == 2) skill_4_open = 1;
}

// The slide moves in steps of 15, so the hero can meet the stop off its mark; setting x puts it
// exactly on its resting place. Speed 0 then lets in_the_row place the skill button and makes
// further contacts do nothing.
void Player_father::collision(eng::Instance& other) {
    if (!other.is_a<player_stop>() || speed == 0) return;
    x = hero_rest_x;
    motion_set(180, 0);
}

// The exponent is the level itself, so the factor already counts once at level 1: a base of 100
// with hp_up 1.1 gives 110 at level 1 and 121 at level 2. The results are overwritten every frame;
// a lasting change belongs in the base values, the equipment bonus or the buffs.
void Player_father::grow() {
    const double L = level;
    Exp_max = jichu_Exp_max * std::pow(exp_up, L);
    hp = jichu_hp * std::pow(hp_up, L);
    raw_min_atk = jichu_raw_min_atk * std::pow(atk_up, L);
    raw_max_atk = jichu_raw_max_atk * std::pow(atk_up, L);
    raw_hit_speed = jichu_raw_hit_speed * std::pow(atkspd_up, L);
    raw_player_critical = jichu_raw_player_critical * std::pow(critical_up, L);
}

void Player_father::level_up() {
    // Needs Exp_max from this frame's grow. One call gives one level at most, and the surplus is
    // not carried over: with Exp_max 100, an Exp_min of 130 becomes 0. The stats of the new level
    // arrive with the next frame's grow.
    if (level < level_max && Exp_min >= Exp_max) {
        sound_play(*this, "level_up");
        world().create<level_effect>(x + 24, y + 55);
        Exp_min = 0;
        level += 1;
    }
}

// While the hero is stunned hit_speed is left untouched here, and step sets it to 0 afterwards.
// The damage roll is renewed every frame, whether or not an attack follows.
void Player_father::final_stats() {
    eng::Random& r = world().rng();
    // However strong the freezes on a hero, its attack speed never goes below 0.
    if (player_debuff_xuanyun != 1) hit_speed = std::max(0.0, raw_hit_speed + e_hitspeed + buff_hitspeed);
    min_atk = raw_min_atk + e_minatk + buff_minatk;
    max_atk = raw_max_atk + e_maxatk + buff_maxatk;
    // Bonuses can push the minimum past the maximum; the maximum wins, so 12 and 10 become 10 and
    // 10.
    if (min_atk >= max_atk) min_atk = max_atk;
    // A whole number between the bounds; when none lies between them, the one just below the maximum.
    const double lo = std::ceil(min_atk), hi = std::floor(max_atk);
    // Bounds 10.4 and 12.7 draw 11 or 12. Bounds 10.2 and 10.8 give lo 11 and hi 10, so the result
    // is 10 without a draw.
    raw_damage = lo <= hi
                     ? static_cast<double>(r.irandom(eng::to_whole<int64_t>(lo), eng::to_whole<int64_t>(hi)))
                     : hi;
    damage = raw_damage + buff_damage;
    player_critical = raw_player_critical + e_critical + buff_critical;
    player_hp = hp + e_hp;
}

// Keys join the class id and the field digit, so class 3 stores its level under "34" and a row
// keeps separate progress for each class. The share written here is what Player_HP adds up into
// the party's maximum.
void Player_father::publish() {
    if (!valid_row(date)) return;
    Globals& gl = g();
    const int row = eng::to_whole<int>(date);
    player_list = &gl.player_list(row);
    player_value = &gl.player_value(row);
    player_hp_share(world(), row) = player_hp;
    const int id = eng::to_whole<int>(player_number);
    RecordMap& rec = *player_value;
    PLAYER_level_replace(id, rec_skill_1, skill_1_level, rec);
    PLAYER_level_replace(id, rec_skill_2, skill_2_level, rec);
    PLAYER_level_replace(id, rec_skill_3, skill_3_level, rec);
    PLAYER_level_replace(id, rec_skill_4, skill_4_level, rec);
    PLAYER_level_replace(id, rec_level, level, rec);
    PLAYER_level_replace(id, rec_date, date, rec);
    PLAYER_level_replace(id, rec_exp, Exp_min, rec);
}

void Player_father::step() {
    eng::World& w = world();
    Globals& gl = g();
    grow();
    // The attack flag tells of an attack in this very frame, whether or not the timer runs.
    can_hit = 1;
    if (gl.target_enemy.get(w)) PLAYER_hit_timer(*this, hit_speed, player_effect, 25, 25);
    if (gl.player_hp <= 0) hit_start = 0;
    if (!w.exists<enemy_father>()) hit_start = 0;
    level_up();
    // One point per level, less those spent: level 6 with skills at 3, 1, 0 and 0 leaves 2.
    skill_maxnum = level - skill_1_level - skill_2_level - skill_3_level - skill_4_level;
    final_stats();
    if (gl.zhandou_restart == 0) {
        // The hub wipes the buffs after final_stats has used them, so they drop out of the stats
        // one frame later.
        buff_minatk = buff_maxatk = buff_damage = buff_hitspeed = buff_critical = 0;
        skill_2_open = skill_3_open = skill_4_open = 1;
        skill_2_buff_timer = 0;  // a haste stack lost any other way must not cap the stacks for good
        if (can_ui == 1 && !w.instance_position<player_choice_2>(x + 220, y)) {
            auto* button = w.create<player_choice_2>(x + 525, y);
            button->father = this;
            can_ui = 0;
        }
    }
    // The selected hero alone writes the shared player_zhuanzhi; otherwise the heroes would
    // overwrite each other's class line.
    if (gl.player_choice.get(w) == this && level >= 15 && player_style == 1) {
        gl.player_zhuanzhi = class_line(eng::to_whole<int>(player_number));
        can_zhuanzhi = may_change_job(w, *this) ? 1 : 0;
    }
    if (player_debuff_xuanyun == 1) hit_speed = 0;
    in_the_row();
    publish();
    if (shipin_cd > 0) shipin_cd -= 1;
    class_triggers(*this);
}

void Player_father::in_the_row() {
    eng::World& w = world();
    Player_father_skill_zhudong* there = w.instance_position<Player_father_skill_zhudong>(x + 220, y);
    // The button is placed relative to x, so it waits until the slide is over. The test looks at
    // the spot itself and not at skill_button_, so a button already standing there prevents a
    // second one.
    if (speed == 0 && skill_1_level >= 1 && !there && skill)
        skill_button_ = eng::as<Player_father_skill_zhudong>(w.create(*skill, x + 220, y));
    if (skill_1_level < 1 && there) w.destroy(there);
}

void Player_father::tap() {
    skill_panel_hero_tap(*this);
}

void Player_father::destroy() {
    eng::World& w = world();
    // Whatever takes the hero away, its button and its panel entries go with it: left behind, they
    // would serve the hero of the next row.
    w.destroy(skill_button_.ref());
    PLAYER_skill_ui_destroy(*this);
    if (can_save == 1) {
        const PLAYER_UI_zhuanzhi* change = w.first<PLAYER_UI_zhuanzhi>();
        // The picker returns only to an empty row: not while the panel shows image 2, and not when
        // another hero already holds the row.
        if (!(change && change->image_index == 2) && player_value && player_list &&
            !party_row_hero(w, eng::to_whole<int>(date)))
            lay_out_picker_after_send_back(w, y, *player_value, *player_list);
    }
    can_ui = 1;
    player_hp = 0;
    // A removed hero stops publishing, so its share would stay in the party's maximum if it were
    // not cleared here.
    if (valid_row(date)) player_hp_share(w, eng::to_whole<int>(date)) = 0;
}

std::string stat_text(double v) {
    // The tolerance hides rounding noise: 0.07 * 100 is slightly above 7 in binary and still
    // prints "7", while 1.5 prints "1.50".
    if (std::fabs(v - std::round(v)) < 1e-9) return std::to_string(eng::round_whole<long long>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

void Player_father::draw() {
    eng::World& w = world();
    Globals& gl = g();
    eng::Canvas& c = w.canvas();
    draw_self();
    UI_hp_bar(*this, hit_start, hit_end, 50, 10, 199, 26, eng::c_white, 16776960);
    const int colour = eng::to_whole<int>(col);
    UI_hp_bar(*this, Exp_min, Exp_max, 50, 35, 166, 41, colour, colour);
    eng::TextStyle st;
    st.font = gl.num;
    st.xscale = st.yscale = 0.7;
    st.color = 4235519;
    c.text(x + 175, y + 33, "Lv" + std::to_string(eng::to_whole<long long>(level)), st);
    // The bars and the level are drawn every time; the stat strip below needs the pointer on the
    // hero.
    if (!contains_point(w.input().x, w.input().y)) return;
    const double iy = y + 63, ty = y + 52;
    eng::TextStyle small;
    small.font = gl.num;
    small.xscale = small.yscale = 0.5;
    small.color = eng::c_white;
    c.sprite(eng::spr("UI_icon_enemy_hp"), 0, x, iy);
    c.text(x + 15, ty, std::to_string(eng::round_whole<long long>(player_hp)), small);
    c.sprite(eng::spr("UI_icon_enemy_attack"), 0, x + 65, iy);
    c.text(x + 80, ty,
           std::to_string(eng::round_whole<long long>(min_atk)) + "-" +
               std::to_string(eng::round_whole<long long>(max_atk)),
           small);
    c.sprite(eng::spr("UI_icon_speed"), 0, x + 140, iy);
    c.text(x + 155, ty, stat_text(hit_speed), small);
    c.sprite(eng::spr("UI_icon_critical"), 0, x + 205, iy);
    c.text(x + 220, ty, stat_text(player_critical * 100) + "%", small);
}

void level_effect::create() {
    sprite_index = eng::spr("level_effect");
    depth = g().show_damage_hit_effect;
}

void level_effect::animation_end() {
    world().destroy(this);
}
