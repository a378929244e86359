#pragma once
// A scene-singleton base over the deriving component type T: Instance() finds the live T of the loaded scenes, or
// makes a kept object holding one. Once any T has been destroyed the type hands out none, so nothing is made again
// while the app shuts down. Main thread only; the lock guards the find-or-create step.

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

namespace velmora {

/// Every singleton type's instance and quitting flag. They live as long as a game scene: the level builder forgets
/// them before it builds the next one, and the process teardown forgets them too.
class Singletons {
public:
    /// Forgets every singleton type's instance and quitting flag, so the next scene's are found or made afresh.
    static void forgetForNextScene();
    /// Each Singleton<T> adds its reset the first time it is used.
    static void enlist(void (*reset)());
    /// Registers forgetForNextScene with the process teardown; every Instance() calls it.
    static void enlistWithProcess();
};

/// The type's name as the log lines show it: the class name without its namespace.
std::string singletonTypeName(const std::type_info& type);

template <class T>
class Singleton : public korvel::Component {
public:
    Singleton() { enlist(); }
    static korvel::Handle<T> Instance();

protected:
    void onDestroy() override { applicationIsQuitting = true; }

private:
    static void enlist() {
        Singletons::enlistWithProcess();
        if (enlisted) return;
        enlisted = true;
        Singletons::enlist(&Singleton<T>::reset);
    }
    static void reset() {
        instance.reset();
        applicationIsQuitting = false;
    }

    static inline korvel::Handle<T> instance;
    static inline std::mutex lock;
    static inline bool applicationIsQuitting = false;
    static inline bool enlisted = false;
};

template <class T>
korvel::Handle<T> Singleton<T>::Instance() {
    using namespace korvel;
    const std::string typeName = singletonTypeName(typeid(T));
    enlist();
    if (applicationIsQuitting) {
        Log::warning("[Singleton] Instance '" + typeName +
                     "' already destroyed on application quit. Won't create again - returning null.");
        return {};
    }
    std::lock_guard guard(lock);
    if (instance) return instance;

    std::vector<T*> found;
    for (const auto& root : World::current().roots())
        for (T* each : root->template getAllInChildren<T>()) found.push_back(each);
    if (!found.empty()) instance = found.front();

    if (found.size() > 1) {
        // clang-format off
        Log::error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene might fix it.");
        // clang-format on
    } else if (found.empty()) {
        Handle<Object> made = Object::create("(singleton) " + typeName);
        instance = &made->template add<T>();
        keepAcrossScenes(*made);
        Log::info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" + made->name() +
                  "' was created with DontDestroyOnLoad.");
    } else {
        Log::info("[Singleton] Using instance already created: " + instance->object().name());
    }
    return instance;
}

} // namespace velmora
