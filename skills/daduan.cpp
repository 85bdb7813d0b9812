#include "skills/daduan.h"

#include "enemies/boss_1.h"
#include "enemies/boss_2.h"
#include "enemies/boss_3.h"
#include "enemies/boss_4.h"
#include "enemies/enemy_xiaoguai.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace {

// The bosses whose casts the interrupt cuts; boss 5 and its clones are not among them.
bool cuts_casts(const BOSS_FATHER& b) {
    return b.is_a<enemy_1_boss>() || b.is_a<enemy_2_boss>() || b.is_a<enemy_3_boss>() ||
           b.is_a<enemy_4_boss>() || b.is_a<enemy_4_boss_2>();
}

}  // namespace

void C_Player_skill_daduan(eng::World& w) {
    auto* t = dynamic_cast<enemy_father*>(w.g().target_enemy.get(w));
    if (!t) return;
    auto* boss = dynamic_cast<BOSS_FATHER*>(t);
    auto* common = dynamic_cast<enemy_xiaoguai_father*>(t);
    // A target that has cast: its summon and self-heal are gone for good, its evolution charge is
    // emptied, it drops its cast and walks, and its shield clock starts again, open to damage. Its
    // evolution itself stays as it was: a family that never evolves must not learn to.
    if (t->skill_timer > 0) {
        if (common) {
            common->canskill_zhaohuan = 0;
            common->canskill_ziyu = 0;
            common->skill_timer_jinhua = 0;
            common->jinhua = 0;
            common->enemy_state = 0;
            common->wudi_timer = 601;
        }
        if (boss) boss->wudi_timer = 601;
        t->wudi = 0;
    }
    if (t->wudi == 1) {
        if (common) common->wudi_timer = 601;
        if (boss) boss->wudi_timer = 601;
    }
    if (!boss || !cuts_casts(*boss) || boss->boss_state != 2) return;
    sound_play(w, "skill_daduan");
    boss->boss_state = 0;
    boss->can_speak = 1;
    boss->skill_timer = 360;
    boss->attack_timer = 0;
    boss->bei_daduan = 1;
    if (auto* b1 = dynamic_cast<enemy_1_boss*>(boss)) {
        b1->ziyu_cd = 900;
        b1->zhaohuan_cd = 900;
    }
    if (auto* b2 = dynamic_cast<enemy_2_boss*>(boss)) {
        b2->jinhua_cd = 900;
        b2->fuhuo_cd = 900;
    }
}
