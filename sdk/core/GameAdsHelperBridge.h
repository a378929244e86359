#pragma once
// Receives the plugin's messages about the app-open ad, consent, the tracking permission and focus. The plugin
// addresses it by the name of its scene object.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvel {

class GameAdsHelperBridge : public Component {
public:
    static constexpr std::string_view kObjectName = "GameAdsHelperBridge";

    static Handle<GameAdsHelperBridge> Instance;
    /// (state, text): 0 the form was shown (its text) or will not be ("0"); 1 the consent string.
    static Event<int, std::string>& CBRequestGDPR();
    static inline std::int64_t tShowAppOpenAd = 0;

    // Messages from the plugin.
    void showOpenAd(const std::string& text);
    void onAppOpenAdLoad(const std::string& text);
    void onAppOpenAdLoadResult(const std::string& text);
    void onAppOpenAdPaidEvent(const std::string& text);
    void onAppOpenAdImpression(const std::string& text);
    void onAppOpenAdClicked(const std::string& text);
    void onAppOpenAdShowFailed(const std::string& text);
    void onAppOpenAdDismiss(const std::string& text);
    void requestIDFACallBack(const std::string* text);
    void sendFlagCheckMaxAdsErr(const std::string& text);
    void gameIsBecomeActive(const std::string& text);
    void gameIsResignActive(const std::string& text);
    void AndroidCBOnShowCMP(const std::string& text);
    void AndroidCBCMP(const std::string& text);
    void iOSCBOnShowCMP(const std::string& text);
    void iOSCBCMP(const std::string& text);

    void onshowCmp();
    static void engineOnNotShowCMP();
    void waitCheckAdsCloseErr();

protected:
    void onCreate() override;

private:
    static void resumeDecision();
    static void paidReport(const std::vector<std::string>& fields);
};

} // namespace korvel
