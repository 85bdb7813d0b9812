#include "heroes/player_father.h"

#include <algorithm>
#include <cmath>

#include "enemies/enemy_father.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/attack.h"
#include "heroes/class_table.h"
#include "heroes/player_hp.h"
#include "heroes/player_records.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "skills/skill_list.h"

REGISTER_FAMILY(Player_father)
REGISTER_OBJECT(level_effect)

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

void PLAYER_give_exp(eng::World& w, double amount) {
    w.each<Player_father>([&](Player_father& h) { h.Exp_min += amount; });
}

void Player_father::create() {
    Globals& gl = g();
    if (const HeroClass* c = ::hero_class(class_id_)) sprite_index = eng::spr(c->sprite);
    image_index = 0;
    image_speed = 0;
    player_value = &gl.player_value(1);
    player_list = &gl.player_list(1);

    class_ = hero_class_by_sprite(sprite_index);
    if (!class_) return;
    const HeroClass& c = *class_;
    PLAYER_att(*this, c.hp, c.min_atk, c.max_atk, c.hit_speed, c.critical, &c.swing(), c.exp_base);
    PLAYER_level_up(*this, c.exp_up, c.hp_up, c.atk_up, c.atkspd_up, c.critical_up);
    if (c.style == 1)
        PLAYER_skill_ui_create(*this, c.skill_rows[0], c.skill_rows[1], c.skill_rows[2]);
    else
        PLAYER_skill_ui_create_2(*this, c.skill_rows[0], c.skill_rows[1], c.skill_rows[2], c.skill_rows[3]);
    player_number = c.id;
    player_style = c.style;
    level_max = c.level_max;
    skill = c.skill_button();
}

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
    if (level < level_max && Exp_min >= Exp_max) {
        sound_play(*this, "level_up");
        world().create<level_effect>(x + 24, y + 55);
        Exp_min = 0;
        level += 1;
    }
}

void Player_father::final_stats() {
    eng::Random& r = world().rng();
    // However strong the freezes on a hero, its attack speed never goes below 0.
    if (player_debuff_xuanyun != 1) hit_speed = std::max(0.0, raw_hit_speed + e_hitspeed + buff_hitspeed);
    min_atk = raw_min_atk + e_minatk + buff_minatk;
    max_atk = raw_max_atk + e_maxatk + buff_maxatk;
    if (min_atk >= max_atk) min_atk = max_atk;
    // A whole number between the bounds; when none lies between them, the one just below the maximum.
    const double lo = std::ceil(min_atk), hi = std::floor(max_atk);
    raw_damage = lo <= hi
                     ? static_cast<double>(r.irandom(eng::to_whole<int64_t>(lo), eng::to_whole<int64_t>(hi)))
                     : hi;
    damage = raw_damage + buff_damage;
    player_critical = raw_player_critical + e_critical + buff_critical;
    player_hp = hp + e_hp;
}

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
    skill_maxnum = level - skill_1_level - skill_2_level - skill_3_level - skill_4_level;
    final_stats();
    if (gl.zhandou_restart == 0) {
        buff_minatk = buff_maxatk = buff_damage = buff_hitspeed = buff_critical = 0;
        skill_2_open = skill_3_open = skill_4_open = 1;
    }
    if (player_debuff_xuanyun == 1) hit_speed = 0;
    publish();
    if (shipin_cd > 0) shipin_cd -= 1;
}

void Player_father::destroy() {
    player_hp = 0;
    if (valid_row(date)) player_hp_share(world(), eng::to_whole<int>(date)) = 0;
}

void level_effect::create() {
    sprite_index = eng::spr("level_effect");
    depth = g().show_damage_hit_effect;
}

void level_effect::animation_end() {
    world().destroy(this);
}
