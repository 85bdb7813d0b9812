/*
 * Holds the fixed data of the hero classes and answers lookups by id, sprite and line. Two tables
 * run side by side: the stats, written out by hand, and the hero, card and swing types, generated
 * from the class list; both are indexed by class id. Compile-time checks prove the order of the
 * stats and the make-up of the lines, and the lookups lean on them instead of testing again. In
 * the stats, a base class has three skill rows and -1 in the fourth place, while an advanced class
 * has four; together they use the rows 0 to 54 once each.
 */
#include "heroes/class_table.h"

#include <string>

#include "engine/report.h"
#include "engine/sprites.h"
#include "heroes/attack_effects.h"
#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "skills/skill_buttons.h"

namespace {

// The tables store the address of this function, not the type object it returns. A function's
// address is a constant, so the tables can be constexpr, and static_type() runs only when somebody
// asks for the type.
template <class T>
const eng::ObjectType& type_of() {
    return T::static_type();
}
// The same delay for the skill buttons, but giving a pointer instead of a reference, so the two
// can't be swapped in a row.
template <class T>
const eng::ObjectType* button_of() {
    return &T::static_type();
}

// In class-id order. Base stats are those of level 0: a level-1 hero has already grown once.
// clang-format off
constexpr HeroClass classes[hero_class_count] = {
    {.id = ClassId::zhanshi, .line = ClassLine::warrior, .style = 1, .sprite = "zhanshi_player", .col = 9029373,
     .level_max = 20, .hp = 200, .min_atk = 19, .max_atk = 23, .hit_speed = 1.1, .critical = 0.01, .exp_base = 10,
     .exp_up = 1.5, .hp_up = 1.1, .atk_up = 1.08, .atkspd_up = 1.01, .critical_up = 1.02, .skill_rows = {0, 1, 2, -1},
     .card_sprite = "S_player_icon_zhanshi", .card_level = 1, .swing_sprite = "zhanshi_attack",
     .impact = type_of<zhanshi_hit_effect>, .on_party_bar = false, .skill_button = button_of<zhanshi_skill>},
    {.id = ClassId::sheshou, .line = ClassLine::archer, .style = 1, .sprite = "sheshou_player", .col = 7591084,
     .level_max = 20, .hp = 70, .min_atk = 30, .max_atk = 35, .hit_speed = 1.2, .critical = 0.05, .exp_base = 10,
     .exp_up = 1.5, .hp_up = 1.06, .atk_up = 1.04, .atkspd_up = 1.02, .critical_up = 1.035, .skill_rows = {11, 12, 13, -1},
     .card_sprite = "S_player_icon_sheshou", .card_level = 1, .swing_sprite = "sheshou_attack",
     .impact = type_of<sheshou_hit_effect>, .on_party_bar = false, .skill_button = button_of<sheshou_skill>},
    {.id = ClassId::cike, .line = ClassLine::assassin, .style = 1, .sprite = "cike_player", .col = 14145495,
     .level_max = 20, .hp = 50, .min_atk = 21, .max_atk = 26, .hit_speed = 1.3, .critical = 0.03, .exp_base = 10,
     .exp_up = 1.5, .hp_up = 1.04, .atk_up = 1.06, .atkspd_up = 1.02, .critical_up = 1.03, .skill_rows = {22, 23, 24, -1},
     .card_sprite = "S_player_icon_cike", .card_level = 1, .swing_sprite = "cike_attack",
     .impact = type_of<cike_hit_effect>, .on_party_bar = false, .skill_button = button_of<cike_skill>},
    {.id = ClassId::fashi, .line = ClassLine::mage, .style = 1, .sprite = "fashi_player", .col = 10319854,
     .level_max = 20, .hp = 100, .min_atk = 23, .max_atk = 29, .hit_speed = 1, .critical = 0.02, .exp_base = 10,
     .exp_up = 1.5, .hp_up = 1.08, .atk_up = 1.1, .atkspd_up = 1.005, .critical_up = 1.025, .skill_rows = {33, 34, 35, -1},
     .card_sprite = "S_player_icon_fashi", .card_level = 1, .swing_sprite = "fashi_attack",
     .impact = type_of<fashi_hit_effect>, .on_party_bar = false, .skill_button = button_of<fashi_skill>},
    {.id = ClassId::mushi, .line = ClassLine::priest, .style = 1, .sprite = "mushi_player", .col = 16774341,
     .level_max = 20, .hp = 100, .min_atk = 21, .max_atk = 26, .hit_speed = 1.1, .critical = 0.03, .exp_base = 10,
     .exp_up = 1.5, .hp_up = 1.08, .atk_up = 1.06, .atkspd_up = 1.01, .critical_up = 1.03, .skill_rows = {44, 45, 46, -1},
     .card_sprite = "S_player_icon_mushi", .card_level = 1, .swing_sprite = "mushi_attack",
     .impact = type_of<mushi_hit_effect>, .on_party_bar = true, .skill_button = button_of<mushi_skill>},
    {.id = ClassId::kuang_zhanshi, .line = ClassLine::warrior, .style = 2, .sprite = "kuangzhanshi_player", .col = 5005823,
     .level_max = 30, .hp = 1500, .min_atk = 80, .max_atk = 100, .hit_speed = 1.6, .critical = 0.05, .exp_base = 1000,
     .exp_up = 1.2, .hp_up = 1.1, .atk_up = 1.1, .atkspd_up = 1.02, .critical_up = 1.02, .skill_rows = {3, 4, 5, 6},
     .card_sprite = "S_player_icon_kuangbao", .card_level = 2, .swing_sprite = "kuang_zhanshi_attack",
     .impact = type_of<kuangbao_hit_effect>, .on_party_bar = false, .skill_button = button_of<kuangbao_skill>},
    {.id = ClassId::qishi, .line = ClassLine::warrior, .style = 2, .sprite = "qishi_player", .col = 12040119,
     .level_max = 30, .hp = 2000, .min_atk = 76, .max_atk = 94, .hit_speed = 1.5, .critical = 0.05, .exp_base = 1000,
     .exp_up = 1.2, .hp_up = 1.14, .atk_up = 1.08, .atkspd_up = 1.01, .critical_up = 1.02, .skill_rows = {7, 8, 9, 10},
     .card_sprite = "S_player_icon_qishi", .card_level = 2, .swing_sprite = "qishi_attack",
     .impact = type_of<qishi_hit_effect>, .on_party_bar = false, .skill_button = button_of<qishi_skill>},
    {.id = ClassId::hanbingsheshou, .line = ClassLine::archer, .style = 2, .sprite = "hanbingsheshou_player", .col = 15773184,
     .level_max = 30, .hp = 500, .min_atk = 100, .max_atk = 115, .hit_speed = 2.3, .critical = 0.21, .exp_base = 1000,
     .exp_up = 1.2, .hp_up = 1.06, .atk_up = 1.06, .atkspd_up = 1.03, .critical_up = 1.035, .skill_rows = {14, 15, 16, 17},
     .card_sprite = "S_player_icon_hanbin", .card_level = 2, .swing_sprite = "hanbingsheshou_attack",
     .impact = type_of<hanbinsheshou_hit_effect>, .on_party_bar = false, .skill_button = button_of<hanbin_skill>},
    {.id = ClassId::shouliezhe, .line = ClassLine::archer, .style = 2, .sprite = "shouliezhe_player", .col = 16737671,
     .level_max = 30, .hp = 500, .min_atk = 100, .max_atk = 115, .hit_speed = 2.1, .critical = 0.23, .exp_base = 1000,
     .exp_up = 1.2, .hp_up = 1.06, .atk_up = 1.06, .atkspd_up = 1.02, .critical_up = 1.04, .skill_rows = {18, 19, 20, 21},
     .card_sprite = "S_player_icon_shouliezhe", .card_level = 2, .swing_sprite = "shouliezhe_attack",
     .impact = type_of<shouliezhe_hit_effect>, .on_party_bar = false, .skill_button = button_of<shouliezhe_skill>},
    {.id = ClassId::shuangdaocike, .line = ClassLine::assassin, .style = 2, .sprite = "shuangdaocike_player", .col = 5425151,
     .level_max = 30, .hp = 300, .min_atk = 74, .max_atk = 91, .hit_speed = 2, .critical = 0.15, .exp_base = 1000,
     .exp_up = 1.2, .hp_up = 1.04, .atk_up = 1.08, .atkspd_up = 1.025, .critical_up = 1.03, .skill_rows = {25, 26, 27, 28},
     .card_sprite = "S_player_icon_shuangdao", .card_level = 2, .swing_sprite = "shuangdaocike_attack",
     .impact = type_of<shuangdao_hit_effect>, .on_party_bar = false, .skill_button = button_of<shuangdao_skill>},
    {.id = ClassId::guijianshi, .line = ClassLine::assassin, .style = 2, .sprite = "guijianshi_player", .col = 11900473,
     .level_max = 30, .hp = 300, .min_atk = 74, .max_atk = 91, .hit_speed = 1.8, .critical = 0.17, .exp_base = 1000,
     .exp_up = 1.2, .hp_up = 1.04, .atk_up = 1.08, .atkspd_up = 1.03, .critical_up = 1.035, .skill_rows = {29, 30, 31, 32},
     .card_sprite = "S_player_icon_guijianshi", .card_level = 2, .swing_sprite = "guijianshi_attack",
     .impact = type_of<guijianshi_hit_effect>, .on_party_bar = false, .skill_button = button_of<guijianshi_skill>},
    {.id = ClassId::leidianfashi, .line = ClassLine::mage, .style = 2, .sprite = "leidianfashi_player", .col = 7911484,
     .level_max = 30, .hp = 800, .min_atk = 124, .max_atk = 166, .hit_speed = 1.2, .critical = 0.1, .exp_base = 1000,
     .exp_up = 1.2, .hp_up = 1.08, .atk_up = 1.12, .atkspd_up = 1.01, .critical_up = 1.025, .skill_rows = {36, 37, 38, 39},
     .card_sprite = "S_player_icon_leidian", .card_level = 2, .swing_sprite = "leidianfashi_attack",
     .impact = type_of<leidianfashi_hit_effect>, .on_party_bar = false, .skill_button = button_of<leidian_skill>},
    {.id = ClassId::huoyanfashi, .line = ClassLine::mage, .style = 2, .sprite = "huoyanfashi_player", .col = 3879679,
     .level_max = 30, .hp = 800, .min_atk = 124, .max_atk = 166, .hit_speed = 1.1, .critical = 0.12, .exp_base = 1000,
     .exp_up = 1.2, .hp_up = 1.08, .atk_up = 1.12, .atkspd_up = 1.005, .critical_up = 1.03, .skill_rows = {40, 41, 42, 43},
     .card_sprite = "S_player_icon_huoyan", .card_level = 2, .swing_sprite = "huoyanfashi_attack",
     .impact = type_of<huoyanfashi_hit_effect>, .on_party_bar = false, .skill_button = button_of<huoyan_skill>},
    {.id = ClassId::shenmu, .line = ClassLine::priest, .style = 2, .sprite = "shenmu_player", .col = 13958912,
     .level_max = 30, .hp = 800, .min_atk = 80, .max_atk = 100, .hit_speed = 1.8, .critical = 0.17, .exp_base = 1000,
     .exp_up = 1.2, .hp_up = 1.1, .atk_up = 1.06, .atkspd_up = 1.01, .critical_up = 1.035, .skill_rows = {47, 48, 49, 50},
     .card_sprite = "S_player_icon_shenmu", .card_level = 2, .swing_sprite = "shenmu_attack",
     .impact = type_of<shenmu_hit_effect>, .on_party_bar = true, .skill_button = button_of<shenmu_skill>},
    {.id = ClassId::anmu, .line = ClassLine::priest, .style = 2, .sprite = "anmu_player", .col = 12753652,
     .level_max = 30, .hp = 800, .min_atk = 80, .max_atk = 100, .hit_speed = 1.6, .critical = 0.15, .exp_base = 1000,
     .exp_up = 1.2, .hp_up = 1.08, .atk_up = 1.08, .atkspd_up = 1.02, .critical_up = 1.03, .skill_rows = {51, 52, 53, 54},
     .card_sprite = "S_player_icon_anmu", .card_level = 2, .swing_sprite = "anmu_attack",
     .impact = type_of<anmu_hit_effect>, .on_party_bar = false, .skill_button = button_of<anmu_skill>},
};
// clang-format on

// Each class's objects, in class-id order as the class list has them.
struct ClassObjects {
    // Function pointers for the reason given at type_of: each is called on lookup, through the
    // HeroClass methods below.
    const eng::ObjectType& (*hero)();
    const eng::ObjectType& (*card)();
    const eng::ObjectType& (*swing)();
};
// The macro turns every entry of the class list into one row, so the list's order becomes the
// index order. An entry short would leave null pointers in the last row, which the lookups would
// then call.
constexpr ClassObjects class_objects[hero_class_count] = {
#define HERO_CLASS_OBJECTS(id, hero, swing, card) {type_of<hero>, type_of<card>, type_of<swing>},
    HERO_CLASSES(HERO_CLASS_OBJECTS)
#undef HERO_CLASS_OBJECTS
};

// Compares each row's id with its position. Lookups index the array directly, so two swapped rows
// would otherwise hand out each other's stats without any error. Only the stats table is tested;
// the generated one depends on the class list keeping the same order as ClassId.
constexpr bool in_id_order() {
    for (int i = 0; i < hero_class_count; ++i)
        if (classes[i].number() != i) return false;
    return true;
}
static_assert(in_id_order(), "a class's row stands at its class id");

// A job change offers the two advanced classes of the hero's line.
constexpr bool lines_complete() {
    // Lines are numbered from 1, which leaves 0 free for class_line to mean no class.
    for (int line = 1; line <= 5; ++line) {
        // Counted afresh for each line. The warriors, for example, have zhanshi with style 1, then
        // kuang_zhanshi and qishi with style 2, which gives one base and two advanced. Any style
        // other than 1 counts as advanced here, whereas advanced_classes asks for exactly 2.
        int base = 0, advanced = 0;
        for (const HeroClass& c : classes) {
            if (c.line_number() != line) continue;
            (c.style == 1 ? base : advanced) += 1;
        }
        if (base != 1 || advanced != 2) return false;
    }
    return true;
}
// base_class and advanced_classes count on this: without it the first could run past its loop for
// a real line, and the second could return a null entry or drop a third class.
static_assert(lines_complete(), "every line has one base class and two advanced classes");

}  // namespace

