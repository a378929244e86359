/*
 * Serves each billboard request from a rotation of provider codes, and passes frames, camera,
 * consent and tap settings on to the registered providers. onCreate fills the provider lists that
 * the rest reads; onStart then turns settings into the rotation and the video pattern. A request
 * runs through GenAd, _genAd and pass: pass asks one provider and moves the shared indices on, and
 * _genAd repeats it until a billboard comes back or its tries run out. House-ad entries live apart
 * in dicDefault: configDefault rebuilds them and getTTDefault hands them out in turn, with
 * defaultsGeneration telling a late download whether its entry still exists.
 */
#include "sdk/ads/inscene/AdCanvasHelper.h"

#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Utf8.h"
#include "sdk/ads/inscene/ProviderRegistry.h"
#include "sdk/core/AutoPerformanceOptimizer.h"
#include "sdk/core/GameAdsHelperBridge.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SdkUtil.h"

#include <fmt/format.h>

namespace korvel {
namespace {

// 60 by 50 has the 6:5 proportion of Size6x5, the one size configDefault fills.
constexpr int kHouseAdWidth = 60;
constexpr int kHouseAdHeight = 50;

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

// An absent setting counts as enabled, a value other than 1 as disabled. It is read again at each
// request, so switching it off stops new billboards without rebuilding the rotation.
bool adCanvasEnabled() {
    return prefs().getInt("cf_adcanvas_enable", 1) == 1;
}

// Empty pieces stay, because configDefault tells an entry with a store part from one without by
// the number of pieces.
std::vector<std::string> splitKeep(const std::string& text, char at) {
    return split(text, at, SplitMode::KeepEmpty);
}

std::vector<std::string> splitDrop(const std::string& text, char at) {
    return split(text, at, SplitMode::DropEmpty);
}

const ProviderRegistry<BaseAdCanvas>& registry() {
    static const ProviderRegistry<BaseAdCanvas> kRegistry(
        [](const BaseAdCanvas& p) { return static_cast<std::int32_t>(p.TypeAdCanvas); });
    return kRegistry;
}

} // namespace

// A second manager destroys its own object and leaves m_live false, which turns its later onStart,
// onUpdate and onDestroy into no-ops, so it does not drive or tear down providers.
void AdCanvasHelper::onCreate() {
    if (Instance.valid() && Instance.tryGet() != this) {
        Object::destroy(Handle<Object>(&object()));
        return;
    }
    Instance = this;
    m_live = true;
    // The order matters: providers() reads the two lists filled here, and configDefault has to
    // settle the house ads and the show-at-once flag before a provider wakes.
    registry().build(listAdRes, listAdUse, "adcv");
    configDefault();
    // The fallback texture goes by the name "adcanvasttdefault" in the client's logs; textures carry no name here.
    for (auto* provider : providers()) provider->onAwake();
    GameAdsHelperBridge::CBRequestGDPR().subscribe(Owner(*this),
                                                   [this](int state, std::string des) { onShowCmp(state, des); });
    if (!object().parent().valid()) keepAcrossScenes(object());
}

void AdCanvasHelper::onStart() {
    if (!m_live) return;
    initListAdcanvas(prefs().getString("cf_list_adcanvas", "0,1,0"));
    isDeviceStrong = SdkUtil::isDevicesStrong();
    initListVideo(prefs().getString("cf_adcanvas_video", "0,1"));
    for (auto* provider : providers()) provider->onStartAd();
}

void AdCanvasHelper::onUpdate() {
    if (!m_live) return;
    for (auto* provider : providers()) provider->onUpdateAd();
}

void AdCanvasHelper::onDestroy() {
    if (!m_live) return;
    // Each provider's teardown is guarded on its own, so that a failure in one does not keep the
    // others from theirs.
    for (auto* provider : providers()) guarded("adcv onDestroyAd", [&] { provider->onDestroyAd(); });
}

std::vector<BaseAdCanvas*> AdCanvasHelper::providers() const {
    return registry().inOrder(listAdRes, listAdUse);
}

Camera* AdCanvasHelper::currentCamera() const {
    if (auto* cam = mainCam.tryGet()) return cam;
    return Camera::main();
}

void AdCanvasHelper::addRes2Use() {
    ListTypeAdUse = registry().rotation("", listAdRes, listAdUse);
}

// The old rotation is dropped before the setting is checked, so a disabled feature leaves it
// empty, and _genAd answers an empty rotation with null. A list without a single code, such as a
// lone comma, falls back to addRes2Use.
void AdCanvasHelper::initListAdcanvas(const std::string& datalist) {
    SdkUtil::logd("adcv initListAdcanvas=" + datalist);
    ListTypeAdUse.clear();
    if (!adCanvasEnabled()) return;
    if (split(datalist, ',', SplitMode::DropEmpty).empty())
        addRes2Use();
    else
        ListTypeAdUse = registry().rotation(datalist, listAdRes, listAdUse);
}

// Pieces that are not numbers are skipped. A 1 asks for the video size, other numbers leave the
// size as requested; "0,1" makes every second eligible request a video, and an empty list makes
// none.
void AdCanvasHelper::initListVideo(const std::string& datalist) {
    listVideo.clear();
    for (const auto& piece : splitDrop(datalist, ','))
        if (auto value = korvel::parseInt(piece)) listVideo.push_back(*value);
}

// Callers must be ready for null: on a low-end device, without a manager, with the feature
// switched off, or when the providers asked have no billboard to give.
BaseAdCanvasObject* AdCanvasHelper::GenAd(AdCanvasSize type, const std::string& placement, float posX, float posY,
                                          float posZ, bool isDisableObj, float forwardX, float forwardY, float forwardZ,
                                          Object* target, int stateLookat, bool isFloowY, int /*typeExcluse*/) {
    // The exclusion code excludes nothing: every caller passes -1.
    if (auto* perf = AutoPerformanceOptimizer::Instance.tryGet(); perf && perf->devicesIsLowEnd()) return nullptr;
    auto* manager = Instance.tryGet();
    if (!manager) return nullptr;
    return manager->_genAd(type, placement, {posX, posY, posZ}, isDisableObj, {forwardX, forwardY, forwardZ}, target,
                           stateLookat, isFloowY);
}

// Asks the one provider at rotation, then steps rotation on whatever came back, so a repeated call
// reaches the next code. It needs a non-empty ListTypeAdUse with rotation inside it, and video
// inside listVideo when that has entries; both callers see to this first. With codes {0,1,0} and
// rotation 2 it asks code 0 and wraps to (2 + 1) % 3 = 0.
BaseAdCanvasObject* AdCanvasHelper::pass(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                         bool isDisableObj, glm::vec3 forward, Object* _target, int stateLookat,
                                         bool isFloowY, std::int32_t& rotation, std::int32_t& video) {
    const auto count = static_cast<std::int32_t>(ListTypeAdUse.size());
    BaseAdCanvasObject* got = nullptr;
    // A code with no provider, or whose provider is gone, gives null but still uses up its turn.
    if (auto found = listAdUse.find(ListTypeAdUse[static_cast<std::size_t>(rotation)]); found != listAdUse.end())
        if (auto* provider = found->second.tryGet()) {
            AdCanvasSize asked = type;
            const auto kind = provider->TypeAdCanvas;
            // Only a 6x5 request to one of these three kinds on a strong device uses up a video
            // entry; other requests leave video where it is. With listVideo {0,1} and video 1, the
            // provider is asked for Size4x3Video and video returns to 0.
            if (type == AdCanvasSize::Size6x5 &&
                (kind == AdCanvasType::GadsMe || kind == AdCanvasType::AdVerty || kind == AdCanvasType::AdInMo) &&
                isDeviceStrong && !listVideo.empty()) {
                if (listVideo[static_cast<std::size_t>(video)] == 1) asked = AdCanvasSize::Size4x3Video;
                video = (video + 1) % static_cast<std::int32_t>(listVideo.size());
            }
            got = provider->genAd(asked, placement, pos, isDisableObj, forward, _target, stateLookat, isFloowY);
        }
    rotation = (rotation + 1) % count;
    return got;
}

BaseAdCanvasObject* AdCanvasHelper::_genAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                           bool isDisableObj, glm::vec3 forward, Object* _target, int stateLookat,
                                           bool isFloowY) {
    if (ListTypeAdUse.empty() || !adCanvasEnabled()) return nullptr;
    // The lists may have been rebuilt shorter since the last request, so the saved indices are
    // brought back into range before pass indexes with them.
    if (idxListUse >= static_cast<std::int32_t>(ListTypeAdUse.size())) idxListUse = 0;
    if (idxVideo >= static_cast<std::int32_t>(listVideo.size())) idxVideo = 0;
    BaseAdCanvasObject* got = nullptr;
    // The number of tries is the count of registered providers, not the length of the rotation.
    // The indices are members and outlive the call: with codes {0,1,0}, two providers and
    // idxListUse 0, if code 0 gives nothing and code 1 succeeds, the next request starts at index
    // 2.
    for (std::size_t passes = listAdUse.size(); !got && passes > 0; --passes)
        got = pass(type, placement, pos, isDisableObj, forward, _target, stateLookat, isFloowY, idxListUse, idxVideo);
    return got;
}

