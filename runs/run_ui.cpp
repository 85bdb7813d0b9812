/*
 * Runs the gauges and buttons shown around a run, which switch themselves off in create and wait
 * for others to switch them on. They work together through the globals: the reward clock advances
 * treasurebox_timer until a finished victory sets can_open_box, then turns its own frame into a
 * box. In a defeat, player_hp decides how long the panel stays, and the revive button ends the
 * defeat by refilling it. The exit button takes its place from whether the panel or the victory
 * banner stands, and leaves through run_end_restore.
 */
#include "runs/run_ui.h"

#include <string>

#include "enemies/boss_father.h"
#include "enemies/enemy_father.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "loot/treasure_box.h"
#include "runs/run_end.h"
#include "runs/victory.h"
#include "shell/clocks.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_OBJECT(O_ui_guaiwu_timer)
REGISTER_OBJECT(O_ui_treasurebox_timer)
REGISTER_OBJECT(O_fail)
REGISTER_OBJECT(PLAYER_UI_exit)
REGISTER_OBJECT(PLAYER_UI_fuhuo)

void O_ui_guaiwu_timer::create() {
    x = 0;
    y = 128;
    image_speed = 0;
    guaiwu_MAXnengliang = 100;
    sprite_index = eng::spr("s_ui_guaiwu_timer");
    world().deactivate(this);
}

void O_ui_guaiwu_timer::draw() {
    draw_self();
    const int col = eng::make_color_rgb(158, 40, 53);
    // Both end colours are the same, so the bar keeps one colour at any fill. It grows upward: at
    // 50 of 100 energy the filled part runs from y + 232.5 down to y + 442.
    UI_timer_bar(*this, g().guaiwu_nengliang, guaiwu_MAXnengliang, 13, 23, 24, 442, col, col);
}

void O_ui_treasurebox_timer::create() {
    sprite_index = eng::spr("s_ui_treasurebox_timer");
    const eng::SpriteInfo* s = eng::sprites().by_id(sprite_index);
    x = eng::room_width - (s ? s->w : 0);
    y = 125;
    image_speed = 0;
    image_index = 0;
    treasurebox_timer_speed = 0.0295;
    world().deactivate(this);
}

namespace {
// The slower the run, the lower the box; stage 3 falls to the default and earns none, which the
// caller must expect as null.
const eng::ObjectType* box_of_stage(int stage) {
    switch (stage) {
        case 0:
            return &O_i_treasure_box3::static_type();
        case 1:
            return &O_i_treasure_box2::static_type();
        case 2:
            return &O_i_treasure_box::static_type();
        default:
            return nullptr;
    }
}
}  // namespace

void O_ui_treasurebox_timer::step() {
    eng::World& w = world();
    Globals& gl = g();
    // The two stage rules run one after the other: the frame that reaches stage 2 already counts in it.
    if (image_index < 2 && gl.can_open_box == 0) {
        // One stage takes 395 / 0.0295, about 13,390 steps. A nonzero can_open_box stops the
        // count, so the stage holds while the reward is pending.
        gl.treasurebox_timer += treasurebox_timer_speed;
        if (gl.treasurebox_timer >= gl.treasrea_MAXtimer) {
            w.create<tresure_box_effect>(x + 25, y + 20);
            gl.treasurebox_timer = 0;
            image_index += 1;
        }
    }
    // The last stage leaves the timer at its full value instead of resetting it, so the marker
    // rests at the end of its track. With frame 3 neither rule applies any more.
    if (image_index == 2 && gl.can_open_box == 0) {
        if (gl.treasurebox_timer <= 395) gl.treasurebox_timer += treasurebox_timer_speed;
        if (gl.treasurebox_timer >= 395) {
            w.create<tresure_box_effect>(x + 25, y + 20);
            image_index = 3;
        }
    }
    // The banner raises the flag when it is destroyed, and the reward waits until no boss exists.
    // At stage 3 no box appears, but the flag is still cleared and the small monsters still go;
    // otherwise this block would run again on each step.
    if (gl.can_open_box == 1 && !w.exists<BOSS_FATHER>()) {
        if (const eng::ObjectType* box = box_of_stage(eng::to_whole(image_index)))
            if (auto* e = w.create<O_i_treasure_box_effect>(x, y + 100)) e->treasurebox_num = box;
        gl.can_open_box = 0;
        w.destroy_all<enemy_xiaoguai_father>();
    }
}

