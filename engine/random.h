#pragma once
// The world's seeded generator. Every random choice of the game goes through one of these, so a
// run with the same seed and the same input is repeatable frame for frame (on any platform: the
// distributions are our own, not the standard library's).
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) { seed_with(seed); }
    void seed_with(uint64_t seed);
    uint64_t seed() const { return seed_; }

    uint64_t next_u64();
    double next_unit();  // [0, 1)

    // Whole number from a to b inclusive (either order).
    int64_t irandom_range(int64_t a, int64_t b);
    // Whole number from 0 to n inclusive; or, with two arguments, from a to b inclusive.
    int64_t irandom(int64_t n) { return irandom_range(0, n); }
    int64_t irandom(int64_t a, int64_t b) { return irandom_range(a, b); }
    // Real number in [0, n).
    double random(double n) { return next_unit() * n; }
    // Real number in [a, b).
    double random_range(double a, double b) { return a + next_unit() * (b - a); }
    // Gaussian with mean 0 and deviation 1.
    double gaussian();

    template <class T>
    T choose(std::initializer_list<T> xs) {
        auto i = irandom_range(0, static_cast<int64_t>(xs.size()) - 1);
        return *(xs.begin() + i);
    }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(irandom_range(0, static_cast<int64_t>(i) - 1));
            std::swap(v[i - 1], v[j]);
        }
    }

private:
    uint64_t seed_ = 1;
    uint64_t s_[4] = {};
};

}  // namespace eng
