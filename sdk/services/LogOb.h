#pragma once
// An older form of a queued server event, with a comma-separated text form. Nothing creates or reads one.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace korvel {

struct LogOb {
    std::int64_t idlog = 0;
    std::string eventLog;
    int countTry = 0;
    std::map<std::string, std::string> param;
    std::string data;

    /// "idlog,eventLog,countTry,data"; the parameters are not kept in the text.
    [[nodiscard]] std::string todatalog() const;
    /// False when the text does not hold the four fields.
    bool fromDatalog(std::string_view text);
};

} // namespace korvel