// Finds the partner row in the generated table through this row's own number, so the result is
// right only while both tables share one order.
const eng::ObjectType& HeroClass::object() const {
    return class_objects[number()].hero();
}
const eng::ObjectType& HeroClass::card() const {
    return class_objects[number()].card();
}
const eng::ObjectType& HeroClass::swing() const {
    return class_objects[number()].swing();
}

// For ids that come as plain numbers and may name no class: -1 or hero_class_count gives null,
// which the caller has to test before use.
const HeroClass* hero_class(int id) {
    return id >= 0 && id < hero_class_count ? &classes[id] : nullptr;
}

// For ids already typed as ClassId. There is no range check and no null answer, so a number cast
// to ClassId must be checked first, or go through the overload above.
const HeroClass& hero_class(ClassId id) {
    return classes[class_number(id)];
}

// Recognises a hero's class from the sprite it wears, null when no class has that sprite. Each
// call resolves the names in the table one after another until one matches, so the cost grows with
// the number of classes.
const HeroClass* hero_class_by_sprite(int sprite_index) {
    // A negative index is turned away before the search, so it can never be matched with a row.
    if (sprite_index < 0) return nullptr;
    for (const HeroClass& c : classes)
        if (eng::spr(c.sprite) == sprite_index) return &c;
    return nullptr;
}

