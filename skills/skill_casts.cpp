/*
 * Each function turns the SkillNumbers copied from a hero into one class's active skill, mostly by
 * picking an effect object and a multiplier that grows linearly with skill_level and passing both
 * to a shared hit, volley or heal helper. No state is kept here: whatever lasts goes into created
 * objects, the target enemy or the owner's passives. The functions ending in land run when a
 * channel completes, so they see the world as it is at that moment and not as it was when the
 * button fired.
 */
#include "skills/skill_casts.h"

#include "enemies/enemy_father.h"
#include "heroes/attack.h"
#include "heroes/attack_effects.h"
#include "heroes/hit_boxes.h"
#include "heroes/player_father.h"
#include "shell/globals.h"
#include "skills/bats.h"
#include "skills/daduan.h"
#include "skills/skill_passives.h"

// The flat part keeps the hit strong at low levels: level 1 gives 2.2 and level 5 gives 3.
void zhanshi_skill_cast(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att(w, n, 0, zhanshi_skill_effect::static_type(), 2 + 0.2 * n.skill_level);
}

void qishi_skill_cast(eng::World& w, const SkillNumbers& n, const eng::Instance& button,
                      const Player_father& owner) {
    // The box that carries the buff stands at the button, while the visible effect is placed on
    // the knight himself.
    auto* box = w.create<player_hp_box>(button.x, button.y);
    box->buff_timer = 600;
    // Computed once, at the cast: a knight with player_hp 500 and skill level 3 gives 500 * 0.2 *
    // 3 = 300.
    box->buff_xueliang = owner.player_hp * 0.2 * n.skill_level;
    w.create<qishi_skill_effect>(owner.x + 24, owner.y + 24);
}

void kuangbao_skill_cast(eng::World& w, const SkillNumbers& n, const eng::Instance& button,
                         Player_father& owner) {
    // Skill 2 gates the haste stacks. At level 0 the condition below stops before S_critical, so
    // no roll is made; at level 5 the chance passed is 0.1 + 0.05 = 0.15 after each hit.
    const double s2 = n.skill_2_level;
    for (int i = 0; i < 5; ++i) {
        C_Player_skill_att(w, n, 5, kuangbao_skill_effect::static_type(), 0.3 + 0.05 * n.skill_level);
        // A new stack counts at once, so the cast never lifts the count above three.
        if (s2 > 0 && owner.skill_2_buff_timer < 3 && S_critical(w, 0.1 + 0.01 * s2))
            create_passive<kuangbao_skill2>(w, owner, button.x + 432, button.y + 16);
    }
}

void cike_skill_cast(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att_xixue(w, n, 2, cike_skill_buff::static_type(), 0.5 + 0.3 * n.skill_level);
}

void sheshou_skill_cast(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att_dmb_sheshou(w, n, 1, sheshou_hit_effect::static_type(), 1 + 0.2 * n.skill_level);
}

void hanbin_skill_cast(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att_dmb_hanbing(w, n, 7, hanbinsheshou_hit_effect::static_type(), 0.25 * n.skill_level);
}

void shouliezhe_skill_cast(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att_dmb_poison(w, n, 8, shouliezhe_hit_effect::static_type(), 0.3 * n.skill_level);
}

void shuangdao_skill_cast(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att_critical(w, n, 9, shuangdao_skill_effect::static_type(), 1 + 0.5 * n.skill_level);
}

void guijianshi_skill_cast(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att_xixue(w, n, 10, guijianshi_skill_effect::static_type(), 1 + 0.5 * n.skill_level);
}

void fashi_skill_cast(eng::World& w, const SkillNumbers& n) {
    // There is no flat part here, so the hit rests on the level alone: 0.2 at level 1, 0.6 at
    // level 3.
    C_Player_skill_att(w, n, 3, fashi_skill_effect::static_type(), 0.2 * n.skill_level);
    C_Player_skill_daduan(w);
}

void huoyan_skill_cast(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att(w, n, 12, huoyanfashi_skill_effect::static_type(), 0.3 * n.skill_level);
    C_Player_skill_daduan(w);
}

void leidian_skill_land(eng::World& w, const SkillNumbers& n) {
    // Looked up at landing because the target can vanish during the channel. The test comes before
    // the volley, so a lost target also spares the other enemies.
    auto* t = w.g().target_enemy.get(w);
    if (!t) return;
    C_Player_skill_att_dmb(w, n, 11, leidianfashi_skill_effect::static_type(), 0.5 + 0.2 * n.skill_level);
    t->skill_timer = -180;
}

void mushi_skill_land(eng::World& w, const SkillNumbers& n) {
    // The heal has a level part and a share of the party's maximum: at level 3 with player_max_hp
    // 400 the two arguments are 6 and 40.
    C_Player_skill_att_jiaxue2(w, n, mushi_skill_effect::static_type(), 2 * n.skill_level,
                               0.1 * w.g().player_max_hp);
}

void shenmu_skill_land(eng::World& w, const SkillNumbers& n) {
    C_Player_skill_att_jiaxue2(w, n, shenmu_skill_effect::static_type(), 3 * n.skill_level,
                               0.15 * w.g().player_max_hp);
}

void anmu_skill_cast(eng::World& w, const SkillNumbers& n) {
    for (int i = 0; i < 3; ++i) {
        double x = 0, y = 0;
        // Asked again for each bat, so every summon uses a position chosen for it.
        bat_place(w, x, y);
        summon_bat(w, x, y, n.skill_spd, n.skill_damage * 0.7, n.skill_critical, 420 + 60 * n.skill_level);
    }
}
