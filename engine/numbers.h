#pragma once
// Numbers crossing from reals to whole numbers, and whole numbers read from text. A cast of a double
// that no integer can hold is undefined behaviour, and values from a save file or a long game can be
// anything: every such conversion in the game goes through these.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace eng {

// Rounds toward zero as a cast does; NaN gives `fallback`, and a value beyond I's range gives the
// nearest end of that range.
template <class I = int>
constexpr I to_whole(double v, I fallback = 0) noexcept {
    static_assert(std::numeric_limits<I>::is_integer);
    if (v != v) return fallback;
    // Both ends are powers of two (or one less), so these doubles are exact.
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<I>::max());
    if (v <= lo) return std::numeric_limits<I>::min();
    if (v >= hi) return std::numeric_limits<I>::max();
    return static_cast<I>(v);
}

template <class I = int>
inline I floor_whole(double v, I fallback = 0) noexcept {
    return to_whole<I>(std::floor(v), fallback);
}
template <class I = int>
inline I ceil_whole(double v, I fallback = 0) noexcept {
    return to_whole<I>(std::ceil(v), fallback);
}
template <class I = int>
inline I round_whole(double v, I fallback = 0) noexcept {
    return to_whole<I>(std::round(v), fallback);
}

// A whole number written in text: optional spaces and tabs around it, an optional '-', then digits
// and nothing else. False (out untouched) for anything else or a number beyond int64_t.
inline bool parse_whole(std::string_view s, int64_t& out) noexcept {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    if (s.empty()) return false;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}

}  // namespace eng
