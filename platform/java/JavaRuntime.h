#pragma once
// Plays the Java VM beside the engine: the classes by name, the host activity, and the plugin's messages to scene
// objects. On a desktop the classes are C++ stand-ins registered by their Java names.

#include "platform/core/Dispatcher.h"
#include "platform/core/Handle.h"
#include "platform/java/JavaClassDefinition.h"
#include "platform/java/JavaObject.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace korvel {

/// The registry of Java classes and the way back from the plugin to the scene. One lives at a time; build it on the
/// main thread after the Engine and destroy it after everything that calls Java. Any thread may call it.
class JavaRuntime {
public:
    /// The engine's own Java class, whose static field holds the host activity.
    static constexpr std::string_view kPlayerClass = "korvel.engine.GamePlayer";
    static constexpr std::string_view kActivityField = "currentActivity";
    static constexpr std::string_view kActivityClass = "korvel.engine.GameActivity";

    /// A registered class with its static fields, as the runtime keeps it.
    struct LoadedClass {
        explicit LoadedClass(JavaClassDefinition definition);
        const JavaClassDefinition definition;
        mutable std::mutex mutex; // guards fields
        std::map<std::string, JavaValue, std::less<>> fields;
    };

    /// Main thread. Messages to scene objects are queued on this dispatcher.
    explicit JavaRuntime(Dispatcher& dispatcher);
    ~JavaRuntime();
    JavaRuntime(const JavaRuntime&) = delete;
    JavaRuntime& operator=(const JavaRuntime&) = delete;

    /// Throws JavaException (IllegalStateException) when none runs.
    static JavaRuntime& current();
    [[nodiscard]] static bool exists();

    /// Adds a class, or replaces the one of that name (its static fields start afresh).
    void registerClass(JavaClassDefinition definition);
    void unregisterClass(std::string_view name);
    [[nodiscard]] bool hasClass(std::string_view name) const;
    /// Throws JavaException (ClassNotFoundException) when no class of that name is registered.
    [[nodiscard]] std::shared_ptr<LoadedClass> findClass(std::string_view name) const;

    /// The host activity, which plugin calls take as their first argument; the static field "currentActivity" of
    /// the player class holds the same object.
    [[nodiscard]] static JavaObject currentActivity();
    void setActivity(JavaObject activity);

    /// Any thread. Queues a message for the main thread, where it goes, at the next drain and in the order sent, to
    /// the active object that bears that name at delivery (objects may be renamed meanwhile), as
    /// Object::sendMessage(method, text). A missing object or handler is logged and the message dropped.
    static void sendMessageToObject(std::string objectName, std::string method, std::string text);

private:
    static void deliver(const std::string& objectName, const std::string& method, const std::string& text);

    Dispatcher& m_dispatcher;
    Tracked m_lifetime; // owns queued messages, so none runs after the runtime is gone
    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<LoadedClass>, std::less<>> m_classes;
};

} // namespace korvel
