#pragma once
// The audio-ad manager: decides whether an audio ad may play now (time since the last one, interstitials shown
// since install, the remote switch) and hands the request to the next willing provider of its rotation.

#include "sdk/ads/inscene/BaseAdAudio.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace korvel {

class AdAudioHelper final : public Component {
public:
    static inline Handle<AdAudioHelper> Instance;

    std::vector<Handle<BaseAdAudio>> listAdRes;
    std::map<std::int32_t, Handle<BaseAdAudio>> listAdUse;
    std::vector<std::int32_t> ListTypeAdUse;
    std::int32_t idxShow = 0;
    std::int64_t tShowAd = 0;
    std::int32_t CfCountShowAudioMob = 3;

    static void show(Canvas* cv, RectTransform* rectTf);
    static void show(int xOffset, int yOffset, int size);
    static void hide();
    static void close();

    void initListAdAu(const std::string& datalist);
    BaseAdAudio* getAd();
    [[nodiscard]] bool isOverTimeShow() const;
    void onShowAd(BaseAdAudio* ad);
    void onCloseAd(BaseAdAudio* ad);
    void onShowCmp(int state, const std::string& des);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    /// The gates, with the setting's default; logs as the show request does.
    static AdAudioHelper* passGates(int cofullDefault);
    std::vector<BaseAdAudio*> providers() const;
    bool m_live = false;
};

} // namespace korvel
