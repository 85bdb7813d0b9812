/*
 * Drives the five dungeon keys of the hub and the sign that shows their shared level. A tap
 * selects a key through gl.mouse, and a second tap on the selected key spends a charge and starts
 * its run. The sign comes down for a selected key and goes up again once nothing is selected.
 * Starting a run writes the dungeon into the globals, copies the key's affixes to a new
 * BG_buff_control and creates the map builder last, because the rooms depend on both. After a win
 * the key of the run moves onto the victory banner and clears key_canlevelup.
 */
#include "runs/keys.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "enemies/affix_control.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "runs/map.h"
#include "runs/run_end.h"
#include "runs/run_ui.h"
#include "runs/victory.h"
#include "shell/clocks.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/numbered.h"
#include "shell/sound.h"

REGISTER_FAMILY(O_key_father)
REGISTER_OBJECT(O_key_1)
REGISTER_OBJECT(O_key_2)
REGISTER_OBJECT(O_key_3)
REGISTER_OBJECT(O_key_4)
REGISTER_OBJECT(O_key_5)
REGISTER_OBJECT(O_key_level)

namespace {
// Entry n - 1 belongs to dungeon n. The keys hold references into this array, so it has to outlive
// them. The panel is stored as a function and looked up when step() needs it.
const KeyRow key_rows[] = {
    {1, 0.6, &BG_ui_4::static_type, 131, 103}, {2, 0.65, &BG_ui_3::static_type, -131, 103},
    {3, 1.2, &BG_ui_6::static_type, 0, -20},   {4, 0.45, &BG_ui_5::static_type, -131, 105},
    {5, 0.6, &BG_ui_2::static_type, 131, 107},
};
}  // namespace

O_key_1::O_key_1() : O_key_father(key_rows[0]) {}
O_key_2::O_key_2() : O_key_father(key_rows[1]) {}
O_key_3::O_key_3() : O_key_father(key_rows[2]) {}
O_key_4::O_key_4() : O_key_father(key_rows[3]) {}
O_key_5::O_key_5() : O_key_father(key_rows[4]) {}

namespace {

std::string whole(double v) {
    return std::to_string(eng::floor_whole<long long>(v));
}

}  // namespace

O_key_father* key_of(eng::World& w, int n) {
    switch (n) {
        case 1:
            return w.first<O_key_1>();
        case 2:
            return w.first<O_key_2>();
        case 3:
            return w.first<O_key_3>();
        case 4:
            return w.first<O_key_4>();
        case 5:
            return w.first<O_key_5>();
        default:
            // Only a number outside 1 to 5 is reported. A key in range that is absent or
            // deactivated just gives null, so callers have to test for it.
            numbered_fault("O_key_", n, 5);
            return nullptr;
    }
}

void O_key_father::create() {
    image_xscale = image_yscale = row_.hub_scale;
    mouse_offset = 30;
    skill_num = std::ceil(g().key_level / 10);
    // 0 marks an empty slot, which draw() skips.
    for (int k = 1; k <= 10; ++k) slot(k) = 0;
    nandu = static_cast<double>(world().rng().irandom(1, 3));
    image_speed = 0;
    sprite_index = eng::spr("s_key_" + std::to_string(dungeon()));
}

void O_key_father::step() {
    Globals& gl = g();
    const int n = dungeon();
    key_num = gl.key_num(n);
    // Copies for draw(); the running clock stays in the globals. 3600 timer counts make one unit,
    // so 36000 shows as 10.
    key_min = std::floor(gl.key_timer(n) / 3600);
    key_second = std::floor(gl.key_second(n));

    eng::World& w = world();
    const win_effect* banner = w.first<win_effect>();
    // During a run the key is parked in the corner, but not while the banner exists, or it would
    // be pulled off the banner again.
    if (gl.zhandou_restart == 1 && !banner) {
        image_xscale = image_yscale = row_.hub_scale;
        depth = gl.show_ui_top_2;
        x = 65;
        y = 115;
    }
    if (gl.zhandou_restart == 0) {
        depth = gl.show_ui_top_2;
        image_xscale = image_yscale = row_.hub_scale;
        if (const eng::Instance* h = w.first(row_.holder())) {
            x = h->x + row_.holder_dx;
            y = h->y + row_.holder_dy;
        }
    }
    // The victory: the run's key takes its place on the banner and raises the key level from there.
    if (gl.key_canlevelup == 1 && banner) {
        image_xscale = image_yscale = 2 * row_.hub_scale;
        x = banner->x;
        y = banner->y + 230;
        depth = gl.show_ui_top_2 - 1;
        w.create<key_effect>(x, y + 10);
        // Clearing the flag makes this happen once per victory: later steps create no second
        // key_effect, and the key keeps its place while the run state stays 1.
        gl.key_canlevelup = 0;
    }

    // A reroll asked for through key_buff_restart waits until the hub. skill_num is taken again
    // from the present key level: 20 gives 2, 21 gives 3.
    if (gl.zhandou_restart == 0 && gl.key_buff_restart(n) == 1) {
        skill_num = std::ceil(gl.key_level / 10);
        citiao_buff_reset(*this);
        gl.key_buff_restart(n) = 0;
    }
    // Comes after the reset, so a set cleared in this step can be rolled again in the same one.
    if (skill_num > 0) affix_roll(*this, world().rng());
}

