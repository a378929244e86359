#include "content/scenes/FirstScene.h"

#include "content/ServicesObjects.h"
#include "content/popups/PopupTemplates.h"
#include "content/templates/SplashTemplate.h"
#include "platform/render/Color.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sdk/ads/admob/AdmobSceneObjects.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/AdsSceneObject.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/AutoPerformanceOptimizer.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/GameAdsHelperBridge.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/AppsFlyerHelperScript.h"
#include "sdk/services/FIRhelper.h"

namespace velmora {
namespace {

using korvel::Handle;
using korvel::Object;

constexpr int kSdkCanvasOrder = 100;

Handle<Object> stretched(const char* name, Handle<Object> parent) {
    korvel::RectTransform& rect = korvel::makeUiObject(name, parent);
    rect.stretch();
    return Handle<Object>(&rect.object());
}

/// A hidden full-screen panel that takes every tap while it shows.
Handle<Object> blockingPanel(const char* name, Handle<Object> parent) {
    const Handle<Object> panel = stretched(name, parent);
    panel->add<korvel::Image>().setColor(
        korvel::Color(korvel::rgb(0x1E2850).r, korvel::rgb(0x1E2850).g, korvel::rgb(0x1E2850).b, 0.55f));
    panel->setActive(false);
    return panel;
}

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
    auto& ads = korvel::addAdsHelper(sdk);
    korvel::addAdmobAdapters(sdk, ads);
    // Over everything else of the game's: the SDK's own screens and overlays.
    const Handle<Object> canvas = Object::create("CanvasSDK", sdk);
    canvas->add<korvel::Canvas>().setSortingOrder(kSdkCanvasOrder);
    const Handle<Object> waitAd = blockingPanel("WaitAd", canvas);
    ads.obWaitAd = waitAd;
    single<korvel::FIRhelper>("FIRhelper", sdk);
    single<korvel::AppsFlyerHelperScript>("AppsFlyerHelperScript", sdk);
    addServicesObjects(sdk);
    single<korvel::GameHelper>(korvel::GameHelper::kObjectName.data(), sdk);
    single<korvel::GameAdsHelperBridge>(korvel::GameAdsHelperBridge::kObjectName.data(), sdk);
    single<korvel::DownLoadUtil>("DownLoadUtil", sdk);
    single<korvel::ImageLoader>("ImageLoader", sdk);
    single<korvel::AutoPerformanceOptimizer>("AutoPerformanceOptimizer", sdk);

    const Handle<Object> loading = stretched("CanvasLoading", canvas);
    const Handle<Object> update = stretched("CanvasUpdate", canvas);
    const Handle<Object> firstAds = blockingPanel("PopupShowFirstAds", canvas);

    auto& manager = single<korvel::SDKManager>("SDKManager", sdk);
    manager.CanvasLoading = loading;
    manager.canvasUpdate = update;
    manager.PopupShowFirstAds = firstAds;
}

} // namespace

void registerFirstScene() {
    registerSplashTemplate();
    registerPopupTemplates();
    korvel::Scenes::add(0, "First", buildFirstScene);
}

} // namespace velmora
