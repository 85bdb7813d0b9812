/*
 * Runs the boss 3 fight, where each landed attack also rolls the next cast. land_attack() sets
 * skill_choice, boss_3_skill() turns it into a cast sprite, and cast_effect() acts on that sprite.
 * Bullets are only shown: damage goes through the Player_HP bar, the debuffs or the shared
 * player_hp. Apart from the casts, readiness() raises a shield that switches the boss's fantan
 * flag on and off, and the healing source sends pulses that raise pods, which heal bosses and
 * release monsters when broken.
 */
#include "enemies/boss_3.h"

#include "enemies/debuffs.h"
#include "engine/sprites.h"
#include "heroes/attack.h"
#include "heroes/damage_numbers.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(enemy_3_boss)
REGISTER_OBJECT(O_buff_fantan)
REGISTER_FAMILY(O_bullet_father)
REGISTER_OBJECT(O_bullet_poison)
REGISTER_OBJECT(O_bullet_ice)
REGISTER_OBJECT(O_bullet_power)
REGISTER_OBJECT(O_bg3_1)
REGISTER_OBJECT(O_bg3_1_effect)
REGISTER_OBJECT(O_bg3_8)
COLLIDES(O_buff_fantan, enemy_3_boss)

namespace {

template <class Bullet>
void fan(enemy_3_boss& self) {
    // Spreads five bullets around bullet_dir: for 180 they leave at 150, 165, 180, 195 and 210.
    // The speed passed on is the one the bullet's create() has already set.
    for (double d : {-30.0, -15.0, 0.0, 15.0, 30.0})
        if (auto* b = self.world().create<Bullet>(self.x, self.y)) {
            b->motion_set(self.bullet_dir + d, b->speed);
            b->image_angle = self.bullet_dir + d;
        }
}

void heal_with_glow(eng::World& w, enemy_father& e, double share) {
    const double amount = e.max_hp * share;
    e.hp += amount;
    w.create<O_bg3_zhiliao_effect>(e.x, e.y);
    if (auto* n = w.create<jiaxue_text>(e.x, e.y)) n->jiaxuetext = amount;
}

}  // namespace

const BossProfile& enemy_3_boss::profile() const {
    static const BossProfile s = [] {
        BossProfile b;
        b.scale = 4;
        b.first_cast = 360;
        b.after_cast = 360;
        b.attack_threshold = 200;
        b.walk_speed = 1;
        b.attack_shout = "boss_3_lagong";
        b.walk_sprite = "s_enemy_3_boss";
        b.attack_sprite = "s_enemy_3_boss_attack";
        b.aura_dx = -5;
        b.aura_dy = 10;
        b.aura_scale = 3;
        b.badge_dy = -60;
        b.caption_dx = 40;
        b.caption_dy = -50;
        return b;
    }();
    return s;
}

void enemy_3_boss::before_stats() {
    // Its fight, and every common enemy made after it, runs at the hardest difficulty.
    g().boss_nandu = 3;
}

void enemy_3_boss::create() {
    BOSS_FATHER::create();
    skill_choice = 0;
    fantan_timer = 0;
    bskill_fantan = 0;
    fantan = 0;
    huifu = 0;
    skill_bar = eng::spr("s_enemy_3_boss_bing_bar");
}

void enemy_3_boss::face() {
    // Headings of exactly 90 or 270 count as leftward. A negative heading, such as the -45
    // turn_from_wall can give, passes the first test and counts as rightward. bullet_dir is always
    // the opposite side, and fan() relies on it.
    if (move_dir < 90 || move_dir > 270) {
        image_xscale = image_scalse;
        bullet_dir = 180;
    } else {
        image_xscale = -image_scalse;
        bullet_dir = 0;
    }
    image_yscale = image_scalse;
}

void enemy_3_boss::readiness() {
    // The flag is 1 only from the call that raises a shield until the next call; the shield's
    // lasting effect is kept in fantan.
    bskill_fantan = 0;
    fantan_timer += 1;
    if (fantan_timer < 1200) return;
    fantan_timer = 0;
    bskill_fantan = 1;
    sound_play(world(), "boss_3_mofadun");
    if (auto* s = world().create<O_buff_fantan>(x, y)) s->image_xscale = s->image_yscale = 2;
}

