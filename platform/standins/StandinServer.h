#pragma once
// What a stand-in server is handed and answers: the same for the in-process route of the app and for the loopback
// server of the tests, so both exercise one set of handlers.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvel {

struct ServerRequest {
    std::string method; ///< "GET" or "POST"
    std::string path;   ///< "/api/login"
    std::string query;  ///< after "?", as sent
    std::string body;   ///< as sent
    std::string contentType;
};

struct ServerReply {
    /// 0: no reply at all (the server is down).
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

using ServerHandler = std::function<ServerReply(const ServerRequest&)>;

/// The value of one name in a query, percent-decoded; empty when absent or unreadable.
[[nodiscard]] std::string queryValue(const std::string& query, const std::string& name);

} // namespace korvel
