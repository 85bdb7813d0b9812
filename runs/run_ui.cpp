#include "runs/run_ui.h"

#include "enemies/enemy_father.h"
#include "engine/sprites.h"
#include "heroes/party_rows.h"
#include "loot/accessories.h"
#include "runs/guanka.h"
#include "runs/jiangli.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/victory.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/title.h"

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
    UI_timer_bar(*this, g().guaiwu_nengliang, guaiwu_MAXnengliang, 13, 23, 24, 442, col, col);
}

void O_ui_treasurebox_timer::create() {
    sprite_index = eng::spr("s_ui_treasurebox_timer");
    const eng::SpriteInfo* s = eng::sprites().by_id(sprite_index);
    x = eng::room_width - (s ? s->w : 0);
    y = 125;
    image_speed = 0;
    image_index = 0;
    world().deactivate(this);
}

void O_fail::create() {
    image_xscale = image_yscale = 1;
    depth = g().show_fail;
    sprite_index = eng::spr("s_fail");
    world().deactivate(this);
}

void PLAYER_UI_exit::create() {
    image_xscale = image_yscale = 4;
    depth = g().show_fail - 1;
    image_speed = 0;
    sprite_index = eng::spr("s_ui_exit");
    world().deactivate(this);
}

void PLAYER_UI_exit::step() {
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

void PLAYER_UI_exit::released() {
    eng::World& w = world();
    Globals& gl = g();
    if (gl.enemy_group == EnemyGroup::X) {
        if (gl.enemy_level_lianji > 1) gl.enemy_level_lianji -= 1;
    } else if (gl.key_level > 1) {
        gl.key_level -= 1;
    }
    run_end_restore(w);
}

void run_end_restore(eng::World& w) {
    Globals& gl = w.g();
    gl.zhandou_restart = 0;
    gl.egg_num = 0;
    for (int k = 1; k <= 5; ++k) gl.key_buff_restart(k) = 1;
    w.deactivate<O_fail>();
    w.deactivate<O_ui_guaiwu_timer>();
    w.deactivate<O_ui_treasurebox_timer>();
    w.deactivate<PLAYER_UI_fuhuo>();
    w.deactivate<PLAYER_UI_exit>();
    w.destroy_all<enemy_father>();
    w.destroy_all<door_father>();
    w.destroy_all<map_father>();
    if (gl.enemy_group == EnemyGroup::X)
        w.activate<O_GUANKA>();
    else
        w.activate<O_key_father>();
    w.activate<fbbg_father>();
    w.activate<tzbg_father>();
    w.activate<player_choice_2>();
    w.activate<O_jiangli>();
    w.activate<SHIPIN_father>();
    w.activate<O_back>();
}

void PLAYER_UI_fuhuo::create() {
    x = eng::room_width / 2.0;
    y = 507;
    image_xscale = image_yscale = 4;
    value = 10;
    depth = g().show_fail - 1;
    sprite_index = eng::spr("s_ui_fuhuo");
    world().deactivate(this);
}

void PLAYER_UI_fuhuo::released() {
    Globals& gl = g();
    if (gl.blue >= value) {
        gl.blue -= value;
        world().deactivate<O_fail>();
        world().deactivate(this);
        gl.player_hp = gl.player_max_hp;
    } else {
        UI_tishikuang(world(), "钻石不够");
    }
}
