#pragma once
// The fifteen hero classes, one row each: base stats, growth by level, level cap, colour, line, and
// the objects and sprites that a class's heroes make (swing and impact, active skill button, skill
// panel rows, class card). Everything else that differs by class reads its row here.
#include <array>

#include "engine/object.h"

// The fifteen classes by id, with the objects each one has: its hero, its swing and its class card.
// Each is a small class of its own, made from this list (hero_classes.h, attack_effects.h,
// party_rows.h); what the class is and does stands in its row of the class table.
// clang-format off
#define HERO_CLASSES(C) \
    C(zhanshi, player_zhanshi, player_zhanshi_attack_effect, Player_icon_zhanshi) /* warrior */ \
    C(sheshou, player_sheshou, player_sheshou_attack_effect, Player_icon_sheshou) /* archer */ \
    C(cike, player_cike, player_cike_attack_effect, Player_icon_cike) /* assassin */ \
    C(fashi, player_fashi, player_fashi_attack_effect, Player_icon_fashi) /* mage */ \
    C(mushi, player_mushi, player_mushi_attack_effect, Player_icon_mushi) /* priest */ \
    C(kuang_zhanshi, player_kuang_zhanshi, player_kuang_zhanshi_attack_effect, Player_icon_kuangbao) /* berserker */ \
    C(qishi, player_qishi, player_qishi_attack_effect, Player_icon_qishi) /* knight */ \
    C(hanbingsheshou, player_hanbingsheshou, player_hanbingsheshou_attack_effect, Player_icon_hanbin) /* ice archer */ \
    C(shouliezhe, player_shouliezhe, player_shouliezhe_attack_effect, Player_icon_shouliezhe) /* hunter */ \
    C(shuangdaocike, player_shuangdaocike, player_shuangdaocike_attack_effect, Player_icon_shuangdao) /* dual-blade assassin */ \
    C(guijianshi, player_guijianshi, player_guijianshi_attack_effect, Player_icon_guijianshi) /* ghost swordsman */ \
    C(leidianfashi, player_leidianfashi, player_leidianfashi_attack_effect, Player_icon_leidian) /* lightning mage */ \
    C(huoyanfashi, player_huoyanfashi, player_huoyanfashi_attack_effect, Player_icon_huoyan) /* fire mage */ \
    C(shenmu, player_shenmu, player_shenmu_attack_effect, Player_icon_shenmu) /* holy priest */ \
    C(anmu, player_anmu, player_anmu_attack_effect, Player_icon_anmu) /* dark priest */
// clang-format on

// Class ids, the heroes' player_number and the record keys of the party rows: saved, never renumbered.
enum class ClassId {
#define HERO_CLASS_ID(id, hero, swing, card) id,
    HERO_CLASSES(HERO_CLASS_ID)
#undef HERO_CLASS_ID
};

#define HERO_CLASS_ONE(id, hero, swing, card) +1
constexpr int hero_class_count = 0 HERO_CLASSES(HERO_CLASS_ONE);
#undef HERO_CLASS_ONE

constexpr int class_number(ClassId id) {
    return static_cast<int>(id);
}

// The five class lines: a base class and the two advanced classes it changes into.
enum class ClassLine { warrior = 1, archer, assassin, mage, priest };

struct HeroClass {
    ClassId id;
    ClassLine line;
    int style;           // 1 base class, 2 advanced class
    const char* sprite;  // hero sprite: what tells the class of a hero
    int col;             // class colour
    double level_max;
    double hp, min_atk, max_atk, hit_speed, critical, exp_base;  // base stats
    double exp_up, hp_up, atk_up, atkspd_up, critical_up;        // growth per level
    std::array<int, 4> skill_rows;                               // skill table rows; -1 past the last
    const char* card_sprite;  // the card's look, also the class's icon on the skill panel
    double card_level;        // the level a card shows without a record
    const char* swing_sprite;
    const eng::ObjectType& (*impact)();        // what its swing puts on the target
    bool on_party_bar;                         // the priests heal: their impact shows on the party
    const eng::ObjectType* (*skill_button)();  // its active skill button (none yet: null)

    // Its objects, as the class list names them.
    const eng::ObjectType& object() const;  // the class's hero
    const eng::ObjectType& card() const;    // its class card
    const eng::ObjectType& swing() const;   // its swing effect

    constexpr int number() const { return class_number(id); }
    constexpr int line_number() const { return static_cast<int>(line); }
    // The weapon kind (2 shield .. 6 hammer) its heroes wear: one per line.
    constexpr int weapon_kind() const { return line_number() + 1; }
};

// Class id 0..14; null for any other id.
const HeroClass* hero_class(int id);
const HeroClass& hero_class(ClassId id);
// The class whose hero sprite this is; null for a sprite no class uses.
const HeroClass* hero_class_by_sprite(int sprite_index);
// The class line (1 warrior .. 5 priest) of a class id; 0 for any other id.
int class_line(int id);
// The base class of a line and its two advanced classes, in class-id order. A line outside 1..5 is
// reported (its base class is then the warrior's).
const HeroClass& base_class(ClassLine line);
std::array<const HeroClass*, 2> advanced_classes(ClassLine line);
