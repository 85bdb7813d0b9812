/*
 * Runs the game room through engine events. create puts the globals back to their start values,
 * rebuilds the shared tables and makes the fixed interface objects; room_start then loads the
 * saves over that state. After that, step refreshes the values the other handlers depend on, above
 * all bg_canmove, which decides whether a drag may scroll the hub. The tap and drag handlers save
 * and scroll only while zhandou_restart is 0.
 */
#include "shell/game_manager.h"

#include <string>

#include "enemies/enemy_father.h"
#include "enemies/enemy_tables.h"
#include "heroes/job_master.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "heroes/player_hp.h"
#include "heroes/player_records.h"
#include "heroes/target.h"
#include "loot/accessories.h"
#include "loot/bag.h"
#include "loot/camp_chest.h"
#include "loot/chest_table.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "runs/guanka.h"
#include "runs/keys.h"
#include "runs/map.h"
#include "runs/run_ui.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "shell/saves.h"
#include "shell/sound.h"
#include "skills/skill_list.h"
#include "skills/skill_panel.h"

REGISTER_OBJECT(GAME_MANAGER)

bool all_keys_active(eng::World& w) {
    return w.exists<O_key_1>() && w.exists<O_key_2>() && w.exists<O_key_3>() && w.exists<O_key_4>() &&
           w.exists<O_key_5>();
}

namespace {
// Equipment, bag items and accessories: what a drag would move, and what keeps the sell overlays.
bool on_loot(eng::World& w, double x, double y) {
    return w.instance_position<O_equip_father>(x, y) || w.instance_position<item_father>(x, y) ||
           w.instance_position<SHIPIN_father>(x, y);
}
}  // namespace

