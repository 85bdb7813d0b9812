#include "skills/daduan.h"

#include "enemies/boss_father.h"
#include "enemies/enemy_xiaoguai.h"
#include "shell/globals.h"
#include "shell/sound.h"

void C_Player_skill_daduan(eng::World& w) {
    auto* t = w.g().target_enemy.get(w);
    if (!t) return;
    auto* boss = eng::as<BOSS_FATHER>(t);
    auto* common = eng::as<enemy_xiaoguai_father>(t);
    // A target that has cast: its summon and self-heal are gone for good, its evolution charge is
    // emptied, it drops its cast and walks, and its shield clock starts again, open to damage. Its
    // evolution itself stays as it was: a family that never evolves must not learn to.
    if (t->skill_timer > 0) {
        if (common) {
            common->canskill_zhaohuan = 0;
            common->canskill_ziyu = 0;
            common->skill_timer_jinhua = 0;
            common->jinhua = 0;
            common->enemy_state = EnemyState::moving;
            common->wudi_timer = 601;
        }
        if (boss) boss->wudi_timer = 601;
        t->wudi = 0;
    }
    if (t->wudi == 1) {
        if (common) common->wudi_timer = 601;
        if (boss) boss->wudi_timer = 601;
    }
    // A boss in its cast loses it, if its kind can be interrupted at all.
    if (boss && boss->interrupt()) sound_play(w, "skill_daduan");
}
