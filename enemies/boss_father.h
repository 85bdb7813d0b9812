#pragma once
// What every boss shares: stats by the run's difficulty and level, the four boss states, the attack
// and cast clocks, enrage, regeneration, the shield cycle, death and the hand-over to the victory,
// the HP panel and tap to target. Each boss adds its casts, readiness, enrage changes and arena.
#include <string>

#include "enemies/enemy_father.h"

// The four states of a boss (boss_state). The field stays a number: saves and the dump carry it as one.
namespace BossState {
constexpr int walking = 0;    // walks its arena; the attack and cast clocks run
constexpr int attacking = 1;  // plays its attack, which lands at the animation's end
constexpr int casting = 2;    // runs its cast routine until the cast animation ends or is cut
constexpr int dead = 3;       // its hit points are spent: gone in its next frame
}  // namespace BossState

// The fixed numbers of one boss.
struct BossProfile {
    double scale = 2;
    double first_cast = 360;  // cast clock at creation
    double after_cast = 360;  // cast clock after each cast
    double attack_threshold = 200;
    double walk_speed = 1;
    const char* attack_shout = "";
    const char* walk_sprite = "";
    const char* attack_sprite = "";
    bool pair = false;  // the dungeon-4 pair takes the lower hit points of each row
    // Where the attack-up aura stands (and at what scale), and the height of the interrupted badge.
    double aura_dx = -5, aura_dy = 0, aura_scale = 3.5;
    double badge_dy = -100;
    double regen_dx = -5, regen_dy = 0;       // the regeneration aura
    double caption_dx = 0, caption_dy = -30;  // the cast caption
    bool cap_late = false;      // the hit points are capped after the difficulty step, not before it
    bool interruptible = true;  // the mages' interrupt cuts its casts
};

class BOSS_FATHER : public enemy_father {
    OBJECT(BOSS_FATHER, enemy_father)
public:
    double image_scalse = 1;  // drawing scale; the sign of the x scale gives the facing
    double min_atk = 0, max_atk = 0, critical = 0, attack_speed = 0;
    double nengliang = 0;
    int state_slier = -1, state_attack = -1;  // walk and attack sprites
    double enemy_style = 0;
    double boss_state = BossState::walking;
    double attack_timer = 0, attack_Maxtimer = 200;
    double move_speed = 1, move_dir = 0;
    double raw_damage = 0, damage = 0;
    double buff_minatk = 0, buff_maxatk = 0, buff_damage = 0, buff_critical = 0, buff_attack_speed = 0;
    double huifu = 0, huifu_timer = 180;
    double can_kuangbao = 1, kuangbao_buff = 0;
    double hit_cansound = 1, can_speak = 1;
    int skill_bar = -1;  // cast bar sprite of the cast shown
    double bei_daduan = 0;
    double wudi_timer = 0;  // shield cycle clock
    // 1 from the frame the boss fell at 0 hit points: no later heal can take its victory away.
    double killed = 0;
    FIELDS(image_scalse, min_atk, max_atk, critical, attack_speed, nengliang, state_slier, state_attack,
           enemy_style, boss_state, attack_timer, attack_Maxtimer, move_speed, move_dir, raw_damage, damage,
           buff_minatk, buff_maxatk, buff_damage, buff_critical, buff_attack_speed, huifu, huifu_timer,
           can_kuangbao, kuangbao_buff, hit_cansound, can_speak, skill_bar, bei_daduan, wudi_timer, killed)

    virtual const BossProfile& profile() const = 0;

    void create() override;
    void step() override;
    void animation_end() override;
    void draw() override;
    void tap() override;
    void destroy() override;
    void collision(eng::Instance& other) override;

    // The mages' interrupt: a boss that can be interrupted drops the cast it is in and walks, marked
    // as interrupted. False, and nothing changed, for a boss that is not casting or cannot be.
    bool interrupt();

    // The cast's sprite and bar on every frame of the cast; its caption and sound once, on its first.
    void cast_show(int cast_sprite, int bar_sprite, const std::string& sound, const std::string& caption);

    // Arena walls: the push and the new walking direction of each side.
    void wall_left();
    void wall_top();
    void wall_right();
    void wall_bottom();

protected:
    // Hooks of each boss. cast() runs on every frame of the cast state; cast_effect() at the end of a
    // cast animation, by the cast sprite shown; readiness() after the hit-point cap, cooldowns() after it.
    virtual void cast() = 0;
    virtual void cast_effect() {}
    virtual void readiness() {}
    virtual void cooldowns() {}
    virtual void on_enrage() {}
    // The boss's own part of an interruption, after the common one (its casts' cooldowns, say).
    virtual void on_interrupted() {}
    // The last of the boss's own frame work (a shield cycle and the like).
    virtual void frame_end() {}
    // When the boss enrages (once): at 30 % of its hit points; bosses 4 and 5 change the rule.
    virtual bool enrage_due() const;
    // Gone by a fall during the run, not cleared away by its end.
    bool fell() const;
    // Its fall ends the fight (the dungeon-4 pair: only the second to fall).
    virtual bool last_of_its_fight() const { return true; }
    // The HP panel (the dungeon-4 pair draw their own, always).
    virtual void draw_hp_panel();
    // Drawn before the boss while enraged, and the regeneration aura's place.
    virtual void draw_enrage_aura();
    virtual void draw_cast_bar();
    virtual void draw_daduan_badge();
    virtual bool shows_cast_bar() const { return true; }
    // Drawn over the boss and its cast bar, under the interrupted badge.
    virtual void draw_shield() {}
    virtual void face();
    void kill_if_spent();
    void enrage_check();

    // The end of an attack animation: the blow on the party (boss 3 looses a volley instead).
    virtual void land_attack();
    // Just before the stat row is taken (boss 3 sets the run's difficulty there).
    virtual void before_stats() {}
    virtual void roll_damage();
};

// The stat routine: scale, experience yield, walk and attack sprites, hit points and maximum, attack
// range, critical chance, attack speed, style and tier, grown by the boss's level and multipliers.
void enemy_BOSS_att(BOSS_FATHER& self, double scale, double nengliang, int walk, int attack, double hp,
                    double max_hp, double min_atk, double max_atk, double critical, double attack_speed,
                    double style, double tier);
void boss_slider(BOSS_FATHER& self, int sprite, double speed, double dir);
void boss_attack(BOSS_FATHER& self, int sprite);
void boss_dead(BOSS_FATHER& self);
void enemy_boss_hp(BOSS_FATHER& self, double hp, double max_hp);
void bossskill_huifu(BOSS_FATHER& self);
void enemyskill_wudi_boss(BOSS_FATHER& self);

// The two pieces of the enrage banner.
class boss_kuangbao1 : public eng::Instance {
    OBJECT(boss_kuangbao1, eng::Instance)
public:
    void create() override;
    void alarm_event(int n) override;
    void draw() override;
    void destroy() override;
};
class boss_kuangbao2 : public boss_kuangbao1 {
    OBJECT(boss_kuangbao2, boss_kuangbao1)
};

// The heal glow of a boss's regeneration: it follows the first enemy it touches.
class O_bg3_zhiliao_effect : public eng::Instance {
    OBJECT(O_bg3_zhiliao_effect, eng::Instance)
public:
    eng::Ref<enemy_father> target_ins;
    double can_follow = 1;
    FIELDS(target_ins, can_follow)
    void create() override;
    void step() override;
    void collision(eng::Instance& other) override;
    void animation_end() override;
};
