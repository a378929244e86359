#pragma once
// The server event log: level, resource and login events for the makers' server.

#include "sdk/services/LevelPassStatus.h"

#include <string_view>

namespace korvel {

class LogEventApi {
public:
    /// Created on first use.
    static LogEventApi& Instance();

    void logLogin();
    void logLevel(int lv, std::string_view gameMode, TypeDif typeDif, LevelPassStatus passLevelStatus, int dua,
                  std::string_view where);
    void logResource(int lv, std::string_view flowtype, std::string_view itemtype, int itemid,
                     std::string_view currency, int amount, int vaB, int vaA, std::string_view des);
    void pushMemLog();
};

} // namespace korvel
