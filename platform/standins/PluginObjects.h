#pragma once
// What every plugin stand-in keeps of the plugin objects it made: the class registered under its Java name, each
// object made with the listener it was handed, and the way to close the first full-screen ad any of them drew.

#include "platform/java/JavaRuntime.h"
#include "platform/standins/CallLog.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace korvel {

/// T has a constructor (Owner&, JavaObject listener) and bool closeFirst(bool patiently). Any thread.
template <class T, class Owner>
class PluginObjects {
public:
    /// Main thread; registers the class until this goes.
    PluginObjects(Owner& owner, JavaRuntime& runtime, std::string className, CallLog& log)
        : m_runtime(runtime), m_className(std::move(className)) {
        JavaClassDefinition definition{.name = m_className};
        definition.construct = [this, &owner, &log](const JavaArgs& args) -> std::shared_ptr<JavaInstance> {
            log.record(m_className, "<init>", args);
            auto object = std::make_shared<T>(owner, args.size() > 1 ? args.get<JavaObject>(1) : JavaObject());
            const std::lock_guard lock(m_mutex);
            m_objects.push_back(object);
            return object;
        };
        m_runtime.registerClass(std::move(definition));
    }
    ~PluginObjects() {
        if (m_runtime.hasClass(m_className)) m_runtime.unregisterClass(m_className);
    }
    PluginObjects(const PluginObjects&) = delete;
    PluginObjects& operator=(const PluginObjects&) = delete;

    [[nodiscard]] std::size_t count() const {
        const std::lock_guard lock(m_mutex);
        return m_objects.size();
    }

    /// Main thread: the first object with a drawn full-screen ad closes it; false when none is up.
    bool closeFirst(bool patiently) {
        std::vector<std::shared_ptr<T>> live;
        {
            const std::lock_guard lock(m_mutex);
            for (const auto& object : m_objects)
                if (auto held = object.lock()) live.push_back(held);
        }
        for (const auto& object : live)
            if (object->closeFirst(patiently)) return true;
        return false;
    }

private:
    JavaRuntime& m_runtime;
    const std::string m_className;
    mutable std::mutex m_mutex;
    std::vector<std::weak_ptr<T>> m_objects;
};

} // namespace korvel
