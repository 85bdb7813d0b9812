/*
 * Turns the numbers a caller copied from its hero into impact effects, hit boxes and party
 * healing. The single-target scripts resolve the target held in the globals and leave before
 * creating anything when there is none. The volleys share one loop over the enemies and hand it
 * their slow or poison step as a callable. Both healing scripts end in the same function, which
 * changes the party's pool directly.
 */
#include "skills/skill_scripts.h"

#include "enemies/enemy_father.h"
#include "engine/numbers.h"
#include "heroes/attack.h"
#include "heroes/class_table.h"
#include "heroes/damage_numbers.h"
#include "heroes/hit_boxes.h"
#include "heroes/player_hp.h"
#include "shell/globals.h"

namespace {

// An id without a class row falls back to 16777215 (0xFFFFFF, white), so a number still has a
// colour.
int class_colour(int id) {
    const HeroClass* c = hero_class(id);
    return c ? c->col : 16777215;
}

// Resolved again on each call and null when the reference finds no enemy, so callers test it
// before use.
const enemy_father* target(eng::World& w) {
    return w.g().target_enemy.get(w);
}

// One roll decides the box: twice `damage` on a critical.
void strike(eng::World& w, const eng::Instance& e, double chance, double damage, int col) {
    // `damage` already includes the skill's factor: base 50 at factor 1.5 arrives as 75, and a
    // critical carries 150.
    if (S_critical(w, chance))
        hit_enemy_critical(w, e, damage * 2, col);
    else
        hit_enemy(w, e, damage, col);
}

void slow(eng::World& w, const eng::Instance& e, double frames, double speed, double chance) {
    // The box gets the enemy's position, not a reference to the enemy.
    auto* b = w.create<player_jiansu_box>(e.x, e.y);
    b->debuff_timer = frames;
    b->debuff_speed = speed;
    b->debuff_chance = chance;
}

void poison(eng::World& w, const eng::Instance& e, double per_tick, double chance) {
    auto* b = w.create<player_poison_box>(e.x, e.y);
    b->poison_damage = per_tick;
    // Adds to the count the new box starts with, while the other two fields are overwritten.
    b->poison_timer += 3;
    b->debuff_chance = chance;
}

// Every enemy in creation order: its impact, what `debuffs` puts on it, then its own roll.
template <class F>
void area(eng::World& w, const SkillNumbers& n, int hero_class, const eng::ObjectType& effect, double factor,
          F&& debuffs) {
    const int col = class_colour(hero_class);
    // The loop runs over a snapshot, so what is created inside it does not lengthen it.
    w.each<enemy_father>([&](enemy_father& e) {
        w.create(effect, e.x, e.y);
        // Must stay before the strike: the engine handles instances in creation order, so the
        // debuff boxes come ahead of the hit.
        debuffs(e);
        strike(w, e, n.skill_critical, n.skill_damage * factor, col);
    });
}

}  // namespace

void skill_party_heal(eng::World& w, double amount) {
    Globals& g = w.g();
    // A fallen party is healed as well: lifted above 0, its defeat is over (the defeat panel closes).
    const Player_HP* bar = w.first<Player_HP>();
    // Without a bar the number appears at (0, 0), and the pool still gains the amount.
    show_heal(w, bar ? bar->x : 0, bar ? bar->y : 0, amount);
    g.player_hp += amount;
}

void C_Player_skill_att(eng::World& w, const SkillNumbers& n, int hero_class, const eng::ObjectType& effect,
                        double factor) {
    const enemy_father* t = target(w);
    if (!t) return;
    w.create(effect, t->x, t->y);
    strike(w, *t, n.skill_critical, n.skill_damage * factor, class_colour(hero_class));
}

void C_Player_skill_att_xixue(eng::World& w, const SkillNumbers& n, int hero_class,
                              const eng::ObjectType& effect, double heal_factor) {
    const enemy_father* t = target(w);
    if (!t) return;
    w.create(effect, t->x, t->y);
    const int col = class_colour(hero_class);
    // Rolled here instead of in strike() because the heal needs the same result. With damage 100
    // and heal factor 0.8, a normal hit carries 100 and heals 80; a critical carries 200 and heals
    // 160.
    const bool critical = S_critical(w, n.skill_critical) == 1;
    if (critical)
        hit_enemy_critical(w, *t, n.skill_damage * 2, col);
    else
        hit_enemy(w, *t, n.skill_damage, col);
    skill_party_heal(w, n.skill_damage * heal_factor * (critical ? 2 : 1));
}

void C_Player_skill_att_critical(eng::World& w, const SkillNumbers& n, int hero_class,
                                 const eng::ObjectType& effect, double factor) {
    const enemy_father* t = target(w);
    if (!t) return;
    w.create(effect, t->x, t->y);
    hit_enemy_critical(w, *t, n.skill_damage * factor * 2, class_colour(hero_class));
}

void C_Player_skill_att_dmb(eng::World& w, const SkillNumbers& n, int hero_class,
                            const eng::ObjectType& effect, double factor) {
    area(w, n, hero_class, effect, factor, [](const enemy_father&) {});
}

void C_Player_skill_att_dmb_sheshou(eng::World& w, const SkillNumbers& n, int hero_class,
                                    const eng::ObjectType& effect, double factor) {
    const double s2 = n.skill_2_level, s3 = n.skill_3_level;
    area(w, n, hero_class, effect, factor, [&](const enemy_father& e) {
        // Level 1 slows for 90 frames to 0.90 at chance 0.15; level 3 for 150 frames to 0.80 at
        // 0.25.
        if (s2 > 0) slow(w, e, 60 + 30 * s2, 0.95 - 0.05 * s2, 0.1 + 0.05 * s2);
        // Built on the base damage without `factor`: damage 100 at level 2 gives 70 per tick at
        // chance 0.2.
        if (s3 > 0) poison(w, e, n.skill_damage * 0.5 + n.skill_damage * 0.1 * s3, 0.1 + 0.05 * s3);
    });
}

void C_Player_skill_att_dmb_poison(eng::World& w, const SkillNumbers& n, int hero_class,
                                   const eng::ObjectType& effect, double factor) {
    area(w, n, hero_class, effect, factor,
         [&](const enemy_father& e) { poison(w, e, n.skill_damage * factor, 1); });
}

void C_Player_skill_att_dmb_hanbing(eng::World& w, const SkillNumbers& n, int hero_class,
                                    const eng::ObjectType& effect, double factor) {
    const double l = n.skill_level;
    // Level 2 slows for 120 frames to 0.81.
    area(w, n, hero_class, effect, factor,
         [&](const enemy_father& e) { slow(w, e, 60 + 30 * l, 0.95 - 0.07 * l, 1); });
}

void C_Player_skill_att_jiaxue2(eng::World& w, const SkillNumbers& n, const eng::ObjectType& effect,
                                double factor, double flat) {
    const Player_HP* bar = w.first<Player_HP>();
    w.create(effect, bar ? bar->x : 0, (bar ? bar->y : 0) + 43);
    double amount = flat + n.skill_damage * factor;
    // The flat part doubles too: flat 100 plus damage 50 at factor 2 heals 200, or 400 on a
    // critical.
    if (S_critical(w, n.skill_critical)) amount *= 2;
    skill_party_heal(w, amount);
}
