/*
 * Drives the passive skills of one hero for one frame: class_triggers picks the case by class, and
 * the Triggers helpers test level, flag, target or chance before they call create_passive. What
 * lasts between frames is kept outside Triggers, mainly in the hero, whose skill_2_open to
 * skill_4_open hold 1 while a passive may still be created and 0 once it has been. The helpers
 * both read and clear these flags, so the order of steps within a case matters.
 */
#include "heroes/class_triggers.h"

#include "enemies/enemy_father.h"
#include "engine/numbers.h"
#include "heroes/attack.h"
#include "heroes/class_table.h"
#include "heroes/damage_numbers.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "shell/globals.h"
#include "skills/skill_passives.h"

namespace {

// Holds only references and is built anew on each call. The flag parameters below are references
// too, so a helper writes into the hero's own field; with a copy the passive would be created
// again every frame.
struct Triggers {
    Player_father& h;
    eng::World& w;
    Globals& g;

    bool hub() const { return g.zhandou_restart == 0; }
    // Opens the flag when zhandou_restart is 0 or the skill has no level, so that the next run, or
    // the first level learned, can create the passive. Otherwise the flag is left alone, which
    // keeps a used one closed for the rest of the run.
    void rearm(double level, double& flag) const {
        if (level == 0 || hub()) flag = 1;
    }

    // Created at most once per run, in the first frame of the run with an enemy.
    template <class T>
    void once(double level, double& flag, double dx, double dy) {
        if (level > 0 && flag == 1) {
            create_passive<T>(w, h, h.x + dx, h.y + dy);
            flag = 0;
        }
        rearm(level, flag);
    }
    template <class T, class F>
    void once(double level, double& flag, double dx, double dy, F&& setup) {
        if (level > 0 && flag == 1) {
            create_passive<T>(w, h, h.x + dx, h.y + dy, setup);
            flag = 0;
        }
        rearm(level, flag);
    }
    // On an attack and a chance roll, at most once per run.
    template <class T, class F>
    void attack_once(double level, double& flag, double chance, double dx, double dy, F&& setup) {
        // The tests run left to right, so the chance is rolled only when all the others hold. A
        // failed roll leaves the flag at 1, and a later frame may roll again.
        if (level > 0 && flag == 1 && h.can_hit == 0 && S_critical(w, chance)) {
            create_passive<T>(w, h, h.x + dx, h.y + dy, setup);
            flag = 0;
        }
        rearm(level, flag);
    }
    // On every attack whose chance roll succeeds.
    template <class T, class F>
    void attack_repeat(double level, double chance, double dx, double dy, F&& setup) {
        // No flag is used here, so a caller that wants a limit must test it before the call, as
        // the kuang_zhanshi case does.
        if (level > 0 && h.can_hit == 0 && S_critical(w, chance))
            create_passive<T>(w, h, h.x + dx, h.y + dy, setup);
    }
    // One icon on every hero's row, at the place of the aura owner's row.
    template <class T>
    void aura() {
        const double level = h.skill_4_level;
        if (level > 0 && h.skill_4_open == 1) {
            // The column comes from the owner's date, not the receiver's: date 0 gives slot 2 and
            // x + 464, date 1 gives slot 3 and x + 496. Auras of owners with different dates
            // therefore stand side by side.
            const double slot = h.date + 2;
            w.each<Player_father>([&](Player_father& other) {
                create_passive<T>(w, other, other.x + 400 + 32 * slot, other.y,
                                  [&](T& p) { p.skill_level = level; });
            });
            h.skill_4_open = 0;
        }
        rearm(level, h.skill_4_open);
    }
    // On while the party's target is at or below 30 % of its hit points.
    template <class T>
    void low_target(double dx, double dy) {
        const enemy_father* t = g.target_enemy.get(w);
        // Without a target nothing changes: a passive that is already out stays, and the flag
        // keeps its value.
        if (!t) return;
        const double share = t->max_hp != 0 ? t->hp / t->max_hp : 0;
        if (share <= 0.3 && h.skill_3_level > 0 && h.skill_3_open == 1) {
            create_passive<T>(w, h, h.x + dx, h.y + dy);
            h.skill_3_open = 0;
        }
        // With 300 of 1000 hit points left the share is 0.3 and the passive is created; a change
        // to a target with 301 of 1000 removes it and opens the flag again. The gap between the
        // two tests is nil, so one of them applies to each share.
        if (h.skill_3_open == 0 && share > 0.3) {
            w.destroy_all<T>();
            h.skill_3_open = 1;
        }
    }
};

}  // namespace

