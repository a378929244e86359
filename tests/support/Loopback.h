#pragma once
// Serving a test's HTTP handlers on 127.0.0.1 from a thread of its own, and stopping again.

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace korvel::testing {

/// Binds the server to a free port on 127.0.0.1 and has `thread` listen on it, waiting up to 5 s until it runs.
/// Returns the server's address ("http://127.0.0.1:PORT"), or empty when it could not bind or start.
inline std::string serveOnLoopback(httplib::Server& server, std::thread& thread, const char* scheme = "http") {
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return {};
    thread = std::thread([&server] { server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    if (!server.is_running()) return {};
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port);
}

/// Stops the server and waits for the thread that listened.
inline void stopServing(httplib::Server& server, std::thread& thread) {
    server.stop();
    if (thread.joinable()) thread.join();
}

} // namespace korvel::testing
