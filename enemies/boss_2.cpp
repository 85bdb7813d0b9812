/*
 * Runs the boss 2 fight around a shared count of unbroken eggs, egg_num. The arena set-up puts it
 * at ten, an egg takes one off when it breaks in its own step(), and the boss's revive adds one
 * back; readiness() and boss_2_skill() choose casts by that count. The chosen cast shows a sprite,
 * and cast_effect() recognises the skill by it. Eggs change state through enemy_state, with step()
 * matching the sprite to it and animation_end() closing the passing states.
 */
#include "enemies/boss_2.h"

#include "engine/sprites.h"
#include "runs/doors.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(enemy_2_boss)
REGISTER_OBJECT(O_bg2_4)

namespace {
int egg_sprite(double state) {
    // The state is stored as a double, so it is cut to a whole number first; any value outside the
    // three cases shows the whole egg.
    switch (static_cast<int>(state)) {
        case EggState::hit:
            return eng::spr("egg_attack");
        case EggState::broken:
            return eng::spr("egg_dead");
        case EggState::reviving:
            return eng::spr("egg_fuhuo");
        default:
            return eng::spr("egg_slider");
    }
}
}  // namespace

const BossProfile& enemy_2_boss::profile() const {
    static const BossProfile s = [] {
        BossProfile b;
        b.scale = 2.5;
        b.first_cast = 360;
        b.after_cast = 360;
        b.attack_threshold = 200;
        b.walk_speed = 0;
        b.attack_shout = "boss_2_attack";
        b.walk_sprite = "s_enemy_2_boss";
        b.attack_sprite = "s_enemy_2_boss_attack";
        b.aura_dx = -5;
        b.aura_dy = -40;
        b.aura_scale = 2;
        b.regen_dx = 0;
        b.regen_dy = 27;
        b.caption_dx = 20;
        b.caption_dy = -60;
        b.cap_late = true;
        return b;
    }();
    return s;
}

void enemy_2_boss::create() {
    BOSS_FATHER::create();
    fuhuo_num = fuhuo_num_max = 2;
    dadan_num = dadan_num_max = 1;
    fuhuo_cd = jinhua_cd = 900;
    bskill_fuhuo = bskill_jinhua = 0;
    canskill_dapo = bskill_wudi = 1;
    wudi_timer = 600;
    huifu = 1;
}

void enemy_2_boss::readiness() {
    eng::World& w = world();
    // Evolving needs at least one common enemy to work on, and reviving needs at least one egg
    // missing from the ten.
    bskill_jinhua = w.exists<enemy_xiaoguai_father>() && jinhua_cd <= 0 ? 1 : 0;
    bskill_fuhuo = g().egg_num < 10 && fuhuo_cd <= 0 ? 1 : 0;
}

// An interrupted boss 2 waits the whole cooldown again before it evolves the monsters or revives eggs.
void enemy_2_boss::on_interrupted() {
    jinhua_cd = 900;
    fuhuo_cd = 900;
}

void enemy_2_boss::cooldowns() {
    // Both cooldowns pause while a cast is under way.
    if (boss_state == BossState::casting) return;
    if (fuhuo_cd > 0) fuhuo_cd -= 1;
    if (jinhua_cd > 0) jinhua_cd -= 1;
}

void enemy_2_boss::frame_end() {
    enemyskill_wudi_boss(*this);
}

void boss_2_arena_ready(eng::World& w) {
    // Must equal the number of eggs standing, because later changes only add or take off one at a
    // time.
    w.g().egg_num = 10;
}

// Revive comes before evolve, and the smash, which has no cooldown, is used when neither is ready
// and unbroken eggs remain.
void boss_2_skill(enemy_2_boss& self) {
    if (self.bskill_fuhuo == 1) {
        self.cast_show(eng::spr("s_enemy_2_boss_fuhuo"), eng::spr("s_enemy_2_boss_fuhuo_bar"),
                       "boss_2_zhaohuan", "能量修复");
    } else if (self.bskill_jinhua == 1) {
        self.cast_show(eng::spr("s_enemy_2_boss_jinhua"), eng::spr("s_enemy_2_boss_jinhua_bar"),
                       "boss_2_jinhua", "能量进化");
    } else if (self.g().egg_num > 0) {
        self.cast_show(eng::spr("s_enemy_2_boss_dadan"), eng::spr("s_enemy_2_boss_dadan_bar"),
                       "boss_2_attack", "能量催发");
    } else {
        // Nothing allowed: the boss plays out what it shows as an empty cast.
        self.set_speed(0);
        self.bei_daduan = 0;
    }
}

void enemy_2_boss::cast() {
    boss_2_skill(*this);
}

bool enemy_2_boss::shows_cast_bar() const {
    // Tests the same two flags that boss_2_skill() puts first, so a smash or an empty cast reports
    // no bar.
    return bskill_jinhua == 1 || bskill_fuhuo == 1;
}

