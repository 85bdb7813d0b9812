/*
 * Holds the skill panel's descriptions as one constant table and turns a row into text for a given
 * level and party maximum. Each description mixes literal text with small linear formulas, which
 * are evaluated only when the text is asked for. The look-up by class relies on the row order: the
 * rows of a class stand together with slot 1 first. These numbers are for display only; the skill
 * scripts calculate their own, so a change of balance has to be made in both places.
 */
#include "skills/skill_table.h"

#include <cmath>
#include <cstdio>

namespace {

// The skill level itself, and the usual "base + step × level".
constexpr SkillNumber lv{0, 1, 0};
// n(200, 20) reads 260 at level 3, and a negative step counts down: n(40, -1) reads 35 at level 5.
// Some rows put "0%" after the number to multiply it by ten, so n(0, 3) at level 2 reads "60%".
// That works only while the value is whole, because a fraction would get its two decimals before
// the extra 0.
constexpr SkillNumber n(double base, double per_level) {
    return SkillNumber{base, per_level, 0};
}
// A share of the party's maximum hit points.
constexpr SkillNumber max_hp(double share) {
    // Gives hit points, not a percentage, and ignores the level: a share of 0.1 with a party
    // maximum of 2500 reads 250.
    return SkillNumber{0, 0, share};
}

// The texts are the game's own, blanks and all: a blank is where a line may break. Some descriptions
// promise other numbers than their skills have (the knight's heal chance, the lightning and fire
// mages' periodic damage, the assassins' attack speed...): the panel shows these texts regardless.
std::vector<SkillRow> make_rows() {
    // clang-format off
    return {
        // warrior
        {"zhanshi_skill_1", 0, 1, "zhanshi", {"重击敌人,造成     ", n(200, 20), "%伤害"}},
        {"zhanshi_skill_2", 0, 2, "zhanshi",
         {"血量少于50%以下 获得", lv, "次恢复，", " ", "恢复的血量是", " ", "总血量的1%", " ", "每30秒触发一次"}},
        {"zhanshi_skill_3", 0, 3, "zhanshi", {"当敌人血量30%以 下伤害加深", n(0, 20), "%"}},
        // berserker
        {"kuangbao_skill_1", 5, 1, "kuangbao", {"连续造成5次 攻击,每次造成 ", n(30, 5), "%的伤害"}},
        {"kuangbao_skill_2", 5, 2, "kuangbao",
         {"攻击有", n(10, 1), "%几率", " ", "获得攻击速度", " ", "提升50%,持续", " ", "10秒最多3层,"}},
        {"kuangbao_skill_3", 5, 3, "kuangbao", {"当敌人血量30%以 下伤害加深", n(100, 5), "%"}},
        {"kuangbao_skill_4", 5, 4, "kuangbao", {"增加全体英雄, 的伤害", lv, "%"}},
        // knight
        {"qishi_skill_1", 6, 1, "qishi", {"战哄, 增加", n(0, 20), "%自身血量,", " ", "持续10秒"}},
        {"qishi_skill_2", 6, 2, "qishi",
         {"攻击有", lv, "%几率", " ", "获得3次恢复,", " ", "每次恢复", n(0, 0.1), "%血量"}},
        {"qishi_skill_3", 6, 3, "qishi", {"血量到30%以下, 瞬间自愈10%血量 CD", n(40, -1), "秒"}},
        {"qishi_skill_4", 6, 4, "qishi", {"增加血量上限, 自身血量的", lv, "0%"}},
        // archer
        {"sheshou_skill_1", 1, 1, "sheshou", {"群体攻击,对所 有敌人造成一次 ", n(100, 20), "%的普通攻击"}},
        {"sheshou_skill_2", 1, 2, "sheshou",
         {n(10, 5), "%几率攻击附带", " ", n(1, 0.5), "秒减速敌人", " ", "攻击至", n(95, -5), "%"}},
        {"sheshou_skill_3", 1, 3, "sheshou", {n(10, 5), "%几率攻击附带", " ", n(50, 10), "%攻击毒素3次"}},
        // ice archer
        {"hanbin_skill_1", 7, 1, "hanbin",
         {"冰箭，使所有敌人 减速", n(1, 0.5), "秒减速敌人", " ", "攻击至", n(95, -7), "%,伤害为", " ", n(0, 25),
          "%的普通攻击"}},
        {"hanbin_skill_2", 7, 2, "hanbin",
         {n(10, 5), "%几率攻击附带", " ", n(1, 0.5), "秒减速敌人", " ", "攻击至", n(95, -7), "%"}},
        {"hanbin_skill_3", 7, 3, "hanbin", {lv, "0%几率使普通", " ", "攻击能同时", " ", "攻击2个目标"}},
        {"hanbin_skill_4", 7, 4, "hanbin", {"增加全体英雄, 的最小攻击", n(0, 3), "%"}},
        // hunter
        {"shouliezhe_skill_1", 8, 1, "shouliezhe",
         {"毒箭，使所有敌人 中毒伤害为", n(0, 3), "0%", " ", "的攻击毒素3次"}},
        {"shouliezhe_skill_2", 8, 2, "shouliezhe", {n(10, 5), "%几率攻击附带", " ", n(50, 10), "%攻击毒素3次"}},
        {"shouliezhe_skill_3", 8, 3, "shouliezhe", {}},
        {"shouliezhe_skill_4", 8, 4, "shouliezhe", {"增加全体英雄, 的最大攻击", n(0, 3), "%"}},
        // assassin
        {"cike_skill_1", 2, 1, "cike", {"造成一次伤害, 附带", n(50, 30), "%吸血"}},
        {"cike_skill_2", 2, 2, "cike", {"暴击率增加", n(0, 5), "%"}},
        {"cike_skill_3", 2, 3, "cike", {"攻击速度增加", n(0, 10), "%"}},
        // dual-blade assassin
        {"shuangdao_skill_1", 9, 1, "shuangdao", {"造成一次", n(100, 50), "%", " ", "的暴击伤害"}},
        {"shuangdao_skill_2", 9, 2, "shuangdao", {"每次攻击获得 伤害加深", n(0, 0.5), "%", " ", "的buff最高10层"}},
        {"shuangdao_skill_3", 9, 3, "shuangdao", {"攻击速度增加", n(0, 2), "%"}},
        {"shuangdao_skill_4", 9, 4, "shuangdao", {"增加全体英雄, 的攻击速度", n(0, 2), "%"}},
        // ghost swordsman
        {"guijianshi_skill_1", 10, 1, "xixuegui", {"造成一次伤害, 附带", n(100, 50), "%吸血"}},
        {"guijianshi_skill_2", 10, 2, "xixuegui", {"攻击有", n(0, 2), "%几率", " ", "吸血", n(0, 5), "%伤害"}},
        {"guijianshi_skill_3", 10, 3, "xixuegui", {"暴击率增加", lv, "%"}},
        {"guijianshi_skill_4", 10, 4, "xixuegui", {"增加全体英雄, 的暴击率", n(0, 0.5), "%"}},
        // mage
        {"fashi_skill_1", 3, 1, "fashi", {"造成", n(0, 2), "0%伤害,", " ", "并沉默目标"}},
        {"fashi_skill_2", 3, 2, "fashi", {"每", n(10, -0.5), "秒触发一次", " ", n(0, 2), "0%单体攻击"}},
        {"fashi_skill_3", 3, 3, "fashi", {"每", n(10, -0.5), "秒触发一次", " ", n(0, 10), "%群体攻击"}},
        // lightning mage
        {"leidian_skill_1", 11, 1, "leidian", {"造成", n(50, 20), "%群体伤害,", " ", "CD", n(30, -1), "秒"}},
        {"leidian_skill_2", 11, 2, "leidian", {}},
        {"leidian_skill_3", 11, 3, "leidian", {}},
        {"leidian_skill_4", 11, 4, "leidian", {"每", n(10, -0.5), "秒触发一次", " ", n(0, 10), "%群体攻击"}},
        // fire mage
        {"huoyan_skill_1", 12, 1, "huoyan", {"造成", n(0, 30), "%伤害,", " ", "并沉默目标"}},
        {"huoyan_skill_2", 12, 2, "huoyan",
         {"攻击有", lv, "%几率", " ", "使暴击率提升", " ", "至100%持续3秒"}},
        {"huoyan_skill_3", 12, 3, "huoyan", {"减少技能CD", lv, "秒"}},
        {"huoyan_skill_4", 12, 4, "huoyan", {"每", n(10, -0.5), "秒触发一次", " ", n(0, 2), "0%单体攻击"}},
        // priest
        {"mushi_skill_1", 4, 1, "mushi",
         {"治疗自己， 治疗量为 基础治疗", max_hp(0.1), " ", "+攻击力的", n(0, 200), "%"}},
        {"mushi_skill_2", 4, 2, "mushi",
         {"普通治疗有 ", n(0, 2), "%几率获得每秒", " ", "等同伤害的", " ", "恢复,持续3秒"}},
        {"mushi_skill_3", 4, 3, "mushi", {}},
        // holy priest
        {"shenmu_skill_1", 13, 1, "shenmu",
         {"治疗自己， 治疗量为 基础治疗", max_hp(0.1), " ", "+攻击力的", n(0, 300), "%"}},
        {"shenmu_skill_2", 13, 2, "shenmu",
         {"普通治疗有 ", n(0, 2), "%几率获得每秒", " ", "等同伤害的", " ", "恢复,持续5秒"}},
        {"shenmu_skill_3", 13, 3, "shenmu", {}},
        {"shenmu_skill_4", 13, 4, "shenmu", {"攻击速度增加", n(0, 2), "%"}},
        // dark priest
        {"anmu_skill_1", 14, 1, "anmu", {"召唤3个自身攻击 70%的吸血蝙蝠, 持续", n(7, 1), "秒"}},
        {"anmu_skill_2", 14, 2, "anmu",
         {"攻击有", n(0, 2), "%几率", " ", "召唤1个自身70%", " ", "攻击的吸血蝙蝠,", " ", "持续7秒"}},
        {"anmu_skill_3", 14, 3, "anmu", {}},
        {"anmu_skill_4", 14, 4, "anmu", {}},
    };
    // clang-format on
}

}  // namespace

