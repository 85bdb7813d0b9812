/*
 * Produces a repeatable number stream from one seed. The other draws are built on next_u64(), so
 * adding, dropping or reordering any draw changes all later results.
 */
#include "engine/random.h"

#include <cmath>

namespace eng {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::seed_with(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // The state must not be all zero; mixing four distinct counter values gives at most one zero
    // word, even for seed 0.
    for (auto& s : s_) s = splitmix(x);
}

// xoshiro256**
uint64_t Random::next_u64() {
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::next_unit() {
    return static_cast<double>(next_u64() >> 11) * 0x1.0p-53;
}

int64_t Random::irandom_range(int64_t a, int64_t b) {
    if (a > b) std::swap(a, b);
    const uint64_t span = static_cast<uint64_t>(b - a) + 1;
    if (span == 0) return static_cast<int64_t>(next_u64());
    // Rejection sampling keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For 1 to 6, span is 6 and limit is a multiple of 6, so each remainder is equally likely.
    uint64_t r;
    do r = next_u64();
    while (r >= limit);
    return a + static_cast<int64_t>(r % span);
}

double Random::gaussian() {
    double u1 = next_unit();
    // The logarithm of zero would be infinite.
    if (u1 < 1e-300) u1 = 1e-300;
    const double u2 = next_unit();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

}  // namespace eng
