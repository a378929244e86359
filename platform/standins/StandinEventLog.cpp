/*
 * Answers event posts according to a switchable mode and stores the accepted ones for later
 * reading. One mutex guards the mode and the list, since requests may come from any thread while a
 * test changes or reads them.
 */
#include "platform/standins/StandinEventLog.h"

#include "platform/core/Dates.h"
#include "platform/core/Encoding.h"

#include <fmt/core.h>

namespace korvel {

ServerReply StandinEventLog::handle(const ServerRequest& request) {
    std::lock_guard lock(m_mutex);
    // The mode is settled first, so an event sent outside Up is not kept.
    switch (m_mode) {
    case Mode::Down: return {.status = 0};
    case Mode::Failing: return {.status = 500, .body = "server error"};
    case Mode::Rubbish: return {.status = 200, .body = "<html>\"status\":10</html>"};
    case Mode::Up: break;
    }
    if (request.method != "POST") return {.status = 405, .body = "POST only"};
    // "/log/start" gives "start"; a path without a slash is kept whole.
    const auto slash = request.path.rfind('/');
    // A body that can't be percent-decoded is stored as it came.
    m_received.push_back({request.path.substr(slash == std::string::npos ? 0 : slash + 1), request.query,
                          percentDecode(request.body).value_or(request.body)});
    return {.status = 200, .body = R"({"status":1,"message":"ok"})", .headers = {{"Content-Type", "application/json"}}};
}

void StandinEventLog::setMode(Mode mode) {
    std::lock_guard lock(m_mutex);
    m_mode = mode;
}

std::vector<StandinEventLog::Received> StandinEventLog::received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

void StandinEventLog::clear() {
    std::lock_guard lock(m_mutex);
    m_received.clear();
}

ServerReply timeReply(std::int64_t unixMillis) {
    const auto t = civilTime(unixMillis);
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Month 1 picks "Jan", so t.month must be 1 to 12.
    const auto date = fmt::format("{}, {:02d} {} {} {:02d}:{:02d}:{:02d} GMT", weekdayName(t.weekday).substr(0, 3),
                                  t.day, kMonths[t.month - 1], t.year, t.hour, t.minute, t.second);
    return {.status = 200, .body = "", .headers = {{"Date", date}}};
}

} // namespace korvel
