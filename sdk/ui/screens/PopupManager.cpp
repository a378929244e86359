/*
 * Loads the popup manager on demand, keeps a single live instance registered, and manages what
 * popups share: the stack, the dim layer behind them, the canvas order and the popup camera.
 * Instance() may load the template, while the two camera switches act only on a manager that
 * already exists. On creation the manager records the canvas order that ResetOrder later restores,
 * so a custom order must be set after that.
 */
#include "sdk/ui/screens/PopupManager.h"

#include "sdk/ui/screens/UiStack.h"

namespace korvel {

PopupManager* PopupManager::Instance() {
    if (auto* manager = mInstance.tryGet()) return manager;
    auto* loaded = LoadResource<PopupManager>(kTemplate);
    if (loaded) mInstance = loaded;
    return loaded;
}

void PopupManager::onCreate() {
    // A second manager destroys its own object and returns before it touches the shared handle or
    // the scene.
    if (mInstance && mInstance.tryGet() != this) {
        Object::destroy(Handle<Object>(&object()));
        return;
    }
    mInstance = this;
    if (auto* c = canvas.tryGet()) defaultSortingOrder = c->sortingOrder();
    getExixtPopup();
    if (!object().parent()) keepAcrossScenes(object());
    mTransparentTrans = transparent;
    if (auto* cam = camera.tryGet()) {
        cam->object().setActive(false);
        // Without a main camera the popup camera keeps its own size.
        if (auto* main = Camera::main()) cam->setOrthographicSize(main->orthographicSize());
    }
}

void PopupManager::onDestroy() {
    // A destroyed duplicate is not the registered instance, so the live manager stays registered.
    if (mInstance.tryGet() == this) mInstance.reset();
}

void PopupManager::getExixtPopup() {
    ExistPopup.clear();
    if (auto* holder = parent.tryGet())
        for (const Handle<Object>& child : holder->children())
            if (auto* popup = child->get<BasePopup>()) ExistPopup.push_back(popup);
}

bool PopupManager::CheckStack(std::type_index type) const {
    if (popupStacks.empty() || !popupStacks.back()) return false;
    // typeid on the dereferenced top gives its dynamic type, and the match is exact: a popup
    // derived from the asked type answers false.
    const auto& top = *popupStacks.back().tryGet();
    return std::type_index(typeid(top)) == type;
}

void PopupManager::SetSortingOrder(int order) {
    if (auto* c = canvas.tryGet()) c->setSortingOrder(order);
}

void PopupManager::ResetOrder() {
    SetSortingOrder(defaultSortingOrder);
}

bool PopupManager::SequenceHidePopup(BasePopup::Action cb) {
    // Destroyed entries go first, so back() below is a live popup.
    uistack::prune(popupStacks);
    if (popupStacks.empty()) {
        dimOff();
        return false;
    }
    popupStacks.back()->Hide(std::move(cb), false);
    return !popupStacks.empty();
}

void PopupManager::dimOff() {
    if (auto* dim = mTransparentTrans.tryGet()) dim->setActive(false);
}

void PopupManager::ChangeTransparentOrder(Object* topPopupTransform, bool active) {
    auto* dim = mTransparentTrans.tryGet();
    if (!dim || !topPopupTransform) return;
    const int index = static_cast<int>(topPopupTransform->siblingIndex());
    if (active) {
        // With the popup at index 3 the dim layer goes to 2; at index 0 the clamp keeps it at 0
        // instead of wrapping to a huge unsigned index.
        dim->setSiblingIndex(static_cast<std::size_t>(std::max(index - 1, 0)));
        if (usingDefaultTransparent) dim->setActive(true);
        return;
    }
    // With more than two children the dim layer drops two places, from a popup at 3 to index 1;
    // with fewer it is switched off.
    auto* holder = parent.tryGet();
    if (holder && holder->childCount() > 2)
        dim->setSiblingIndex(static_cast<std::size_t>(std::max(index - 2, 0)));
    else
        dim->setActive(false);
}

void PopupManager::ActiveCamera() {
    auto* manager = mInstance.tryGet();
    if (!manager) return;
    if (auto* cam = manager->camera.tryGet()) {
        cam->object().setActive(true);
        manager->worldCamera = cam;
    }
}

void PopupManager::DisableCamera() {
    auto* manager = mInstance.tryGet();
    if (!manager) return;
    if (auto* cam = manager->camera.tryGet()) cam->object().setActive(false);
    manager->worldCamera.reset();
}

} // namespace korvel
