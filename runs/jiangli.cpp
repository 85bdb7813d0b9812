#include "runs/jiangli.h"

#include <cmath>
#include <string>

#include "engine/sprites.h"
#include "shell/globals.h"

REGISTER_FAMILY(O_jiangli)
REGISTER_OBJECT(O_jiangli1)
REGISTER_OBJECT(O_jiangli2)
REGISTER_OBJECT(O_jiangli3)
REGISTER_OBJECT(O_jiangli4)
REGISTER_OBJECT(O_jiangli5)

namespace {
void set(eng::Instance& i, const char* name, double v) {
    if (const eng::FieldPtr f = eng::find_field(i, name)) f.set(v);
}
double get(eng::Instance& i, const char* name) {
    const eng::FieldPtr f = eng::find_field(i, name);
    return f ? f.get() : 0;
}
}  // namespace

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

void O_jiangli::step() {
    eng::World& w = world();
    Globals& gl = g();
    O_key_father* k = static_cast<O_key_father*>(key.get_any(w));
    if (!k) {
        k = key_of(w, number());
        key = k;
    }
    if (gl.zhandou_restart == 0) {
        if (k) {
            x = k->x + dx();
            y = k->y + dy();
            nandu = k->nandu;
        }
        level = gl.key_level;
        shipin_level = std::ceil(gl.key_level / 10);
    } else if (static_cast<int>(gl.enemy_group) == number() - 1) {
        x = 65;
        y = 168;
    } else {
        // The markers of the other keys leave the run's screen, and their rewards with them.
        if (const eng::ObjectType* fam = eng::Registry::get().find("SHIPIN_father"))
            w.each(*fam, [&](eng::Instance& s) {
                if (get(s, "gensui") == number() && get(s, "can_tap") == 0) w.deactivate(&s);
            });
        w.deactivate(this);
        return;
    }
    const int look = static_cast<int>(std::clamp(nandu, 1.0, 3.0));
    sprite_index = eng::spr("S_ui_jiangli" + std::to_string(look));

    if (can_create == 1) {
        // The accessory objects live in the loot folder, which builds on this one: reach them by name.
        if (const eng::ObjectType* fam = eng::Registry::get().find("SHIPIN_father")) {
            w.each(*fam, [&](eng::Instance& s) {
                if (get(s, "gensui") == number() && get(s, "can_tap") == 0) w.destroy(&s);
            });
            static const char* kinds[] = {"SHIPIN_zhiyu",  "SHIPIN_shandian", "SHIPIN_baoji",
                                          "SHIPIN_gongji", "SHIPIN_gongsu",   "SHIPIN_jingyan",
                                          "SHIPIN_jinqian"};
            if (eng::Instance* s = w.create(kinds[w.rng().irandom(0, 6)], x, y)) {
                set(*s, "level", shipin_level);
                set(*s, "pingzhi", std::clamp(nandu, 1.0, 3.0));
                set(*s, "can_tap", 0);
                set(*s, "diaoluo", 0);
                set(*s, "can_create", 1);
                set(*s, "gensui", number());
            }
        }
        can_create = 0;
    }
}
