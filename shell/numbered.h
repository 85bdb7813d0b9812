#pragma once
// Numbered variables (key1_num .. key5_num, player1_value .. player5_value, skill_1 .. skill_10)
// reached by their number. A number outside 1..N is a fault of the caller: it is reported on stderr
// by name, and it aborts where faults are strict (debug builds, and the tests that ask for it).
// It never falls back to slot 1: in a lenient build the access lands on a scratch value reset to
// its start, so a read gives the default and a write is lost.
#include <array>
#include <cstddef>

// Strict by default in debug builds.
bool numbered_strict();
void set_numbered_strict(bool on);
// Reports `name` with the bad number (aborts when strict).
void numbered_fault(const char* name, int n, int count);

template <class T, std::size_t N>
T& numbered(const std::array<T*, N>& slots, int n, const char* name) {
    if (n >= 1 && n <= static_cast<int>(N)) return *slots[static_cast<std::size_t>(n - 1)];
    numbered_fault(name, n, static_cast<int>(N));
    static T scratch;
    scratch = T{};
    return scratch;
}
