/*
 * Runs the boss 1 fight as timed skills, with a totem that acts on its own clock. readiness()
 * turns cooldowns and counts into flags, boss_1_skill() picks one skill from them and shows its
 * cast sprite, and cast_effect() reads that sprite back to know what to carry out, so the sprite
 * names in those two must match. The totem works the same way: step() starts an animation and
 * animation_end() applies what its sprite stands for.
 */
#include "enemies/boss_1.h"

#include <vector>

#include "enemies/affix_skills.h"
#include "enemies/debuffs.h"
#include "enemies/spawn.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/attack.h"
#include "heroes/damage_numbers.h"
#include "heroes/player_father.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(enemy_1_boss)
REGISTER_OBJECT(O_bg1_4)
REGISTER_OBJECT(O_bg1_4_effect)
REGISTER_OBJECT(O_bg1_5)
REGISTER_OBJECT(O_bg1_6)

const BossProfile& enemy_1_boss::profile() const {
    // Built on the first call and then kept, so all bosses of this type share one profile and the
    // returned reference stays valid.
    static const BossProfile s = [] {
        BossProfile b;
        b.scale = 2;
        b.first_cast = 600;
        b.after_cast = 360;
        b.attack_threshold = 200;
        b.walk_speed = 1;
        b.attack_shout = "boss_1_attack";
        b.walk_sprite = "s_enemy_1_boss";
        b.attack_sprite = "s_enemy_1_boss_attack";
        b.aura_dx = -5;
        b.aura_dy = 0;
        b.aura_scale = 3.5;
        b.badge_dy = -100;
        return b;
    }();
    return s;
}

void enemy_1_boss::create() {
    BOSS_FATHER::create();
    enemy_num = 3;
    enemy_maxnum = 5;
    // Zero lets the very first cast be a summon, while the heal below starts with its full wait.
    zhaohuan_cd = 0;
    ziyu_num = 3;
    zhiliao_value = 0.1;
    ziyu_cd = 900;
    xuanyun_timer = 120;
    bskill_zhaohuan = bskill_ziyu = bskill_xuanyun = 1;
}

void enemy_1_boss::readiness() {
    // The limit is tested before the summon, not after: five living plus three new make eight, and
    // once enraged ten plus five make fifteen.
    bskill_zhaohuan = world().count<enemy_xiaoguai_father>() <= enemy_maxnum && zhaohuan_cd <= 0 ? 1 : 0;
    bskill_ziyu = hp <= max_hp / 2 && ziyu_num > 0 && ziyu_cd <= 0 ? 1 : 0;
}

// An interrupted boss 1 waits the whole cooldown again before it heals or summons.
void enemy_1_boss::on_interrupted() {
    ziyu_cd = 900;
    zhaohuan_cd = 900;
}

void enemy_1_boss::cooldowns() {
    // Both waits stand still during a cast.
    if (boss_state == BossState::casting) return;
    if (zhaohuan_cd > 0) zhaohuan_cd -= 1;
    if (ziyu_cd > 0) ziyu_cd -= 1;
}

// The order is the priority: a ready summon goes before a ready heal, and the stun fills each cast
// where neither is allowed.
void boss_1_skill(enemy_1_boss& self) {
    if (self.bskill_zhaohuan == 1)
        self.cast_show(eng::spr("s_enemy_1_boss_zhaohuan"), eng::spr("s_enemy_1_boss_zhaohuan_bar"),
                       "boss_1_zhaohuan", "守卫集结");
    else if (self.bskill_ziyu == 1)
        self.cast_show(eng::spr("s_enemy_1_boss_ziyu"), eng::spr("s_enemy_1_boss_ziyu_bar"), "boss_1_yuhe",
                       "摄血术");
    else
        self.cast_show(eng::spr("s_enemy_1_boss_xuanyun"), eng::spr("s_enemy_1_boss_xuanyun_bar"),
                       "boss_1_xuanyun", "光能冲击！");
}

void enemy_1_boss::cast() {
    boss_1_skill(*this);
}