void O_key_father::draw() {
    Globals& gl = g();
    eng::Canvas& c = world().canvas();
    const bool selected = gl.mouse == eng::InstanceRef(this);
    if (gl.zhandou_restart == 0 && selected) {
        if (const O_key_level* sign = world().first<O_key_level>()) {
            for (int k = 1; k <= 10; ++k) {
                const int affix = eng::to_whole(slot(k));
                if (affix == 0) continue;  // an empty slot
                const int icon = affix_icon(affix);
                if (icon < 0) continue;
                // Two rows of five: slot 7 lands in column 1 of the second row, at sign->x - 94
                // and sign->y - 90.
                const double ix = sign->x - 125 + 31 * ((k - 1) % 5);
                const double iy = sign->y - (k <= 5 ? 55 : 90);
                c.sprite(icon, 0, ix, iy, 1.5, 1.5);
            }
        }
    }
    draw_self();
    if (!world().exists<win_effect>()) {
        // The clamp keeps the name within the sprites keynandu_1 to keynandu_3, whatever nandu
        // holds.
        const int badge = eng::spr("keynandu_" + std::to_string(eng::to_whole(std::clamp(nandu, 1.0, 3.0))));
        c.sprite(badge, 0, x - (gl.key_level < 10 ? 40 : 50), y - 3);
    } else {
        eng::TextStyle lv;
        lv.font = gl.num;
        lv.color = 65535;
        lv.xscale = lv.yscale = 1.2;
        if (gl.key_level < 10)
            c.text(x - 100, y - 16, "Lv" + whole(gl.key_level), lv);
        else
            c.text(x - 126, y - 20, "Lv" + whole(gl.key_level), lv);
    }
    if (gl.zhandou_restart != 0) return;

    UI_selection_cursor(*this, mouse_offset);
    const int charge = eng::spr("key_timer");
    const double icon_frame = clock_frame<speed_34>(world());
    eng::TextStyle st;
    st.font = gl.num;
    st.color = c_orange;
    st.xscale = st.yscale = 0.5;
    const std::string countdown = whole(key_min) + ":" + whole(std::ceil(key_second / 60));
    // Two or more charges show two icons and no countdown, one charge shows its icon above the
    // countdown, and none leaves the countdown alone.
    if (key_num >= 2) {
        c.sprite(charge, icon_frame, x + 35, y - 1, 1.5, 1.5);
        c.sprite(charge, icon_frame, x + 50, y - 1, 1.5, 1.5);
    } else if (key_num >= 1) {
        c.sprite(charge, icon_frame, x + 35, y - 1, 1.5, 1.5);
        c.text(x + 35, y + 12, countdown, st);
    } else {
        c.text(x + 35, y - 8, countdown, st);
    }
}

void O_key_father::tap() {
    eng::World& w = world();
    Globals& gl = g();
    const int n = dungeon();
    if (gl.zhandou_restart == 0 && victory_unfolding(w)) return;
    const bool hero = w.exists<Player_father>();
    // gl.mouse is set further down, so the first tap on a key can only select it and the second
    // one starts the run.
    if (gl.key_num(n) > 0 && hero && gl.zhandou_restart == 0 && gl.mouse == eng::InstanceRef(this) &&
        !w.exists<first_game_2>())
        start_run();

    gl.mouse = this;
    sound_play(w, "ui_button");
    // move_to() drops can_move to 0, so the sign's own step does not start a second move or repeat
    // the sound.
    if (O_key_level* sign = w.first<O_key_level>();
        sign && sign->move_state == KeySign::up && sign->can_move == 1) {
        sound_play(w, "sound_key_tielian");
        sign->move_to(150);
    }
    // start_run() has set zhandou_restart to 1 by now. Without this test, spending the last charge
    // would bring up the notice about missing charges just as the run starts.
    if (gl.zhandou_restart == 0) {
        if (gl.key_num(n) <= 0 && hero) UI_tishikuang(w, "钥匙缺少次数");
        if (gl.key_num(n) > 0 && !hero) UI_tishikuang(w, "请先创建一个角色");
    }
}

