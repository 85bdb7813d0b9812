#include "runs/jiangli.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/player_father.h"
#include "loot/accessories.h"
#include "loot/bag.h"
#include "shell/globals.h"

REGISTER_FAMILY(O_jiangli)
REGISTER_OBJECT(O_jiangli1)
REGISTER_OBJECT(O_jiangli2)
REGISTER_OBJECT(O_jiangli3)
REGISTER_OBJECT(O_jiangli4)
REGISTER_OBJECT(O_jiangli5)

namespace {
const JiangliRow jiangli_rows[] = {{1, -124, 53}, {2, 125, 52}, {3, 112, 32}, {4, 124, 46}, {5, -124, 46}};

// The reward accessory kinds a marker draws from.
SHIPIN_father* (*const reward_kinds[])(eng::World&, double, double) = {
    [](eng::World& w, double x, double y) -> SHIPIN_father* { return w.create<SHIPIN_zhiyu>(x, y); },
    [](eng::World& w, double x, double y) -> SHIPIN_father* { return w.create<SHIPIN_shandian>(x, y); },
    [](eng::World& w, double x, double y) -> SHIPIN_father* { return w.create<SHIPIN_baoji>(x, y); },
    [](eng::World& w, double x, double y) -> SHIPIN_father* { return w.create<SHIPIN_gongji>(x, y); },
    [](eng::World& w, double x, double y) -> SHIPIN_father* { return w.create<SHIPIN_gongsu>(x, y); },
    [](eng::World& w, double x, double y) -> SHIPIN_father* { return w.create<SHIPIN_jingyan>(x, y); },
    [](eng::World& w, double x, double y) -> SHIPIN_father* { return w.create<SHIPIN_jinqian>(x, y); },
};
}  // namespace

O_jiangli1::O_jiangli1() : O_jiangli(jiangli_rows[0]) {}
O_jiangli2::O_jiangli2() : O_jiangli(jiangli_rows[1]) {}
O_jiangli3::O_jiangli3() : O_jiangli(jiangli_rows[2]) {}
O_jiangli4::O_jiangli4() : O_jiangli(jiangli_rows[3]) {}
O_jiangli5::O_jiangli5() : O_jiangli(jiangli_rows[4]) {}

O_key_father* O_jiangli::its_key() const {
    return key.get_any(world());
}

void O_jiangli::create() {
    if (const O_key_father* k = key_of(world(), number())) key = k;
    image_xscale = image_yscale = 0.8;
    level = 0;
    nandu = 0;
    can_create = 1;
    depth = -1;
    image_speed = 0;
    sprite_index = eng::spr("S_ui_jiangli1");
}

SHIPIN_father* O_jiangli::reward() const {
    SHIPIN_father* s = reward_.get_any(world());
    return s && s->can_tap == 0 ? s : nullptr;
}

// After a load the marker finds its reward again by the follow code it carries.
void O_jiangli::bind_reward() {
    if (reward()) return;
    reward_.clear();
    for (eng::Instance* i : world().all_instances())
        if (auto* s = eng::as<SHIPIN_father>(i)) {
            if (s->gensui == number() && s->can_tap == 0 && s->diaoluo == 0) {
                reward_ = s;
                return;
            }
        }
}

void O_jiangli::grant() {
    eng::World& w = world();
    w.create<level_effect>(x, y);
    SHIPIN_father* s = reward();
    reward_.clear();
    if (!s) return;
    w.activate(s);
    s->can_tap = 1;
    s->diaoluo = 1;
    bag_put(w, *s);
}

// The grant comes before the keys' step, in which the run's key clears the victory flag.
void O_jiangli::begin_step() {
    const Globals& gl = g();
    if (gl.zhandou_restart == 1 && gl.key_canlevelup == 1 && gl.enemy_group != EnemyGroup::X &&
        static_cast<int>(gl.enemy_group) == number() - 1)
        grant();
}

void O_jiangli::step() {
    eng::World& w = world();
    Globals& gl = g();
    const bool first = first_step_;
    first_step_ = false;
    O_key_father* k = its_key();
    if (!k) {
        k = key_of(w, number());
        key = k;
    }
    bind_reward();
    if (gl.zhandou_restart == 0) {
        if (k) {
            x = k->x + row_.dx;
            y = k->y + row_.dy;
            nandu = k->nandu;
        }
        level = gl.key_level;
        shipin_level = std::ceil(gl.key_level / 10);
        // A marker the room placed because its file was lost or damaged still finds, on its first
        // frame, the reward the accessories brought back for its key: the player has seen that one,
        // so it stays instead of being rolled again.
        if (first && reward()) can_create = 0;
        // A marker that finds no reward of its own rolls one.
        if (!reward()) can_create = 1;
    } else if (gl.enemy_group != EnemyGroup::X && static_cast<int>(gl.enemy_group) == number() - 1) {
        x = 65;
        y = 168;
    } else {
        // Another key's run takes this key's reward; a levelling run only hides it.
        if (SHIPIN_father* s = reward()) {
            if (gl.enemy_group == EnemyGroup::X)
                w.deactivate(s);
            else
                w.destroy(s);
        }
        w.deactivate(this);
        return;
    }
    const int look = eng::to_whole(std::clamp(nandu, 1.0, 3.0));
    sprite_index = eng::spr("S_ui_jiangli" + std::to_string(look));
    const eng::Input& in = w.input();
    image_index = contains_point(in.x, in.y) ? 1 : 0;

    if (can_create == 1) {
        if (SHIPIN_father* old = reward()) w.destroy(old);
        if (SHIPIN_father* s = reward_kinds[w.rng().irandom(0, 6)](w, x, y)) {
            s->level = shipin_level;
            s->pingzhi = std::clamp(nandu, 1.0, 3.0);
            s->can_tap = 0;
            s->diaoluo = 0;
            s->can_create = 1;
            s->gensui = number();
            reward_ = s;
        }
        can_create = 0;
    }
}