// Built on first use: the entry objects register themselves from it while the program starts.
const std::vector<SkillRow>& skill_rows() {
    // A local static is built by the first call, whichever source file makes it. A table at
    // namespace scope could still be unbuilt when another file's start-up code reads it. The
    // vector is const and never grows, so references and pointers to its rows stay valid while the
    // program runs. When rows are added or removed, skill_row_count in the header has to follow.
    static const std::vector<SkillRow> rows = make_rows();
    return rows;
}

// Searches from the top because the table is not sorted by class id: class 5 follows class 0, so
// class 5 starts at row 3 and class 1 at row 11. The first match is skill 1 only as long as slot 1
// leads its group.
int skill_first_row(int class_id) {
    const auto& rows = skill_rows();
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].class_id == class_id) return static_cast<int>(r);
    // Not a usable index: callers have to test for it before reading a row.
    return -1;
}

// Uses the stem, which can differ from the entry's name: the row "guijianshi_skill_2" has the icon
// "xixuegui_2".
std::string skill_icon_name(const SkillRow& row) {
    return std::string(row.stem) + "_" + std::to_string(row.slot);
}

std::string skill_number_text(double v) {
    char buf[64];
    const double whole = std::round(v);
    // Steps such as 0.1 have no exact binary form, so a product can miss its whole number by a
    // tiny amount; an exact comparison would then show needless decimals.
    if (std::fabs(v - whole) < 1e-6)
        std::snprintf(buf, sizeof buf, "%.0f", whole == 0 ? 0.0 : whole);
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// The parameter `max_hp` is the party's maximum and hides the table helper of that name inside
// this function. A row with no parts gives an empty string.
std::string skill_description(const SkillRow& row, double level, double max_hp) {
    std::string s;
    // The warrior's third skill at level 2 joins its text, "40" and "%". The single-blank parts
    // are kept, since the panel's wrapping can break a line only at a blank.
    for (const SkillTextPart& p : row.description)
        s += p.is_number ? skill_number_text(p.num.value(level, max_hp)) : std::string(p.text);
    return s;
}
