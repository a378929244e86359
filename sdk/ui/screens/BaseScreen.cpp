/*
 * Moves a full screen between foreground, background and removal, together with the manager's
 * screen stack and its current screen. Show sends the current screen to the background, takes its
 * place and finishes in OnShowFinish. Hide and Finish share animateHide, which ends in
 * gotoBackground for a screen that stays on the stack, or in Destroy for one that leaves it and
 * brings back the screen below. Subclasses that override onCreate, onActivate or onStart must call
 * these versions, because checkFlowScreen counts them and throws otherwise.
 */
#include "sdk/ui/screens/BaseScreen.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "sdk/ui/screens/ScreenManager.h"
#include "sdk/ui/screens/UiStack.h"

#include <stdexcept>

namespace korvel {

std::vector<Handle<BaseScreen>>* BaseScreen::stack() const {
    auto* manager = refStacks.tryGet();
    return manager ? &manager->screenStacks : nullptr;
}

void BaseScreen::initScreen() {
    // Both onCreate and Show call this, so a screen can be shown before its onCreate has run. If
    // no manager was found the first time, the next call tries again.
    if (mTransform && refStacks) return;
    screenanimation = object().get<UiAnimation>();
    mTransform = Handle<Object>(&object());
    mSortOrder = static_cast<int>(object().siblingIndex());
    if (auto* manager = ScreenManager::CheckInstance()) refStacks = manager;
    if (auto* anim = screenanimation.tryGet(); anim && showAnimationClip && hideAnimationClip) {
        anim->addClip(*showAnimationClip);
        anim->addClip(*hideAnimationClip);
    }
}

void BaseScreen::onCreate() {
    ++flagCheckFollow;
    initScreen();
}

void BaseScreen::onActivate() {
    screenStatusInObjectLifecycle = ScreenStatus::Foreground;
    ++flagCheckFollow;
}

void BaseScreen::onStart() {
    ++flagCheckFollow;
    checkFlowScreen();
    if (auto* manager = ScreenManager::Instance()) refStacks = manager;
    // A screen that nobody has shown by the time it starts shows itself, without animation.
    if (!isCallShow) Show(false, nullptr, nullptr);
}

void BaseScreen::onDeactivate() {
    screenStatusInObjectLifecycle = ScreenStatus::Background;
}

void BaseScreen::checkFlowScreen() {
    // onCreate, onActivate and onStart each add one, which makes 3 at the first start. An
    // onActivate override that skips the base leaves 2 and ends in the exception.
    if (flagCheckFollow < 3) throw std::logic_error("Screen flow incorrect please check override Awake, OnEnable");
}

void BaseScreen::Show(bool isAni, Action showCompleted, Action hideCompleted) {
    Log::info("korvelsdk: Screen show {}", object().name());
    initScreen();
    isCallShow = true;
    // A screen that left with its hide clip returns with its show clip, whatever the caller asked.
    // Show(true), Hide, then Show(false) still animates, because animateHide left isAniHide true.
    isAniShow = isAni || isAniHide;
    object().setActive(true);
    screenStatus = ScreenStatus::Foreground;
    showCompletedCallback = std::move(showCompleted);
    hideCompletedCallback = std::move(hideCompleted);
    auto* manager = refStacks.tryGet();
    auto* screens = stack();
    if (manager && screens) {
        uistack::prune(*screens);
        // The current screen goes to the background, unless it is this one.
        if (!screens->empty())
            if (auto* current = manager->currentScreen.tryGet(); current && current != this) {
                Log::info("korvelsdk: Screen pushCurrScreenToBg {}", object().name());
                Log::info("korvelsdk: Screen pushCurrScreenToBg {}", current->object().name());
                // The old screen is hidden while it is still the current one. It stays on the
                // stack, which is how Destroy can bring it back later.
                current->Hide(nullptr);
            }
        manager->currentScreen = this;
        // A screen already on the stack is moved to the top instead of being added again; a new
        // one is taken out of the cache first, so that it is not in both lists.
        if (uistack::holds(*screens, *this)) {
            if (screens->size() > 1 && screens->back()->mSortOrder != mSortOrder)
                uistack::moveElementToTopStack(*screens, mSortOrder, false, object().name());
        } else {
            uistack::remove(manager->cacheScreen, *this);
            screens->push_back(this);
        }
        if (!screens->empty()) uistack::setOrder(*this, screens->back()->mSortOrder + 1);
    }
    Log::info("korvelsdk: Screen {} isAni={}", object().name(), isAniShow ? "True" : "False");
    auto* anim = screenanimation.tryGet();
    if (isAniShow && anim && showAnimationClip) {
        invoke("OnShowFinish", showAnimationClip->length + 0.1f, [this] { OnShowFinish(); });
        anim->play(showAnimationClip->name);
    } else {
        OnShowFinish();
    }
}

void BaseScreen::OnShowFinish() {
    Log::info("korvelsdk: Screen {} OnShowFinish", object().name());
    // Control is enabled before the callback, so the callback meets a screen that is ready for
    // input.
    onEnableControl();
    if (showCompletedCallback) showCompletedCallback();
    // The check in onStart does not run if an override leaves out the base call; this later one
    // catches that case too.
    invoke("checkFlowScreen", 0.5f, [this] { checkFlowScreen(); });
}

void BaseScreen::onEnableControl() {
    Log::info("korvelsdk: Screen onEnableControl of {}", object().name());
}

void BaseScreen::onDisableControl() {
    Log::info("korvelsdk: Screen onDisableControl of {}", object().name());
}

void BaseScreen::Hide(Action hideCompleted) {
    Log::info("korvelsdk: Screen hide {}", object().name());
    screenStatus = ScreenStatus::Background;
    hideCompletedCallback = std::move(hideCompleted);
    onDisableControl();
    // An active screen is hidden even if Show was never called on it. One that is inactive and not
    // marked as shown only gets its new status and callback.
    if (isCallShow || object().activeInHierarchy()) {
        isCallShow = false;
        animateHide(false);
    }
}

void BaseScreen::Finish(bool isAni, Action hideCompleted) {
    Log::info("korvelsdk: Screen finish {}", object().name());
    screenStatus = ScreenStatus::Destroy;
    hideCompletedCallback = std::move(hideCompleted);
    onDisableControl();
    (void)isAni;
    if (isCallShow) {
        isCallShow = false;
        animateHide(true);
    }
}

void BaseScreen::animateHide(bool isFinish) {
    Log::info("korvelsdk: Screen {} AnimateHide, isAni={}, isFinish={}", object().name(), isAniShow ? "True" : "False",
              isFinish ? "True" : "False");
    isAniHide = false;
    auto* anim = screenanimation.tryGet();
    // The step is kept as a lambda because it runs either right away or after the clip; isFinish
    // is captured by value, since this call has returned by then.
    const auto next = [this, isFinish] {
        if (isFinish)
            Destroy();
        else
            gotoBackground();
    };
    // The way the screen was shown decides how it leaves: without a show animation there is no
    // hide animation either.
    if (isAniShow && anim && hideAnimationClip) {
        anim->play(hideAnimationClip->name);
        isAniHide = true;
        // At time scale 0 the screen moves on at once instead of waiting for the clip.
        if (Time::timeScale() > 0)
            invoke(isFinish ? "Destroy" : "gotoBackground", hideAnimationClip->length, next);
        else
            next();
    } else {
        next();
    }
}

void BaseScreen::gotoBackground() {
    Log::info("korvelsdk: Screen gotoBackground {}", object().name());
    object().setActive(false);
    // The object is already inactive when the callback runs, and the order is reset last, so it
    // takes in whatever the callback changed.
    if (hideCompletedCallback) hideCompletedCallback();
    if (auto* manager = refStacks.tryGet()) manager->ResetOrder();
}

// This replays the show clip without touching the stack or the current screen. Without a clip or
// an animation component nothing happens, and OnShowFinish is not called.
void BaseScreen::GotoForeground() {
    Log::info("korvelsdk: Screen GotoForeground {}", object().name());
    if (auto* anim = screenanimation.tryGet(); anim && showAnimationClip) {
        anim->play(showAnimationClip->name);
        invoke("OnShowFinish", showAnimationClip->length, [this] { OnShowFinish(); });
    }
}

void BaseScreen::Destroy() {
    Log::info("korvelsdk: Screen Destroy {}", object().name());
    auto* manager = refStacks.tryGet();
    if (auto* screens = stack()) {
        uistack::remove(*screens, *this);
        uistack::prune(*screens);
        if (manager->currentScreen.tryGet() == this && !screens->empty()) {
            // The current screen is cleared before the one below is shown. Show would otherwise
            // find this leaving screen still current and call Hide on it, which replaces its
            // callback and starts a second hide.
            manager->currentScreen.reset();
            screens->back()->Show(false, nullptr, nullptr);
        }
    }
    // As the object may be destroyed next, the callback is copied out first, and the lines after
    // that use only locals.
    Action done = hideCompletedCallback;
    if (isCache) {
        object().setActive(false);
        if (manager) {
            // A screen enters the cache at most once; a repeat is logged and otherwise ignored.
            if (uistack::holds(manager->cacheScreen, *this))
                Log::info("korvelsdk: Screen Destroy {}, cache follow err", object().name());
            else
                manager->cacheScreen.push_back(this);
        }
    } else if (object().activeInHierarchy()) {
        Object::destroy(Handle<Object>(&object()));
    }
    if (done) done();
    if (manager) manager->ResetOrder();
}

} // namespace korvel