// Works on its own copies of the indices, so idxListUse and idxVideo do not move. The first result
// is only returned; cbcv hears of retries alone.
BaseAdCanvasObject* AdCanvasHelper::_genAdCircle(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                                 bool isDisableObj, glm::vec3 forward, Object* _target, int stateLookat,
                                                 bool isFloowY, int idxgen, int idxVd, int countLoad,
                                                 AdCvCallBack cbcv) {
    SdkUtil::logd(fmt::format("adcv _genAdCircle countLoad={} idxgen={} idxVd={}", countLoad, idxgen, idxVd));
    if (ListTypeAdUse.empty() || !adCanvasEnabled()) return nullptr;
    // An index outside its list, below 0 too, starts the list again.
    std::int32_t rotation = idxgen >= 0 && idxgen < static_cast<int>(ListTypeAdUse.size()) ? idxgen : 0;
    std::int32_t video = idxVd >= 0 && idxVd < static_cast<int>(listVideo.size()) ? idxVd : 0;
    BaseAdCanvasObject* got = nullptr;
    // Each pass spends one try of countLoad, and the retry inherits what remains. With two
    // providers and countLoad 3, a miss followed by a hit leaves 1: one failed load may still ask
    // again, after which the count is 0 and the handler returns at once.
    for (std::size_t passes = listAdUse.size(); !got && passes > 0 && countLoad > 0; --passes, --countLoad)
        got = pass(type, placement, pos, isDisableObj, forward, _target, stateLookat, isFloowY, rotation, video);
    // A failed load of the billboard asks again from where this left off. The retry replaces this handler, so it
    // works from copies of what it holds.
    const Handle<Object> target(_target);
    // The load result may come much later, so target and billboard are held by handle: one
    // destroyed by then reads as null.
    const Handle<BaseAdCanvasObject> previous(got);
    cbAdCv = [this, type, placement, pos, isDisableObj, forward, target, stateLookat, isFloowY, rotation, video,
              countLoad, previous, cbcv](int statusLoad) {
        SdkUtil::logd(fmt::format("adcv cbAdCv statusLoad={} countLoad={}", statusLoad, countLoad));
        if (statusLoad != 0 || countLoad <= 0) return;
        SdkUtil::logd(fmt::format("adcv cbAdCv load fail and next load idxgen={} idxVd={}", rotation, video));
        const std::string where = placement;
        const AdCvCallBack report = cbcv;
        auto* old = previous.tryGet();
        auto* next = _genAdCircle(type, where, pos, isDisableObj, forward, target.tryGet(), stateLookat, isFloowY,
                                  rotation, video, countLoad, report);
        if (report) report(0, next, old);
    };
    return got;
}

