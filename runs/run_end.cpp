/*
 * Handles the end of a run: the reward effect of a victory and the return to what lies outside the
 * run. key_effect raises the key level when it appears and, once its animation ends, leaves
 * door_back in place of the banner. run_end_restore clears the run's instances, wakes the ones
 * needed between runs, and treats a levelling run differently from the others.
 */
#include "runs/run_end.h"

#include "enemies/enemy_father.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/party_rows.h"
#include "loot/accessories.h"
#include "runs/doors.h"
#include "runs/guanka.h"
#include "runs/jiangli.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/minimap.h"
#include "runs/run_ui.h"
#include "runs/victory.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/sound.h"
#include "shell/title.h"

REGISTER_OBJECT(key_effect)

double key_level_gain(int clock_stage) {
    switch (clock_stage) {
        case 0:
            return 3;
        case 1:
            return 2;
        case 2:
            return 1;
        default:
            return 0;
    }
}

// With no clock found the stage is 0, which key_level_gain turns into the full 3 levels.
int run_clock_stage(eng::World& w) {
    for (eng::Instance* i : w.all_instances())
        if (i->is_a<O_ui_treasurebox_timer>()) return eng::to_whole(i->image_index);
    return 0;
}

bool victory_unfolding(eng::World& w) {
    return w.exists<win_effect>() || w.exists<key_effect>() || w.exists<door_back>();
}

void key_effect::create() {
    eng::World& w = world();
    sprite_index = eng::spr("key_effect");
    image_xscale = image_yscale = 2;
    sound_play(w, "ui_key");
    depth = g().show_ui_top;
    // The stage is read at creation, before animation_end deactivates the clock.
    g().key_level += key_level_gain(run_clock_stage(w));
}

void key_effect::animation_end() {
    eng::World& w = world();
    w.create<door_back>(eng::room_width / 2.0, eng::room_height / 2.5 - 200);
    w.destroy(this);
    w.destroy_all<win_effect>();
    w.deactivate<O_ui_guaiwu_timer>();
    w.deactivate<O_ui_treasurebox_timer>();
}

void run_end_restore(eng::World& w, RunEnd by) {
    Globals& gl = w.g();
    gl.zhandou_restart = 0;

    // These are only deactivated and can be woken again, while the map, doors and enemies further
    // down are destroyed and must be made anew.
    w.deactivate<O_fail>();
    w.deactivate<O_ui_treasurebox_timer>();
    w.deactivate<O_ui_guaiwu_timer>();
    w.deactivate<PLAYER_UI_exit>();
    w.deactivate<PLAYER_UI_fuhuo>();
    w.destroy_all<BG_father>();

    w.activate<player_choice_2>();
    w.activate<O_back>();

    // A door's removal rolls the job-change chests, so the return door is removed exactly once here.
    w.destroy_all<enemy_father>();
    w.destroy_all<door_npc>();
    w.destroy_all<door_father>();
    w.destroy_all<map_father>();
    w.destroy_all<KEY1_map_create>();
    w.destroy_all<mini_father>();
    w.destroy_all<mini_map>();

    sound_play(w, by == RunEnd::ReturnDoor ? "ui_button" : "ui_button_2");

    gl.egg_num = 0;
    for (int k = 1; k <= 5; ++k) gl.key_buff_restart(k) = 1;

    const bool levelling = gl.enemy_group == EnemyGroup::X;
    if (levelling) {
        w.activate<O_GUANKA>();
        w.activate<tzbg_father>();
        w.activate<O_key_father>();
    } else {
        w.activate<fbbg_father>();
        w.activate<O_key_father>();
    }

    // Woken ahead of the loops below, which work on these same instances.
    w.activate<O_jiangli>();
    w.activate<SHIPIN_father>();

    // A levelling run skips this block, so it grants no reward here, removes no accessories and
    // leaves each key's nandu as it was. The test for key_effect is needed because win_effect
    // stays in play until key_effect's animation ends.
    if (!levelling) {
        // A won run left before its banner has handed over still brings its key's reward.
        if (w.exists<win_effect>() && !w.exists<key_effect>())
            w.each<O_jiangli>([&](O_jiangli& j) {
                // Reward numbers run one ahead of the group values, so number 3 belongs to group
                // value 2.
                if (j.number() - 1 == static_cast<int>(gl.enemy_group)) j.grant();
            });
        w.each<SHIPIN_father>([&](SHIPIN_father& s) {
            if (s.can_tap == 0) w.destroy(&s);
        });
        w.each<O_jiangli>([](O_jiangli& j) { j.can_create = 1; });
        w.each<O_key_father>([&](O_key_father& k) { k.nandu = static_cast<double>(w.rng().irandom(1, 3)); });
    }
}