void class_triggers(Player_father& h) {
    eng::World& w = h.world();
    Globals& g = w.g();
    if (!h.hero_class() || !w.exists<enemy_father>() || g.player_hp <= 0) return;
    Triggers t{h, w, g};
    auto none = [](auto&) {};
    switch (static_cast<ClassId>(eng::to_whole<int>(h.player_number))) {
        case ClassId::zhanshi: {
            const Player_HP* bar = w.first<Player_HP>();
            // alarm[0] serves as the cooldown: the skill needs it below 0, and the 1800 set after
            // creation blocks the skill until the alarm has run out. A min_max_hp of exactly 0.5
            // does not trigger it.
            if (h.alarm[0] < 0 && bar && bar->min_max_hp < 0.5 && h.skill_2_level > 0) {
                const double level = h.skill_2_level;
                create_passive<zhanshi_skill2>(w, h, h.x + 400, h.y + 24,
                                               [&](zhanshi_skill2& p) { p.buff_timer = level; });
                h.alarm[0] = 1800;
            }
            t.low_target<zhanshi_skill3>(432, 24);
            break;
        }
        case ClassId::kuang_zhanshi:
            // skill_2_buff_timer is used as a count: 0, 1 and 2 put the icon at 400, 432 and 464,
            // and from 3 on no more are made, which leaves 496 to kuangbao_skill3. At level 5 the
            // chance is 0.1 + 0.05 = 0.15.
            if (h.skill_2_buff_timer < 3)
                t.attack_repeat<kuangbao_skill2>(h.skill_2_level, 0.1 + 0.01 * h.skill_2_level,
                                                 400 + 32 * h.skill_2_buff_timer, 24, none);
            t.low_target<kuangbao_skill3>(496, 24);
            t.aura<kuangbao_skill4>();
            break;
        case ClassId::qishi:
            t.attack_once<qishi_skill2>(h.skill_2_level, h.skill_2_open, 0.02 * h.skill_2_level, 400, 24,
                                        [](qishi_skill2& p) { p.buff_timer = 3; });
            t.once<qishi_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            t.once<qishi_skill4>(h.skill_4_level, h.skill_4_open, 464, 24,
                                 [&](qishi_skill4& p) { p.skill_level = h.skill_4_level; });
            break;
        case ClassId::sheshou:
            t.once<sheshou_skill2>(h.skill_2_level, h.skill_2_open, 400, 24);
            t.once<sheshou_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            break;
        case ClassId::hanbingsheshou:
            t.once<hanbin_skill2>(h.skill_2_level, h.skill_2_open, 400, 24);
            t.once<hanbin_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            t.aura<hanbin_skill4>();
            break;
        case ClassId::shouliezhe:
            t.once<shouliezhe_skill2>(h.skill_2_level, h.skill_2_open, 400, 24);
            t.once<shouliezhe_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            t.aura<shouliezhe_skill4>();
            break;
        case ClassId::cike:
            t.once<cike_skill2>(h.skill_2_level, h.skill_2_open, 400, 24);
            t.once<cike_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            break;
        case ClassId::shuangdaocike:
            t.once<shuangdao_skill2>(h.skill_2_level, h.skill_2_open, 400, 24);
            t.once<shuangdao_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            t.aura<shuangdao_skill4>();
            break;
        case ClassId::guijianshi: {
            t.once<guijianshi_skill2>(h.skill_2_level, h.skill_2_open, 400, 24);
            const double s2 = h.skill_2_level;
            // Does not look at the flag, so it can heal many times in a run. At level 2 the chance
            // is 0.04, and a damage of 200 heals 200 * 2 * 0.05 = 20, added to the hit points the
            // whole party shares.
            if (s2 > 0 && h.can_hit == 0 && S_critical(w, 0.02 * s2)) {
                const double heal = h.damage * s2 * 0.05;
                g.player_hp += heal;
                const Player_HP* bar = w.first<Player_HP>();
                show_heal(w, bar ? bar->x : 0, bar ? bar->y : 0, heal);
                w.create<cike_skill_buff>(h.x + 25, h.y + 25);
                h.skill_2_open = 0;
            }
            t.once<guijianshi_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            // Must stay before aura(), which sets skill_4_open to 0 and would make this test fail.
            // The flag also keeps the bonus from growing every frame. Level 4 adds 0.005 * 4 =
            // 0.02 to each hero, the owner included.
            if (h.skill_4_level > 0 && h.skill_4_open == 1) {
                const double bonus = 0.005 * h.skill_4_level;
                w.each<Player_father>([&](Player_father& other) { other.buff_critical += bonus; });
            }
            t.aura<guijianshi_skill4>();
            break;
        }
        case ClassId::fashi:
            t.once<fashi_skill2>(h.skill_2_level, h.skill_2_open, 400, 24);
            t.once<fashi_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            break;
        case ClassId::leidianfashi:
            t.attack_once<leidian_skill2>(h.skill_2_level, h.skill_2_open, 0.01 * h.skill_2_level, 400, 24,
                                          none);
            t.once<leidian_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            t.once<leidian_skill4>(h.skill_4_level, h.skill_4_open, 464, 0);
            break;
        case ClassId::huoyanfashi:
            t.attack_once<huoyan_skill2>(h.skill_2_level, h.skill_2_open, 0.01 * h.skill_2_level, 400, 24,
                                         none);
            t.once<huoyan_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            t.once<huoyan_skill4>(h.skill_4_level, h.skill_4_open, 464, 0);
            break;
        case ClassId::mushi:
            t.attack_repeat<mushi_skill2>(h.skill_2_level, 0.02 * h.skill_2_level, 400, 24,
                                          [](mushi_skill2& p) { p.buff_timer = 3; });
            t.once<mushi_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            break;
        case ClassId::shenmu:
            t.attack_repeat<shenmu_skill2>(h.skill_2_level, 0.02 * h.skill_2_level, 400, 24,
                                           [](shenmu_skill2& p) { p.buff_timer = 5; });
            t.once<shenmu_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            t.once<shenmu_skill4>(h.skill_4_level, h.skill_4_open, 464, 24);
            break;
        case ClassId::anmu:
            t.once<anmu_skill2>(h.skill_2_level, h.skill_2_open, 400, 24);
            t.once<anmu_skill3>(h.skill_3_level, h.skill_3_open, 432, 24);
            t.once<anmu_skill4>(h.skill_4_level, h.skill_4_open, 464, 24);
            break;
        default:
            break;
    }
}
