/*
 * Runs HTTP exchanges on one background thread. send() registers the callback and queues the
 * request; the worker's loop moves the queue into libcurl's multi handle, drives it and posts each
 * outcome through the shared HttpCallbacks. The two threads meet in an inbox guarded by a mutex.
 * The beginExternal() in send() is matched by one endExternal() on the worker, whether the request
 * is answered, aborted, refused or cut off at shutdown.
 */
#include "platform/desktop/CurlHttpClient.h"

#include "platform/core/Log.h"
#include "platform/desktop/CurlTransfer.h"

#include <curl/curl.h>

#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace korvel {
namespace {

/// The longest the worker sleeps when libcurl has nothing due sooner; a wake-up cuts it short.
constexpr int kPollMillis = 1000;

// Global set-up has to come before the other libcurl calls; the flag lets several clients share
// one run of it.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::error("libcurl failed to initialise");
    });
}

} // namespace

/// Owns the multi handle and every transfer; only its own thread touches them. The main thread hands work over
/// through the inbox.
class CurlHttpClient::Worker {
public:
    explicit Worker(HttpCallbacks& callbacks) : m_callbacks(callbacks), m_multi(curl_multi_init()) {
        if (!m_multi) throw std::runtime_error("libcurl could not start");
        // Started last, because run() uses the multi handle and the inbox at once.
        m_thread = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        // Ends a poll in progress, so the join need not wait out kPollMillis. The handle is
        // cleaned up only after the join, as run() uses it to the end.
        curl_multi_wakeup(m_multi);
        m_thread.join();
        curl_multi_cleanup(m_multi);
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void submit(HttpRequestId id, Owner owner, HttpRequest request) {
        {
            std::lock_guard lock(m_mutex);
            m_incoming.push_back({id, owner, std::move(request)});
        }
        // A wake-up sent while the worker is not polling makes its next poll return at once, so a
        // request queued just after takeInbox() is not left waiting.
        curl_multi_wakeup(m_multi);
    }

    void abort(const std::vector<HttpRequestId>& ids) {
        if (ids.empty()) return;
        {
            std::lock_guard lock(m_mutex);
            m_aborts.insert(m_aborts.end(), ids.begin(), ids.end());
        }
        curl_multi_wakeup(m_multi);
    }

private:
    struct Incoming {
        HttpRequestId id;
        Owner owner;
        HttpRequest request;
    };

    void run() {
        while (takeInbox()) {
            int running = 0;
            curl_multi_perform(m_multi, &running);
            collectFinished();
            curl_multi_poll(m_multi, nullptr, 0, kPollMillis, nullptr);
        }
        // The easy handles must leave the multi handle before clear() destroys their transfers. No
        // reply is posted for these, but their external work still ends.
        for (auto& [id, transfer] : m_transfers) curl_multi_remove_handle(m_multi, transfer->easy());
        const auto dropped = m_transfers.size();
        m_transfers.clear();
        for (std::size_t i = 0; i < dropped; ++i) m_callbacks.dispatcher().endExternal();
    }

    /// Starts new requests and ends aborted ones; false once the client is going away.
    bool takeInbox() {
        std::vector<Incoming> incoming;
        std::vector<HttpRequestId> aborts;
        {
            std::lock_guard lock(m_mutex);
            // Swapping keeps the lock short: starting a request can read whole files, and submit()
            // on the main thread would wait for that.
            incoming.swap(m_incoming);
            aborts.swap(m_aborts);
            if (m_stopping) {
                // These were counted in send() but never became transfers, so the clean-up in
                // run() would miss them.
                for (std::size_t i = 0; i < incoming.size(); ++i) m_callbacks.dispatcher().endExternal();
                return false;
            }
        }
        // Starts come before aborts, so a request sent and aborted within one turn is found in
        // m_transfers. An id that is not found has already ended and must not be counted down
        // twice.
        for (auto& item : incoming) start(item);
        for (HttpRequestId id : aborts) {
            auto it = m_transfers.find(id);
            if (it == m_transfers.end()) continue;
            curl_multi_remove_handle(m_multi, it->second->easy());
            m_transfers.erase(it);
            m_callbacks.dispatcher().endExternal();
        }
        return true;
    }

    void start(Incoming& item) {
        try {
            auto transfer = std::make_unique<CurlTransfer>(item.id, item.owner, item.request);
            if (curl_multi_add_handle(m_multi, transfer->easy()) != CURLM_OK) {
                throw std::runtime_error("libcurl refused the request");
            }
            m_transfers.emplace(item.id, std::move(transfer));
        } catch (const std::exception& e) {
            // A set-up failure becomes an ordinary failed reply, posted like any other.
            complete(item.id, item.owner, HttpResponse::failure(e.what()));
        }
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CurlTransfer* done = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
            // Copied before the handle is removed, because the message does not outlive the
            // removal.
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(m_multi, done->easy());
            HttpResponse response = done->finish(result);
            // The id and owner are copied out because erase() destroys the transfer.
            const HttpRequestId id = done->id();
            const Owner owner = done->owner();
            m_transfers.erase(id);
            complete(id, owner, std::move(response));
        }
    }

    /// The reply is posted before the external work ends, so a driver that waits for it finds it queued.
    void complete(HttpRequestId id, Owner owner, HttpResponse response) {
        m_callbacks.post(id, owner, std::move(response));
        m_callbacks.dispatcher().endExternal();
    }

    HttpCallbacks& m_callbacks;
    CURLM* m_multi;
    std::unordered_map<HttpRequestId, std::unique_ptr<CurlTransfer>> m_transfers;
    std::mutex m_mutex;
    std::vector<Incoming> m_incoming;
    std::vector<HttpRequestId> m_aborts;
    bool m_stopping = false;
    std::thread m_thread;
};

CurlHttpClient::CurlHttpClient(Dispatcher& dispatcher) : m_callbacks(dispatcher) {
    initialiseCurlOnce();
    m_worker = std::make_unique<Worker>(m_callbacks);
}

CurlHttpClient::~CurlHttpClient() = default;

HttpRequestId CurlHttpClient::send(HttpRequest request, Owner owner, HttpCallback done) {
    m_worker->abort(m_callbacks.dropOrphans());
    const HttpRequestId id = m_callbacks.add(owner, std::move(done));
    if (auto problem = requestProblem(request)) {
        // A request with a problem never reaches the worker and is not counted as external work;
        // its id is still returned and the failure arrives as a posted reply.
        m_callbacks.post(id, owner, HttpResponse::failure(std::move(*problem)));
        return id;
    }
    // Counted before the hand-over, or the worker could end the work before it had begun.
    m_callbacks.dispatcher().beginExternal();
    m_worker->submit(id, owner, std::move(request));
    return id;
}

void CurlHttpClient::abort(HttpRequestId id) {
    if (m_callbacks.drop(id)) m_worker->abort({id});
}

} // namespace korvel