void GAME_MANAGER::create() {
    eng::World& w = world();
    Globals& gl = g();
    gl.num = w.canvas().font_add("num.ttf", 20);
    gl.letter = w.canvas().font_add("letter.ttf", 20);

    start_x = end_x = bg_canmove = 0;
    // Alarm 0 ends the load grace: room_start sets loading to 1, and alarm_event puts it back to 0
    // when these 120 frames have run out.
    alarm[0] = 120;
    using S = ShellGlobals;
    using H = HeroGlobals;
    using E = EnemyGlobals;
    using R = RunGlobals;
    using L = LootGlobals;
    // reset_to_start touches only the members named in the call. audio_open and choice are named
    // nowhere in create, so values set before this room survive it; a new global that must start
    // afresh here has to be added to one of these lists.
    reset_to_start<S>(gl, &S::loading);
    reset_to_start<R>(gl, &R::boss_nandu);
    reset_to_start<S>(gl, &S::show_fail, &S::show_sale2, &S::show_sale, &S::show_text, &S::show_ui_top,
                      &S::show_ui_top_2, &S::show_item, &S::show_item_effect, &S::show_bag_gezi, &S::show_bag,
                      &S::show_damage_text_depth, &S::show_damage_hit_effect, &S::show_palyer_ui_icon,
                      &S::show_equip, &S::show_equip_effect, &S::show_ui_equip, &S::show_guanka, &S::show_bg,
                      &S::show_bottom);
    reset_to_start<L>(gl, &L::item_dir);

    reset_to_start<R>(gl, &R::guaiwu_nengliang);
    w.create<O_ui_guaiwu_timer>(x, y);
    reset_to_start<R>(gl, &R::can_open_box, &R::treasrea_MAXtimer, &R::treasurebox_timer);
    w.create<O_ui_treasurebox_timer>(x, y);

    reset_to_start<H>(gl, &H::player_hp, &H::player_max_hp, &H::player_hp_buff, &H::player_hp_1,
                      &H::player_hp_2, &H::player_hp_3, &H::player_hp_4, &H::player_hp_5);

    reset_to_start<R>(gl, &R::key_canlevelup);
    w.create<O_ui_target>(x, y);
    const Player_HP* bar = w.first<Player_HP>();
    // Without a Player_HP there is no point to measure from, so the target starts out empty.
    gl.target_enemy = bar ? w.nearest<enemy_father>(bar->x, bar->y) : nullptr;

    reset_to_start<H>(gl, &H::fuhuo_num);
    reset_to_start<L>(gl, &L::target_sales);
    reset_to_start<S>(gl, &S::mouse);

    player_create(w);
    reset_to_start<SkillGlobals>(gl, &SkillGlobals::player_ui_skill_choice);  // none chosen
    reset_to_start<H>(gl, &H::player_zhuanzhi);

    w.create<player_ui_choice>(x, y);
    w.create<PLAYER_UI_MAIN>(x, y);
    w.create<PLAYER_UI_skill_jia>(x, y);
    w.create<PLAYER_UI_skill_jian>(x, y);
    w.create<O_fail>(0, 0);
    w.create<PLAYER_UI_exit>(0, 0);

    reset_to_start<R>(gl, &R::key_level);

    // The tables live in the globals and can outlast a visit to the room, so each is emptied
    // before the spawn calls further down run; otherwise entries of an earlier visit would remain.
    for (EnemyGroup e :
         {EnemyGroup::A, EnemyGroup::B, EnemyGroup::C, EnemyGroup::D, EnemyGroup::E, EnemyGroup::X})
        gl.enemy_table(e).clear();
    reset_to_start<S>(gl, &S::boss_num);
    gl.player_skill_list.clear();
    // Both members hold the same fact, once as an enum and once as a number, so they are reset
    // together. Later changes go through set_enemy_group for the same reason.
    reset_to_start<S>(gl, &S::enemy_group, &S::enemy_group_id);
    gl.chest_list.clear();

    C_chest_spawn(w);
    C_enemy_A_spawn(w);
    C_enemy_B_spawn(w);
    C_enemy_C_spawn(w);
    C_enemy_D_spawn(w);
    C_enemy_E_spawn(w);
    C_enemy_X_spawn(w);
    PLAYER_skill_list(w);

    reset_to_start<R>(gl, &R::zhandou_restart, &R::key1_buff_restart, &R::key2_buff_restart,
                      &R::key3_buff_restart, &R::key4_buff_restart, &R::key5_buff_restart);
    reset_to_start<S>(gl, &S::enemy_level, &S::shop_level);
    reset_to_start<E>(gl, &E::egg_num, &E::redfire, &E::pinkfire, &E::yellowfire, &E::greenfire, &E::bluefire,
                      &E::grayfire);
    reset_to_start<S>(gl, &S::BG_can_move);

    gl.key1_list_1.clear();
    gl.key1_list_2.clear();
    gl.key1_list_3.clear();
    C_MAP_1_spawn_1(w);
    C_MAP_1_spawn_2(w);
    C_MAP_1_spawn_3(w);

    gl.equip_list.clear();
    C_equip_list(w);

    reset_to_start<R>(gl, &R::_x, &R::_y);
    reset_to_start<L>(gl, &L::zhiyu, &L::shandian, &L::baoji, &L::gongji, &L::gongsu, &L::jingyan,
                      &L::jinqian, &L::shipin_jilv, &L::shipin_damage, &L::shipin_timer);
}

void GAME_MANAGER::alarm_event(int n) {
    if (n == 0) g().loading = 0;
}

void GAME_MANAGER::room_start() {
    eng::World& w = world();
    // A missing key_save marks a first start. The five pages stand 544 pixels apart, one on each
    // hub area, from the camp at 0 leftwards to the job-change hall at -2176.
    if (!w.files().exists("key_save")) {
        w.create<first_game_1>(0, 0);
        w.create<first_game_2>(-544, 0);
        w.create<first_game_3>(-1088, 0);
        w.create<first_game_4>(-1632, 0);
        w.create<first_game_5>(-2176, 0);
    }
    g().loading = 1;

    load_all(w, *this);

    // A hero saved on its way into its row (the tap on its card saves in that very frame) still
    // takes the row: it finishes its slide from where it was saved.
    for (int n = 1; n <= 5; ++n)
        if (!party_row_hero(w, n)) party_row_button_create(w, n, 0, party_row_y(n));
}

