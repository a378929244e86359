/*
 * Writes a queued event as comma-separated text and reads it back, leaving the object unchanged
 * when parsing fails.
 */
#include "sdk/services/LogOb.h"

#include "platform/core/Text.h"

namespace korvel {

std::string LogOb::todatalog() const {
    return std::to_string(idlog) + "," + eventLog + "," + std::to_string(countTry) + "," + data;
}

bool LogOb::fromDatalog(std::string_view text) {
    const auto pieces = split(text, ',');
    if (pieces.size() < 4) return false;
    const auto id = parseInt64(pieces[0]);
    const auto tries = parseInt(pieces[2]);
    if (!id || !tries) return false;
    idlog = *id;
    eventLog = pieces[1];
    countTry = *tries;
    // Takes everything past the third comma, so commas inside data survive: "7,win,2,a,b" gives
    // "a,b".
    data = std::string(text.substr(pieces[0].size() + pieces[1].size() + pieces[2].size() + 3));
    return true;
}

} // namespace korvel
