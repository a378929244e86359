/*
 * Follows a tap through two fields: clicking says that app-open ads are held back, and stateClick
 * 1 that it is still undecided whether the tap leaves the app. Without a pause within kHoldSeconds
 * the timer lifts the hold; with one, the hold lasts until the return and kAfterReturnSeconds
 * more.
 */
#include "sdk/ads/inscene/AdTapGuard.h"

#include "platform/scene/Component.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/format.h>

namespace korvel {

void AdTapGuard::onTap(Component& host) {
    SdkUtil::logd(fmt::format("adcv gadsme onclickGadsme Gadsme_clicking={}", clicking));
    // Logged before the setting is read, so a tap counts even when its bit is off and no hold
    // follows.
    FIRhelper::logEvent(m_eventName);
    const int bits = PlayerPrefsBase::Instance().getInt("cf_adcanvas_click", 255);
    auto* helper = GameHelper::Instance.tryGet();
    if ((bits & m_clickBit) == 0 || !helper) return;
    SdkUtil::logd("adcv gadsme setFlag ads open");
    clicking = true;
    stateClick = 1;
    helper->isAlowShowAppOpenAd = false;
    waitResetFlagShowOpenAds(host);
}

void AdTapGuard::waitResetFlagShowOpenAds(Component& host) {
    host.invoke("waitResetFlagShowOpenAds", kHoldSeconds, [this] {
        // A pause in the meantime has set stateClick to 0, and ending the hold is then up to
        // onPause.
        if (stateClick != 1) return;
        SdkUtil::logd("adcv gadsme click but not openLink");
        stateClick = 0;
        clicking = false;
        if (auto* helper = GameHelper::Instance.tryGet()) helper->isAlowShowAppOpenAd = true;
    });
}

void AdTapGuard::waitResetFlagShowOpenAdsAfterOpenLink(Component& host) {
    host.invoke("waitResetFlagShowOpenAdsAfterOpenLink", kAfterReturnSeconds, [] {
        if (auto* helper = GameHelper::Instance.tryGet()) helper->isAlowShowAppOpenAd = true;
    });
}

void AdTapGuard::onPause(Component& host, bool paused) {
    if (paused) {
        if (stateClick == 1 && clicking) {
            SdkUtil::logd("adcv gadsme OnApplicationPause Gadsme openLink");
            // clicking stays true here: it tells the return that there is a hold to end.
            stateClick = 0;
        }
        return;
    }
    SdkUtil::logd(fmt::format("adcv gadsme OnApplicationPause Gadsme_clicking={}", clicking));
    if (!clicking) return;
    clicking = false;
    stateClick = 0;
    waitResetFlagShowOpenAdsAfterOpenLink(host);
}

} // namespace korvel