// Takes any number: an id outside the table gives 0, which is no line, so callers can compare
// lines without a null test. Id 0, zhanshi, gives the warriors' line.
int class_line(int id) {
    const HeroClass* c = hero_class(id);
    return c ? c->line_number() : 0;
}

const HeroClass& base_class(ClassLine line) {
    for (const HeroClass& c : classes)
        if (c.line == line && c.style == 1) return c;
    // A reference has to name some class: the warrior's, but never without a word.
    eng::report_fault("class line " + std::to_string(static_cast<int>(line)) + ": no such line (1 .. 5)");
    // Row 0 is zhanshi, held there by the id-order check.
    return classes[0];
}

// Returns the line's two classes with style 2 in class-id order: for the warriors, kuang_zhanshi
// first and then qishi. That order is stable, so a choice may be remembered by its position in the
// pair.
std::array<const HeroClass*, 2> advanced_classes(ClassLine line) {
    // Starts as two nulls, and they stay null for a value that is no line. Unlike base_class, this
    // reports nothing, so the caller must test the entries if the line may be wrong.
    std::array<const HeroClass*, 2> out{};
    // Counts the places filled and bounds the writes: a third match would be skipped, not written
    // past the end of the array.
    size_t n = 0;
    for (const HeroClass& c : classes)
        if (c.line == line && c.style == 2 && n < out.size()) out[n++] = &c;
    return out;
}
