/*
 * Runs a looping levelling mode that is started from the hub. One tap selects the gate, and a
 * second tap on the selected gate starts the run by setting zhandou_restart and enemy group X in
 * the shared globals. The sign reads those two in its own step and from then on calls a wave
 * whenever the field is empty, raising the level after the fifth. Outside a run the sign takes its
 * place from the gate and the hint keeper takes its place from the sign, so moving the gate moves
 * all three. The monster help works apart from this, as a button that opens a paged panel.
 */
#include "runs/guanka.h"

#include <cmath>
#include <string>

#include "enemies/affix_control.h"
#include "enemies/affix_flags.h"
#include "enemies/enemy_father.h"
#include "enemies/spawn.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/run_end.h"
#include "runs/run_ui.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(O_GUANKA)
REGISTER_OBJECT(O_guanka_level)
REGISTER_OBJECT(tz_bg3)
REGISTER_OBJECT(tz_guaiwushuoming)
REGISTER_OBJECT(tz_guaiwushuoming2)

namespace {
// A new affix controller for the levelling level: it rolls its own set in its first step.
void new_controller(eng::World& w, double x, double y, double level) {
    // The old controller goes first, so the new one is the only one left.
    w.destroy_all<BG_buff_control>();
    if (BG_buff_control* ctl = w.create<BG_buff_control>(x, y)) {
        // Grows by one for each started ten levels: level 10 gives 1, level 11 gives ceil(1.1) =
        // 2.
        ctl->skill_num = std::ceil(level / 10);
        citiao_buff_reset(*ctl);
    }
}
}  // namespace

void O_GUANKA::create() {
    depth = g().show_guanka + 1;
    mouse_offset = 50;
    image_speed = 0;
    sprite_index = eng::spr("s_guanka");
}

void O_GUANKA::step() {
    BG_move::step();
    Globals& gl = g();
    // Health is refilled on every hub step, so a run begins with it full.
    if (gl.zhandou_restart == 0) gl.player_hp = gl.player_max_hp;
}

void O_GUANKA::draw() {
    draw_self();
    UI_selection_cursor(*this, mouse_offset);
}

void O_GUANKA::tap() {
    eng::World& w = world();
    Globals& gl = g();
    // While a victory is still playing out the tap is dropped whole; it does not even select the
    // gate.
    if (gl.zhandou_restart == 0 && victory_unfolding(w)) return;
    // A levelling run starts only from the hub: during a key run the gate stays a selection.
    if (gl.mouse == eng::InstanceRef(this) && w.exists<Player_father>() && !w.exists<first_game_1>() &&
        gl.zhandou_restart == 0) {
        sound_play(w, "ui_button_3");
        S_particle(*this, 0.2, 1, 3, 5, 10, 40, 20);
        // The gate switches itself off too. The sign stays active, as its step has to spawn the
        // waves.
        w.deactivate(this);
        w.deactivate<player_choice_2>();
        w.deactivate<tzbg_father>();
        w.deactivate<O_key_father>();
        w.activate<PLAYER_UI_exit>();
        gl.zhandou_restart = 1;
        gl.fuhuo_num = 1;
        // Group X together with zhandou_restart is what the sign's step takes for a levelling run.
        gl.set_enemy_group(EnemyGroup::X);
        new_controller(w, x, y, gl.enemy_level_lianji);
        w.create<key_lianji>(room_centre_x, room_centre_y);
    }
    gl.mouse = this;
    sound_play(w, "ui_button");
}

void O_guanka_level::create() {
    // Creating the sign puts the levelling level back to 1.
    g().enemy_level_lianji = 1;
    enemy_timer = 0;
    mouse_offset = -999;
    image_speed = 0;
    image_index = 0;
    sprite_index = eng::spr("s_guanka_level");
}

