#pragma once
// What the stand-ins were asked, for tests to read.

#include "platform/java/JavaValue.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

/// One call that reached a stand-in.
struct StandinCall {
    std::string className;
    std::string method;
    std::vector<std::string> arguments; // each as its text: "3600", "true", "null", an object's class name

    /// "korvel.plugin.util.GameUtil.pushNoti(korvel.engine.GameActivity, t, m, 3600)"
    [[nodiscard]] std::string text() const;
    bool operator==(const StandinCall&) const = default;
};

/// The calls that reached the stand-ins, in the order they came. Any thread.
class CallLog {
public:
    void record(std::string className, std::string method, std::vector<std::string> arguments);
    void record(std::string className, std::string method, const JavaArgs& args);

    [[nodiscard]] std::vector<StandinCall> calls() const;
    /// Only the calls of that method name.
    [[nodiscard]] std::vector<StandinCall> calls(std::string_view method) const;
    [[nodiscard]] std::size_t count(std::string_view method) const;
    [[nodiscard]] std::optional<StandinCall> last(std::string_view method) const;
    /// The method names in order, for a quick comparison.
    [[nodiscard]] std::vector<std::string> methods() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<StandinCall> m_calls;
};

} // namespace korvel