// A cf_adcanvas_click of 0 or below overrides the caller and keeps taps off. The providers are
// told the resulting state, not isClick, so they agree with the manager. The ignored UI name is
// replaced only when taps go on.
void AdCanvasHelper::InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore) {
    auto* manager = Instance.tryGet();
    if (!manager) return;
    SdkUtil::logd(fmt::format("adcv initClick isClick={} lenghtRay={}", isClick, lenghtRay));
    bool on = false;
    if (prefs().getInt("cf_adcanvas_click", 255) <= 0) {
        manager->isEnableClick = false;
    } else if (isClick) {
        SdkUtil::logd(fmt::format("adcv initClick 2 isClick={} lenghtRay={}", isClick, lenghtRay));
        manager->nameUiObIgnore = nameUiIgnore;
        manager->isEnableClick = true;
        manager->lenghtRayClick = lenghtRay;
        on = true;
    } else {
        manager->isEnableClick = false;
        manager->lenghtRayClick = lenghtRay;
    }
    for (auto* provider : manager->providers()) provider->initClick(on);
}

void AdCanvasHelper::FreeAll() {
    if (auto* manager = Instance.tryGet())
        for (auto* provider : manager->providers()) provider->freeAll();
}

// The provider is found by the kind of the billboard's own adCanvasHelper; a null billboard, or
// one whose provider is gone, is ignored.
void AdCanvasHelper::FreeAd(BaseAdCanvasObject* adrm) {
    auto* manager = Instance.tryGet();
    auto* owner = adrm ? adrm->adCanvasHelper.tryGet() : nullptr;
    if (!manager || !owner) return;
    for (auto* provider : manager->providers())
        if (provider->TypeAdCanvas == owner->TypeAdCanvas) {
            provider->freeAd(adrm);
            return;
        }
}

