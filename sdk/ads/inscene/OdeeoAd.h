#pragma once
// The audio icon ad of the first audio client: an icon with a progress bar over the HUD's rectangle while the
// sound plays.

#include "sdk/ads/inscene/BaseAdAudio.h"

#include <functional>

namespace korvel {

struct OdeeoImpression;
class OdeeoClient;

class OdeeoAd final : public BaseAdAudio {
public:
    // Build settings of the makers' account.
    std::string appKey = "7a1d2c3e-4b5f-4a6b-8c7d-9e0f1a2b3c4d";
    std::string placementId = "100200300";

    bool isInit = false;
    bool isCreateAd = false;
    /// 0 idle, 1 waiting for an ad, 2 told to show.
    int stateShowAd = 0;
    bool isAdOk = false;
    std::string memiABTCv2String;

    void onAwake() override { typeAdAudio = AdAudioType::Odeeo; }
    void onStartAd() override { initialize(); }
    void onShowCmpNative() override {}
    void onCMPOK(const std::string& iABTCv2String) override;
    void onUpdateAd() override {}
    BaseAdAudio* show(int xOffset, int yOffset, int size) override;
    BaseAdAudio* show(Canvas* cv, RectTransform* rectTf) override;
    BaseAdAudio* updatePos(Canvas* cv, RectTransform* rectTf) override;
    void hideAds() override;
    void close() override;
    void onPause(bool paused) override;

private:
    void initialize();
    /// Places the icon (made on the first request) and shows at once when an ad is ready, else waits for one.
    void present(const std::function<void(OdeeoClient&)>& placeIcon, const char* createdLine);
    void subscribePlacement();
    void onAvailabilityChanged(bool isAvailable);
    void onClose(const std::string& reason);
    void onImpression(const OdeeoImpression& data);
    bool m_initSubscribed = false;
    bool m_placementSubscribed = false;
};

} // namespace korvel
