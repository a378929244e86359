#pragma once
// What an adapter does with the banner, interstitial and rewarded kinds it does not serve: every load fails at once
// and every show refuses, so no mediation walk waits on it. The row says the few ways the networks differ.

#include "sdk/ads/core/AdsBase.h"

namespace korvel {

class RefusingAdapter : public AdsBase {
public:
    struct Refusal {
        /// A banner show answers AD_LOAD_FAIL too; otherwise it only refuses.
        bool bannerShowFails;
        /// A walk step answers the pending load but leaves its callback in place.
        bool keepPendingCallback;
    };

    explicit RefusingAdapter(Refusal refusal) : m_refusal(refusal) {}

    void tryLoadBanner(AdPlacementBanner& adpl) override { failPending(adpl); }
    void loadBanner(const std::string&, AdCallBack cb) override { callBack(cb, AD_State::AD_LOAD_FAIL); }
    bool showBanner(const std::string&, int, int, int, AdCallBack cb, float, bool) override {
        return m_refusal.bannerShowFails ? refuse(cb) : false;
    }
    void hideBanner() override {}
    void destroyBanner() override {}
    void clearCurrFull(const std::string&) override {}
    void tryLoadFull(AdPlacementFull& adpl) override { failPending(adpl); }
    void loadFull(const std::string&, AdCallBack cb) override { callBack(cb, AD_State::AD_LOAD_FAIL); }
    bool showFull(const std::string&, float, bool isShow2, AdCallBack) override {
        isFull2 = isShow2;
        return false;
    }
    void clearCurrGift(const std::string&) override {}
    void tryloadGift(AdPlacementFull& adpl) override { failPending(adpl); }
    void loadGift(const std::string&, AdCallBack cb) override { callBack(cb, AD_State::AD_LOAD_FAIL); }
    bool showGift(const std::string&, float, AdCallBack) override { return false; }
    [[nodiscard]] int getFullLoaded(const std::string&) override { return 0; }
    [[nodiscard]] int getGiftLoaded(const std::string&) override { return 0; }

protected:
    /// A refused show that still answers its caller.
    static bool refuse(const AdCallBack& cb) {
        callBack(cb, AD_State::AD_LOAD_FAIL);
        return false;
    }
    void failPending(AdPlacementBase& adpl) const {
        if (m_refusal.keepPendingCallback)
            callBack(adpl.cbLoad, AD_State::AD_LOAD_FAIL);
        else
            callOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL);
    }

private:
    Refusal m_refusal;
};

} // namespace korvel
