#pragma once
// A full-screen screen of the screen manager: shown over the others, hidden to the background, finished off the
// stack (destroyed, or kept inactive in the cache), with optional show and hide clips.

#include "platform/scene/Component.h"
#include "sdk/ui/screens/UiAnimation.h"

#include <functional>
#include <optional>
#include <vector>

namespace korvel {

class ScreenManager;

enum class ScreenStatus { Foreground = 0, Background = 1, Destroy = 2 };

class BaseScreen : public Component {
public:
    using Action = std::function<void()>;

    Handle<UiAnimation> screenanimation;
    std::optional<UiClip> showAnimationClip;
    std::optional<UiClip> hideAnimationClip;
    bool isCache = false;
    ScreenStatus screenStatus = ScreenStatus::Foreground;
    ScreenStatus screenStatusInObjectLifecycle = ScreenStatus::Foreground;
    bool isCallShow = false;
    int mSortOrder = 0;
    Handle<Object> mTransform;
    /// The manager whose stack holds this screen.
    Handle<ScreenManager> refStacks;
    Action hideCompletedCallback;
    Action showCompletedCallback;
    bool isAniShow = false;
    bool isAniHide = false;
    int flagCheckFollow = 0;

    void Show(bool isAni, Action showCompleted, Action hideCompleted);
    void Hide(Action hideCompleted);
    void Finish(bool isAni, Action hideCompleted);
    void GotoForeground();
    [[nodiscard]] int SortOrder() const { return mSortOrder; }
    void Destroy();
    virtual void onEnableControl();
    virtual void onDisableControl();
    virtual void OnShowFinish();
    void checkFlowScreen();
    void initScreen();

protected:
    void onCreate() override;
    void onActivate() override;
    void onStart() override;
    void onDeactivate() override;

private:
    [[nodiscard]] std::vector<Handle<BaseScreen>>* stack() const;
    void animateHide(bool isFinish);
    void gotoBackground();
};

} // namespace korvel
