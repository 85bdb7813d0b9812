// What the heroes' combat shows: the swing beside a hero, the impact on its target (on the party's
// bar for the priests) with its size and hit sound, and the pop-ups of a landed slow or poison.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprites.h"
#include "heroes/attack_effects.h"
#include "heroes/class_table.h"
#include "heroes/player_hp.h"
#include "tests/heroes_fixture.h"

namespace {

using heroes_test::Room;

template <class T>
const eng::ObjectType* t() {
    return &T::static_type();
}

TEST(Swings, FadeAndGrowOverFiftyFramesInTheClassColour) {
    Room r;
    auto* h = r.hero<player_qishi>(2);
    r.enemy(272, 300);
    r.s.run(1);
    auto* s = r.w.create<player_qishi_attack_effect>(h->x + 25, h->y + 25);
    // No hero is passed to create, so the swing has to find its owner from the place where it
    // appears, 25 pixels off the hero's position both ways.
    EXPECT_EQ(s->father.get(r.w), h);
    EXPECT_EQ(s->depth, -1);
    EXPECT_EQ(s->image_blend, 12040119);
    EXPECT_EQ(s->sprite_index, eng::spr("qishi_attack"));
    int frames = 0;
    double last_scale = 0;
    // s is read only while the swing still exists; the limit of 100 keeps a swing that does not
    // end from hanging the test.
    while (r.w.exists<player_qishi_attack_effect>() && frames < 100) {
        last_scale = s->image_xscale;
        r.s.run(1);
        ++frames;
    }
    EXPECT_EQ(frames, 50);
    // The last reading comes before the 50th frame, when 49 have run, and shows 48 growths: 1 +
    // 0.03 * 48 = 2.44.
    EXPECT_NEAR(last_scale, 1 + 0.03 * 48, 1e-9);  // drawn at the size before the last growth
}

TEST(Swings, EachClassPutsItsOwnImpactWhereItBelongs) {
    struct Case {
        ClassId class_id;
        const eng::ObjectType* impact;
        const char* sound;
        // True for mushi and shenmu, whose impact goes to the party's bar, 43 pixels below its y.
        // anmu strikes the enemy like the rest.
        bool on_bar;
    };
    const Case cases[] = {
        {ClassId::zhanshi, t<zhanshi_hit_effect>(), "zhanshi_hit", false},
        {ClassId::sheshou, t<sheshou_hit_effect>(), "sheshou_hit", false},
        {ClassId::cike, t<cike_hit_effect>(), "cike_hit", false},
        {ClassId::fashi, t<fashi_hit_effect>(), "fashi_hit", false},
        {ClassId::mushi, t<mushi_hit_effect>(), "mushi_hit", true},
        {ClassId::kuang_zhanshi, t<kuangbao_hit_effect>(), "kuangzhanshi_hit", false},
        {ClassId::qishi, t<qishi_hit_effect>(), "qishi_hit", false},
        {ClassId::hanbingsheshou, t<hanbinsheshou_hit_effect>(), "hanbingsheshou_hit", false},
        {ClassId::shouliezhe, t<shouliezhe_hit_effect>(), "shouliezhe_hit", false},
        {ClassId::shuangdaocike, t<shuangdao_hit_effect>(), "shuangdao_hit", false},
        {ClassId::guijianshi, t<guijianshi_hit_effect>(), "guijianshi_hit", false},
        {ClassId::leidianfashi, t<leidianfashi_hit_effect>(), "leidian_hit", false},
        {ClassId::huoyanfashi, t<huoyanfashi_hit_effect>(), "huoyanfashi_hit", false},
        {ClassId::shenmu, t<shenmu_hit_effect>(), "shenmu_hit", true},
        {ClassId::anmu, t<anmu_hit_effect>(), "anmu_hit", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.class_id);
        Room r;
        auto* e = r.enemy(300, 250);
        // This frame lets the enemy become the target. The swing places its impact while it is
        // being created, so a target chosen later would come too late.
        r.s.run(1);
        ASSERT_EQ(r.g.target_enemy.get(r.w), e);
        // The swing stands at (100, 100), away from the enemy at (300, 250), so an impact that
        // took the swing's place instead of its target's would show.
        eng::Instance* s = r.w.create(hero_class(c.class_id).swing(), 100, 100);
        EXPECT_EQ(s->image_blend, hero_class(c.class_id).col);
        // Counted over the base type, so an extra impact of another class would be noticed too,
        // and first() below has just one to find.
        ASSERT_EQ(r.w.count(Player_father_skill_effect::static_type()), 1);
        eng::Instance* hit = r.w.first(Player_father_skill_effect::static_type());
        EXPECT_EQ(&hit->type(), c.impact);
        const Player_HP* bar = r.s.first<Player_HP>();
        const double wx = c.on_bar ? bar->x : e->x, wy = c.on_bar ? bar->y + 43 : e->y;
        EXPECT_EQ(hit->x, wx);
        EXPECT_EQ(hit->y, wy);
        EXPECT_EQ(r.s.audio.count_calls("play", c.sound), 1);
    }
}

TEST(Impacts, SizesAndSoundsByTheirSprite) {
    struct Case {
        const eng::ObjectType* type;
        const char* sprite;
        // Both scales are listed because the effects of mushi and shenmu are stretched sideways
        // only, for example 2.8 by 1.
        double xs, ys;
        const char* sound;
    };
    const Case cases[] = {
        {t<zhanshi_hit_effect>(), "attack_effect_zhanshi", 1.5, 1.5, "zhanshi_hit"},
        {t<zhanshi_skill_effect>(), "skill_effect_zhanshi", 1.5, 1.5, "zhanshi_skillhit"},
        {t<kuangbao_hit_effect>(), "attack_effect_kuangbao", 1.5, 1.5, "kuangzhanshi_hit"},
        {t<kuangbao_skill_effect>(), "skill_effect_kuangbao", 1.5, 1.5, "kuangzhanshi_skillhit"},
        {t<qishi_hit_effect>(), "attack_effect_qishi", 1.5, 1.5, "qishi_hit"},
        {t<qishi_skill_effect>(), "skill_effect_qishi", 1.5, 1.5, "qishi_skillhit"},
        {t<sheshou_hit_effect>(), "attack_effect_sheshou", 1.6, 1.6, "sheshou_hit"},
        {t<hanbinsheshou_hit_effect>(), "attack_effect_hanbinsheshou", 0.8, 0.8, "hanbingsheshou_hit"},
        {t<shouliezhe_hit_effect>(), "attack_effect_shouliezhe", 2, 2, "shouliezhe_hit"},
        {t<cike_hit_effect>(), "attack_effect_cike", 1.5, 1.5, "cike_hit"},
        {t<shuangdao_hit_effect>(), "attack_effect_shuangdao", 1, 1, "shuangdao_hit"},
        {t<shuangdao_skill_effect>(), "skill_effect_shuangdao", 1, 1, "shuangdao_skillhit"},
        {t<guijianshi_hit_effect>(), "attack_effect_guijianshi", 1.6, 1.6, "guijianshi_hit"},
        {t<guijianshi_skill_effect>(), "skill_effect_guijianshi", 1.5, 1.5, "guijianshi_skillhit"},
        {t<fashi_hit_effect>(), "attack_effect_fashi", 1.6, 1.6, "fashi_hit"},
        {t<fashi_skill_effect>(), "skill_effect_fashi", 1.6, 1.6, "fashi_skillhit"},
        {t<leidianfashi_hit_effect>(), "attack_effect_leidianfashi", 1, 1, "leidian_hit"},
        {t<leidianfashi_skill_effect>(), "skill_effect_leidianfashi", 2.5, 2.5, "leidianfashi_skillhit"},
        {t<huoyanfashi_hit_effect>(), "attack_effect_huoyanfashi", 0.2, 0.2, "huoyanfashi_hit"},
        {t<huoyanfashi_skill_effect>(), "skill_effect_huoyanfashi", 2.5, 2.5, "huoyanfashi_skillhit"},
        {t<mushi_hit_effect>(), "attack_effect_mushi", 2.8, 1, "mushi_hit"},
        {t<mushi_skill_effect>(), "skill_effect_mushi", 3.2, 1, "mushi_skillhit"},
        {t<shenmu_hit_effect>(), "attack_effect_shenmu", 2.8, 1, "shenmu_hit"},
        {t<shenmu_skill_effect>(), "skill_effect_shenmu", 3.7, 1, "shenmu_skillhit"},
        {t<anmu_hit_effect>(), "attack_effect_anmu", 1, 1, "anmu_hit"},
        {t<anmu_skill_effect>(), "skill_effect_anmu", 1, 1, "anmu_skillhit"},
    };
    // One room serves all rows, and its record of played sounds runs on through the loop. The
    // count of 1 holds because no two rows share a sound.
    Room r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        eng::Instance* e = r.w.create(*c.type, 200, 200);
        EXPECT_EQ(e->sprite_index, eng::spr(c.sprite));
        EXPECT_EQ(e->image_xscale, c.xs);
        EXPECT_EQ(e->image_yscale, c.ys);
        // Compared with the setting in the globals and not with a number, so the impacts have to
        // follow it when it changes.
        EXPECT_EQ(e->depth, r.g.show_damage_hit_effect);
        EXPECT_EQ(r.s.audio.count_calls("play", c.sound), 1);
    }
    // Each is gone when its animation has played once.
    r.s.run(200);
    EXPECT_EQ(r.w.count(Player_father_skill_effect::static_type()), 0);
}

