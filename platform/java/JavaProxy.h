#pragma once
// The C++ side of a Java listener interface. The plugin calls the interface's methods by name on the object that it
// was handed, on its own threads, and each call arrives at invoke().

#include "platform/java/JavaObject.h"
#include "platform/java/JavaValue.h"

#include <memory>
#include <string>
#include <string_view>

namespace korvel {

/// Implements a Java interface by method name. Pass the proxy itself as a Java argument (it converts to the object
/// that Java holds). invoke() may run on any thread, also on several at once.
///
/// Java may keep its reference longer than the proxy lives: once the proxy is gone, calls on that reference are
/// logged and dropped. A derived class whose invoke() uses its own members calls disconnect() first thing in its
/// destructor, so that no call runs while they are torn down.
class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName);
    virtual ~JavaProxy();
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    /// Fully qualified, as "korvel.plugin.myads.adsmob.IFAdsAdmobMy".
    [[nodiscard]] const std::string& interfaceName() const { return m_interfaceName; }

    /// One call of a listener method. The result goes back to Java (null for a void method); an exception reaches
    /// the Java caller. By default every method is missing (NoSuchMethodError).
    virtual JavaValue invoke(std::string_view method, const JavaArgs& args);

    /// The object that Java holds for this proxy; the same one every time.
    [[nodiscard]] JavaObject javaObject() const { return m_object; }

protected:
    /// Stops further calls from reaching invoke() and waits for those running on other threads. Idempotent.
    void disconnect() noexcept;

private:
    struct Link;
    class Listener;

    std::string m_interfaceName;
    std::shared_ptr<Link> m_link;
    JavaObject m_object;
};

} // namespace korvel
