/*
 * Routes the log into a vector through a sink for as long as the object lives.
 */
#pragma once
// Collects the log's lines for the life of a test.

#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace korvel::testing {

class LogCapture {
public:
    LogCapture() {
        Log::setSink([this](LogLevel level, std::string_view line) { m_lines.push_back({level, std::string(line)}); });
    }
    // An empty sink is installed, not the one set before, and it must go in before m_lines dies
    // because the sink holds `this`.
    ~LogCapture() { Log::setSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    [[nodiscard]] const std::vector<Line>& lines() const { return m_lines; }
    [[nodiscard]] int count(LogLevel level) const {
        int n = 0;
        for (const Line& line : m_lines) n += line.level == level;
        return n;
    }

private:
    std::vector<Line> m_lines;
};

} // namespace korvel::testing
