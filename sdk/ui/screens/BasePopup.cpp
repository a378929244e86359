/*
 * Takes a popup through showing, hiding and removal, in step with the manager's popup stack. Show
 * puts it on the stack, at once closing the others unless it is an overlay, and AnimateShow plays
 * its clip. Hide leads through AnimateHide to Destroy, which takes it off the stack and either
 * caches or destroys the object. The isShowed flag separates the two halves: a shown popup is only
 * replayed by Show, and one that is not shown is left alone by Hide. The first popup to open and
 * the last to go also notify the screen manager.
 */
#include "sdk/ui/screens/BasePopup.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "sdk/ui/screens/PopupManager.h"
#include "sdk/ui/screens/UiStack.h"

namespace korvel {

std::vector<Handle<BasePopup>>* BasePopup::stack() const {
    auto* manager = refStacks.tryGet();
    return manager ? &manager->popupStacks : nullptr;
}

float BasePopup::hideLength() const {
    return animation && hideAnimationClip ? hideAnimationClip->length : 0;
}

void BasePopup::onCreate() {
    isShowed = false;
    animation = object().get<UiAnimation>();
    mTransform = Handle<Object>(&object());
    mSortOrder = static_cast<int>(object().siblingIndex());
    if (auto* manager = PopupManager::Instance()) refStacks = manager;
    if (auto* anim = animation.tryGet(); anim && showAnimationClip && hideAnimationClip) {
        anim->addClip(*showAnimationClip);
        anim->addClip(*hideAnimationClip);
    }
}

void BasePopup::Show(Action showCompleted, Action hideCompleted, bool overlay, bool isRenderCamera) {
    Log::info("korvelsdk: popup Show {}", object().name());
    auto* popups = stack();
    if (popups) uistack::prune(*popups);
    // The screens are told only when no popup is open yet; Destroy sends the matching hidePopup
    // once the stack is empty.
    if (auto* screens = ScreenManager::CheckInstance(); screens && (!popups || popups->empty())) screens->showPopup();
    if (isRenderCamera)
        PopupManager::ActiveCamera();
    else
        PopupManager::DisableCamera();
    // A popup that is already up replays its clip and rises to the top if needed. The callbacks
    // passed to this call are dropped, and the earlier ones stay.
    if (isShowed) {
        Reshow();
        if (popups && popups->size() >= 2 && popups->back()->mSortOrder != mSortOrder)
            uistack::moveElementToTopStack(*popups, mSortOrder, true, object().name());
        return;
    }
    showCompletedCallback = std::move(showCompleted);
    hideCompletedCallback = std::move(hideCompleted);
    isShowed = true;
    float wait = 0;
    if (popups && !overlay && !popups->empty()) {
        Log::info("korvelsdk: popup ForceHideAllCurrent {}", object().name());
        while (!popups->empty()) {
            Handle<BasePopup> top = popups->back();
            // Each popup leaves the stack before it is hidden, so the loop ends whatever Hide does
            // to the stack.
            popups->pop_back();
            if (auto* open = top.tryGet()) {
                // The hide times are added up although the clips start together: popups with clips
                // of 0.3 s and 0.5 s delay this one by 0.8 s.
                wait += open->hideLength();
                open->Hide(nullptr, false);
            }
        }
    }
    if (popups) {
        if (!uistack::holds(*popups, *this)) {
            // It leaves the cache as it joins the stack, so that it is not listed in both.
            uistack::remove(refStacks->cachePopup, *this);
            popups->push_back(this);
        }
        if (!popups->empty()) uistack::setOrder(*this, popups->back()->mSortOrder + 1);
    }
    if (wait != 0)
        invoke("AnimateShow", wait, [this] { AnimateShow(); });
    else
        AnimateShow();
}

void BasePopup::AnimateShow() {
    Log::info("korvelsdk: popup AnimateShow {}", object().name());
    object().setActive(true);
    if (auto* anim = animation.tryGet(); anim && showAnimationClip) {
        // The finish call comes 0.1 s after the clip ends, so a 0.5 s clip reports at 0.6 s.
        // Reshow uses the bare clip length.
        invoke("OnShowFinish", showAnimationClip->length + 0.1f, [this] { OnShowFinish(); });
        anim->play(showAnimationClip->name);
    } else {
        OnShowFinish();
    }
    if (auto* manager = refStacks.tryGet()) manager->ChangeTransparentOrder(&object(), true);
}

void BasePopup::Reshow() {
    Log::info("korvelsdk: popup Reshow {}", object().name());
    if (auto* anim = animation.tryGet(); anim && showAnimationClip) {
        anim->play(showAnimationClip->name);
        invoke("OnShowFinish", showAnimationClip->length, [this] { OnShowFinish(); });
    }
    if (auto* manager = refStacks.tryGet()) manager->ChangeTransparentOrder(&object(), true);
}

void BasePopup::OnShowFinish() {
    Log::info("korvelsdk: popup OnShowFinish {}", object().name());
    if (showCompletedCallback) showCompletedCallback();
}

void BasePopup::Hide(Action hideCompleted, bool isRenderCamera) {
    Log::info("korvelsdk: popup hide {}", object().name());
    // This replaces the callback given to Show, even with null and even when the popup is already
    // hidden. OnCloseClick passes null, so a popup closed that way runs no hide callback.
    hideCompletedCallback = std::move(hideCompleted);
    if (isRenderCamera)
        PopupManager::ActiveCamera();
    else
        PopupManager::DisableCamera();
    if (!isShowed) return;
    isShowed = false;
    AnimateHide();
}

void BasePopup::AnimateHide() {
    Log::info("korvelsdk: popup AnimateHide {}", object().name());
    if (auto* manager = refStacks.tryGet()) {
        manager->ChangeTransparentOrder(&object(), false);
        // The last popup takes the dim layer with it, whatever lies cached under the parent.
        auto& popups = manager->popupStacks;
        uistack::prune(popups);
        // The stack is already empty here when Show popped this popup before hiding it; otherwise
        // the popup is still on it and has to be the only one left.
        if (popups.empty() || (popups.size() == 1 && popups.back().tryGet() == this)) manager->dimOff();
    }
    auto* anim = animation.tryGet();
    if (anim && hideAnimationClip) {
        anim->play(hideAnimationClip->name);
        // At time scale 0 the delayed call is skipped and Destroy runs at once, so a popup can
        // still be closed while the game is paused.
        if (Time::timeScale() > 0) {
            invoke("Destroy", hideAnimationClip->length, [this] { Destroy(); });
            return;
        }
    }
    Destroy();
}

void BasePopup::Destroy() {
    Log::info("korvelsdk: popup Destroy {}", object().name());
    auto* manager = refStacks.tryGet();
    if (auto* popups = stack()) {
        uistack::remove(*popups, *this);
        uistack::prune(*popups);
    }
    // The callback is copied out before the object may be destroyed. From there on only the locals
    // done and manager are used, and code added below should keep to that.
    Action done = hideCompletedCallback;
    if (isCache) {
        object().setActive(false);
        if (manager) {
            if (uistack::holds(manager->cachePopup, *this))
                Log::info("korvelsdk: popup Destroy {}, cache follow err", object().name());
            else
                manager->cachePopup.push_back(this);
        }
    } else if (object().activeInHierarchy()) {
        Object::destroy(Handle<Object>(&object()));
    }
    // The callback runs before the stack is tested for being empty, so a popup that it opens keeps
    // the dim layer and the screens' popup state.
    if (done) done();
    if (manager) {
        manager->ResetOrder();
        if (manager->popupStacks.empty()) {
            manager->dimOff();
            if (auto* screens = ScreenManager::CheckInstance()) screens->hidePopup();
        }
    }
}

} // namespace korvel
