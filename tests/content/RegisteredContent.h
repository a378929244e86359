#pragma once
// The game's templates and animator controllers, registered for as long as a test's fixture lives.

#include "content/Content.h"
#include "platform/animation/AnimatorControllers.h"
#include "platform/scene/Templates.h"

namespace velmora::testing {

/// Registers on construction, and clears both registries again on destruction, so that no test sees another's.
struct RegisteredContent {
    RegisteredContent() { registerContent(); }
    ~RegisteredContent() {
        korvel::Templates::clear();
        korvel::AnimatorControllers::clear();
    }
    RegisteredContent(const RegisteredContent&) = delete;
    RegisteredContent& operator=(const RegisteredContent&) = delete;
};

} // namespace velmora::testing
