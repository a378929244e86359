#include "content/scenes/FirstScene.h"

#include "content/ServicesObjects.h"
#include "content/templates/SplashTemplate.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/AutoPerformanceOptimizer.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/GameAdsHelperBridge.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/AppsFlyerHelperScript.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/ui/UiRect.h"

namespace velmora {
namespace {

using korvel::Handle;
using korvel::Object;

template <class T>
T& single(const char* name, Handle<Object> parent) {
    return Object::create(name, parent)->add<T>();
}

/// Objects are created in the order made here: the queue first, the ads configuration before the SDK manager and
/// the device services start, analytics before the device services.
void buildFirstScene() {
    const Handle<Object> sdk = Object::create("SDK");
    korvel::keepAcrossScenes(*sdk);
    single<korvel::AdsProcessCB>("AdsProcessCB", sdk);
    auto& ads = single<korvel::AdsHelper>("AdsHelper", sdk);
    const Handle<Object> waitAd = Object::create("WaitAd", Handle<Object>(&ads.object()));
    waitAd->add<korvel::UiRect>().stretch();
    waitAd->setActive(false);
    ads.obWaitAd = waitAd;
    single<korvel::FIRhelper>("FIRhelper", sdk);
    single<korvel::AppsFlyerHelperScript>("AppsFlyerHelperScript", sdk);
    addServicesObjects(sdk);
    single<korvel::GameHelper>(korvel::GameHelper::kObjectName.data(), sdk);
    single<korvel::GameAdsHelperBridge>(korvel::GameAdsHelperBridge::kObjectName.data(), sdk);
    single<korvel::DownLoadUtil>("DownLoadUtil", sdk);
    single<korvel::ImageLoader>("ImageLoader", sdk);
    single<korvel::AutoPerformanceOptimizer>("AutoPerformanceOptimizer", sdk);

    const Handle<Object> canvas = Object::create("CanvasSDK", sdk);
    canvas->add<korvel::UiRect>().stretch();
    const Handle<Object> loading = Object::create("CanvasLoading", canvas);
    loading->add<korvel::UiRect>().stretch();
    const Handle<Object> update = Object::create("CanvasUpdate", canvas);
    update->add<korvel::UiRect>().stretch();
    const Handle<Object> firstAds = Object::create("PopupShowFirstAds", canvas);
    firstAds->add<korvel::UiRect>().stretch();
    firstAds->setActive(false);

    auto& manager = single<korvel::SDKManager>("SDKManager", sdk);
    manager.CanvasLoading = loading;
    manager.canvasUpdate = update;
    manager.PopupShowFirstAds = firstAds;
}

} // namespace

void registerFirstScene() {
    registerSplashTemplate();
    korvel::Scenes::add(0, "First", buildFirstScene);
}

} // namespace velmora
