/*
 * Appends each call to one mutex-guarded list and answers questions about it by method name.
 * Readers get copies, so a result stays valid while other threads go on recording or clear the
 * list.
 */
#include "platform/standins/CallLog.h"

#include <algorithm>

namespace korvel {

std::string StandinCall::text() const {
    std::string joined;
    // The separator goes in once something is joined: "t" and "3600" give "t, 3600".
    for (const auto& argument : arguments) joined += (joined.empty() ? "" : ", ") + argument;
    return className + "." + method + "(" + joined + ")";
}

void CallLog::record(std::string className, std::string method, std::vector<std::string> arguments) {
    std::lock_guard lock(m_mutex);
    m_calls.push_back({std::move(className), std::move(method), std::move(arguments)});
}

void CallLog::record(std::string className, std::string method, const JavaArgs& args) {
    // Turns the arguments into text first and leaves the locking to the other overload; taking the
    // mutex here too would deadlock.
    record(std::move(className), std::move(method), args.texts());
}

std::vector<StandinCall> CallLog::calls() const {
    std::lock_guard lock(m_mutex);
    // The copy is made before the lock is released.
    return m_calls;
}

std::vector<StandinCall> CallLog::calls(std::string_view method) const {
    std::lock_guard lock(m_mutex);
    std::vector<StandinCall> found;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(found),
                 [&](const StandinCall& call) { return call.method == method; });
    return found;
}

std::size_t CallLog::count(std::string_view method) const {
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(
        std::count_if(m_calls.begin(), m_calls.end(), [&](const StandinCall& call) { return call.method == method; }));
}

std::optional<StandinCall> CallLog::last(std::string_view method) const {
    std::lock_guard lock(m_mutex);
    // Searches from the back, so the newest matching call is found first.
    auto at =
        std::find_if(m_calls.rbegin(), m_calls.rend(), [&](const StandinCall& call) { return call.method == method; });
    if (at == m_calls.rend()) return std::nullopt;
    return *at;
}

std::vector<std::string> CallLog::methods() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    names.reserve(m_calls.size());
    for (const auto& call : m_calls) names.push_back(call.method);
    return names;
}

void CallLog::clear() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}

} // namespace korvel