// The hub side of a key run's start: the dungeon's map and rooms come with the map builder, which
// is created here once it is in the game.
void O_key_father::start_run() {
    eng::World& w = world();
    Globals& gl = g();
    const int n = dungeon();
    // Taken before the reroll below, which also changes this key's own nandu when dungeon 5
    // starts.
    gl.boss_nandu = nandu;
    // The dungeon is known from this tap on: whatever steps before the game manager in the run's first
    // frame already sees this run's monsters and boss, never the last run's.
    gl.set_enemy_group(static_cast<EnemyGroup>(n - 1));
    gl.boss_num = n - 1;
    // Has to come before the other keys are deactivated, since key_of() finds active ones only.
    if (n == 5)
        for (int k = 1; k <= 5; ++k)
            if (O_key_father* key = key_of(w, k)) key->nandu = static_cast<double>(w.rng().irandom(1, 3));
    sound_play(w, "ui_button_3");
    S_particle(*this, 0.2, 1, 3, 5, 10, 40, 20);

    w.deactivate<player_choice_2>();
    w.deactivate<fbbg_father>();
    for (int k = 1; k <= 5; ++k)
        if (k != n)
            if (O_key_father* key = key_of(w, k)) w.deactivate(key);
    w.activate<PLAYER_UI_exit>();

    gl.key_num(n) -= 1;
    gl.fuhuo_num = 1;
    gl.zhandou_restart = 1;
    gl.can_open_box = 0;
    gl.treasurebox_timer = 0;
    // Activated before the lookup, for the same reason as the keys: first() would miss a
    // deactivated timer.
    w.activate<O_ui_treasurebox_timer>();
    if (O_ui_treasurebox_timer* t = w.first<O_ui_treasurebox_timer>()) t->image_index = 0;
    gl.guaiwu_nengliang = 0;
    w.activate<O_ui_guaiwu_timer>();

    w.destroy_all<BG_buff_control>();
    // The run gets the affixes shown on the key, slot by slot. can_random is cleared along with
    // the copy, unlike in a levelling run, whose controller rolls its own set.
    if (BG_buff_control* ctl = w.create<BG_buff_control>(x, y)) {
        for (int k = 1; k <= AffixSlots::slots; ++k) ctl->slot(k) = slot(k);
        ctl->can_random = 0;
    }
    // Last on purpose: the rooms look for the flourish affix while they are created, so the
    // controller has to be filled by now.
    w.create<KEY1_map_create>(x, y);
}

void O_key_level::create() {
    move_state = KeySign::up;
    can_move = 1;
    depth = g().show_ui_top_2 + 1;
    image_speed = 0;
    sprite_index = eng::spr("s_key_level");
}

void O_key_level::move_to(double target_y) {
    // Stays 0 until step() finds the sign at 56 or 150. Those are the only heights it knows, so a
    // move to another one would not free the sign.
    can_move = 0;
    world().tweens().to(world(), *this, "y", target_y, 1, {eng::Ease::OutBack});
}

void O_key_level::step() {
    Globals& gl = g();
    if (y == 56) move_state = KeySign::up, can_move = 1;
    if (y == 150) move_state = KeySign::down, can_move = 1;
    // Goes up only when nothing at all is selected. Selecting something other than a key leaves
    // the sign where it hangs.
    if (!gl.mouse.get(world()) && gl.zhandou_restart == 0 && move_state == KeySign::down && can_move == 1) {
        sound_play(world(), "sound_key_tielian");
        move_to(56);
    }
    // Catches what tap() had to skip: a key selected while the sign was still moving up brings it
    // down once it has arrived.
    const eng::Instance* sel = gl.mouse.get(world());
    if (sel && sel->is_a<O_key_father>() && move_state == KeySign::up && can_move == 1) {
        sound_play(world(), "sound_key_tielian");
        move_to(150);
    }
    // A larger depth lies further back, so 999 puts the sign behind the room pictures at 99 during
    // a run.
    depth = gl.zhandou_restart == 1 ? 999 : gl.show_ui_top_2 + 1;
}

void O_key_level::draw() {
    draw_self();
    const double lv = g().key_level;
    eng::TextStyle st;
    st.font = g().num;
    st.color = eng::c_yellow;
    st.xscale = st.yscale = 1.3;
    // The start moves left as the number gets longer: 18 for one digit, 12 for two, 6 from 100 on.
    world().canvas().text(x + (lv < 10 ? 18 : lv < 100 ? 12 : 6), y - 16, whole(lv), st);
}
