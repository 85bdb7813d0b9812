/*
 * Expands the monster list into a constant array of rows and answers lookups on it. The array is
 * checked while compiling, so a row that breaks the numbering or the tiers stops the build. The
 * pointers and the span handed out refer to that static array and stay valid for the whole run.
 */
#include "enemies/enemy_monsters.h"

#include "enemies/enemy_families.h"

namespace {
// Only the first letter of the family counts: C gives 'C' - 'A' + 1 = 3, and A_thorns still gives
// 1. The object sits behind a function so that static_type() is called at use, not while the
// constant array is built.
#define ENEMY_MONSTER_ROW(Name, Family, tier, sound, scale, wudi, hx, hy, hy2, hy22, hx3, hy3) \
    MonsterRow{monster_number(#Name),                                                          \
               #Family[0] - 'A' + 1,                                                           \
               tier,                                                                           \
               sound,                                                                          \
               scale,                                                                          \
               wudi,                                                                           \
               hx,                                                                             \
               hy,                                                                             \
               hy2,                                                                            \
               hy22,                                                                           \
               hx3,                                                                            \
               hy3,                                                                            \
               []() -> const eng::ObjectType& { return Name::static_type(); }},
constexpr MonsterRow rows[] = {ENEMY_MONSTERS(ENEMY_MONSTER_ROW)};
#undef ENEMY_MONSTER_ROW

// The group tables key a family's monsters by tier, and evolution counts tiers up inside a family:
// one monster per family and tier.
constexpr bool one_per_family_and_tier() {
    for (const MonsterRow& a : rows) {
        if (a.family < 1 || a.family > 5 || a.tier < 1 || a.tier > 9) return false;
        // Compares addresses first, so that a row does not clash with itself.
        for (const MonsterRow& b : rows)
            if (&a != &b && (a.number == b.number || (a.family == b.family && a.tier == b.tier)))
                return false;
    }
    return true;
}
static_assert(one_per_family_and_tier(), "two monsters share a number, or a family and a tier");
}  // namespace

std::span<const MonsterRow> monster_rows() {
    return rows;
}

// Searches by number because the numbering has gaps: enemy_11 stands at index 9.
const MonsterRow* monster_row(int number) {
    for (const MonsterRow& r : rows)
        if (r.number == number) return &r;
    return nullptr;
}