void O_ui_treasurebox_timer::draw() {
    draw_self();
    // The timer is used directly as a pixel offset, so the marker slides from y + 48 to about y +
    // 443 within a stage.
    world().canvas().sprite(eng::spr("S_ui_treasurebox_timer_mouse"), 0, x + 20,
                            y + 48 + g().treasurebox_timer);
}

void O_fail::create() {
    image_xscale = image_yscale = 1;
    depth = g().show_fail;
    sprite_index = eng::spr("s_fail");
    world().deactivate(this);
}

void O_fail::step() {
    if (g().player_hp <= 0) return;
    world().deactivate<PLAYER_UI_fuhuo>();
    world().deactivate(this);
}

void PLAYER_UI_exit::create() {
    image_xscale = image_yscale = 4;
    depth = g().show_fail - 1;
    image_index = 0;
    image_speed = 0;
    sprite_index = eng::spr("s_ui_exit");
    world().deactivate(this);
}

void PLAYER_UI_exit::step() {
    // The panel counts only while it is switched on. While the banner stands without a panel,
    // neither branch applies and the button keeps its last place and size.
    if (world().exists<O_fail>()) {
        x = eng::room_width / 2.0;
        y = 641;
        image_xscale = image_yscale = 4;
    } else if (!world().exists<win_effect>()) {
        x = 490;
        y = 40;
        image_xscale = image_yscale = 2;
    }
}

void PLAYER_UI_exit::pressed() {
    // Frame 1 marks the button as held; a second press is ignored until a release anywhere sets
    // the frame back to 0.
    if (image_index != 0) return;
    image_index = 1;
    sound_play(world(), "ui_button_6");
}

void PLAYER_UI_exit::global_released() {
    image_index = 0;
}

void PLAYER_UI_exit::released() {
    Globals& gl = g();
    // Leaving by this button costs one level of the kind of run being played, with 1 as the floor:
    // level 5 becomes 4, level 1 stays. The levelling level and the key level are separate, so
    // only one of them drops.
    if (gl.enemy_group == EnemyGroup::X) {
        if (gl.enemy_level_lianji > 1) gl.enemy_level_lianji -= 1;
    } else if (gl.key_level > 1) {
        gl.key_level -= 1;
    }
    image_index = 0;
    run_end_restore(world(), RunEnd::ExitButton);
}

void PLAYER_UI_fuhuo::create() {
    x = eng::room_width / 2.0;
    y = 507;
    image_xscale = image_yscale = 4;
    image_index = 0;
    image_speed = 0;
    value = 10;
    depth = g().show_fail - 1;
    sprite_index = eng::spr("s_ui_fuhuo");
    world().deactivate(this);
}

void PLAYER_UI_fuhuo::step() {
    x = eng::room_width / 2.0;
    y = 507;
}

void PLAYER_UI_fuhuo::draw() {
    draw_self();
    eng::Canvas& c = world().canvas();
    c.sprite(eng::spr("item_blue"), clock_frame<speed_30>(world()), x - 40, y - 53, 1.5, 1.5);
    eng::TextStyle st;
    st.font = g().num;
    st.color = 0;
    c.text(x - 10, y - 66, "-" + std::to_string(static_cast<long long>(value)), st);
}

void PLAYER_UI_fuhuo::pressed() {
    if (image_index != 0) return;
    image_index = 1;
    sound_play(world(), "ui_button_6");
}

void PLAYER_UI_fuhuo::global_released() {
    image_index = 0;
}

void PLAYER_UI_fuhuo::released() {
    Globals& gl = g();
    // A balance equal to the price is enough: 10 diamonds at price 10 leave 0. With fewer, only
    // the toast appears, and the panel and this button stay for another try.
    if (gl.blue >= value) {
        gl.blue -= value;
        image_index = 0;
        sound_play(world(), "ui_button_2");
        world().deactivate<O_fail>();
        world().deactivate(this);
        gl.player_hp = gl.player_max_hp;
    } else {
        UI_tishikuang(world(), "钻石不够");
    }
}
