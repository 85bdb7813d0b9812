/*
 * Carries out the skills of the common enemies: casts that advance a little per call, effects
 * dropped on the heroes, death skills, and the fires of family E. Progress is kept on the monster
 * itself, in its skill timers, canskill flags and enemy_state. The helpers at the top hold what
 * affix skills and fires share, with the strength passed in. Evolution takes two steps:
 * enemyskill_jinhua counts attacks and raises a flag, and enemy_evolve makes the change.
 */
#include "enemies/enemy_skills.h"

#include "enemies/affix_skills.h"
#include "enemies/boss_1.h"
#include "enemies/debuffs.h"
#include "enemies/fire_num.h"
#include "enemies/spawn.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/damage_numbers.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace {
// The monster one tier down of the current group (summons and splits); null below tier 2.
const eng::ObjectType* one_tier_down(const enemy_xiaoguai_father& self) {
    // Family tables are keyed by tier - 1, so one tier down is tier - 2: tier 5 looks up key 3,
    // the tier 4 monster. Tier 1 gives key -1, which is not found.
    const ObjectTable& t = self.g().enemy_table(self.g().enemy_group);
    const auto it = t.find(eng::to_whole(self.enemy_number) - 2);
    return it == t.end() ? nullptr : it->second;
}

// A positive `set` replaces the timer of the new stun; otherwise `add` lengthens the one it starts
// with. With nobody in the party nothing happens.
void stun_random_hero(enemy_xiaoguai_father& self, double add, double set) {
    eng::World& w = self.world();
    Player_father* p = random_hero(w);
    if (!p) return;
    if (auto* s = w.create<O_debuff_xuanyun>(p->x, p->y)) s->timer = set > 0 ? set : s->timer + add;
}

void freeze_random_hero(enemy_xiaoguai_father& self, double level) {
    eng::World& w = self.world();
    Player_father* p = random_hero(w);
    if (!p) return;
    if (auto* f = w.create<O_debuff_bing>(p->x + 25, p->y + 25)) f->jiansu_level = level;
}

void poison_cloud(enemy_xiaoguai_father& self, double share) {
    eng::World& w = self.world();
    const Player_HP* bar = w.first<Player_HP>();
    if (!bar) return;
    eng::Random& r = w.rng();
    const double cx = bar->x + r.random_range(10, 200), cy = bar->y + r.random_range(10, 40);
    // The damage is fixed here from the monster's present damage: 50 at a share of 0.2 gives 10
    // per loop, whatever becomes of the monster later.
    if (auto* c = w.create<O_debuff_du>(cx, cy)) c->damage = self.damage * share;
}

// The cast frame of summon and self-heal: standing on the first frame of its picture.
void cast_frame(enemy_xiaoguai_father& self) {
    self.image_speed = 0;
    self.image_index = 0;
    self.enemy_state = EnemyState::casting;
}
}  // namespace

// Each call adds 4, so a skill_maxtimer of 100 would take 25 calls. canskill_zhaohuan is cleared
// on completion, and with no tier below the cast still ends, without a summon.
void enemyskill_zhaohuan(enemy_xiaoguai_father& self) {
    cast_frame(self);
    self.skill_timer_zhaohuan += 4;
    if (self.skill_timer_zhaohuan >= self.skill_maxtimer) {
        self.canskill_zhaohuan = 0;
        self.enemy_state = EnemyState::moving;
        if (const eng::ObjectType* m = one_tier_down(self)) enemy_spawn_zhaohuan(self.world(), *m);
        self.skill_timer_zhaohuan = 0;
    }
    // Must stay last: cast_frame and the completed cast both write enemy_state, and a monster
    // without hit points has to end up dying whatever they wrote.
    if (self.hp <= 0) self.enemy_state = EnemyState::dying;
}

void enemyskill_ziyu(enemy_xiaoguai_father& self) {
    eng::World& w = self.world();
    cast_frame(self);
    self.skill_timer_ziyu += 4;
    if (self.skill_timer_ziyu >= self.skill_maxtimer) {
        self.canskill_ziyu = 0;
        self.enemy_state = EnemyState::moving;
        w.create<guihun_zhiliao_effect>(self.x, self.y);
        if (auto* n = w.create<jiaxue_text>(self.x, self.y)) n->jiaxuetext = self.max_hp;
        self.hp += self.max_hp;
        self.skill_timer_ziyu = 0;
    }
    // Tested after the heal, so a cast that completes in this call can still lift the monster
    // above zero.
    if (self.hp <= 0) self.enemy_state = EnemyState::dying;
}

