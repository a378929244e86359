#pragma once
// The one billboard of every provider: shows its face when content arrives (or at once, by the manager's rule),
// keeps its stands and face in scale, follows its target's height and turns to face it. The providers differ only
// in the rows of BillboardStyle.

#include "platform/clients/GadsmeClient.h"
#include "sdk/ads/inscene/BaseAdCanvasObject.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel {

/// A surface with the first client's placement component; the other providers leave it empty.
struct GadsmeInfo : BaseAdInfo {
    Handle<GadsmePlacement> placement;
};
using BidstackInfo = GadsmeInfo;
using GoogleInfo = GadsmeInfo;
using AdInMoInfo = GadsmeInfo;

struct BillboardStyle {
    /// Hiding moves each surface aside to local x -10000 instead of disabling its renderer.
    bool hideByMoving = false;
    /// Showing hands the manager's fallback texture to each placement.
    bool fallbackOnShow = false;
    /// hideDefault(false) shows the stands again.
    bool defaultShowsStands = false;
    /// hideDefault(true) hides the stands through hideBillboards rather than directly.
    bool defaultHidesThroughBillboards = false;
    /// Shown only once content arrived, whatever the manager's show-at-once rule says.
    bool ownContentOnly = false;
    const char* hideLog = nullptr;
};

class AdBillboard : public BaseAdCanvasObject {
public:
    static constexpr float kFollowSpeed = 7.5f;
    static constexpr float kFollowDeadZone = 1;
    static constexpr float kPendingMin = 0.1f;
    static constexpr float kAsideX = -10000;

    std::vector<GadsmeInfo> listAdInfo;
    std::vector<Handle<Object>> listObBoard;
    /// A surface's object to its index in listAdInfo; built on the first initAds.
    std::vector<std::pair<Handle<Object>, std::size_t>> dicAds;
    bool isAdLoaded = false;
    bool isFollowY = false;
    float yTagetOrigin = 0;
    float preYtaget = 0;
    float yWillSet = 0;
    const TTAdCanvas* obTTDefault = nullptr;
    int idxAniDf = 0;

    void initAds(BaseAdCanvas* adhelper, const std::string& placementName, const TexturePtr& ttdf) override;
    void onUpdateAd() override;
    bool isLoaded() override;
    void enableMesh() override { yWillSet = 0; }
    void setFollowY(bool isfl, float yTaget) override;
    void hideBillboards(bool isHide) override;
    void hideDefault(bool isHide) override;
    void setScaleAd(glm::vec2 scale) override { scaleAdSize = scale; }

    void showAds();
    void hideAds();
    /// Content arrived on the surface of that object.
    void contentArrived(const Object& surface);
    /// House-ad defaults: never called by the game's flows; kept for the providers that use them.
    void setTextDefault();

protected:
    explicit AdBillboard(BillboardStyle style) : m_style(style) {}
    /// The first preparation: subscribe to the client's surface events.
    virtual void bindSurfaces() {}
    /// Every preparation, after the first: client placements that are found anew.
    virtual void prepareSurfaces(const TexturePtr& /*ttdf*/) {}
    void onDestroy() override;

    [[nodiscard]] bool anySurfaceLoaded() const;
    /// A surface the template lacks a part of is left out of what that part does, and said once.
    void logSkippedSurface(std::size_t index, std::string_view why) const;
    void applyShowRule();

private:
    void AniDefault();
    /// The house-ad entry it holds belongs to the manager's current list; a rebuilt list frees the old entries.
    [[nodiscard]] bool houseAdStillListed() const;
    BillboardStyle m_style;
    bool m_prepared = false;
    std::uint64_t m_defaultsGeneration = 0;
};

} // namespace korvel
