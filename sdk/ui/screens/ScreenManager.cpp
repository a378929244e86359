/*
 * Builds manager templates as named roots that outlive scene changes, and keeps one screen manager
 * registered. On creation the manager collects the screens already under its parent object, which
 * CheckExistScreen later hands out before a template is needed. It also forwards the opening and
 * closing of popups to the current screen as control off and on.
 */
#include "sdk/ui/screens/ScreenManager.h"

#include <fmt/core.h>

namespace korvel {

namespace uiresource {
Object* load(std::string_view name) {
    // The check comes first because the handle that instantiate returns is dereferenced below
    // without a test.
    if (!Templates::has(name)) {
        Log::error("korvelsdk: no template {}", name);
        return nullptr;
    }
    const Handle<Object> made = Templates::instantiate(name);
    made->setName(fmt::format("[{}]", name));
    keepAcrossScenes(*made);
    return made.tryGet();
}
} // namespace uiresource

ScreenManager* ScreenManager::Instance() {
    if (auto* manager = mInstance.tryGet()) return manager;
    auto* loaded = LoadResource<ScreenManager>(kTemplate);
    if (loaded) mInstance = loaded;
    return loaded;
}

void ScreenManager::onCreate() {
    // A duplicate removes itself before it collects screens or replaces the registered instance.
    if (mInstance && mInstance.tryGet() != this) {
        Object::destroy(Handle<Object>(&object()));
        return;
    }
    mInstance = this;
    if (auto* c = canvas.tryGet()) defaultSortingOrder = c->sortingOrder();
    getExixtScreen();
    if (!object().parent()) keepAcrossScenes(object());
}

void ScreenManager::onDestroy() {
    if (mInstance.tryGet() == this) mInstance.reset();
}

void ScreenManager::getExixtScreen() {
    ExistScreen.clear();
    auto* holder = parent.tryGet();
    if (!holder) return;
    int firstActive = -1;
    const auto children = holder->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        Object& child = *children[i];
        auto* screen = child.get<BaseScreen>();
        // A child that is not a screen is no part of the stack's world.
        if (!screen) continue;
        ExistScreen.push_back(screen);
        // Inactive screens are already listed above, so they can still be found. Of the active
        // ones only the first stays on: with children 0, 2 and 3 active, 2 and 3 are switched off.
        if (!child.activeSelf()) continue;
        if (firstActive < 0)
            firstActive = static_cast<int>(i);
        else
            child.setActive(false);
    }
}

bool ScreenManager::CheckStack(std::type_index type) const {
    if (screenStacks.empty() || !screenStacks.back()) return false;
    // The dynamic type of the top screen is compared exactly, so a base class does not match.
    const auto& top = *screenStacks.back().tryGet();
    return std::type_index(typeid(top)) == type;
}

void ScreenManager::SetSortingOrder(int order) {
    if (auto* c = canvas.tryGet()) c->setSortingOrder(order);
}

void ScreenManager::ResetOrder() {
    SetSortingOrder(defaultSortingOrder);
}

void ScreenManager::showPopup() {
    if (auto* current = currentScreen.tryGet()) current->onDisableControl();
}

void ScreenManager::hidePopup() {
    if (auto* current = currentScreen.tryGet()) current->onEnableControl();
}

} // namespace korvel
