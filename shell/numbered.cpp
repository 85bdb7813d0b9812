/*
 * Keeps the strict switch, on unless NDEBUG is defined; with it off, numbered_fault reports and
 * returns to its caller.
 */
#include "shell/numbered.h"

#include <cstdio>
#include <cstdlib>

namespace {
#ifdef NDEBUG
bool strict = false;
#else
bool strict = true;
#endif
}  // namespace

bool numbered_strict() {
    return strict;
}
void set_numbered_strict(bool on) {
    strict = on;
}

void numbered_fault(const char* name, int n, int count) {
    std::fprintf(stderr, "%s: no number %d (1..%d)\n", name, n, count);
    if (strict) std::abort();
}
