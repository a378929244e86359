#pragma once
// The one screen manager, kept across scenes: a canvas whose parent object holds the screens, the stack of shown
// screens, the current one, the screens found at creation and the finished cached ones, and the templates that new
// screens are made from.

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "sdk/ui/screens/BaseScreen.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace korvel {

/// A template path and the screen or popup type that its root carries.
struct UiPrefab {
    std::string path;
    std::type_index type;
};

namespace uiresource {
/// Builds the template at that path as a root named "[path]" kept across scenes; null (logged) without one.
Object* load(std::string_view name);
} // namespace uiresource

/// The templates a manager makes its screens or popups from, by the type their root carries.
class UiPrefabs {
public:
    std::vector<UiPrefab> prefabs;

    template <class T>
    void addPrefab(std::string path) {
        prefabs.push_back({std::move(path), std::type_index(typeid(T))});
    }
    template <class T>
    [[nodiscard]] bool Contains() const {
        return findPrefab(typeid(T)) != nullptr;
    }
    template <class T, class V>
    [[nodiscard]] static bool IsOfType(const V* value) {
        return dynamic_cast<const T*>(value) != nullptr;
    }

protected:
    /// A new copy of the first template of the type under parent; null (logged) without one.
    template <class T>
    T* makeFromPrefab(Handle<Object> parent) const {
        const UiPrefab* prefab = findPrefab(typeid(T));
        if (!prefab || !Templates::has(prefab->path)) {
            Log::error("korvelsdk: no template of {}", typeid(T).name());
            return nullptr;
        }
        return Templates::instantiate(prefab->path, parent)->get<T>();
    }

private:
    [[nodiscard]] const UiPrefab* findPrefab(const std::type_info& type) const {
        for (const UiPrefab& prefab : prefabs)
            if (prefab.type == std::type_index(type)) return &prefab;
        return nullptr;
    }
};

class ScreenManager : public Component, public UiPrefabs {
public:
    static constexpr std::string_view kTemplate = "Prefabs/ScreenManager";

    Handle<Canvas> canvas;
    Handle<Object> parent;
    Handle<BaseScreen> currentScreen;
    std::vector<Handle<BaseScreen>> screenStacks;
    std::vector<Handle<BaseScreen>> cacheScreen;
    std::vector<Handle<BaseScreen>> ExistScreen;
    int defaultSortingOrder = 0;
    static inline Handle<ScreenManager> mInstance;

    /// The manager, loaded from its template when there is none; null when that fails.
    static ScreenManager* Instance();
    static ScreenManager* CheckInstance() { return mInstance.tryGet(); }
    template <class T>
    static T* LoadResource(std::string_view name) {
        Object* made = uiresource::load(name);
        return made ? made->get<T>() : nullptr;
    }

    template <class T>
    T* CheckExistScreen() {
        for (auto* list : {&ExistScreen, &cacheScreen})
            for (auto it = list->begin(); it != list->end(); ++it)
                if (auto* found = dynamic_cast<T*>(it->tryGet())) {
                    list->erase(it);
                    return found;
                }
        return nullptr;
    }
    template <class T>
    T* CheckInstanceScreenPrebab() {
        return makeFromPrefab<T>(parent ? parent : Handle<Object>(&object()));
    }
    template <class T>
    static T* CreateNewInstance() {
        auto* manager = Instance();
        return manager ? manager->CheckInstanceScreenPrebab<T>() : nullptr;
    }
    [[nodiscard]] bool CheckStack(std::type_index type) const;

    void SetSortingOrder(int order);
    void ResetOrder();
    void showPopup();
    void hidePopup();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void getExixtScreen();
};

} // namespace korvel
