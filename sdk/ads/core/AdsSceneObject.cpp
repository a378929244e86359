#include "sdk/ads/core/AdsSceneObject.h"

#include "sdk/ads/core/AdsHelper.h"

namespace korvel {

AdsHelper& addAdsHelper(Handle<Object> parent) {
    auto object = Object::create("AdsHelper", parent);
    auto& helper = object->add<AdsHelper>();
    // Reload after every close, so the next break and the next reward button find an ad; preload both at start.
    helper.setIsFullLoadStart(true);
    helper.setIsGiftLoadStart(true);
    helper.setIsFullLoadWhenClose(true);
    helper.setIsGiftLoadWhenClose(true);
    auto backdrop = Object::create("bgFullGift", object);
    Object::create("bgFullGiftLayer", backdrop);
    backdrop->setActive(false);
    helper.setBgFullGift(backdrop);
    auto panel = Object::create("ImgBgBanner", object);
    panel->setActive(false);
    helper.setImgBgBanner(panel);
    return helper;
}

} // namespace korvel
