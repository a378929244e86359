#pragma once
// An exception in a step, routine or callback is logged and ends only that step.

#include <functional>
#include <string_view>

namespace korvel {

/// Runs work; an exception is written to the log as an exception, naming where it happened, and swallowed.
/// Returns false when the work threw.
bool guarded(std::string_view where, const std::function<void()>& work);

/// Logs the exception that is being handled, naming where it happened. Call only inside a catch block.
void logCurrentException(std::string_view where);

} // namespace korvel