void enemyskill_xuanyun(enemy_xiaoguai_father& self) {
    stun_random_hero(self, 15, 0);
}

void enemyskill_fenlie(enemy_xiaoguai_father& self) {
    eng::World& w = self.world();
    // The flag and the count are spent before the lookup, so a monster with no tier below uses up
    // its split as well.
    self.canskill_fenlie = 0;
    self.fenlie_number -= 1;
    const eng::ObjectType* m = one_tier_down(self);
    if (!m) return;
    for (int i = 0; i < 2; ++i) {
        auto* c = eng::as<enemy_xiaoguai_father>(w.create(*m, self.x, self.y));
        if (!c) continue;
        c->been_zhaohuan = 1;
        // Scales the hit points the copy has after its creation: 200 becomes 60, while max_hp
        // stays as it was.
        c->hp *= 0.3;
        // Hands on the count already lowered above: a monster that had 2 leaves copies with 1, so
        // the number falls with each generation.
        c->fenlie_number = self.fenlie_number;
        c->nengliang = 0;
        c->jy = 0;
    }
}

void enemyskill_bing(enemy_xiaoguai_father& self) {
    freeze_random_hero(self, 1);
}

void enemyskill_du(enemy_xiaoguai_father& self) {
    poison_cloud(self, 0.2);
}

// A cycle of 900 frames counted from zero: open to damage up to 299, invincible from 300 to 599,
// open again until the clock returns to 0 at 900. The tests on wudi make each switch happen once,
// so the sound does not restart every frame.
void enemyskill_wudi(enemy_xiaoguai_father& self) {
    if (self.wudi_timer <= 900) self.wudi_timer += 1;
    if (self.wudi_timer >= 300 && self.wudi_timer < 600 && self.wudi == 0) {
        self.wudi = 1;
        sound_play(self.world(), "boss_3_mofadun");
    }
    if (self.wudi_timer >= 600 && self.wudi == 1) self.wudi = 0;
    if (self.wudi_timer >= 900) self.wudi_timer = 0;
}

// Only raises the jinhua flag; the monster itself is changed by enemy_evolve. With a
// skill_maxtimer of 600 the tenth call would raise it.
void enemyskill_jinhua(enemy_xiaoguai_father& self) {
    self.skill_timer_jinhua += 60;
    if (self.skill_timer_jinhua >= self.skill_maxtimer) {
        self.jinhua = 1;
        self.skill_timer_jinhua = 0;
    }
}

void enemyskill_zhiliao(enemy_xiaoguai_father& self) {
    self.world().create<O_bg4_5>(self.x, self.y);
}

void enemyskill_baozha(enemy_xiaoguai_father& self) {
    self.world().create<guihun_baozha_effect>(self.x, self.y);
}

void enemyskill_jili(enemy_xiaoguai_father& self) {
    eng::World& w = self.world();
    eng::TweenOptions there_and_back;
    there_and_back.mode = eng::TweenMode::Patrol;
    there_and_back.repeats = 2;
    // One target size for all monsters, taken from the dying one's scale before inspire enlarges
    // it.
    const double to = self.image_scalse * 1.05;
    w.tweens().to_all(w, enemy_xiaoguai_father::static_type(), "image_xscale", to, 1, there_and_back);
    w.tweens().to_all(w, enemy_xiaoguai_father::static_type(), "image_yscale", to, 1, there_and_back);
    // The dying monster is already out of the loop below, yet it is inspired as well: it goes first.
    auto inspire = [&](enemy_xiaoguai_father& e) {
        e.min_atk += e.min_atk * 0.1;
        e.max_atk += e.max_atk * 0.1;
        e.attack_speed += e.attack_speed * 0.05;
        // Comes before max_hp is raised, so both gain the same amount: at a max_hp of 100, hp
        // gains 10 and max_hp becomes 110.
        e.hp += e.max_hp * 0.1;
        e.max_hp += e.max_hp * 0.1;
        // The limit is tested before growing, so the scale can pass it once: 8 becomes 8.64 and
        // then stays.
        if (e.image_scalse <= 8) e.image_scalse += e.image_scalse * 0.08;
        w.create<jili_effect>(e.x, e.y);
    };
    inspire(self);
    w.each<enemy_xiaoguai_father>(inspire);
}

