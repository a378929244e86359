// The SDK manager's common popups: the connection check, the update prompt and the rate prompt.
#include "platform/clients/Reachability.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/ui/popups/PopupNoConnectionCtr.h"
#include "sdk/ui/popups/PopupRateCtl.h"
#include "sdk/ui/popups/UpdateGameController.h"

namespace korvel {
namespace {

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

/// Builds a popup template once under a parent, placed at its origin; null (logged) without the template.
template <class T>
T* makePopup(std::string_view path, Handle<Object> parent) {
    if (!Templates::has(path)) {
        Log::error("korvelsdk: sdkmanager no popup template {}", path);
        return nullptr;
    }
    const Handle<Object> made = Templates::instantiate(path, parent);
    made->transform().setLocalPosition({0, 0, 0});
    return made->getInChildren<T>(true);
}

// Shrinks the popup's first child on tablet-shaped screens. The scale is set, not multiplied, so
// calling this at every show of a reused popup keeps it at 0.9.
void fitTablet(Object& popup) {
    if (popup.childCount() > 0 && SdkUtil::isiPad()) popup.child(0).transform().setLocalScale(glm::vec3(0.9f));
}

} // namespace

// Returns whether play may go on. Being offline is tolerated only while both the session count and
// the level are under their bounds: with the defaults, 9 sessions at level 49 pass, but 10
// sessions or level 50 bring up the popup and return false.
bool SDKManager::checkConnection(const std::string& title, const std::string& msg) {
    if (Reachability::current() != NetworkReachability::NotReachable) return true;
    const int sessions = prefs().getInt("mem_gl_count_play", 0);
    const int tolerated = prefs().getInt("cf_count_open_checkcon", 10);
    const int levelBound = prefs().getInt("cf_lv_checkcon", 50);
    if (sessions < tolerated && GameRes::LevelCommon() < levelBound) return true;
    showPopupNotConnection(title, msg);
    return false;
}

// Builds the popup at the first call and reuses it while its handle is valid. It goes beside
// PopupShowFirstAds when that exists, else under an empty parent handle.
void SDKManager::showPopupNotConnection(const std::string& title, const std::string& msg) {
    const Handle<Object> parent = PopupShowFirstAds ? PopupShowFirstAds->parent() : Handle<Object>();
    if (!PopupLoseConnection)
        PopupLoseConnection = makePopup<PopupNoConnectionCtr>(PopupNoConnectionCtr::kTemplate, parent);
    auto* popup = PopupLoseConnection.tryGet();
    // Still empty when the template is missing; checkConnection returns false even then.
    if (!popup) return;
    fitTablet(popup->object());
    popup->object().setActive(true);
    // Done at every show, because a reused popup would otherwise keep its old place among its
    // siblings.
    popup->object().setAsLastSibling();
    popup->show(title, msg);
}

// Later calls hand their values to the same popup; without a template the call does nothing beyond
// the logged error.
void SDKManager::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                            const std::string& title, const std::string& des) {
    if (!updateGameController)
        updateGameController = makePopup<UpdateGameController>(UpdateGameController::kTemplate, canvasUpdate);
    if (auto* popup = updateGameController.tryGet()) popup->showUpdate(verup, status, gameid, link, title, des);
}

// Returns whether the popup was put up: false once is_show_rate is 1 or when no popup can be
// built. The flag is only read here, not set.
bool SDKManager::showRate() {
    Log::info("aaaaa showRate0");
    if (prefs().getInt("is_show_rate", 0) == 1) return false;
    Log::info("aaaaa showRate1");
    const Handle<Object> parent = PopupShowFirstAds ? PopupShowFirstAds->parent() : Handle<Object>();
    if (!ratePopControl) ratePopControl = makePopup<PopupRateCtl>(PopupRateCtl::kTemplate, parent);
    auto* popup = ratePopControl.tryGet();
    if (!popup) return false;
    fitTablet(popup->object());
    popup->object().setActive(true);
    popup->object().setAsLastSibling();
    RectTransform::of(popup->object()).stretch();
    return true;
}

bool SDKManager::isShowRate(int level) const {
    std::string levels = prefs().getString("mem_lv_showrate", ",4,22,41,");
    if (levels.empty()) return false;
    // Commas at both ends let the first and last entries match like the others. "4,22" becomes
    // ",4,22,", where level 4 is found but level 2 is not, since ",2," does not occur. Spaces in
    // the list would prevent a match.
    if (levels.front() != ',') levels.insert(levels.begin(), ',');
    if (levels.back() != ',') levels.push_back(',');
    return levels.find("," + std::to_string(level) + ",") != std::string::npos;
}

} // namespace korvel
