/*
 * Keeps one process-wide pointer to the running JavaRuntime behind one mutex, and that runtime's
 * classes by name behind another. Construction publishes the pointer, then registers the player
 * class that holds the activity; destruction clears the pointer. Messages to scene objects are
 * posted to the dispatcher, and the target is looked up by name only on delivery.
 */
#include "platform/java/JavaRuntime.h"

#include "platform/core/Log.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaException.h"
#include "platform/scene/Object.h"

#include <fmt/core.h>

#include <stdexcept>

namespace korvel {
namespace {

struct Installed {
    std::mutex mutex;
    JavaRuntime* runtime = nullptr;

    // A function-local static is built on first use, and the language makes that initialisation
    // thread-safe, so it needs no start-up order.
    static Installed& get() {
        static Installed installed;
        return installed;
    }
};

} // namespace

// The fields are copied from the member, not from the parameter of the same name, which has been
// moved from by then. This relies on definition being declared before fields. As definition is
// const, it keeps the first values whatever happens to the copy.
JavaRuntime::LoadedClass::LoadedClass(JavaClassDefinition definition)
    : definition(std::move(definition)), fields(this->definition.staticFields) {}

JavaRuntime::JavaRuntime(Dispatcher& dispatcher) : m_dispatcher(dispatcher) {
    {
        auto& installed = Installed::get();
        std::lock_guard lock(installed.mutex);
        if (installed.runtime) throw std::logic_error("a second JavaRuntime while one runs");
        installed.runtime = this;
    }
    JavaClassDefinition player{.name = std::string(kPlayerClass)};
    player.staticFields.emplace(kActivityField,
                                JavaObject(std::make_shared<JavaInstance>(std::string(kActivityClass))));
    registerClass(std::move(player));
}

JavaRuntime::~JavaRuntime() {
    auto& installed = Installed::get();
    std::lock_guard lock(installed.mutex);
    installed.runtime = nullptr;
}

JavaRuntime& JavaRuntime::current() {
    auto& installed = Installed::get();
    std::lock_guard lock(installed.mutex);
    if (!installed.runtime) throw JavaException(JavaException::kIllegalState, "no Java runtime is running");
    return *installed.runtime;
}

bool JavaRuntime::exists() {
    auto& installed = Installed::get();
    std::lock_guard lock(installed.mutex);
    return installed.runtime != nullptr;
}

// Whoever still holds a replaced class through findClass() keeps the old LoadedClass with its old
// field values; later lookups get the new one.
void JavaRuntime::registerClass(JavaClassDefinition definition) {
    auto loaded = std::make_shared<LoadedClass>(std::move(definition));
    std::lock_guard lock(m_mutex);
    m_classes.insert_or_assign(loaded->definition.name, std::move(loaded));
}

void JavaRuntime::unregisterClass(std::string_view name) {
    std::lock_guard lock(m_mutex);
    if (auto at = m_classes.find(name); at != m_classes.end()) m_classes.erase(at);
}

bool JavaRuntime::hasClass(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    return m_classes.contains(name);
}

// The shared_ptr is copied under the lock, so the class stays alive for the caller even when it is
// unregistered right afterwards.
std::shared_ptr<JavaRuntime::LoadedClass> JavaRuntime::findClass(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    auto at = m_classes.find(name);
    if (at == m_classes.end()) throw JavaException(JavaException::kClassNotFound, name);
    return at->second;
}

JavaObject JavaRuntime::currentActivity() {
    return JavaClass(kPlayerClass).getStatic<JavaObject>(kActivityField);
}

void JavaRuntime::setActivity(JavaObject activity) {
    JavaClass(kPlayerClass).setStatic(kActivityField, activity);
}

void JavaRuntime::sendMessageToObject(std::string objectName, std::string method, std::string text) {
    auto& installed = Installed::get();
    // Held until the post is done: the destructor needs the same mutex, so m_dispatcher and
    // m_lifetime cannot go away in between.
    std::lock_guard lock(installed.mutex);
    if (!installed.runtime) {
        Log::warning("Java message {} to \"{}\" dropped: no Java runtime is running", method, objectName);
        return;
    }
    installed.runtime->m_dispatcher.post(installed.runtime->m_lifetime,
                                         [objectName = std::move(objectName), method = std::move(method),
                                          text = std::move(text)] { deliver(objectName, method, text); });
}

void JavaRuntime::deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    Handle<Object> object = Object::find(objectName);
    if (!object) {
        Log::warning("Java message {} dropped: no active object is named \"{}\"", method, objectName);
        return;
    }
    if (!object->sendMessage(method, text))
        Log::warning("Java message {} dropped: object \"{}\" has no handler for it", method, objectName);
}

} // namespace korvel
