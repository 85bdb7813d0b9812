/*
 * Looks a drop roll up in a fixed table of bands and makes the loot of the band it falls in,
 * scattered around the given point. The band decides everything: the sort of loot, how far it
 * scatters, its sound, and either the object, the coin count or the level bonus and tier.
 * Equipment takes its kind from the globals' equip_list, which must be filled beforehand.
 */
#include "loot/drop_table.h"

#include <array>

#include "engine/numbers.h"
#include "loot/counters.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/potions.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace {

enum class Loot { Equipment, Item, Coins };

// One band of the table, inclusive at both ends. Equipment bands give a level bonus range and a tier;
// coin bands a count range; item bands the object to make.
struct Band {
    // Bands may leave gaps, and a roll in a gap, such as 60 or 240, gives nothing. The width is
    // the weight: one whole number leads to the best equipment, 200 of them to a single coin.
    int lo, hi;
    Loot loot;
    const char* sound;  // played once before anything is made; null: none
    // Largest offset on each axis, drawn separately for x and y.
    double reach;
    eng::ObjectType& (*object)();
    int a, b;  // level bonus or coin count
    double tier;
};

// Fills the object column of equipment rows, whose object is drawn from equip_list instead.
eng::ObjectType& none() {
    return item_father::static_type();
}

// The higher the tier, the rarer and the lower its level bonus.
const std::array<Band, 16> bands{{
    {3, 3, Loot::Equipment, "drop_equip", 20, none, 1, 3, 2},
    {10, 19, Loot::Item, nullptr, 5, &O_i_blue::static_type, 0, 0, 0},
    {20, 29, Loot::Item, nullptr, 5, &O_skill_du::static_type, 0, 0, 0},
    {30, 39, Loot::Item, nullptr, 5, &O_skill_bing::static_type, 0, 0, 0},
    {70, 79, Loot::Item, nullptr, 5, &O_skill_jiebing::static_type, 0, 0, 0},
    {80, 89, Loot::Item, nullptr, 5, &O_skill_jiedu::static_type, 0, 0, 0},
    {90, 99, Loot::Item, nullptr, 5, &O_skill_jieyun::static_type, 0, 0, 0},
    {110, 119, Loot::Equipment, "drop_equip", 20, none, 2, 4, 1},
    {150, 169, Loot::Coins, "drop_gold_duo", 100, &O_ui_copper::static_type, 50, 100, 0},
    {170, 189, Loot::Item, nullptr, 5, &O_i_potion2::static_type, 0, 0, 0},
    {190, 209, Loot::Item, nullptr, 5, &O_i_red::static_type, 0, 0, 0},
    {210, 229, Loot::Equipment, "drop_equip", 20, none, 5, 6, 0},
    {250, 299, Loot::Coins, "drop_gold_shao", 50, &O_ui_copper::static_type, 10, 20, 0},
    {300, 349, Loot::Item, nullptr, 5, &O_i_potion1::static_type, 0, 0, 0},
    {350, 399, Loot::Item, nullptr, 5, &O_i_green::static_type, 0, 0, 0},
    {400, 599, Loot::Coins, "drop_gold_shao", 5, &O_ui_copper::static_type, 1, 1, 0},
}};

}  // namespace

void enemy_drop_by_roll(eng::World& w, double x, double y, double roll) {
    // The bands do not overlap, so at most one matches and their order in the table does not
    // matter. If two did, the later one would win.
    const Band* band = nullptr;
    for (const Band& b : bands)
        if (roll >= b.lo && roll <= b.hi) band = &b;
    if (!band) return;
    eng::Random& r = w.rng();
    auto near = [&](double c) { return c + r.random_range(-band->reach, band->reach); };
    if (band->sound) sound_play(w, band->sound);

    switch (band->loot) {
        case Loot::Equipment: {
            const ObjectTable& kinds = w.g().equip_list;
            auto kind = kinds.find(static_cast<int>(r.irandom(0, 4)));
            // An empty place in the table ends the drop here, after the sound has been played.
            if (kind == kinds.end() || !kind->second) return;
            // Drawn into variables first: as arguments of create() the two calls could run in
            // either order, and the same random sequence could then give another place.
            const double ex = near(x), ey = near(y);
            auto* made = eng::as<O_equip_father>(w.create(*kind->second, ex, ey));
            if (!made) return;
            auto& e = *made;
            // The piece holds its level at 100 itself.
            e.level = w.g().enemy_level + static_cast<double>(r.irandom(band->a, band->b));
            e.equip_nandu = band->tier;
            e.can_drop = 1;
            return;
        }
        case Loot::Coins: {
            // Both ends count, so the last band's 1..1 makes exactly one coin.
            const int count = static_cast<int>(r.irandom(band->a, band->b));
            for (int i = 0; i < count; ++i) {
                const double cx = near(x), cy = near(y);
                w.create(band->object(), cx, cy);
            }
            return;
        }
        case Loot::Item: {
            const double ix = near(x), iy = near(y);
            w.create(band->object(), ix, iy);
            return;
        }
    }
}
