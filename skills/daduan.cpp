#include "skills/daduan.h"

#include "enemies/boss_1.h"
#include "shell/globals.h"
#include "shell/sound.h"

void C_Player_skill_daduan(eng::World& w) {
    auto* boss = dynamic_cast<BOSS_FATHER*>(w.g().target_enemy.get(w));
    // Boss 5 and its clones are not in the list: their casts are never cut.
    if (!boss || !boss->is_a<enemy_1_boss>() || boss->boss_state != 2) return;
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
}
