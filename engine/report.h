#pragma once
// A name the engine does not know (an object, a field, a sprite, a sound, a path) is a fault in the
// code that asked, never a silent no-op. Every name-based call reports it here. By default: one
// line on stderr naming it (once per name), and in debug builds an assertion. The tests install a
// hook that fails the running test, so a typo in a name cannot pass them.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Bytes from outside the game (a script, a save file, an asset table, the command line) made safe to
// quote in a message: control bytes, backslashes and bytes that are not UTF-8 become \xNN, so that
// nothing a file holds can move the terminal's cursor or change its colours.
std::string printable(std::string_view bytes);

// kind: "object", "field", "sprite", "sound", "path"; owner: whose field it is (empty otherwise).
void report_unknown(std::string_view kind, std::string_view name, std::string_view owner = {});

// Any other fault of the code that asked (an instance of the wrong family where one was required),
// told the same way.
void report_fault(const std::string& message);

// The message of each report goes to the hook instead; an empty hook restores the default.
// Returns the hook it replaces.
using UnknownNameHook = std::function<void(const std::string& message)>;
UnknownNameHook set_unknown_name_hook(UnknownNameHook hook);

}  // namespace eng