void enemy_1_boss::cast_effect() {
    eng::World& w = world();
    Globals& gl = g();
    if (sprite_index == eng::spr("s_enemy_1_boss_zhaohuan")) {
        const ObjectTable& table = gl.enemy_table(gl.enemy_group);
        for (int i = 0; i < eng::to_whole(enemy_num); ++i) {
            // Each guard rolls its own key, so tiers can repeat. A key that is missing or empty in
            // the group's table gives no guard, yet the cooldown below starts all the same.
            auto it = table.find(static_cast<int>(w.rng().irandom(6, 8)));
            if (it != table.end() && it->second) enemy_spawn(w, *it->second);
        }
        zhaohuan_cd = 900;
    } else if (sprite_index == eng::spr("s_enemy_1_boss_xuanyun")) {
        w.each<Player_father>([&](Player_father& hero) {
            if (auto* s = w.create<O_debuff_xuanyun>(hero.x, hero.y)) s->timer += xuanyun_timer;
        });
    } else if (sprite_index == eng::spr("s_enemy_1_boss_ziyu")) {
        // With max_hp 1000 this is 100, or 200 after the enrage. The heal uses up one of the
        // charges that readiness() checks.
        const double heal = max_hp * zhiliao_value;
        w.create<guihun_zhiliao_effect>(x, y);
        if (auto* t = w.create<jiaxue_text>(x, y)) t->jiaxuetext = heal;
        hp += heal;
        ziyu_num -= 1;
        ziyu_cd = 900;
    }
}

void enemy_1_boss::on_enrage() {
    enemy_num = 5;
    enemy_maxnum = 10;
    xuanyun_timer = 180;
    // Added to what is left, not reset: one remaining heal becomes three, and a boss that has used
    // them all gets two more.
    ziyu_num += 2;
    zhiliao_value = 0.2;
}

// ---- totem ----

void O_bg1_4::create() {
    sprite_index = eng::spr("BG1_5_slider");
    image_xscale = image_yscale = 2.5;
    timer = 0;
}

void O_bg1_4::step() {
    arena_father::step();
    // The base step may have ended this object, so the rest runs only while it lives.
    if (!alive()) return;
    eng::World& w = world();
    // The clock stops while an attack animation shows, so the next wait starts only after
    // animation_end() has put the idle sprite back.
    if (sprite_index == eng::spr("BG1_5_slider") && w.exists<enemy_father>() && g().zhandou_restart == 1)
        timer += 1;
    if (timer < 300) return;
    timer = 0;
    image_index = 0;
    // With a boss present the heal is certain and no roll is made; without one the roll decides
    // between heal and buff.
    if (w.exists<BOSS_FATHER>() || S_critical(w, 0.5) == 0) {
        sound_play(w, "item_jiaxue");
        sprite_index = eng::spr("BG1_5_attack2");
    } else {
        sound_play(w, "item_jiagongji");
        sprite_index = eng::spr("BG1_5_attack1");
    }
}

void O_bg1_4::animation_end() {
    eng::World& w = world();
    const int idle = eng::spr("BG1_5_slider");
    if (sprite_index == idle) return;
    // Must be read before the sprite returns to idle, as the sprite is the only record of which
    // effect was chosen.
    const bool heal = sprite_index == eng::spr("BG1_5_attack2");
    sprite_index = idle;
    if (!heal) {
        // The attack buff goes to one enemy of all, each as likely; only a common enemy takes it.
        std::vector<enemy_father*> all;
        w.each<enemy_father>([&](enemy_father& e) { all.push_back(&e); });
        if (all.empty()) return;
        enemy_father* e = all[static_cast<size_t>(w.rng().irandom(0, static_cast<int64_t>(all.size()) - 1))];
        if (auto* c = eng::as<enemy_xiaoguai_father>(e)) c->atk_buff_timer = 300;
        return;
    }
    // A boss takes precedence and gets 1% of its maximum, 50 for max_hp 5000. Without one the
    // heroes' current target gets a fifth of its own, and nothing happens if there is no target.
    if (auto* boss = w.first<BOSS_FATHER>()) {
        const double amount = boss->max_hp * 0.01;
        boss->hp += amount;
        w.create<O_bg1_4_effect>(boss->x, boss->y);
        if (auto* t = w.create<jiaxue_text>(boss->x, boss->y)) t->jiaxuetext = amount;
        return;
    }
    if (auto* t = g().target_enemy.get(w)) {
        const double amount = t->max_hp * 0.2;
        t->hp += amount;
        w.create<O_bg1_4_effect>(t->x, t->y);
        if (auto* n = w.create<jiaxue_text>(t->x, t->y)) n->jiaxuetext = amount;
    }
}

void O_bg1_4_effect::create() {
    sprite_index = eng::spr("O_bg1_4_effect");
    target = g().target_enemy;
    depth = -2;
    sound_play(world(), "item_huifu");
}

void O_bg1_4_effect::step() {
    // Once the target is gone the glow stays where it last was until its animation ends.
    if (eng::Instance* t = target.get(world())) {
        x = t->x;
        y = t->y;
    }
}

void O_bg1_4_effect::animation_end() {
    world().destroy(this);
}

void O_bg1_5::create() {
    sprite_index = eng::spr("O_bg1_5");
    image_xscale = image_yscale = 2;
    depth = 1;
}

void O_bg1_6::create() {
    sprite_index = eng::spr("O_bg1_6");
}
