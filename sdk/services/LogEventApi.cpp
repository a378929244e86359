#include "sdk/services/LogEventApi.h"

namespace korvel {

LogEventApi& LogEventApi::Instance() {
    static LogEventApi instance;
    return instance;
}

void LogEventApi::logLogin() {}

void LogEventApi::logLevel(int, std::string_view, TypeDif, LevelPassStatus, int, std::string_view) {}

void LogEventApi::logResource(int, std::string_view, std::string_view, int, std::string_view, int, int, int,
                              std::string_view) {}

void LogEventApi::pushMemLog() {}

} // namespace korvel
