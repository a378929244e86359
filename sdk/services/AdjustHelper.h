#pragma once
// The second attribution client: it sends nothing in this build.

#include <map>
#include <optional>
#include <string>

namespace korvel {

enum class AdjustEventName { ResGet = 6, ResSpend = 7, Retention = 8 };

class AdjustHelper {
public:
    static void LogEvent(AdjustEventName, const std::optional<std::map<std::string, std::string>>& = std::nullopt) {}
};

} // namespace korvel
