#pragma once
// The game's templates and animator controllers, registered for as long as a test's fixture lives.

#include "content/Content.h"
#include "platform/core/ProcessState.h"

namespace velmora::testing {

/// Registers on construction, and tears the process down on destruction, so that no test sees another's content.
struct RegisteredContent {
    RegisteredContent() { registerContent(); }
    ~RegisteredContent() { korvel::ProcessState::teardown(); }
    RegisteredContent(const RegisteredContent&) = delete;
    RegisteredContent& operator=(const RegisteredContent&) = delete;
};

} // namespace velmora::testing