void enemy_3_boss::land_attack() {
    eng::World& w = world();
    // Chosen here for the next cast and not cleared by it, so a cast that follows without a new
    // attack repeats the same shot.
    skill_choice = static_cast<double>(w.rng().irandom(1, 2));
    boss_state = BossState::walking;
    attack_timer = 0;
    Player_HP* bar = w.first<Player_HP>();
    if (bar) bar->image_blend = eng::c_red;
    // Has to come before the loop, which shares out the rolled damage.
    roll_damage();
    fan<O_bullet_poison>(*this);
    // The volley flies even without a bar, but the clouds and hits need one to land on.
    if (!bar) return;
    // Five hits share one roll. For damage 100 each normal hit takes 20, 100 in all, and each
    // cloud carries 10 of its own.
    for (int i = 0; i < 5; ++i) {
        if (auto* cloud = w.create<O_debuff_du>(bar->x + w.rng().random_range(10, 200),
                                                bar->y + w.rng().random_range(10, 40)))
            cloud->damage = damage * 0.1;
        // A critical doubles its tenth, so it takes a fifth as a normal hit does.
        if (S_critical(w, critical + buff_critical) == 1)
            C_enemy_critical_damage_text(*bar, damage * 0.1);
        else
            C_enemy_damage_text(*bar, damage * 0.2);
    }
}

void boss_3_skill(enemy_3_boss& self) {
    if (self.skill_choice == 1) {
        self.cast_show(eng::spr("s_enemy_3_boss_bing"), eng::spr("s_enemy_3_boss_bing_bar"), "boss_3_lagong",
                       "冰霜射击！");
    } else if (self.skill_choice == 2) {
        self.cast_show(eng::spr("s_enemy_3_boss_juneng"), eng::spr("s_enemy_3_boss_juneng_bar"),
                       "boss_3_lagong", "聚能射击！");
    } else {
        // skill_choice is 0 until the first attack lands, so a cast before that stands still and
        // does nothing.
        self.set_speed(0);
        self.bei_daduan = 0;
    }
}

void enemy_3_boss::cast() {
    boss_3_skill(*this);
}

void enemy_3_boss::cast_effect() {
    eng::World& w = world();
    if (sprite_index == eng::spr("s_enemy_3_boss_bing")) {
        fan<O_bullet_ice>(*this);
        w.each<Player_father>([&](Player_father& h) { w.create<O_debuff_bing>(h.x + 25, h.y + 25); });
    } else if (sprite_index == eng::spr("s_enemy_3_boss_juneng")) {
        fan<O_bullet_power>(*this);
        if (Player_HP* bar = w.first<Player_HP>()) {
            // Half the bar's width centres the number over it; with an unknown sprite it sits at
            // the bar's left edge.
            const eng::SpriteInfo* s = eng::sprites().by_id(bar->sprite_index);
            if (auto* t = w.create<player_critical_damage_box_text>(bar->x + (s ? s->w / 2.0 : 0), bar->y)) {
                t->damage_text = damage * 3;
                t->text_color = eng::c_yellow;
            }
        }
        // Uses the damage as it stands, with no new roll: 50 takes 150. It stands outside the bar
        // check, so the loss happens even when no number can be shown.
        g().player_hp -= damage * 3;
    }
}

void enemy_3_boss::on_enrage() {
    attack_Maxtimer = 100;
    // Puts the shield clock 200 short of its limit, so the next shield comes 200 counts after the
    // enrage wherever the clock stood.
    fantan_timer = 1000;
    skill_timer = 200;
}

void enemy_3_boss::destroy() {
    eng::World& w = world();
    // Only a boss that fell takes the remaining enemies with it; one removed in another way leaves
    // them.
    if (fell()) w.destroy_all<enemy_father>();
    BOSS_FATHER::destroy();
}

// ---- reflecting shield ----

void O_buff_fantan::create() {
    sprite_index = eng::spr("O_buff_fantan");
    depth = -2;
    timer = 300;
    sound_play(world(), "effect_mofadun");
    world().each<enemy_3_boss>([](enemy_3_boss& b) { b.fantan = 1; });
}

void O_buff_fantan::step() {
    timer -= 1;
    // Counting from 300 to below zero takes 301 steps. The shield also goes as soon as the fight
    // flag drops to 0.
    if (timer < 0 || g().zhandou_restart == 0) world().destroy(this);
}

void O_buff_fantan::collision(eng::Instance& other) {
    // Contact with the boss is what moves the shield along; it has no reference to the boss it
    // belongs to.
    x = other.x;
    y = other.y;
}

void O_buff_fantan::destroy() {
    // Every shield that goes ends the reflect, even while a later one still shows round the boss.
    world().each<enemy_3_boss>([](enemy_3_boss& b) { b.fantan = 0; });
}

// ---- projectiles ----

void O_bullet_father::create() {
    // The sprite is looked up by the object's own name, so a new bullet type needs a sprite of the
    // same name.
    sprite_index = eng::spr(object_name());
    image_xscale = image_yscale = 2.5;
    set_speed(8);
    depth = -3;
}

void O_bullet_father::step() {
    // A slow brake: from 8 the speed is down to 7 after 100 steps.
    set_speed(speed - 0.01);
}

void O_bullet_father::outside_room() {
    world().destroy(this);
}

void O_bullet_poison::create() {
    O_bullet_father::create();
    sound_play(world(), "boss_3_feixing_du");
}
void O_bullet_ice::create() {
    O_bullet_father::create();
    sound_play(world(), "boss_3_feixing_bing");
}
void O_bullet_power::create() {
    O_bullet_father::create();
    sound_play(world(), "boss_3_feixing_huo");
}

