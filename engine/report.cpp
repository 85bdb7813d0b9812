/*
 * Turns faults into one message and sends it to the installed hook, or to stderr and an assertion
 * when there is none. report_unknown() only words the message; report_fault() delivers it.
 * printable() stands apart and escapes text for quoting.
 */
#include "engine/report.h"

#include <cassert>
#include <cstdio>
#include <mutex>
#include <set>

namespace eng {

namespace {
// A function-local static is built on first use, so a hook can be set even during static
// initialisation.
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

std::string printable(std::string_view b) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(b.size());
    auto escape = [&](unsigned char c) {
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
    };
    size_t i = 0;
    while (i < b.size()) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c < 0x80) {
            // The backslash is escaped too, so a literal \x1b in the input cannot be mistaken for
            // an escaped control byte.
            if (c < 0x20 || c == 0x7f || c == '\\')
                escape(c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A well-formed UTF-8 sequence (no overlong form, no surrogate, nothing past U+10FFFF) stays
        // as it is: the game's own Chinese texts are quoted whole.
        size_t n = 0;
        // These bounds apply to the second byte only; later ones take 0x80 to 0xbf. E4 B8 AD
        // passes with n 2, while E0 80 80 fails because E0 needs at least A0.
        unsigned lo = 0x80, hi = 0xbf;
        if (c >= 0xc2 && c <= 0xdf) {
            n = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            n = 2;
            if (c == 0xe0) lo = 0xa0;
            if (c == 0xed) hi = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            n = 3;
            if (c == 0xf0) lo = 0x90;
            if (c == 0xf4) hi = 0x8f;
        }
        bool ok = n > 0 && i + n < b.size();
        if (ok)
            for (size_t k = 1; k <= n; ++k) {
                const auto d = static_cast<unsigned char>(b[i + k]);
                if (d < (k == 1 ? lo : 0x80) || d > (k == 1 ? hi : 0xbf)) ok = false;
            }
        // Only the lead byte is escaped and scanning resumes right after it, so C3 41 becomes \xc3
        // followed by A.
        if (!ok) {
            escape(c);
            ++i;
            continue;
        }
        out.append(b.substr(i, n + 1));
        i += n + 1;
    }
    return out;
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
    // With a hook set, repeated messages are all passed on; the once-only filter below is for
    // stderr.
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