void AdCanvasHelper::OnChangeCamera(Camera* newCamera) {
    auto* manager = Instance.tryGet();
    if (!manager) return;
    // Stored before the providers are told, so one that asks currentCamera during the call already
    // gets the new camera.
    manager->mainCam = newCamera;
    for (auto* provider : manager->providers()) provider->onChangeCamera(newCamera);
}

void AdCanvasHelper::onShowCmp(int state, const std::string& des) {
    fanOutConsent(state, des, providers());
}

// Entries are separated by '#', an entry's images by ',', and its store link follows a ';'. So
// "a,b;s#c" gives two entries: images a and b with link s, then image c with no link. An entry
// with more than one ';' gets no link either.
void AdCanvasHelper::configDefault() {
    dicDefault.clear();
    // Clearing destroys entries that billboards and pending downloads may still point to; the new
    // number is how they notice.
    ++defaultsGeneration;
    const std::string stored = prefs().getString("adcanvas_v1_6x5", "");
    SdkUtil::logd("adcv adcanvas_v1_6x5=" + stored);
    if (!stored.empty()) {
        TTWithTypeAdcanvas list;
        for (const auto& entry : splitKeep(stored, '#')) {
            TTAdCanvas item;
            const auto parts = splitKeep(entry, ';');
            for (auto& image : splitKeep(parts[0], ',')) item.urlImgs.push_back(image);
            if (parts.size() == 2) item.urlStore = parts[1];
            list.list.push_back(std::move(item));
        }
        // A negative stored index counts as 0, as one past the end does.
        const int idx = prefs().getInt("adcanvas_6x5_idx", 0);
        list.idx = idx >= 0 && idx < static_cast<int>(list.list.size()) ? idx : 0;
        dicDefault[AdCanvasSize::Size6x5] = std::move(list);
    }
    // With no house ad the flag is 0 whatever the setting says, so billboards wait for content;
    // with one, an absent setting means 1.
    cf_adcanvas_alshow = dicDefault.empty() ? 0 : prefs().getInt("cf_adcanvas_alshow", 1);
}

// Returns the entry at once, even while its picture is loading. cb runs before the return when the
// first texture is there, later when it must be downloaded, and not at all if the download fails
// or is outdated, or the entry has no image. The returned pointer holds until the next
// configDefault.
TTAdCanvas* AdCanvasHelper::getTTDefault(BaseAdCanvas* /*adcvhelper*/, AdCanvasSize type,
                                         std::function<void(TTAdCanvas&, const TexturePtr&)> cb) {
    SdkUtil::logd("adcv getTTDefault");
    auto found = dicDefault.find(type);
    if (found == dicDefault.end() || found->second.list.empty()) return nullptr;
    auto& list = found->second;
    if (list.idx >= static_cast<int>(list.list.size()) || list.idx < 0) list.idx = 0;
    SdkUtil::logd("adcv getTTDefault idx=" + std::to_string(list.idx));
    TTAdCanvas& entry = list.list[static_cast<std::size_t>(list.idx)];
    if (!entry.textures.empty() && entry.textures[0]) {
        if (cb) cb(entry, entry.textures[0]);
    } else if (!entry.urlImgs.empty()) {
        const Handle<AdCanvasHelper> self(this);
        TTAdCanvas* kept = &entry;
        ImageLoader::loadImageTexture(entry.urlImgs[0], kHouseAdWidth, kHouseAdHeight,
                                      [self, kept, cb, generation = defaultsGeneration](TexturePtr texture) {
                                          // The manager is tested first, then the generation, and
                                          // only then is kept touched: it points into dicDefault
                                          // and is good only while both still hold.
                                          if (!self.valid() || self->defaultsGeneration != generation || !texture)
                                              return;
                                          if (kept->textures.empty())
                                              kept->textures.push_back(texture);
                                          else
                                              kept->textures[0] = texture;
                                          if (cb) cb(*kept, texture);
                                      });
    }
    // The turn moves on even if the picture never arrives. With three entries, idx 2 gives the
    // third and stores 0. The 6x5 position is saved, so the next launch carries on from there.
    list.idx = (list.idx + 1) % static_cast<int>(list.list.size());
    if (type == AdCanvasSize::Size6x5) prefs().setInt("adcanvas_6x5_idx", list.idx);
    return &entry;
}

} // namespace korvel
