/*
 * Plays the short-lived pictures and sounds of combat. A swing looks up its class row as it is
 * created, takes its tint from there and spawns that class's impact on the targets held in the
 * globals, or on the party's bar. An impact in turn takes its picture, size and sound from one
 * table row, picked by the number its class passes to the base constructor. Swings end by fading
 * out, while impacts and pop-ups end with their animation.
 */
#include "heroes/attack_effects.h"

#include <algorithm>
#include <array>

#include "enemies/enemy_father.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/class_table.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "shell/globals.h"
#include "shell/sound.h"

// The swings are registered from the class list itself, so a class added there brings its swing
// along. Impacts and pop-ups are named one by one.
REGISTER_FAMILY(Player_father_attack_effect)
#define HERO_CLASS_REGISTER(id, hero, swing, card) REGISTER_OBJECT(swing)
HERO_CLASSES(HERO_CLASS_REGISTER)
#undef HERO_CLASS_REGISTER
REGISTER_FAMILY(Player_father_skill_effect)
REGISTER_OBJECT(zhanshi_hit_effect)
REGISTER_OBJECT(zhanshi_skill_effect)
REGISTER_OBJECT(kuangbao_hit_effect)
REGISTER_OBJECT(kuangbao_skill_effect)
REGISTER_OBJECT(qishi_hit_effect)
REGISTER_OBJECT(qishi_skill_effect)
REGISTER_OBJECT(sheshou_hit_effect)
REGISTER_OBJECT(hanbinsheshou_hit_effect)
REGISTER_OBJECT(shouliezhe_hit_effect)
REGISTER_OBJECT(cike_hit_effect)
REGISTER_OBJECT(shuangdao_hit_effect)
REGISTER_OBJECT(shuangdao_skill_effect)
REGISTER_OBJECT(guijianshi_hit_effect)
REGISTER_OBJECT(guijianshi_skill_effect)
REGISTER_OBJECT(fashi_hit_effect)
REGISTER_OBJECT(fashi_skill_effect)
REGISTER_OBJECT(leidianfashi_hit_effect)
REGISTER_OBJECT(leidianfashi_skill_effect)
REGISTER_OBJECT(huoyanfashi_hit_effect)
REGISTER_OBJECT(huoyanfashi_skill_effect)
REGISTER_OBJECT(mushi_hit_effect)
REGISTER_OBJECT(mushi_skill_effect)
REGISTER_OBJECT(shenmu_hit_effect)
REGISTER_OBJECT(shenmu_skill_effect)
REGISTER_OBJECT(anmu_hit_effect)
REGISTER_OBJECT(anmu_skill_effect)
REGISTER_OBJECT(leidianfashi_hit_effect2)
REGISTER_FAMILY(Player_father_buff_debuff)
REGISTER_OBJECT(de_buff_jiansu)
REGISTER_OBJECT(de_buff_poison)

namespace {

struct Impact {
    const char* sprite;
    double xscale, yscale;
    const char* sound;
};
// The order is fixed by the numbers in the impact classes' constructors: moving a row gives other
// impacts its picture and sound. The last row, 26, shares both with row 17 but is drawn at 2
// instead of 2.5.
constexpr std::array<Impact, impact_kind_count> impacts{{
    {"attack_effect_zhanshi", 1.5, 1.5, "zhanshi_hit"},
    {"skill_effect_zhanshi", 1.5, 1.5, "zhanshi_skillhit"},
    {"attack_effect_kuangbao", 1.5, 1.5, "kuangzhanshi_hit"},
    {"skill_effect_kuangbao", 1.5, 1.5, "kuangzhanshi_skillhit"},
    {"attack_effect_qishi", 1.5, 1.5, "qishi_hit"},
    {"skill_effect_qishi", 1.5, 1.5, "qishi_skillhit"},
    {"attack_effect_sheshou", 1.6, 1.6, "sheshou_hit"},
    {"attack_effect_hanbinsheshou", 0.8, 0.8, "hanbingsheshou_hit"},
    {"attack_effect_shouliezhe", 2, 2, "shouliezhe_hit"},
    {"attack_effect_cike", 1.5, 1.5, "cike_hit"},
    {"attack_effect_shuangdao", 1, 1, "shuangdao_hit"},
    {"skill_effect_shuangdao", 1, 1, "shuangdao_skillhit"},
    {"attack_effect_guijianshi", 1.6, 1.6, "guijianshi_hit"},
    {"skill_effect_guijianshi", 1.5, 1.5, "guijianshi_skillhit"},
    {"attack_effect_fashi", 1.6, 1.6, "fashi_hit"},
    {"skill_effect_fashi", 1.6, 1.6, "fashi_skillhit"},
    {"attack_effect_leidianfashi", 1, 1, "leidian_hit"},
    {"skill_effect_leidianfashi", 2.5, 2.5, "leidianfashi_skillhit"},
    {"attack_effect_huoyanfashi", 0.2, 0.2, "huoyanfashi_hit"},
    {"skill_effect_huoyanfashi", 2.5, 2.5, "huoyanfashi_skillhit"},
    {"attack_effect_mushi", 2.8, 1, "mushi_hit"},
    {"skill_effect_mushi", 3.2, 1, "mushi_skillhit"},
    {"attack_effect_shenmu", 2.8, 1, "shenmu_hit"},
    {"skill_effect_shenmu", 3.7, 1, "shenmu_skillhit"},
    {"attack_effect_anmu", 1, 1, "anmu_hit"},
    {"skill_effect_anmu", 1, 1, "anmu_skillhit"},
    {"skill_effect_leidianfashi", 2, 2, "leidianfashi_skillhit"},
}};
// A row short would leave an impact with no picture and no sound.
static_assert(std::ranges::all_of(impacts, [](const Impact& k) { return k.sprite && k.sound; }),
              "every impact kind has its row");

}  // namespace