void enemy_evolve(enemy_xiaoguai_father& self) {
    eng::World& w = self.world();
    if (self.enemy_number < 8) {
        if (auto* e = w.create<O_buff_jinhua>(self.x, self.y)) {
            // The effect wants a table key, and keys are tier - 1: tier 3 passes 4, which is the
            // tier 5 monster. Tier 7 passes 8, the last key of a family table.
            e->enemy_number = self.enemy_number + 1;
            e->jy = self.jy;
        }
        w.destroy(&self);
    } else if (self.enemy_number == 8) {
        // Two tiers above 8 do not exist, so tier 8 gains half its max_hp instead and stays. Tier
        // 9 matches neither branch.
        self.hp += self.max_hp * 0.5;
        w.create<O_bg1_4_effect>(self.x, self.y);
        if (auto* n = w.create<jiaxue_text>(self.x, self.y)) n->jiaxuetext = self.max_hp * 0.5;
    }
}

void enemy_fire_step(enemy_xiaoguai_father& self, bool attacked) {
    const int fire = eng::to_whole(self.fire_number);
    // The flags are rewritten from fire_number on every call, so a fire is changed through that
    // number; a flag set elsewhere is lost here.
    self.yellowfire = fire == 1, self.redfire = fire == 2, self.grayfire = fire == 3;
    self.pinkfire = fire == 4, self.greenfire = fire == 5, self.bluefire = fire == 6;
    eng::World& w = self.world();
    if (self.pinkfire == 1 && attacked) {
        auto* e = w.create<guihun_zhiliao_effect>(self.x, self.y);
        if (auto* n = w.create<jiaxue_text>(e ? e->x : self.x, e ? e->y : self.y))
            n->jiaxuetext = self.damage * 0.5;
        self.hp += self.damage * 0.5;
    }
    if (self.yellowfire == 1) {
        // Renewed on each call so that the buff does not run out; with another fire the timer is
        // held at 0 instead.
        self.atk_buff_timer = 99999999;
        self.atk_buff_level = 5;
    } else {
        self.atk_buff_timer = 0;
    }
    if (self.greenfire == 1 && attacked) poison_cloud(self, 0.5);
    if (self.bluefire == 1 && attacked) freeze_random_hero(self, 3);
    if (self.grayfire == 1 && attacked) stun_random_hero(self, 0, 90);
}

void enemy_fire_explode(enemy_xiaoguai_father& self) {
    eng::World& w = self.world();
    // Damage follows the party's maximum, not the monster's strength: 1000 hit points give 50. The
    // fire is not tested here, so the caller decides whether it is the red one.
    if (auto* e = w.create<guihun_baozha_effect>(self.x, self.y)) e->damage = self.g().player_max_hp * 0.05;
}

void enemy_fire_token(enemy_xiaoguai_father& self) {
    eng::World& w = self.world();
    const int fire = eng::to_whole(self.fire_number);
    if (fire < 1 || fire > 6 || self.g().enemy_group != EnemyGroup::E) return;
    // The dying monster stopped counting when its removal began: it is the last when none is left.
    if (w.exists<enemy_father>()) return;
    // Slot 0 is a filler that lets fires 1 to 6 index directly; the range test above keeps other
    // numbers out. Being static, the sprites are looked up once, when the first token is due.
    static const int sprites[7] = {-1,
                                   eng::spr("BG_5_3_1"),
                                   eng::spr("BG_5_3_2"),
                                   eng::spr("BG_5_3_3"),
                                   eng::spr("BG_5_3_4"),
                                   eng::spr("BG_5_3_5"),
                                   eng::spr("BG_5_3_6")};
    // Each fire has its own height, so tokens of different fires do not share a spot: fire 1 lies
    // at y 250, fire 6 at 500.
    if (auto* t = w.create<fire_num>(400, 200 + 50 * fire)) t->sprite_index = sprites[fire];
}
