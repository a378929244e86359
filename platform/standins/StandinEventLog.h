#pragma once
// Plays the makers' event-log server: accepts one POST per event and keeps what arrived. Tests can make it down,
// failing, slow or answering rubbish.

#include "platform/standins/StandinServer.h"

#include <mutex>
#include <string>
#include <vector>

namespace korvel {

class StandinEventLog {
public:
    enum class Mode { Up, Down, Failing, Rubbish };

    struct Received {
        std::string kind; ///< the last path segment
        std::string query;
        std::string body; ///< percent-decoded
        bool operator==(const Received&) const = default;
    };

    /// Any thread.
    ServerReply handle(const ServerRequest& request);

    void setMode(Mode mode);
    [[nodiscard]] std::vector<Received> received() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    Mode m_mode = Mode::Up;
    std::vector<Received> m_received;
};

/// Answers any request with a "Date" header of the given clock, for the server-time query.
ServerReply timeReply(std::int64_t unixMillis);

} // namespace korvel
