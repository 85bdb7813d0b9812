#include "enemies/affix_skills.h"

#include "engine/sprites.h"
#include "heroes/damage_numbers.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(guihun_zhiliao_effect)

void enemyskill_canbao(enemy_father& self) {
    self.hp_basic += 3;
    self.maxhp_basic += 3;
    self.minatk_basic += 0.3;
    self.maxatk_basic += 0.3;
    self.critical_basic += 0.2;
    self.attackspd_basic += 0.2;
}

void guihun_zhiliao_effect::create() {
    eng::World& w = world();
    sprite_index = eng::spr("guihun_zhiliao_effect");
    target_ins = g().target_enemy;
    sound_play(w, "item_huifu");
    depth = -1;
    auto* t = dynamic_cast<enemy_father*>(target_ins.get(w));
    if (!t || t->enemy_number < 0) return;
    const double heal = t->max_hp * (t->enemy_number > 0 ? 0.05 : 0.01);
    t->hp += heal;
    if (auto* n = w.create<jiaxue_text>(x, y)) n->jiaxuetext = heal;
}

void guihun_zhiliao_effect::step() {
    if (eng::Instance* t = target_ins.get(world())) {
        x = t->x;
        y = t->y;
    }
}

void guihun_zhiliao_effect::animation_end() {
    world().destroy(this);
}
