#pragma once
// The view of a native slot: the pictures, texts and tap areas that a network native or a promoted game fills.
// It owns the textures it shows.

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "sdk/ads/core/native/MyAdNativeOrient.h"

namespace korvel {

class AdsNativeWrapper;
class Button;
class Image;
class RectTransform;
class Text;

class AdsNativeObject : public Component {
public:
    enum AdType { kNetwork = 0, kPromo = 1 };

    Handle<AdsNativeWrapper> parentAd;
    Handle<Image> contentImg, iconImg, adChoicesLogoImg, starRatingImg;
    Handle<Text> headlineTxt, bodyTxt, callActionTxt, advertiserTxt, starRatingTxt, storeTxt, priceTxt;
    /// The tap area of a network native.
    Handle<Button> boxCollider;
    /// The tap area of a promoted game.
    Handle<Button> btntGame;
    Handle<RectTransform> rectTransform, parentRectTransform;

    int adType = kNetwork;
    bool isEnableClick = true;
    bool isDestroyOb = false;
    PromoGamePtr korvelPromo;
    TexturePtr ttIcon, ttContent, ttAdChoise;

    void getControl();
    /// The creation set-up again; nothing calls it.
    void initAd();
    void setEnableClick(bool isEnable);
    void switchAdType(int type);
    [[nodiscard]] bool isActiveIcon() const;
    void pushPromoToNative(const PromoGamePtr& game, TexturePtr icon, TexturePtr content);
    void onclickGamePromo();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void applyClicks();
    bool m_wired = false;
};

} // namespace korvel
