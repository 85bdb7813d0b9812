/*
 * Rolls a whole percent against a chance, with a margin for rounding.
 */
#include "heroes/chance.h"

int S_critical(eng::World& w, double chance) {
    const double roll = static_cast<double>(w.rng().irandom(1, 100)) / 100.0;
    return roll <= chance + 1e-9 ? 1 : 0;
}
