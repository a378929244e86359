#pragma once
// The skippable audio ad of the second audio client, with its companion banner laid over the HUD's rectangle on
// the provider's own canvas.

#include "platform/clients/AudiomobClient.h"
#include "sdk/ads/inscene/BaseAdAudio.h"

namespace korvel {

class AudiomobAd final : public BaseAdAudio {
public:
    static inline std::int32_t CountShow = 0;

    bool adRequested = false;
    Handle<Canvas> cvCurrAd;
    Handle<RectTransform> mediumRectangleBanner;
    Handle<Object> eventSys;

    void onAwake() override { typeAdAudio = AdAudioType::Audiomob; }
    void onStartAd() override;
    void onShowCmpNative() override {}
    void onCMPOK(const std::string&) override {}
    void onUpdateAd() override {}
    BaseAdAudio* show(int xOffset, int yOffset, int size) override;
    BaseAdAudio* show(Canvas* cv, RectTransform* rectTf) override;
    BaseAdAudio* updatePos(Canvas* cv, RectTransform* rectTf) override;
    void hideAds() override;
    void close() override {}
    bool isShow() override;

protected:
    void onDestroy() override;

private:
    void layOut(const RectTransform& from);
    void request();
    void onStatus(int sequence, AudiomobPlaybackStatus status);
    void onFailed(const std::string& adUnit, AudiomobFailure reason);
    Subscription m_status;
    Subscription m_failed;
};

} // namespace korvel
