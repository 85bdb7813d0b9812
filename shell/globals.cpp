/*
 * Registers the factory that builds Globals, as a static initialiser's side effect.
 */
#include "shell/globals.h"

namespace {
const bool installed = [] {
    eng::set_globals_factory([] { return std::make_unique<Globals>(); });
    return true;
}();
}  // namespace