// ---- healing source and its pulse ----

void O_bg3_1::create() {
    sprite_index = eng::spr("O_bg3_1");
    image_xscale = image_yscale = 2;
    depth = 0;
    timer = 0;
    timer_max = 300;
}

void O_bg3_1::step() {
    arena_father::step();
    if (!alive()) return;
    if (timer <= 300) timer += 1;
    // Pulses whether or not a boss or any enemy is present; the pulse itself decides what there is
    // to do.
    if (timer >= 300) {
        world().create<O_bg3_1_effect>(x, y);
        timer = 0;
    }
}

void O_bg3_1_effect::create() {
    sprite_index = eng::spr("O_bg3_1_effect");
    image_xscale = image_yscale = 0.7;
    depth = -80;
    sound_play(world(), "item_chixuzhiliao");
}

void O_bg3_1_effect::animation_end() {
    eng::World& w = world();
    // The world was fetched beforehand because the work goes on after this object is given up.
    w.destroy(this);
    // The heal comes when the animation ends, not when the pulse appears. Pods are not common
    // enemies, so they get none of it.
    w.each<enemy_xiaoguai_father>([&](enemy_xiaoguai_father& e) { heal_with_glow(w, e, 0.05); });
    // Counted before creating, which keeps the pulses from raising a pod while two already stand.
    if (w.count<O_bg3_8>() < 2 && w.exists<BOSS_FATHER>())
        w.create<O_bg3_8>(static_cast<double>(w.rng().irandom(100, 450)),
                          static_cast<double>(w.rng().irandom(380, 500)));
}

// ---- pod ----

void O_bg3_8::create() {
    // The base create() is not called, so every value the pod depends on is set here.
    hp = max_hp = 10;
    dunqiang = 1;
    wudi = fantan = 0;
    enemy_num = static_cast<double>(world().rng().irandom(1, 3));
    can_zhiliao = 1;
    enemy_number = -1;
    skill_timer = 0;
    image_xscale = image_yscale = 2;
    sprite_index = eng::spr("BG_3_9_1");
}

void O_bg3_8::begin_step() {
    // Clears any tint at the start of each step, so a colour set during one step does not last
    // into the next.
    image_blend = eng::c_white;
}

void O_bg3_8::step() {
    // can_zhiliao makes the break happen once, though hp stays at zero while the breaking
    // animation plays.
    if (hp > 0 || can_zhiliao != 1) return;
    eng::World& w = world();
    Globals& gl = g();
    sprite_index = eng::spr("BG_3_9_2");
    image_index = 0;
    image_speed = 1;
    can_zhiliao = 0;
    // Without a boss the pod still breaks open, but it heals nobody and releases nothing.
    if (!w.exists<BOSS_FATHER>()) return;
    // Moves the heroes' target from the broken pod to the boss closest to it.
    gl.target_enemy = w.nearest<BOSS_FATHER>(x, y);
    w.each<BOSS_FATHER>([&](BOSS_FATHER& b) { heal_with_glow(w, b, 0.1); });
    struct Release {
        int count, lo, hi;
    };
    // Count, lowest key and highest key: kind 1 lets out three from keys 1 to 3, kind 3 just one
    // from 3 to 5. The clamp below keeps an enemy_num outside 1 to 3 within the array.
    constexpr Release kinds[3] = {{3, 1, 3}, {2, 2, 4}, {1, 3, 5}};
    const Release& r = kinds[std::clamp(static_cast<int>(enemy_num), 1, 3) - 1];
    const ObjectTable& table = gl.enemy_table(gl.enemy_group);
    for (int i = 0; i < r.count; ++i) {
        auto it = table.find(static_cast<int>(w.rng().irandom(r.lo, r.hi)));
        if (it != table.end() && it->second) w.create(*it->second, x, y);
    }
}

void O_bg3_8::animation_end() {
    if (sprite_index == eng::spr("BG_3_9_1")) {
        // The unbroken pod plays its animation once and then rests on this picture; the broken one
        // is removed when its own ends.
        image_index = 9;
        image_speed = 0;
    } else if (sprite_index == eng::spr("BG_3_9_2")) {
        world().destroy(this);
    }
}

void O_bg3_8::draw() {
    draw_self();
    // The bar's picture number is hp less one: full at 10 shows picture 9, and the last point
    // shows picture 0.
    if (hp > 0) world().canvas().sprite(eng::spr("enemy_skill_bar6"), hp - 1, x - 40, y + 25, 1.3, 1.3);
}

void O_bg3_8::tap() {
    eng::World& w = world();
    g().target_enemy = this;
    // The pod is itself an enemy, so at least two must exist for the furthest to be a different
    // one.
    if (w.count<enemy_father>() >= 2) g().target_enemy_2 = w.furthest<enemy_father>(x, y);
}
