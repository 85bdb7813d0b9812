#pragma once
// The hero base: every hero class of the party derives from Player_father. A hero takes its class's
// row of the class table on creation, grows its stats to its level every frame, runs its attack
// timer, levels up by experience, publishes its share of the party's hit points and writes its
// progress back into its row's record map.
#include <string>

#include "engine/instance.h"
#include "engine/tables.h"
#include "engine/world.h"
#include "heroes/class_table.h"

// Where a hero rests on its row, at the row's stop.
constexpr double hero_rest_x = 10;

class Player_father_skill_ui;
class Player_father_skill_zhudong;

class Player_father : public eng::Instance {
    OBJECT(Player_father, eng::Instance)
public:
    // Identity and progress.
    double date = 0;           // party row 1..5 (0 until its creator writes it)
    double player_number = 0;  // class id 0..14
    double player_style = 1;   // 1 base class, 2 advanced class
    double level = 1, level_max = 20;
    double Exp_min = 0, Exp_max = 0;
    double skill_1_level = 0, skill_2_level = 0, skill_3_level = 0, skill_4_level = 0;
    double skill_maxnum = 1;  // skill points left
    // Base stats and growth, from the class table.
    double jichu_hp = 0, jichu_raw_min_atk = 0, jichu_raw_max_atk = 0, jichu_raw_hit_speed = 0,
           jichu_raw_player_critical = 0, jichu_Exp_max = 10;
    double exp_up = 0, hp_up = 0, atk_up = 0, atkspd_up = 0, critical_up = 0;
    // Grown stats.
    double hp = 0, raw_min_atk = 0, raw_max_atk = 0, raw_hit_speed = 0, raw_player_critical = 0;
    // Equipment bonus (the row's equipment slot) and buffs (skills, procs, blessings, debuffs).
    double e_hp = 0, e_minatk = 0, e_maxatk = 0, e_hitspeed = 0, e_critical = 0;
    double buff_minatk = 0, buff_maxatk = 0, buff_hitspeed = 0, buff_critical = 0, buff_damage = 0;
    double player_debuff_xuanyun = 0;  // stunned
    // Final stats.
    double hit_speed = 0, min_atk = 0, max_atk = 0, raw_damage = 0, damage = 0, player_critical = 0;
    double player_hp = 0;  // the hero's share of the party hit points
    // Attack timer.
    double hit_start = 0, hit_end = 200;
    double can_hit = 1;  // 0 in a frame in which the timer fired
    double shipin_cd = 0;
    double target_number = 0;  // 1: basic attacks also strike the second target
    // Class passives.
    double skill_2_buff_timer = 0;                                // the berserker's live attack-speed stacks
    double skill_2_open = 0, skill_3_open = 0, skill_4_open = 0;  // each class arms its own
    double col = 16777215;  // class colour: damage numbers, swing tint, experience bar
    // In the party row.
    double can_zhuanzhi = 0, can_save = 0, can_ui = 1;
    // Links.
    const eng::ObjectType* player_effect = nullptr;                       // the class's swing effect
    const eng::ObjectType* skill = nullptr;                               // the class's active skill button
    eng::Ref<Player_father_skill_ui> skill_1, skill_2, skill_3, skill_4;  // the hero's skill panel entries
    ObjectTable* player_list = nullptr;                                   // the row's class icon table
    RecordMap* player_value = nullptr;                                    // the row's hero record map

    void fields(eng::FieldVisitor& v_) override {
        Parent::fields(v_);
        MORE(date, player_number, player_style, level, level_max, Exp_min, Exp_max, skill_1_level,
             skill_2_level, skill_3_level, skill_4_level, skill_maxnum, jichu_hp, jichu_raw_min_atk,
             jichu_raw_max_atk, jichu_raw_hit_speed, jichu_raw_player_critical, jichu_Exp_max, exp_up, hp_up,
             atk_up, atkspd_up, critical_up, hp, raw_min_atk, raw_max_atk, raw_hit_speed, raw_player_critical)
        MORE(e_hp, e_minatk, e_maxatk, e_hitspeed, e_critical, buff_minatk, buff_maxatk, buff_hitspeed,
             buff_critical, buff_damage, player_debuff_xuanyun, hit_speed, min_atk, max_atk, raw_damage,
             damage, player_critical, player_hp, hit_start, hit_end, can_hit, shipin_cd, target_number,
             skill_2_buff_timer, skill_2_open, skill_3_open, skill_4_open, col, can_zhuanzhi, can_save,
             can_ui, skill_1, skill_2, skill_3, skill_4)
    }

    void create() override;
    void step() override;
    void destroy() override;
    void draw() override;
    void tap() override;
    void collision(eng::Instance& other) override;

    // The class row this hero took on creation (null for a sprite no class uses).
    const HeroClass* hero_class() const { return class_; }

protected:
    Player_father() = default;
    explicit Player_father(ClassId class_id) : class_id_(class_number(class_id)) {}

private:
    int class_id_ = -1;  // none for heroes made without a class
    const HeroClass* class_ = nullptr;
    void grow();
    void level_up();
    void final_stats();
    void publish();
    void in_the_row();
    eng::Ref<Player_father_skill_zhudong> skill_button_;  // the active skill button it put beside itself
};

// "1.10" for 1.1, "2" for 2: two decimals unless whole.
std::string stat_text(double v);

// The seven base values of a class, into the calling hero.
void PLAYER_att(Player_father& self, double hp, double min_atk, double max_atk, double hit_speed,
                double critical, const eng::ObjectType* effect, double exp_max);
// The five growth factors of a class, into the calling hero.
void PLAYER_level_up(Player_father& self, double exp_up, double hp_up, double atk_up, double atkspd_up,
                     double critical_up);
// A floating experience number at the caller, `dy` pixels lower. Enemy deaths call it for every kill.
void PLAYER_EXP(eng::Instance& self, double amount, double dy);
// Experience for every hero of the party (an enemy's death).
void PLAYER_give_exp(eng::World& w, double amount);

// The level-up sparkle beside a hero.
class level_effect : public eng::Instance {
    OBJECT(level_effect, eng::Instance)
public:
    void create() override;
    void animation_end() override;
};
