/*
 * Routes calls made on a listener object to its proxy, through a Link that both share. The object
 * may outlive the proxy, so each call checks the pointer and counts itself under the Link's mutex,
 * runs invoke() unlocked, then uncounts itself. disconnect() clears the pointer and waits for the
 * count to fall.
 */
#include "platform/java/JavaProxy.h"

#include "platform/core/Log.h"
#include "platform/java/JavaException.h"

#include <fmt/core.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace korvel {

/// Shared by the proxy and the object Java holds; the proxy's end is cut when it goes.
struct JavaProxy::Link {
    std::mutex mutex;
    std::condition_variable idle;
    JavaProxy* proxy = nullptr;
    int running = 0;
};

namespace {

// The links whose calls this thread is inside, so that a proxy destroyed from within its own call does not wait for
// itself.
thread_local std::vector<const void*> t_inside;

} // namespace

class JavaProxy::Listener final : public JavaInstance {
public:
    Listener(std::string interfaceName, std::shared_ptr<Link> link)
        : JavaInstance(std::move(interfaceName)), m_link(std::move(link)) {}

    JavaValue call(std::string_view method, const JavaArgs& args) override {
        JavaProxy* proxy = nullptr;
        {
            // Reading the pointer and raising the count under one lock leaves no gap: either this
            // call sees the disconnect, or disconnect() sees this call and waits.
            std::lock_guard lock(m_link->mutex);
            proxy = m_link->proxy;
            if (proxy) ++m_link->running;
        }
        if (!proxy) {
            Log::warning("listener call {}.{} dropped: its proxy is gone", className(), method);
            return {};
        }
        t_inside.push_back(m_link.get());
        // Done in a destructor so that the count also falls when invoke() throws; otherwise
        // disconnect() would wait forever.
        struct Leave {
            Link& link;
            ~Leave() {
                t_inside.pop_back();
                std::lock_guard lock(link.mutex);
                --link.running;
                link.idle.notify_all();
            }
        } leave{*m_link};
        return proxy->invoke(method, args);
    }

private:
    std::shared_ptr<Link> m_link;
};

JavaProxy::JavaProxy(std::string interfaceName)
    : m_interfaceName(std::move(interfaceName)), m_link(std::make_shared<Link>()) {
    m_link->proxy = this;
    m_object = JavaObject(std::make_shared<Listener>(m_interfaceName, m_link));
}

JavaProxy::~JavaProxy() {
    disconnect();
}

JavaValue JavaProxy::invoke(std::string_view method, const JavaArgs& args) {
    throw JavaException(JavaException::kNoSuchMethod,
                        fmt::format("no method {}.{}{} in the proxy", m_interfaceName, method, args.signature()));
}

void JavaProxy::disconnect() noexcept {
    // A thread inside two nested calls finds its link twice here. With three running it waits only
    // until two are left, as its own cannot end before this returns.
    const auto ownCalls = static_cast<int>(std::count(t_inside.begin(), t_inside.end(), m_link.get()));
    std::unique_lock lock(m_link->mutex);
    m_link->proxy = nullptr;
    m_link->idle.wait(lock, [&] { return m_link->running <= ownCalls; });
}

} // namespace korvel
