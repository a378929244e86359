#pragma once
// The natives of the mediation: AdMob's native collapsible loads and hides, its rectangle native, and the layout
// natives of the slots, which never bring a network native here.

#include "sdk/ads/core/AdTypes.h"

#include <string>

namespace korvel {

class AdsContext;
class AdsNativeObject;

class NativeFlow {
public:
    explicit NativeFlow(AdsContext& context) : m_ctx(context) {}

    /// A layout native was asked for since the start.
    [[nodiscard]] bool isShowNatie() const { return m_isShowNatie; }

    void loadNativeCl4NextShow(std::string placement);
    void hideNtCl();
    void loadRectNt(std::string placement);
    void showRectNt(std::string placement, int pos, int orien, float width, float height, float dx, float dy);
    void hideRectNt();
    void showNative(std::string placement, AdsNativeObject* obAds, bool isRefresh, AdCallBack cb, int dfShow);
    void loadNative(std::string placement);
    void loadNative4NextShow(std::string placement);

private:
    AdsContext& m_ctx;
    bool m_isShowNatie = false;
};

} // namespace korvel
