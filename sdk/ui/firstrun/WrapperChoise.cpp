/*
 * Each closer is reached from its button, and the age one also from a timer; isCallAction lets the
 * first call through and drops the rest. The language closer either opens the age screen under a
 * suitable parent or goes on to closeFirstRunWithAd. That function tries an ad, then reports the
 * flag to the SDK manager: 1 from the language screen, 2 from the age screen.
 */
#include "sdk/ui/firstrun/WrapperChoise.h"

#include "platform/core/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"

namespace korvel {

void closeFirstRunWithAd(int flag) {
    if (auto* ads = AdsHelper::Instance.tryGet()) {
        const AdCfPlacement* rule = ads->getCfAdsPlacement("full_chooseage", 3);
        // A missing rule counts as 0 and shows no ad; a flag of 3 shows one and passes 2 to
        // showFull.
        const int show = rule ? rule->flagShow : 0;
        if (show > 0)
            ads->showFull("full_chooseage", GameRes::LevelCommon(), 0, show - 1, 0, false, false, false, nullptr, false,
                          false);
    }
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->onCloseLangAge(flag);
}

void WrapperChoiseLang::onStart() {
    if (auto* button = btClose.tryGet()) button->onClick.subscribe(*this, [this] { onClose(); });
}

void WrapperChoiseLang::onClose() {
    if (isCallAction) return;
    isCallAction = true;
    auto& prefs = PlayerPrefsBase::Instance();
    auto* sdk = SDKManager::Instance.tryGet();
    // Tests the bit of value 2, so 2 and 3 ask for the age screen while 0 and 1 don't. Without the
    // template the sequence ends here instead of waiting for a screen that can't open.
    if ((prefs.getInt("cf_show_langage", 0) & 2) != 0 && Templates::has(kAgeTemplate)) {
        if (sdk) sdk->onChangePlacement("choose_age");
        Handle<Object> parent = sdk && sdk->PopupShowFirstAds ? sdk->PopupShowFirstAds->parent() : object().parent();
        const Handle<Object> age = Templates::instantiate(kAgeTemplate, parent);
        age->transform().setLocalPosition({0, 0, 0});
        RectTransform::of(*age).stretch();
        age->transform().setLocalScale({1, 1, 1});
        prefs.setInt("mem_show_langage", 2);
    } else {
        closeFirstRunWithAd(1);
    }
    Object::destroy(Handle<Object>(&object()));
}

void WrapperChoiseAge::onStart() {
    if (auto* button = btClose.tryGet()) button->onClick.subscribe(*this, [this] { onClose(); });
    // The default -1, like any value up to 5, sets no timer.
    if (TimeAutoClose > 5) invoke("onClose", static_cast<float>(TimeAutoClose), [this] { onClose(); });
}

void WrapperChoiseAge::onClose() {
    if (isCallAction) return;
    isCallAction = true;
    closeFirstRunWithAd(2);
    Object::destroy(Handle<Object>(&object()));
}

} // namespace korvel