void O_guanka_level::step() {
    eng::World& w = world();
    Globals& gl = g();
    if (const O_GUANKA* gate = w.first<O_GUANKA>()) {
        x = gate->x + 40;
        y = gate->y - 37;
    }
    const bool levelling = gl.zhandou_restart == 1 && gl.enemy_group == EnemyGroup::X;
    // Comes after the gate's placement, so the fixed corner wins during a run. The level is copied
    // on each step, so a raise made by next_wave() reaches enemy_level in the next step, before
    // the first wave of the new level is called.
    if (levelling) {
        x = 32;
        y = 110;
        gl.enemy_level = gl.enemy_level_lianji;
    }
    // Back in the hub the wave count starts over, while enemy_level_lianji is left as it is.
    if (gl.zhandou_restart == 0) {
        enemy_timer = 0;
        image_index = 0;
    }
    // Spawn effects count as part of the wave. Testing for monsters alone could call the next wave
    // while an effect is still on the field.
    if (levelling && !w.exists<enemy_father>() && !w.exists<enemy_spawneffect_lianji>()) next_wave();
    x_offset = gl.enemy_level_lianji >= 10 ? 18 : 6;
}

namespace {

// A wave group: `count` monsters (plus the wave's flourish extra when `grows`) from one band of the
// levelling table.
struct WaveGroup {
    int count;
    bool grows;
    int band;
};

// Row w - 1 is wave w. The third group of wave 1 is a filler: a count of 0 that does not grow
// spawns nothing.
const WaveGroup waves[5][3] = {
    {{2, true, 1}, {2, true, 2}, {0, false, 1}}, {{3, true, 1}, {2, true, 2}, {1, false, 3}},
    {{3, true, 2}, {2, true, 3}, {1, false, 4}}, {{3, true, 3}, {2, true, 4}, {1, false, 5}},
    {{1, true, 3}, {3, true, 4}, {2, false, 5}},
};

// The table indexes of bands 1..5: tier 1, tiers 2-3, tiers 4-6, tiers 7-8, tier 9.
const int band_from[] = {0, 0, 5, 15, 30, 40};
// Both ends are inclusive, and entry 0 is a filler because bands count from 1. Band 3 draws keys
// 15 to 29.
const int band_to[] = {0, 4, 14, 29, 39, 44};

}  // namespace

void O_guanka_level::next_wave() {
    eng::World& w = world();
    Globals& gl = g();
    enemy_timer += 1;
    // Rolled once per wave, so its growing groups all get the same extra.
    fansheng_num = w.exists<buff_fansheng>() ? static_cast<double>(w.rng().irandom(1, 2)) : 0;
    const int wave = eng::to_whole(enemy_timer);
    if (wave >= 1 && wave <= 5) {
        image_index = wave;
        const ObjectTable& table = gl.enemy_table(EnemyGroup::X);
        for (const WaveGroup& grp : waves[wave - 1]) {
            // Wave 1 with an extra of 2 gives 2 + 2 and 2 + 2 monsters, 8 in all instead of 4.
            const int n = grp.count + (grp.grows ? eng::to_whole(fansheng_num) : 0);
            for (int i = 0; i < n; ++i) {
                const int key = static_cast<int>(w.rng().irandom(band_from[grp.band], band_to[grp.band]));
                if (const eng::ObjectType* monster = spawn_entry(table, key, "enemy_X_list"))
                    enemy_spawn_lianji(w, *monster);
            }
        }
    } else if (wave >= 6) {
        // The sixth call spawns nothing. It raises the level, renews the affixes and sets the
        // counter to 0, so the next call is wave 1 again.
        gl.enemy_level_lianji += 1;
        w.destroy_all<buff_father>();
        new_controller(w, x, y, gl.enemy_level_lianji);
        enemy_timer = 0;
    }
}

void O_guanka_level::draw() {
    draw_self();
    eng::TextStyle st;
    st.font = g().num;
    st.color = eng::c_white;
    st.xscale = st.yscale = 0.7;
    world().canvas().text(x - x_offset, y - 9,
                          std::to_string(eng::to_whole<long long>(g().enemy_level_lianji)), st);
}

