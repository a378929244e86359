/*
 * Switches one native view between a network ad and a promoted game, and wires its taps. The kind
 * of ad and the click permission are stored apart and combined in applyClicks, so whichever
 * changes last, at most one of the two tap areas is enabled. Pushing a promo fills the view but
 * leaves adType alone; the caller follows it with switchAdType. A tap on a promo goes to the
 * analytics helper and then to the SDK manager.
 */
#include "sdk/ads/core/native/AdsNativeObject.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/ads/core/native/AdsNativeWrapper.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"

namespace korvel {

namespace {

void setPicture(const Handle<Image>& image, const TexturePtr& texture) {
    if (auto* live = image.tryGet(); live && texture) live->setSprite(ImageLoader::CreateSprite(texture));
}

void setText(const Handle<Text>& text, std::string value) {
    if (auto* live = text.tryGet()) live->setText(std::move(value));
}

} // namespace

void AdsNativeObject::onCreate() {
    // A view that starts hidden is created when first shown: the layers' verdict on taps stands.
    getControl();
}

void AdsNativeObject::getControl() {
    // The wiring happens once even when getControl runs again, since a second subscription would
    // handle one tap twice.
    if (!m_wired) {
        m_wired = true;
        if (!rectTransform) rectTransform = object().get<RectTransform>();
        if (auto parent = object().parent(); parent && !parentRectTransform)
            parentRectTransform = parent->get<RectTransform>();
        if (auto* button = btntGame.tryGet()) button->onClick.subscribe(*this, &AdsNativeObject::onclickGamePromo);
    }
    // Left outside the one-time part, so a view that had no wrapper above it yet can find one on a
    // later call.
    if (!parentAd)
        if (auto parent = object().parent()) parentAd = parent->get<AdsNativeWrapper>();
    applyClicks();
}

void AdsNativeObject::initAd() {
    adType = kNetwork;
    isEnableClick = true;
    getControl();
}

void AdsNativeObject::applyClicks() {
    const bool promo = adType != kNetwork;
    if (auto* area = boxCollider.tryGet()) area->setEnabled(!promo && isEnableClick);
    if (auto* button = btntGame.tryGet()) button->setEnabled(promo && isEnableClick);
}

void AdsNativeObject::setEnableClick(bool isEnable) {
    isEnableClick = isEnable;
    applyClicks();
}

void AdsNativeObject::switchAdType(int type) {
    if (type == adType) return;
    adType = type;
    applyClicks();
}

bool AdsNativeObject::isActiveIcon() const {
    const auto* icon = iconImg.tryGet();
    return icon && icon->object().activeSelf();
}

void AdsNativeObject::pushPromoToNative(const PromoGamePtr& game, TexturePtr icon, TexturePtr content) {
    // One picture is enough to go on; the slot of the missing one keeps its earlier picture and
    // texture.
    if (!game || isDestroyOb || (!icon && !content)) return;
    korvelPromo = game;
    if (icon) {
        ttIcon = std::move(icon);
        setPicture(iconImg, ttIcon);
    }
    if (content) {
        ttContent = std::move(content);
        setPicture(contentImg, ttContent);
    }
    setText(headlineTxt, game->name);
    setText(bodyTxt, game->des);
    setText(callActionTxt, "INSTALL");
    object().setActive(true);
}

void AdsNativeObject::onclickGamePromo() {
    if (!korvelPromo) return;
    if (auto* fir = FIRhelper::Instance.tryGet()) fir->onclickNativePromo(korvelPromo);
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->onClickAd();
}

void AdsNativeObject::onDestroy() {
    // From here on pushPromoToNative refuses its input, so a picture that arrives late cannot fill
    // the released textures again.
    isDestroyOb = true;
    ttAdChoise.reset();
    ttIcon.reset();
    ttContent.reset();
}

} // namespace korvel
