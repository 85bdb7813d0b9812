#pragma once
// The game's globals: one struct per subsystem, each with its start values, assembled here.
#include "enemies/enemy_globals.h"
#include "engine/world.h"
#include "heroes/hero_globals.h"
#include "loot/loot_globals.h"
#include "runs/run_globals.h"
#include "skills/skill_globals.h"

struct ShellGlobals {
    int num = -1, letter = -1;  // font handles: numbers and letters
    // Depth layers: a lower depth is drawn in front.
    double show_fail = -30, show_sale2 = -27, show_sale = -26, show_text = -25, show_ui_top = -20,
           show_ui_top_2 = -19, show_item = -15, show_item_effect = -14, show_bag_gezi = -13, show_bag = -12,
           show_damage_text_depth = -10, show_damage_hit_effect = -9, show_palyer_ui_icon = -6,
           show_equip = -4, show_equip_effect = -3, show_ui_equip = -2, show_guanka = -1, show_bg = 1,
           show_bottom = 100;
    double loading = 0;      // load grace flag
    eng::InstanceRef mouse;  // the selected hub object
    double BG_can_move = 1;  // 1 while the hub scene rests
    double audio_open = 1;   // the sound switch
    double choice = 1;       // set by the title room
    // Run context.
    double enemy_level = 1;
    double shop_level = 1;
    double boss_num = 0;
    EnemyGroup enemy_group = EnemyGroup::A;
    double enemy_group_id = 0;  // enemy_group as a number, for the dump and the tests

    STRUCT_FIELDS(num, letter, show_fail, show_sale2, show_sale, show_text, show_ui_top, show_ui_top_2,
                  show_item, show_item_effect, show_bag_gezi, show_bag, show_damage_text_depth,
                  show_damage_hit_effect, show_palyer_ui_icon, show_equip, show_equip_effect, show_ui_equip,
                  show_guanka, show_bg, show_bottom, loading, mouse, BG_can_move, audio_open, choice,
                  enemy_level, shop_level, boss_num, enemy_group_id)
};

struct Globals : eng::GlobalsBase,
                 ShellGlobals,
                 HeroGlobals,
                 EnemyGlobals,
                 RunGlobals,
                 LootGlobals,
                 SkillGlobals {
    void fields(eng::FieldVisitor& v) override {
        ShellGlobals::fields(v);
        HeroGlobals::fields(v);
        EnemyGlobals::fields(v);
        RunGlobals::fields(v);
        LootGlobals::fields(v);
        SkillGlobals::fields(v);
    }
    void set_enemy_group(EnemyGroup gr) {
        enemy_group = gr;
        enemy_group_id = static_cast<double>(gr);
    }
};

// Sets the given members of one subsystem's globals back to the start values its struct declares:
//   reset_to_start<RunGlobals>(g, &RunGlobals::key_level, &RunGlobals::zhandou_restart);
template <class S, class... M>
void reset_to_start(S& s, M S::*... members) {
    static const S start{};
    ((s.*members = start.*members), ...);
}