void GAME_MANAGER::step() {
    eng::World& w = world();
    Globals& gl = g();

    save_poll(w);
    UI_enemy_target(w);

    const double px = w.input().x, py = w.input().y;
    // The conditional binds looser than ||, so loot or a tutorial page under the pointer gives 0
    // and anything else gives 1.
    bg_canmove = on_loot(w, px, py) || w.instance_position<first_game_father>(px, py) ? 0 : 1;

    if (gl.zhandou_restart == 1) {
        gl.enemy_level = gl.key_level;
        // The loop does not stop at a match, so the highest-numbered key found wins. Key 3, for
        // example, gives boss_num 2 and the group with index 2.
        for (int n = 1; n <= 5; ++n) {
            if (key_of(w, n)) {
                gl.set_enemy_group(static_cast<EnemyGroup>(n - 1));
                gl.boss_num = n - 1;
            }
        }
    }

    // Repeated on every step while the hub rests, so a different value written to one of these
    // globals there lasts only until the next step.
    if (gl.zhandou_restart == 0 && all_keys_active(w)) {
        gl.shop_level = gl.key_level;
        gl.redfire = gl.pinkfire = gl.yellowfire = gl.greenfire = gl.bluefire = gl.grayfire = 1;
        gl.boss_nandu = 0;
        gl.player_hp_buff = 0;
    }

    // With a single enemy the furthest one would be the target itself, so target_enemy_2 is left
    // as it was until there are two.
    if (w.count<enemy_father>() >= 2) {
        if (const eng::Instance* t = gl.target_enemy.get(w))
            gl.target_enemy_2 = w.furthest<enemy_father>(t->x, t->y);
    }

    // stock_second runs beside stock_timer and wraps from 0 to 3600. When stock_timer goes from 1
    // to 0, stock_open is set to 0 here and to 1 by the check below, so the stock opens in that
    // same frame.
    if (gl.stock_timer > 0) {
        gl.stock_open = 0;
        gl.stock_timer -= 1;
        gl.stock_second -= 1;
        if (gl.stock_second <= 0) gl.stock_second = 3600;
    }
    if (gl.stock_timer <= 0) gl.stock_open = 1;
}

void GAME_MANAGER::global_tap() {
    eng::World& w = world();
    Globals& gl = g();
    const double px = w.input().x, py = w.input().y;

    if (!on_loot(w, px, py)) w.destroy_all<O_ui_salses>();

    const bool on_selectable =
        w.instance_position<O_key_level>(px, py) || w.instance_position<tz_stock_box>(px, py) ||
        w.instance_position<O_GUANKA>(px, py) || w.instance_position<O_key_father>(px, py);
    if (!on_selectable) gl.mouse.clear();

    // Saves only at rest: no run under way, all five keys active and no job change waiting.
    if (gl.zhandou_restart == 0 && all_keys_active(w) && !job_change_waiting(w)) save_all(w);
}

void GAME_MANAGER::global_drag_start() {
    swipe_armed_ = g().zhandou_restart == 0 && bg_canmove == 1;
    if (swipe_armed_) start_x = world().input().x;
}

void GAME_MANAGER::global_drag_end() {
    eng::World& w = world();
    Globals& gl = g();
    // The flag is used up before the checks, so a drag end that is turned down cannot leave it
    // armed for a later one.
    const bool armed = swipe_armed_;
    swipe_armed_ = false;
    if (!armed || gl.zhandou_restart != 0 || bg_canmove != 1 || gl.BG_can_move != 1 || w.input().y > 600)
        return;
    end_x = w.input().x;
    if (const BG_shop* shop = w.first<BG_shop>()) {
        const char* path = nullptr;
        // The limits stop the scroll at the outer areas. BG_shop stands at -2060 with the camp in
        // view, which is not above -2000, so no left step follows. Four right steps of 544 bring
        // it to 116 at the job-change hall, which is not below 32. Equal start and end count as a
        // left swipe.
        if (start_x >= end_x && shop->x > -2000)
            path = "bg_move_left";
        else if (start_x < end_x && shop->x < 32)
            path = "bg_move_right";
        if (path) hub_scroll(w, path);
    }
    gl.mouse.clear();
}
