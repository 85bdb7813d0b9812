/*
 * Keeps the process-wide table of object types by name and by index. Types are added during static
 * initialisation, and finalize then derives the ancestor bits and inherited collision lists that
 * is_a and collision handling read.
 */
#include "engine/object.h"

#include <cstdio>
#include <deque>

#include "engine/report.h"

namespace eng {

// Built on first use, so registrations from static initialisers work in whatever order the files
// run them.
Registry& Registry::get() {
    static Registry r;
    return r;
}

ObjectType& Registry::add(const std::string& name) {
    // Types live for the whole process; a deque would do too, but pointers must stay put.
    static std::deque<ObjectType> store;
    if (auto it = by_name_.find(name); it != by_name_.end()) {
        std::fprintf(stderr, "object registered twice: %s\n", name.c_str());
        return *it->second;
    }
    store.emplace_back();
    ObjectType& t = store.back();
    t.name = name;
    t.index = static_cast<int>(types_.size());
    types_.push_back(&t);
    by_name_[name] = &t;
    // A late addition makes the derived lists stale, so the next finalize rebuilds them.
    final_ = false;
    return t;
}

const ObjectType* Registry::lookup(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

const ObjectType* Registry::find(const std::string& name) const {
    const ObjectType* t = lookup(name);
    if (!t) report_unknown("object", name);
    return t;
}

void Registry::finalize() {
    if (final_) return;
    const size_t n = types_.size();
    for (auto* t : types_) {
        // Sized for all types, as a parent may be registered after its child and have the higher
        // index.
        t->ancestors.assign(n, false);
        t->collides.clear();
        for (const ObjectType* a = t; a; a = a->parent) {
            t->ancestors[static_cast<size_t>(a->index)] = true;
            for (auto* c : a->collides_own) t->collides.push_back(c);
        }
        if (!t->collides.empty()) t->events |= EV_COLLISION;
    }
    final_ = true;
}

}  // namespace eng
