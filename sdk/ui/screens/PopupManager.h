#pragma once
// The one popup manager, kept across scenes: a canvas whose parent object holds the popups and the dim layer, the
// stack of shown popups, the cache of closed ones, an optional popup camera and the templates of new popups.

#include "platform/render/Camera.h"
#include "sdk/ui/screens/BasePopup.h"
#include "sdk/ui/screens/ScreenManager.h"

namespace korvel {

class PopupManager : public Component, public UiPrefabs {
public:
    static constexpr std::string_view kTemplate = "Popup/PopupManager";

    Handle<Camera> camera;
    Handle<Canvas> canvas;
    Handle<Object> parent;
    Handle<Object> transparent;
    bool isCache = false;
    bool usingDefaultTransparent = true;
    Handle<Object> mTransparentTrans;
    std::vector<Handle<BasePopup>> popupStacks;
    std::vector<Handle<BasePopup>> cachePopup;
    std::vector<Handle<BasePopup>> ExistPopup;
    int defaultSortingOrder = 0;
    /// The camera the canvas draws with while the popup camera is on.
    Handle<Camera> worldCamera;
    static inline Handle<PopupManager> mInstance;

    static PopupManager* Instance();
    static PopupManager* CheckInstance() { return mInstance.tryGet(); }
    template <class T>
    static T* LoadResource(std::string_view name) {
        Object* made = uiresource::load(name);
        return made ? made->get<T>() : nullptr;
    }
    template <class T>
    T* CheckExistPopup() {
        if (auto* holder = parent.tryGet())
            for (const Handle<Object>& child : holder->children())
                if (auto* found = child->get<T>()) return found;
        return nullptr;
    }
    template <class T>
    T* CheckInstancePopupPrebab() {
        return makeFromPrefab<T>(parent ? parent : Handle<Object>(&object()));
    }
    template <class T>
    static T* CreateNewInstance() {
        auto* manager = Instance();
        return manager ? manager->CheckInstancePopupPrebab<T>() : nullptr;
    }
    [[nodiscard]] bool CheckStack(std::type_index type) const;

    void SetSortingOrder(int order);
    void ResetOrder();
    bool SequenceHidePopup(BasePopup::Action cb);
    void ChangeTransparentOrder(Object* topPopupTransform, bool active);
    void dimOff();
    static void ActiveCamera();
    static void DisableCamera();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void getExixtPopup();
};

} // namespace korvel
