#pragma once
// Templates are builder functions registered by path ("Popup/PopupRate"). Instantiating one makes a root object
// named after the path's last part and runs the builder on it; copying an object built from one runs it again.

#include "platform/core/Handle.h"

#include <functional>
#include <string>
#include <string_view>

namespace korvel {

class Object;

class Templates {
public:
    using Builder = std::function<void(Object& root)>;

    /// Registers (or replaces) the builder of a path. Content registers its templates once at start-up.
    static void add(std::string path, Builder builder);
    [[nodiscard]] static bool has(std::string_view path);
    /// Builds a fresh copy under parent. Throws std::out_of_range naming the path when it is unknown.
    static Handle<Object> instantiate(std::string_view path, Handle<Object> parent = {});
    /// Forgets every template; the first add registers it with the process teardown.
    static void clear();
};

} // namespace korvel
