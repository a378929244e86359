#pragma once
// A native ad slot in a screen's layout. It asks the mediation for a native ad and, until one arrives, shows a
// promoted game of the makers; it refreshes on timers. Slots stand on layers, and only the top layer takes taps.

#include "platform/scene/Component.h"
#include "sdk/ads/core/AdTypes.h"
#include "sdk/ads/core/native/MyAdNativeOrient.h"
#include "sdk/core/ImageLoader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace korvel {

class AdsNativeObject;

enum class E_PlacementNative {
    nt_default = 0,
    nt_choise_langage = 1,
    nt_splash = 2,
    nt_main = 3,
    nt_shop = 4,
    nt_loading = 5,
    nt_win = 6,
    nt_lose = 7,
    nt_setting = 8,
    nt_profile = 9,
    nt_other1 = 10,
    nt_other2 = 11,
    nt_other3 = 12,
};

[[nodiscard]] std::string_view placementName(E_PlacementNative placement);

class AdsNativeWrapper;

/// Slots that are shown together; the last layer made is on top.
struct LayerNativeOb {
    std::vector<Handle<AdsNativeWrapper>> listNativeOb;
};

class AdsNativeWrapper : public Component {
public:
    static constexpr int kMinRefreshSeconds = 20;
    static constexpr int kMinRefreshWhenEnableSeconds = 15;

    using PictureSource = std::function<void(const std::string& url, int w, int h, onLoadImageTexture cb)>;
    /// Where promotion pictures come from; the image loader unless a test says otherwise.
    static inline PictureSource pictureSource = &ImageLoader::loadImageTexture;

    static inline std::vector<std::shared_ptr<LayerNativeOb>> listLayerNative;
    static inline std::map<int, std::shared_ptr<LayerNativeOb>> dicLayerNative;

    // Settings.
    E_PlacementNative placement = E_PlacementNative::nt_default;
    int defaultShow = 1;
    MyAdNativeOrient AdOrientation = MyAdNativeOrient::Horizontal;
    int layerObject = -1;
    int timeRefresh = 45;
    int timeRefreshWhenEnable = 60;
    int timeDelayShow = 0;
    Handle<AdsNativeObject> adNativeObject;

    // State.
    std::int64_t tLoadAd = 0;
    bool isLoaed = false;
    bool isShowKorvel = false;
    PromoGamePtr korvelPromo;
    bool isStart = false;
    bool isDestroyed = false;
    int statusAllowPushMoromo = 1;
    float tCount4CheckRefresh = 0;
    TexturePtr ttTmpContent;
    int currTypeAd = 0;

    void getAd();
    void getPromo();
    void loadAndShowPromo();
    void downicGame(TexturePtr ttContent);
    void pushPromoGame(const PromoGamePtr& game, TexturePtr ttIcon, TexturePtr ttContent);
    void showAds();
    void checkAddLayer();
    void checkRemoveLayer(bool isDestroy);
    void checkShowStart();
    // Nothing calls these two: they ask the mediation to prepare the slot's placement.
    void loadAd();
    void tryLoadNative();
    /// What a fresh process starts with.
    static void resetLayers();

protected:
    void onActivate() override;
    void onStart() override;
    void onUpdate() override;
    void onDeactivate() override;
    void onDestroy() override;

private:
    [[nodiscard]] bool ruleHides() const;
    void hideView();
    static void arbitrate();
    std::shared_ptr<LayerNativeOb> m_layer;
};

} // namespace korvel
