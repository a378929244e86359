/*
 * Turns exceptions into log entries so that the caller carries on.
 */
#include "platform/core/Failure.h"

#include "platform/core/Log.h"

#include <exception>
#include <string>

namespace korvel {

void logCurrentException(std::string_view where) {
    try {
        // Rethrows the exception being handled so that the clauses below can sort it by type; with
        // none active, this ends the program.
        throw;
    } catch (const std::exception& e) {
        Log::exception(fmt::format("exception in {}: {}", where, e.what()));
    } catch (...) {
        Log::exception(fmt::format("exception in {}: unknown", where));
    }
}

bool guarded(std::string_view where, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (...) {
        logCurrentException(where);
        return false;
    }
}

} // namespace korvel
