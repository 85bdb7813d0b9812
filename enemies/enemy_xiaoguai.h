#pragma once
// The common enemy: every non-boss monster. Its creation settles, once, its level, elite grade,
// stats by tier, the run's affixes it carries, its family trait and its drawing values; its frame
// walks, attacks the party's pool, casts, carries the heroes' slows and poisons and dies.
#include "enemies/enemy_father.h"

// The four states of a common enemy (enemy_state). The field stays a number: saves and the dump carry
// it as one.
namespace EnemyState {
constexpr int moving = 0;     // walks and bounces off the fight area's walls
constexpr int attacking = 1;  // plays its attack, which lands at the animation's end
constexpr int casting = 2;    // stands still in a summon or self-heal cast
constexpr int dying = 3;      // its death is under way
}  // namespace EnemyState

class enemy_xiaoguai_father : public enemy_father {
    OBJECT(enemy_xiaoguai_father, enemy_father)
public:
    double jy = 0;           // elite grade: 0 normal, 1..5 elite
    double enemy_style = 1;  // family 1..5 (A..E)
    double nengliang = 0;    // experience given to every hero at death
    double min_atk = 0, max_atk = 0, critical = 0, attack_speed = 1;
    double image_scalse = 3;
    int state_slier = -1, state_attack = -1;  // walk and attack animations
    int spr = -1;                             // portrait in the target panel
    double drop_num = 0;
    double attack_timer = 0, attack_Maxtimer = 200;
    double raw_damage = 0, damage = 0;
    double atk_sound = 27;
    double atk_buff_timer = -1, atk_buff_level = 1;
    double buff_minatk = 0, buff_maxatk = 0, buff_damage = 0, buff_critical = 0, buff_attack_speed = 0;
    double enemy_state = EnemyState::moving;
    double move_speed = 1, move_dir = 0;
    double hp_hurt = 0, hp_index = 0;
    // The run's affixes this monster carries.
    double canskill_zhaohuan = 0, canskill_fenlie = 0, canskill_bing = 0, canskill_baozha = 0,
           canskill_wudi = 0, canskill_ziyu = 0, canskill_jili = 0, canskill_qiangren = 0,
           canskill_canbao = 0;
    // Family traits A..E: stun, evolution, poison cloud, healing soul, fire.
    double canskill_hit = 0, canskill_jinhua = 0, canskill_du = 0, canskill_zhiliao = 0, canskill_fire = 0;
    double hit_jilv = 0;
    double fire_number = 0;
    double redfire = 0, pinkfire = 0, yellowfire = 0, greenfire = 0, bluefire = 0, grayfire = 0;
    double skill_timer_zhaohuan = 0, skill_timer_ziyu = 0, skill_timer_jinhua = 0, skill_maxtimer = 600;
    double can_jinhua = 1, jinhua = 0;
    double fenlie_number = 3;
    double been_zhaohuan = 0;  // summoned, or a split copy
    double wudi_timer = 0;
    double HP_X = 8, HP_Y = -7, HP_Y2 = 0, HP_Y22 = 0, HP_X3 = -35, HP_Y3 = -41, wudi_scale = 0.5;

    void fields(eng::FieldVisitor& v_) override {
        Parent::fields(v_);
        MORE(jy, enemy_style, nengliang, min_atk, max_atk, critical, attack_speed, image_scalse, state_slier,
             state_attack, spr, drop_num, attack_timer, attack_Maxtimer, raw_damage, damage, atk_sound,
             atk_buff_timer, atk_buff_level, buff_minatk, buff_maxatk, buff_damage, buff_critical,
             buff_attack_speed, enemy_state, move_speed, move_dir, hp_hurt, hp_index)
        MORE(canskill_zhaohuan, canskill_fenlie, canskill_bing, canskill_baozha, canskill_wudi, canskill_ziyu,
             canskill_jili, canskill_qiangren, canskill_canbao, canskill_hit, canskill_jinhua, canskill_du,
             canskill_zhiliao, canskill_fire, hit_jilv, fire_number, redfire, pinkfire, yellowfire, greenfire,
             bluefire, grayfire, skill_timer_zhaohuan, skill_timer_ziyu, skill_timer_jinhua, skill_maxtimer,
             can_jinhua, jinhua, fenlie_number, been_zhaohuan, wudi_timer, HP_X, HP_Y, HP_Y2, HP_Y22, HP_X3,
             HP_Y3, wudi_scale)
    }

    // The monster's number in enemy_1 .. enemy_49.
    int monster() const { return monster_; }
    // True once its own frame found its hit points spent and left it dying: it dies as killed,
    // whatever heals it after. A monster that ends that frame on its feet again is not killed.
    bool killed() const { return killed_; }

    void create() override;
    void step() override;
    void draw() override;
    void tap() override;
    void destroy() override;
    void collision(eng::Instance& other) override;

protected:
    explicit enemy_xiaoguai_father(int monster);
    // A stand-in that is none of the 45 monsters: it fights as a tier-1 monster of family A.
    enemy_xiaoguai_father() = default;
    // The monster's own part of its creation: attack sound, auras' size and drawing offsets.
    void monster_part();

private:
    int monster_ = 0;
    bool killed_ = false;
    bool attacked_ = false;  // an attack fired in this frame
    void attack_frame_skills();
};

// The stat script: the tier row scaled by level, grade and affixes.
void enemy_A_att(enemy_xiaoguai_father& self, double scale, double exp_base, int walk, int attack, double hp,
                 double max_hp, double min_atk, double max_atk, double critical, double attack_speed,
                 double family, double tier);

// The state actions.
void enemy_move(enemy_xiaoguai_father& self);
void enemy_attack(enemy_xiaoguai_father& self);
void enemy_shifa(enemy_xiaoguai_father& self);
void enemy_dead(enemy_xiaoguai_father& self);

// The small bar and, for the current target, the target panel.
void enemy_ui_hpatk(enemy_xiaoguai_father& self, double a, double b);

// Level of a monster created now: the key level in a key run, the enemy level on the levelling ground.
double enemy_creation_level(eng::World& w);
