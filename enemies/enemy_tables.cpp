#include "enemies/enemy_tables.h"

#include <algorithm>
#include <vector>

#include "enemies/enemy_monsters.h"
#include "shell/globals.h"

namespace {
// A family's table: its monsters by tier.
void fill_family(ObjectTable& t, int family) {
    for (const MonsterRow& r : monster_rows())
        if (r.family == family) t[r.tier - 1] = &r.object();
}

// The levelling waves draw tiers 4-6 and 7-8 as wholes, each band family by family; the other
// tiers stand alone.
int band(int tier) {
    if (tier >= 4 && tier <= 6) return 4;
    if (tier >= 7 && tier <= 8) return 7;
    return tier;
}
}  // namespace

void C_enemy_A_spawn(eng::World& w) {
    fill_family(w.g().enemy_A_list, 1);
}
void C_enemy_B_spawn(eng::World& w) {
    fill_family(w.g().enemy_B_list, 2);
}
void C_enemy_C_spawn(eng::World& w) {
    fill_family(w.g().enemy_C_list, 3);
}
void C_enemy_D_spawn(eng::World& w) {
    fill_family(w.g().enemy_D_list, 4);
}
void C_enemy_E_spawn(eng::World& w) {
    fill_family(w.g().enemy_E_list, 5);
}

// Rising bands of tiers; family by family inside a band, rising tiers inside a family.
void C_enemy_X_spawn(eng::World& w) {
    std::vector<const MonsterRow*> order;
    for (const MonsterRow& r : monster_rows()) order.push_back(&r);
    std::stable_sort(order.begin(), order.end(), [](const MonsterRow* a, const MonsterRow* b) {
        const int ba = band(a->tier), bb = band(b->tier);
        if (ba != bb) return ba < bb;
        if (a->family != b->family) return a->family < b->family;
        return a->tier < b->tier;
    });
    ObjectTable& t = w.g().enemy_X_list;
    int key = 0;
    for (const MonsterRow* r : order) t[key++] = &r->object();
}
