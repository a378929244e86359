#pragma once
// Providers connected to no advertising client: they register, pool their templates and hear the manager's
// fan-out, but never hand out a billboard. They differ only in the rows of DormantRow.

#include "sdk/ads/inscene/AdBillboard.h"
#include "sdk/ads/inscene/AdTapGuard.h"
#include "sdk/ads/inscene/BaseAdCanvas.h"
#include "sdk/ads/inscene/PooledAdCanvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvel {

class BidstackObject final : public AdBillboard {
public:
    BidstackObject() : AdBillboard({}) {}
};

class AdInMoObject final : public AdBillboard {
public:
    AdInMoObject() : AdBillboard({.hideLog = "korvelsdk: adcv adInMo hideAds"}) {}
};

class GoogleObject final : public AdBillboard {
public:
    std::int32_t isLoadOther = 1;
    GoogleObject() : AdBillboard({.ownContentOnly = true}) {}
    void initAds(BaseAdCanvas* adhelper, const std::string& placementName, const TexturePtr& ttdf) override;
};

using BidstackObjectWithType = AdCanvasObjectWithType;
using GoogleObjectWithType = AdCanvasObjectWithType;
using AdInMoObjectWithType = AdCanvasObjectWithType;

struct DormantRow {
    AdCanvasType type;
    const char* defaultPlacement;
    const char* logTag;
    const char* cmpShownLine;
    const char* cmpOkLine;
    /// Consent lines go to the engine's log rather than the silent debug log.
    bool logsConsent;
};

class DormantAdCanvas : public PooledAdCanvas {
public:
    explicit DormantAdCanvas(DormantRow row) : m_row(row) { TypeAdCanvas = row.type; }

    void onAwake() override { fillPools(m_row.defaultPlacement, m_row.logTag); }
    void onStartAd() override {}
    void onDestroyAd() override {}
    void onShowCmpNative() override;
    void onCMPOK(const std::string& iABTCv2String) override;
    void onUpdateAd() override {}
    BaseAdCanvasObject* genAd(AdCanvasSize, const std::string&, glm::vec3, bool, glm::vec3, Object*, int,
                              bool) override {
        return nullptr;
    }
    void initClick(bool) override {}

private:
    DormantRow m_row;
};

class BidstackHelper final : public DormantAdCanvas {
public:
    BidstackHelper()
        : DormantAdCanvas({AdCanvasType::Bidstack, "cvbt_default", "bidstack", "adcv Bidstack onShowCmpiOS",
                           "adcv Bidstack onCMPOK=", true}) {}
};

class AdInMoHelper final : public DormantAdCanvas {
public:
    /// Taps would be told under this name and bit; the provider detects none.
    AdTapGuard guard{"AdInMo_onclick", 1};
    AdInMoHelper()
        : DormantAdCanvas({AdCanvasType::AdInMo, "cvgm_default", "adInMo", "adcv adInMo onShowCmpiOS",
                           "adcv adInMo onCMPOK=", false}) {}
};

struct GooglePlacementId {
    std::vector<std::string> ids;
    std::int32_t idxCurr = 0;
};

class GoogleHelper final : public DormantAdCanvas {
public:
    static inline Handle<GoogleHelper> Instance;
    /// The built-in ad-unit id used while no remote list is stored.
    static constexpr const char* kDefaultImmersiveId = "ca-app-pub-3940256099942544/6300978111";

    std::vector<GooglePlacementId> listIds;

    /// Taps would be told under this name and bit; the provider detects none.
    AdTapGuard guard{"Google_onclick", 16};
    GoogleHelper()
        : DormantAdCanvas({AdCanvasType::Google, "cvgg_default", "google", "adcv google onShowCmpiOS",
                           "adcv google onCMPOK=", false}) {}
    void onAwake() override;
    void onStartAd() override;
    void initListIds(const std::string& slist);

protected:
    void onDestroy() override;
};

} // namespace korvel