void Player_father_attack_effect::create() {
    const HeroClass& c = hero_class(class_id_);
    sprite_index = eng::spr(c.swing_sprite);
    image_alpha = 1;
    depth = -1;
    image_scalse = 1;
    // The swing isn't told who made it, so it takes the hero nearest to where it appears. This
    // must come before the impact is placed, which reads that hero's target_number.
    father = world().nearest<Player_father>(x, y);
    if (c.on_party_bar)
        C_Player_effect_att_jiaxue(*this, c.col, c.impact());
    else
        C_Player_effect_att(*this, c.col, c.impact());
}

void Player_father_attack_effect::step() {
    image_alpha -= 0.02;
    image_xscale = image_yscale = image_scalse;
    // Grown after it is applied, so the first step draws at 1 and the fiftieth at 1 + 49 * 0.03 =
    // 2.47.
    image_scalse += 0.03;
    // Fifty subtractions of 0.02 may leave a sliver above zero; the margin still ends the swing on
    // that step instead of one later.
    if (image_alpha <= 1e-9) world().destroy(this);
}

void C_Player_effect_att(Player_father_attack_effect& self, int class_col, const eng::ObjectType& impact) {
    eng::World& w = self.world();
    Globals& g = w.g();
    // Set before the target is looked up, so a swing with nothing to hit still gets its colour.
    self.image_blend = class_col;
    const eng::Instance* t = g.target_enemy.get(w);
    if (!t) return;
    w.create(impact, t->x, t->y);
    const Player_father* hero = self.father.get(w);
    const eng::Instance* t2 = g.target_enemy_2.get(w);
    // If the hero has gone in the meantime, only the first target gets an impact.
    if (hero && hero->target_number == 1 && w.count<enemy_father>() >= 2 && t2)
        w.create(impact, t2->x, t2->y);
}

void C_Player_effect_att_jiaxue(Player_father_attack_effect& self, int class_col,
                                const eng::ObjectType& impact) {
    eng::World& w = self.world();
    self.image_blend = class_col;
    // With no bar in the room the swing plays without an impact.
    if (const Player_HP* bar = w.first<Player_HP>()) w.create(impact, bar->x, bar->y + 43);
}

void Player_father_skill_effect::create() {
    // No range check is needed here: ImpactKind has already refused numbers outside the table at
    // compile time.
    const Impact& k = impacts[static_cast<size_t>(kind_)];
    sprite_index = eng::spr(k.sprite);
    depth = g().show_damage_hit_effect;
    image_xscale = k.xscale;
    image_yscale = k.yscale;
    sound_play(*this, k.sound);
}

void Player_father_skill_effect::animation_end() {
    world().destroy(this);
}

void Player_father_buff_debuff::create() {
    // Picture and sound come from the constructor of the concrete pop-up, so these two need no row
    // in the impact table.
    sprite_index = eng::spr(sprite_);
    depth = g().show_damage_hit_effect;
    image_xscale = image_yscale = 1;
    sound_play(*this, sound_);
}

void Player_father_buff_debuff::animation_end() {
    world().destroy(this);
}
