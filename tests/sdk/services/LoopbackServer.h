/*
 * Runs an httplib server on a thread of its own, notes each request under a mutex, then answers by
 * the current mode or passes the request to one of two handlers chosen by path. The mode and the
 * delay are atomics, so a test can change them while requests are being served. The port is picked
 * once and kept, so base() stays valid through stop() and restart().
 */
#pragma once
// A real HTTP server on 127.0.0.1 for the services' wire tests. It serves the stand-in servers' own handlers, keeps
// every request as it arrived, and can be made down, failing, slow or answering rubbish.

#include "platform/standins/StandinEventLog.h"
#include "platform/standins/StandinGameServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace korvel::testing {

class LoopbackServer {
public:
    // There is no mode for a server that is down; stop() does that.
    enum class Mode { Up, Failing, Slow, Rubbish };

    struct Arrived {
        std::string method;
        std::string target; ///< path and query, as sent
        std::string contentType;
        std::string body;
    };

    // Port 0 asks the system for a free port, so several runs on one machine do not collide.
    LoopbackServer() { start(0); }
    ~LoopbackServer() { stop(); }

    [[nodiscard]] std::string base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    void setMode(Mode mode) { m_mode = mode; }
    void setSlowness(std::chrono::milliseconds delay) { m_delay = delay; }

    /// Down: nothing listens on the port any more. Up again on the same port.
    void stop() {
        // A test may have stopped the server already, and the destructor then finds nothing left
        // to do.
        if (!m_server) return;
        // stop() makes the listening call return, which lets the join end. The server is freed
        // last because the thread uses it until then.
        m_server->stop();
        if (m_thread.joinable()) m_thread.join();
        m_server.reset();
    }
    // Call it after stop(): start() assigns m_thread, and assigning over a thread that is still
    // joinable ends the process.
    void restart() { start(m_port); }

    // Returns a copy, so the caller can go through it while more requests come in.
    [[nodiscard]] std::vector<Arrived> arrived() const {
        std::lock_guard lock(m_mutex);
        return m_arrived;
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_arrived.clear();
    }

    StandinGameServer gameServer;
    StandinEventLog eventLog;

private:
    void start(int port) {
        m_server = std::make_unique<httplib::Server>();
        auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            serve(request, response);
        };
        // The pattern takes every path, so unknown GET and POST addresses are recorded too.
        m_server->Get(".*", handler);
        m_server->Post(".*", handler);
        if (port == 0)
            m_port = m_server->bind_to_any_port("127.0.0.1");
        else
            m_server->bind_to_port("127.0.0.1", port);
        // The port is bound before the thread starts and the loop below waits until the server
        // runs, so a request made right after construction finds it listening.
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        {
            // The lock ends with this block. Held through the delay of Slow, it would block
            // arrived() and other requests for as long.
            std::lock_guard lock(m_mutex);
            m_arrived.push_back(
                {request.method, request.target, request.get_header_value("Content-Type"), request.body});
        }
        switch (m_mode.load()) {
        case Mode::Failing: response.status = 500; return;
        // The text holds "status":10, which begins like "status":1, so a client that looks only
        // for that beginning would take it for success.
        case Mode::Rubbish: response.set_content("<<\"status\":10 garbage", "text/plain"); return;
        // After the delay the request is served as in Up.
        case Mode::Slow: std::this_thread::sleep_for(m_delay.load()); break;
        case Mode::Up: break;
        }
        ServerRequest server{request.method, request.path, {}, request.body, request.get_header_value("Content-Type")};
        // request.path comes without the query, so it is cut from the target and stays encoded as
        // sent: "/x?a=1" gives "a=1".
        if (const auto question = request.target.find('?'); question != std::string::npos)
            server.query = request.target.substr(question + 1);
        // Whatever is not under the game server's prefix goes to the event log.
        const auto reply =
            request.path.starts_with("/api/velmora/") ? gameServer.handle(server) : eventLog.handle(server);
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    }

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<Mode> m_mode{Mode::Up};
    std::atomic<std::chrono::milliseconds> m_delay{std::chrono::milliseconds(300)};
    mutable std::mutex m_mutex;
    std::vector<Arrived> m_arrived;
};

} // namespace korvel::testing
