#include "loot/accessories.h"

#include <algorithm>

#include "engine/sprites.h"
#include "runs/jiangli.h"
#include "shell/globals.h"

REGISTER_FAMILY(SHIPIN_father)
REGISTER_OBJECT(SHIPIN_zhiyu)
REGISTER_OBJECT(SHIPIN_shandian)
REGISTER_OBJECT(SHIPIN_baoji)
REGISTER_OBJECT(SHIPIN_gongji)
REGISTER_OBJECT(SHIPIN_gongsu)
REGISTER_OBJECT(SHIPIN_jingyan)
REGISTER_OBJECT(SHIPIN_jinqian)

void SHIPIN_father::create() {
    image_xscale = image_yscale = 2.5;
    value = 1000;
    can_create = 1;
    image_speed = 0;
    depth = g().show_equip;
    sprite_index = eng::spr(sprite_);
}

void SHIPIN_father::step() {
    eng::World& w = world();
    if (can_create == 1) {
        // A higher grade procs more often, lasts longer and hits harder; the level adds strength.
        const double grade = std::clamp(pingzhi, 1.0, 3.0);
        eng::Random& r = w.rng();
        jilv = static_cast<double>(r.irandom(5, 10)) * grade;
        timer = 300 * grade;
        damage = 0.1 * grade + 0.01 * std::max(level, 1.0);
        value = 100 * grade * std::max(level, 1.0);
        can_create = 0;
    }
    if (can_tap == 0 && diaoluo == 0 && gensui >= 1 && gensui <= 5) {
        O_jiangli* marker = nullptr;
        w.each<O_jiangli>([&](O_jiangli& m) {
            if (!marker && m.number() == gensui) marker = &m;
        });
        if (marker) {
            x = marker->x;
            y = marker->y;
            depth = marker->depth - 1;
        }
    }
}
