#include "skills/daduan.h"

#include "enemies/boss_1.h"
#include "enemies/boss_2.h"
#include "enemies/boss_3.h"
#include "enemies/boss_4.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace {

// The bosses whose casts the interrupt cuts; boss 5 and its clones are not among them.
bool cuts_casts(const BOSS_FATHER& b) {
    return b.is_a<enemy_1_boss>() || b.is_a<enemy_2_boss>() || b.is_a<enemy_3_boss>() || b.is_a<enemy_4_boss>() ||
           b.is_a<enemy_4_boss_2>();
}

}  // namespace

void C_Player_skill_daduan(eng::World& w) {
    auto* t = dynamic_cast<enemy_father*>(w.g().target_enemy.get(w));
    if (!t) return;
    auto* boss = dynamic_cast<BOSS_FATHER*>(t);
    // A target that has cast: its shield clock starts again, open to damage.
    if (t->skill_timer > 0) {
        t->wudi = 0;
        if (boss) boss->wudi_timer = 601;
    }
    if (t->wudi == 1 && boss) boss->wudi_timer = 601;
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
