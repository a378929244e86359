#include "content/scenes/FirstScene.h"

#include "content/ServicesObjects.h"
#include "content/popups/PopupTemplates.h"
#include "content/screens/UnsavedNoticeCard.h"
#include "content/templates/BillboardTemplates.h"
#include "content/templates/SplashTemplate.h"
#include "platform/io/Services.h"
#include "platform/io/Settings.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sdk/ads/admob/AdmobSceneObjects.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/AdsSceneObject.h"
#include "sdk/ads/inscene/AdAudioHelper.h"
#include "sdk/ads/inscene/AdCanvasHelper.h"
#include "sdk/ads/inscene/AdvertyHelper.h"
#include "sdk/ads/inscene/AudiomobAd.h"
#include "sdk/ads/inscene/GadsmeHelper.h"
#include "sdk/ads/inscene/OdeeoAd.h"
#include "sdk/ads/networks/NetworkSceneObjects.h"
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
/// Above the device's own dialogs and the ads.
constexpr int kNoticeCanvasOrder = 31000;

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

/// A provider with its templates under it, so that they and their copies live as long as it does.
template <class T>
T& billboardProvider(const char* name, Handle<Object> parent, BillboardClient client) {
    auto& provider = single<T>(name, parent);
    std::size_t count = 0;
    const char* const* paths = billboardTemplatePaths(client, count);
    for (std::size_t i = 0; i < count; ++i) {
        const Handle<Object> made = Object::instantiate(paths[i], Handle<Object>(&provider.object()));
        provider.AdsPrefabs.emplace_back(made->get<korvel::BaseAdCanvasObject>());
    }
    return provider;
}

/// The billboard manager with both live providers, and the audio-ad manager with both providers and the second
/// one's own canvas.
void addInSceneAds(Handle<Object> sdk) {
    const Handle<Object> root = Object::create("AdCanvas", sdk);
    auto& gadsme = billboardProvider<korvel::GadsmeHelper>("GadsmeHelper", root, BillboardClient::Gadsme);
    auto& adverty = billboardProvider<korvel::AdvertyHelper>("AdvertyHelper", root, BillboardClient::Adverty);
    const korvel::Settings* settings = korvel::Services::current().settings;
    if (settings) adverty.apiKey = settings->getString("advertyApiKey");
    // The first scene's camera draws nothing; the clients find one at start, and once the game scene replaces it the
    // game's main camera takes over.
    const Handle<Object> cameraObject = Object::create("AdCanvasCamera");
    auto& camera = cameraObject->add<korvel::Camera>();
    camera.setCullingMask(0);
    camera.setClear(korvel::Camera::Clear::Nothing);
    camera.setDepth(-100);
    adverty.mainCamera = &camera;
    auto& manager = single<korvel::AdCanvasHelper>("AdCanvasHelper", root);
    manager.mainCam = &camera;
    manager.listAdRes = {Handle<korvel::BaseAdCanvas>(&gadsme), Handle<korvel::BaseAdCanvas>(&adverty)};

    const Handle<Object> audio = Object::create("AdAudio", sdk);
    auto& odeeo = single<korvel::OdeeoAd>("OdeeoAd", audio);
    if (settings) odeeo.appKey = settings->getString("odeeoAppKey");
    const Handle<Object> mobCanvas = Object::create("AudiomobCanvas", audio);
    mobCanvas->add<korvel::Canvas>().setSortingOrder(kSdkCanvasOrder - 1);
    auto& mob = single<korvel::AudiomobAd>("AudiomobAd", mobCanvas);
    mob.typeAdAudio = korvel::AdAudioType::Audiomob;
    mob.cvCurrAd = mobCanvas->get<korvel::Canvas>();
    mob.mediumRectangleBanner = &korvel::makeUiObject("MediumRectangleBanner", mobCanvas, {300, 250});
    mob.eventSys = Object::create("AudiomobEvents", mobCanvas);
    auto& audioManager = single<korvel::AdAudioHelper>("AdAudioHelper", audio);
    audioManager.listAdRes = {Handle<korvel::BaseAdAudio>(&odeeo), Handle<korvel::BaseAdAudio>(&mob)};
}

/// Objects are created in the order made here: the queue first, the ads configuration before the SDK manager and
/// the device services start, analytics before the device services.
void buildFirstScene() {
    const Handle<Object> sdk = Object::create("SDK");
    korvel::keepAcrossScenes(*sdk);
    single<korvel::AdsProcessCB>("AdsProcessCB", sdk);
    auto& ads = korvel::addAdsHelper(sdk);
    korvel::addAdmobAdapters(sdk, ads);
    if (const auto* settings = korvel::Services::current().settings)
        korvel::addNetworkAdapters(sdk, ads, korvel::NetworkSettings::from(*settings));
    // Over everything else of the game's: the SDK's own screens and overlays.
    const Handle<Object> canvas = Object::create("CanvasSDK", sdk);
    canvas->add<korvel::Canvas>().setSortingOrder(kSdkCanvasOrder);
    const Handle<Object> waitAd = blockingPanel("WaitAd", canvas);
    ads.setObWaitAd(waitAd);
    single<korvel::FIRhelper>("FIRhelper", sdk);
    single<korvel::AppsFlyerHelperScript>("AppsFlyerHelperScript", sdk);
    addServicesObjects(sdk);
    single<korvel::GameHelper>(korvel::GameHelper::kObjectName.data(), sdk);
    single<korvel::GameAdsHelperBridge>(korvel::GameAdsHelperBridge::kObjectName.data(), sdk);
    single<korvel::DownLoadUtil>("DownLoadUtil", sdk);
    single<korvel::ImageLoader>("ImageLoader", sdk);
    single<korvel::AutoPerformanceOptimizer>("AutoPerformanceOptimizer", sdk);
    addInSceneAds(sdk);

    const Handle<Object> loading = stretched("CanvasLoading", canvas);
    const Handle<Object> update = stretched("CanvasUpdate", canvas);
    const Handle<Object> firstAds = blockingPanel("PopupShowFirstAds", canvas);

    auto& manager = single<korvel::SDKManager>("SDKManager", sdk);
    manager.CanvasLoading = loading;
    manager.canvasUpdate = update;
    manager.PopupShowFirstAds = firstAds;

    // Over everything, the device's own dialogs and ads included, as a phone's toast is: the first save fails in
    // the first frame, while the splash and the consent form are up. It takes no taps.
    const Handle<Object> notices = Object::create("Notices");
    korvel::keepAcrossScenes(*notices);
    notices->add<korvel::Canvas>().setSortingOrder(kNoticeCanvasOrder);
    screens::buildUnsavedNotice(notices);
}

} // namespace

void registerFirstScene() {
    registerSplashTemplate();
    registerBillboardTemplates();
    registerPopupTemplates();
    korvel::Scenes::add(0, "First", buildFirstScene);
}

} // namespace velmora