void enemy_2_boss::cast_effect() {
    eng::World& w = world();
    Globals& gl = g();
    if (sprite_index == eng::spr("s_enemy_2_boss_dadan")) {
        w.each<O_bg2_4>([&](O_bg2_4& egg) {
            // dadan_num is a budget spent along the loop: one egg is smashed, two after the
            // enrage. Emptying cur_hp is enough, as the egg's own step() then breaks it, hatches
            // it and lowers egg_num.
            if (dadan_num > 0 && egg.enemy_state == EggState::whole) {
                egg.cur_hp = 0;
                dadan_num -= 1;
            }
        });
    } else if (sprite_index == eng::spr("s_enemy_2_boss_jinhua")) {
        // Marks only those alive now; monsters hatched later wait for another cast.
        w.each<enemy_xiaoguai_father>([](enemy_xiaoguai_father& e) { e.jinhua = 1; });
        jinhua_cd = 900;
    } else if (sprite_index == eng::spr("s_enemy_2_boss_fuhuo")) {
        w.each<O_bg2_4>([&](O_bg2_4& egg) {
            if (fuhuo_num > 0 && egg.enemy_state == EggState::broken) {
                egg.image_index = 0;
                egg.image_speed = 1;
                egg.level = 8;
                // The hit points must be refilled along with the state, or the egg's next step()
                // would break it again. Setting can_zhaohuan lets it hatch once more, and level 8
                // undoes what earlier taps took off.
                egg.cur_hp = egg.max_hp;
                egg.can_zhaohuan = 1;
                egg.enemy_state = EggState::reviving;
                fuhuo_num -= 1;
                gl.egg_num += 1;
            }
        });
        fuhuo_cd = 900;
    }
    // Refilled after whichever cast has run, so each revive or smash starts with its full budget.
    fuhuo_num = fuhuo_num_max;
    dadan_num = dadan_num_max;
}

void enemy_2_boss::on_enrage() {
    // Raises the current budget as well as its refill, so the very next cast already uses the
    // larger number.
    fuhuo_num = fuhuo_num_max = 4;
    dadan_num = dadan_num_max = 2;
}

void enemy_2_boss::draw_shield() {
    if (wudi != 1) return;
    const int shield = eng::spr("enemy_buff_wudi");
    const eng::SpriteInfo* s = eng::sprites().by_id(shield);
    // Each picture lasts six world frames. With four pictures the cycle is 24 frames, and world
    // frame 39 gives 39 % 24 = 15, then 2.5.
    const double frame = s ? static_cast<double>(world().frame() % (s->frames * 6)) / 6.0 : 0;
    world().canvas().sprite(shield, frame, x, y, 0.8 * image_scalse, 1.5 * image_scalse);
}

// ---- eggs ----

void O_bg2_4::create() {
    cur_hp = max_hp = 320;
    level = 8;
    can_zhaohuan = 1;
    enemy_state = EggState::whole;
    sprite_index = egg_sprite(EggState::whole);
    image_xscale = image_yscale = 0.3;
}

void O_bg2_4::step() {
    arena_father::step();
    if (!alive()) return;
    eng::World& w = world();
    Globals& gl = g();
    const int shown = egg_sprite(enemy_state);
    // The picture restarts only when the sprite really changes, so a second tap during the hurt
    // animation does not rewind it.
    if (sprite_index != shown) {
        sprite_index = shown;
        image_index = 0;
    }
    if (cur_hp <= 0) {
        if (enemy_state != EggState::broken) image_index = 0;
        enemy_state = EggState::broken;
        sprite_index = egg_sprite(EggState::broken);
        image_speed = 1;
        // An egg with no hit points comes through here on every step; this flag limits the sound,
        // the hatching and the count to the first one.
        if (can_zhaohuan == 1) {
            sound_play(w, "item_dankeposui");
            can_zhaohuan = 0;
            const ObjectTable& table = gl.enemy_table(gl.enemy_group);
            auto it = table.find(static_cast<int>(level));
            // No entry for the level means nothing hatches, but the egg still leaves the count.
            if (it != table.end() && it->second) w.create(*it->second, x, y);
            gl.egg_num -= 1;
        }
    } else if (enemy_state == EggState::whole && w.exists<BOSS_FATHER>()) {
        // Only a whole egg drains, not one that is hit or reviving. Untouched, 320 at 0.2 a step
        // lasts about 1600 steps.
        cur_hp -= 0.2;
    }
}

void O_bg2_4::animation_end() {
    if (enemy_state == EggState::hit || enemy_state == EggState::reviving) {
        enemy_state = EggState::whole;
    } else if (enemy_state == EggState::broken) {
        image_index = image_number() - 1;
        image_speed = 0;
    }
}

void O_bg2_4::draw() {
    draw_self();
    if (cur_hp <= 0) return;
    const eng::SpriteInfo* s = eng::sprites().by_id(sprite_index);
    const double dw = s ? s->w * image_xscale : 0, dh = s ? s->h * image_yscale : 0;
    // The offsets use the scaled size: a picture 200 wide at scale 0.3 is 60, which puts the bar's
    // left end 12 left of x. The bar itself keeps a fixed 20 by 5.
    const double x1 = x - dw / 5, y1 = y - dh / 3;
    const int pink = eng::make_color_rgb(255, 127, 152);
    UI_hp_bar_2(*this, cur_hp, max_hp, x1, y1, x1 + 20, y1 + 5, pink, pink);
}

void O_bg2_4::tap() {
    eng::World& w = world();
    if (cur_hp <= 0 || w.exists<door_father>() || !w.exists<BOSS_FATHER>()) return;
    sound_play(w, "enemy_atk_quanji");
    enemy_state = EggState::hit;
    // Three taps on a fresh egg take 120 hit points and leave level 5, so the egg hatches sooner
    // and from a lower key. The breaking itself is left to step().
    cur_hp -= 40;
    level -= 1;
}
