#pragma once
// A modal popup of the popup manager: shown over or instead of the open popups, with the dim layer under the top
// one; it hides with its clip and is then destroyed, or kept inactive in the cache.

#include "platform/scene/Component.h"
#include "sdk/ui/screens/UiAnimation.h"

#include <functional>
#include <optional>
#include <vector>

namespace korvel {

class PopupManager;

class BasePopup : public Component {
public:
    using Action = std::function<void()>;

    Handle<UiAnimation> animation;
    std::optional<UiClip> showAnimationClip;
    std::optional<UiClip> hideAnimationClip;
    bool isCache = false;
    bool isShowed = false;
    int mSortOrder = 0;
    Handle<Object> mTransform;
    /// The manager whose stack holds this popup.
    Handle<PopupManager> refStacks;
    Action hideCompletedCallback;
    Action showCompletedCallback;

    void Show(Action showCompleted, Action hideCompleted, bool overlay, bool isRenderCamera);
    void Reshow();
    void Hide(Action hideCompleted, bool isRenderCamera);
    virtual void OnCloseClick() { Hide(nullptr, false); }
    [[nodiscard]] int SortOrder() const { return mSortOrder; }
    void Destroy();
    virtual void OnShowFinish();
    /// The length of the hide clip, 0 without one.
    [[nodiscard]] float hideLength() const;

protected:
    void onCreate() override;

private:
    [[nodiscard]] std::vector<Handle<BasePopup>>* stack() const;
    void AnimateShow();
    void AnimateHide();
};

} // namespace korvel
