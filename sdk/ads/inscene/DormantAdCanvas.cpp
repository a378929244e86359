/*
 * Logs the consent events of providers that serve no ads, each row choosing the texts and the log
 * they go to. The Google provider additionally publishes itself as Instance and parses its stored
 * ad-unit list at start.
 */
#include "sdk/ads/inscene/DormantAdCanvas.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SdkUtil.h"

#include <fmt/format.h>

namespace korvel {

void DormantAdCanvas::onShowCmpNative() {
    const std::string line = m_row.cmpShownLine;
    if (m_row.logsConsent)
        Log::info("korvelsdk: " + line);
    else
        SdkUtil::logd(line);
}

void DormantAdCanvas::onCMPOK(const std::string& iABTCv2String) {
    const std::string line = m_row.cmpOkLine + iABTCv2String;
    if (m_row.logsConsent)
        Log::info("korvelsdk: " + line);
    else
        SdkUtil::logd(line);
}

void GoogleObject::initAds(BaseAdCanvas* adhelper, const std::string& placementName, const TexturePtr& ttdf) {
    AdBillboard::initAds(adhelper, placementName, ttdf);
    // Read again at every initAds, so each clone takes the value stored at that moment, or 1 when
    // none is.
    isLoadOther = PlayerPrefsBase::Instance().getInt("cf_adcanvas_loadotherfgg", 1);
}

void GoogleHelper::onAwake() {
    Instance = this;
    DormantAdCanvas::onAwake();
}

void GoogleHelper::onStartAd() {
    initListIds(PlayerPrefsBase::Instance().getString("mem_list_immirsive", kDefaultImmersiveId));
}

void GoogleHelper::initListIds(const std::string& slist) {
    listIds.clear();
    // '#' separates groups and ';' the ids within one: "a;b#c" gives {a, b} and {c}. Empty parts
    // are kept, so "a##c" still has c as its third group.
    for (const auto& group : split(slist, '#', SplitMode::KeepEmpty)) {
        GooglePlacementId entry;
        entry.ids = split(group, ';', SplitMode::KeepEmpty);
        listIds.push_back(std::move(entry));
    }
}

void GoogleHelper::onDestroy() {
    // Leaves Instance alone if another helper has since taken it over.
    if (Instance.tryGet() == this) Instance.reset();
    DormantAdCanvas::onDestroy();
}

} // namespace korvel