TEST(Impacts, SilentWhileTheSoundIsOff) {
    Room r;
    // Set before the impact is made, since the sound starts on creation.
    r.g.audio_open = 0;
    r.w.create<zhanshi_hit_effect>(200, 200);
    EXPECT_EQ(r.s.audio.count_calls("play", "zhanshi_hit"), 0);
}

TEST(Swings, AHunterStrikingTwoShowsTwoImpactsAndOneEnemyOne) {
    Room r;
    auto* h = r.hero<player_shouliezhe>(1);
    auto* a = r.enemy(200, 300);
    r.s.run(1);
    // With target_number at 1 the swing serves the second target as well, but only if there is
    // one: with a single enemy it makes one impact.
    h->target_number = 1;
    r.w.create<player_shouliezhe_attack_effect>(h->x + 25, h->y + 25);
    EXPECT_EQ(r.w.count<shouliezhe_hit_effect>(), 1) << "one enemy alive: one impact";
    auto* b = r.enemy(400, 100);
    r.s.run(1);
    ASSERT_EQ(r.g.target_enemy_2.get(r.w), b);
    // Set again, so that the second swing starts from the same state whatever the frame in between
    // did to the field.
    h->target_number = 1;
    r.w.create<player_shouliezhe_attack_effect>(h->x + 25, h->y + 25);
    // The first impact is still playing one frame later, so the count is 1 + 2 = 3, and the sounds
    // agree.
    EXPECT_EQ(r.w.count<shouliezhe_hit_effect>(), 3);
    EXPECT_EQ(r.s.audio.count_calls("play", "shouliezhe_hit"), 3);
    int on_b = 0;
    // Each match adds 1. Just one of the three may lie on b; two there would mean that the main
    // target had been passed over.
    r.w.each<shouliezhe_hit_effect>([&](shouliezhe_hit_effect& i) { on_b += i.x == b->x && i.y == b->y; });
    EXPECT_EQ(on_b, 1);
    (void)a;
}

TEST(PopUps, ASlowAndAPoisonShowWithTheirSounds) {
    Room r;
    auto* slow = r.w.create<de_buff_jiansu>(100, 100);
    auto* poison = r.w.create<de_buff_poison>(120, 100);
    EXPECT_EQ(slow->depth, r.g.show_damage_hit_effect);
    EXPECT_EQ(poison->image_xscale, 1);
    EXPECT_EQ(r.s.audio.count_calls("play", "effect_jiansu"), 1);
    EXPECT_EQ(r.s.audio.count_calls("play", "effect_du"), 1);
    r.s.run(200);
    // Both pop-ups are counted through their common base, so 0 means that both have ended by
    // themselves.
    EXPECT_EQ(r.w.count<Player_father_buff_debuff>(), 0);
}

}  // namespace
