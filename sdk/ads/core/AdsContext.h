#pragma once
// The one way from a flow of the mediation to what the flows share: the configuration and the placement rules, the
// adapter lookup and the walk lists, the gates (kinds switched off, ad-free windows, the networks' readiness), and
// the controller's deferred calls. Each flow keeps its own state; everything else it reaches through here.

#include "platform/core/Handle.h"
#include "sdk/ads/core/AdTypes.h"

#include <functional>
#include <map>
#include <string>

namespace korvel {

class AdsBase;
class AdsHelper;
class AdsLists;
class Object;
class ObjectAdsCf;

class AdsContext {
public:
    explicit AdsContext(AdsHelper& ads) : m_ads(ads) {}

    // Configuration.
    [[nodiscard]] const ObjectAdsCf& config() const;
    /// The placement's rule; with dfValue >= 0 one is made when missing, else null.
    AdCfPlacement* rule(const std::string& placement, int dfValue);
    /// The stored switch of the native collapsible (1 on).
    [[nodiscard]] int useNativeCollapse() const;

    // Adapter lookup.
    /// The adapter behind a step id of the walks, or null.
    [[nodiscard]] AdsBase* adapter(int id) const;
    /// The AdMob adapter that serves collapsible, rectangle and native banners, when the scene has one.
    [[nodiscard]] AdsBase* admob() const;
    /// Every registered adapter by id.
    [[nodiscard]] const std::map<int, Handle<AdsBase>>& registry() const;
    [[nodiscard]] AdsLists& lists() const;

    // Gates.
    [[nodiscard]] bool isDisableAds(int flag) const;
    [[nodiscard]] bool isNoAdsTime() const;
    /// The networks count as ready: banners wait for it.
    [[nodiscard]] bool networksReady() const;

    // Scene objects.
    /// The panel behind the banner, when the scene has one.
    [[nodiscard]] Object* bannerPanel() const;

    // Deferred calls, only while the controller lives.
    [[nodiscard]] Handle<AdsHelper> owner() const;
    void later(float seconds, std::function<void(AdsHelper&)> action) const;
    void invokeRepeating(std::string name, float delaySeconds, float intervalSeconds, std::function<void()> call) const;

private:
    AdsHelper& m_ads;
};

} // namespace korvel
