#include "engine/report.h"

#include <cassert>
#include <cstdio>
#include <mutex>
#include <set>

namespace eng {

namespace {
UnknownNameHook& hook() {
    static UnknownNameHook h;
    return h;
}
}  // namespace

UnknownNameHook set_unknown_name_hook(UnknownNameHook h) {
    UnknownNameHook old = std::move(hook());
    hook() = std::move(h);
    return old;
}

void report_unknown(std::string_view kind, std::string_view name, std::string_view owner) {
    std::string msg = "no ";
    msg += kind;
    msg += " named \"";
    msg += name;
    msg += '"';
    if (!owner.empty()) {
        msg += " in ";
        msg += owner;
    }
    report_fault(msg);
}

void report_fault(const std::string& msg) {
    if (hook()) {
        hook()(msg);
        return;
    }
    // A miss in a handler repeats every frame; one line says it.
    static std::mutex m;
    static std::set<std::string> told;
    std::lock_guard<std::mutex> lock(m);
    if (told.insert(msg).second) std::fprintf(stderr, "%s\n", msg.c_str());
    assert(!"a name the engine does not know, or an instance of the wrong family");
}

}  // namespace eng
