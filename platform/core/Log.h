#pragma once
// The engine's debug log. Each line goes out exactly as the caller wrote it: no prefix, no time stamp. Any thread.

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace korvel {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void write(LogLevel level, std::string_view line);
    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void exception(std::string_view line) { write(LogLevel::Exception, line); }

    template <class... A>
    static void info(fmt::format_string<A...> format, A&&... args) {
        write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void warning(fmt::format_string<A...> format, A&&... args) {
        write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void error(fmt::format_string<A...> format, A&&... args) {
        write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
    }

    /// With the filter on, only exceptions are written.
    static void setExceptionsOnly(bool on);
    [[nodiscard]] static bool exceptionsOnly();

    /// Replaces where lines go (standard error by default); an empty sink restores it. Tests read the log this way.
    static void setSink(Sink sink);
};

} // namespace korvel
