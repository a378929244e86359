#pragma once

namespace korvel::testing {

/// LeakSanitizer reads the stacks of what Mesa allocated after Mesa is unloaded, and cannot tell them apart then:
/// keeping the driver loaded lets the suppressions match. Call it before a test makes a GL context.
void pinMesa();

} // namespace korvel::testing
