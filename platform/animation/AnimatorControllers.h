#pragma once
// Animator controllers registered by path ("Animator/MaleLv1"), as templates are. Each is built the first time it
// is loaded and shared from then on.

#include "platform/animation/AnimatorController.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace korvel {

class AnimatorControllers {
public:
    using Builder = std::function<AnimatorController()>;

    /// Registers (or replaces) the builder of a path. Content registers its controllers once at start-up.
    static void add(std::string path, Builder builder);
    [[nodiscard]] static bool has(std::string_view path);
    /// The controller of that path; none (with a logged line) when it is unknown.
    static std::shared_ptr<const AnimatorController> load(std::string_view path);
    /// Forgets every controller; the first add registers it with the process teardown.
    static void clear();
};

} // namespace korvel