const char* guanka_tip(int n) {
    static const char* const tips[] = {"每10级怪物会增加一种额外词条",  "等级低时可以在这进行挂机练级",
                                       "不同的词条,需要不同的应对方法", "每次退出会降低等级1级",
                                       "多搜集药品去应对高强度副本",    "每次通关都会更换词条"};
    return n >= 1 && n <= 6 ? tips[n - 1] : "!";
}

void tz_bg3::create() {
    tzbg_father::create();
    depth = -1;
    eng::Random& r = world().rng();
    speak_timer = static_cast<double>(r.irandom(500, 1000));
    text_num = static_cast<double>(r.irandom(1, 6));
    can_speak = 0;
    text = "!";
}

void tz_bg3::step() {
    // It keeps to the sign, which keeps to the gate; the hub's scroll reaches it through them.
    if (const O_guanka_level* sign = world().first<O_guanka_level>()) {
        // A path still running would compete with the position set here, so it is ended first.
        if (on_path()) path_end_now();
        x = sign->x - 32;
        y = sign->y - 41;
    }
    // The tip shows while the timer is below 300. A draw of 500 thus means about 200 silent frames
    // and then 299 with the bubble.
    if (speak_timer > 0) {
        speak_timer -= 1;
        if (speak_timer < 300) {
            can_speak = 1;
            text = guanka_tip(eng::to_whole(text_num));
        }
    }
    // Reads the timer after the countdown above, so the step that reaches 0 hides the bubble and
    // draws the next tip and wait at once.
    if (speak_timer <= 0) {
        can_speak = 0;
        eng::Random& r = world().rng();
        text_num = static_cast<double>(r.irandom(1, 6));
        speak_timer = static_cast<double>(r.irandom(500, 1000));
    }
}

void tz_bg3::draw() {
    draw_self();
    if (can_speak != 1) return;
    eng::Canvas& c = world().canvas();
    c.sprite(eng::spr("S_ui_chat_2"), 0, x - 35, y - 10);
    eng::TextStyle st;
    st.font = g().letter;
    st.color = 4235519;
    st.xscale = st.yscale = 0.6;
    st.line_sep = 20;
    st.wrap_width = 300;
    c.text(x - 25, y - 37, text, st);
}

void tz_guaiwushuoming::create() {
    tzbg_father::create();
    sprite_index = eng::spr("tz_guaiwushuoming");
    image_speed = 0;
    image_xscale = image_yscale = 3;
    depth = -1;
}

void tz_guaiwushuoming::released() {
    world().create<tz_guaiwushuoming2>(x, y);
    sound_play(world(), "ui_button");
}

void tz_guaiwushuoming2::create() {
    sprite_index = eng::spr("tz_guaiwushuoming2");
    image_index = 0;
    image_speed = 0;
    depth = -999;
    x = eng::room_width / 2.0;
    y = eng::room_height / 2.5;
    // Kept so that the release and the tap of the opening gesture can be told from later ones.
    opened_frame_ = world().frame();
}

void tz_guaiwushuoming2::step() {
    x = eng::room_width / 2.0;
    y = eng::room_height / 2.5;
}

void tz_guaiwushuoming2::released() {
    if (world().frame() == opened_frame_) return;
    image_index += 1;
    sound_play(world(), "ui_button");
    // image_index is the page. With three pages the releases lead to 1, 2 and then 3, which is
    // past the last page and closes the panel.
    if (image_index >= image_number()) world().destroy(this);
}

void tz_guaiwushuoming2::global_tap() {
    // The gesture that opened the panel is not a tap off it.
    if (world().frame() == opened_frame_) return;
    // A tap on the panel is left to released(), which turns the page; one outside closes it at any
    // page.
    if (!contains_point(world().input().x, world().input().y)) world().destroy(this);
}
