/*
 * Picks an audio-ad provider for each show request through one manager object. The static show
 * calls pass the gates first, then walk a rotation of provider codes built from a stored setting,
 * resuming after the code tried last. Show and close notices restart the clock that the time gate
 * reads. Start and update do nothing until onCreate has claimed Instance, so a duplicate object,
 * which asks for its own destruction, stays idle.
 */
#include "sdk/ads/inscene/AdAudioHelper.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Utf8.h"
#include "sdk/ads/inscene/ProviderRegistry.h"
#include "sdk/core/GameAdsHelperBridge.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SdkUtil.h"

#include <fmt/format.h>

#include <algorithm>

namespace korvel {
namespace {

constexpr std::int64_t kMillisPerSecond = 1000;

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

const ProviderRegistry<BaseAdAudio>& registry() {
    static const ProviderRegistry<BaseAdAudio> kRegistry(
        [](const BaseAdAudio& p) { return static_cast<std::int32_t>(p.typeAdAudio); });
    return kRegistry;
}

} // namespace

void AdAudioHelper::onCreate() {
    if (Instance.valid() && Instance.tryGet() != this) {
        Object::destroy(Handle<Object>(&object()));
        return;
    }
    Instance = this;
    m_live = true;
    registry().build(listAdRes, listAdUse, "adau AdAudioHelper");
    for (auto* provider : providers()) provider->onAwake();
    GameAdsHelperBridge::CBRequestGDPR().subscribe(Owner(*this),
                                                   [this](int state, std::string des) { onShowCmp(state, des); });
    // Only a root object is kept across scenes here; a child shares the fate of its parent.
    if (!object().parent().valid()) keepAcrossScenes(object());
}

std::vector<BaseAdAudio*> AdAudioHelper::providers() const {
    return registry().inOrder(listAdRes, listAdUse);
}

void AdAudioHelper::onStart() {
    if (!m_live) return;
    const std::string list = prefs().getString("cf_list_adaudio", "0,1,0");
    CfCountShowAudioMob = prefs().getInt("cf_count_show_aodiomob", 3);
    initListAdAu(list);
    for (auto* provider : providers()) provider->onStartAd();
}

void AdAudioHelper::onUpdate() {
    if (!m_live) return;
    for (auto* provider : providers()) provider->onUpdateAd();
}

void AdAudioHelper::initListAdAu(const std::string& datalist) {
    Log::info("korvelsdk: adau AdAudioHelper initListAdAu=" + datalist);
    ListTypeAdUse.clear();
    // With the switch off the rotation stays empty, and getAd then answers null.
    if (prefs().getInt("cf_adaudio_enable", 1) == 1)
        ListTypeAdUse = registry().rotation(datalist, listAdRes, listAdUse);
    // The cursor survives a rebuild while it still fits, so the rotation carries on; a cursor of 2
    // with only two codes left goes back to 0.
    if (idxShow >= static_cast<std::int32_t>(ListTypeAdUse.size())) idxShow = 0;
}

BaseAdAudio* AdAudioHelper::getAd() {
    const auto count = static_cast<std::int32_t>(ListTypeAdUse.size());
    // One call tries each slot at most once, and an empty list never reaches the modulo. The
    // cursor moves on before the provider is asked, so the next request starts behind the one
    // chosen. With codes 0,1,0 and the cursor at 2, the tries are 0, 0, 1.
    for (std::int32_t tries = 0; tries < count; ++tries) {
        if (idxShow >= count || idxShow < 0) idxShow = 0;
        const auto code = ListTypeAdUse[static_cast<std::size_t>(idxShow)];
        idxShow = (idxShow + 1) % count;
        auto found = listAdUse.find(code);
        auto* provider = found == listAdUse.end() ? nullptr : found->second.tryGet();
        if (provider && provider->isShow()) return provider;
    }
    return nullptr;
}

bool AdAudioHelper::isOverTimeShow() const {
    // 64-bit, so that a large remote gap cannot overflow.
    const std::int64_t gap = static_cast<std::int64_t>(prefs().getInt("cf_adaudio_deltatime", 90)) * kMillisPerSecond;
    // The default of 90 makes a gap of 90,000 ms; a stamp exactly that old no longer blocks.
    return SdkUtil::CurrentTimeMilis() - tShowAd >= gap;
}

AdAudioHelper* AdAudioHelper::passGates(int cofullDefault) {
    const int countFull = prefs().getInt("count_full_4_point", 0);
    const int cofull = prefs().getInt("cf_adaudio_cofull", cofullDefault);
    Log::info(fmt::format("korvelsdk: adau AdAudioHelper show cofuu={}, cf={}", countFull, cofull));
    auto* manager = Instance.tryGet();
    if (!manager) return nullptr;
    // The count must exceed the limit: with a limit of 3, a count of 3 is refused and 4 passes.
    // The switch is read again here, so turning it off blocks shows even while an earlier rotation
    // is still listed.
    if (manager->isOverTimeShow() && countFull > cofull && prefs().getInt("cf_adaudio_enable", 1) == 1) return manager;
    Log::info(fmt::format("korvelsdk: adau AdAudioHelper show cf time={}", boolText(manager->isOverTimeShow())));
    return nullptr;
}

void AdAudioHelper::show(Canvas* cv, RectTransform* rectTf) {
    if (auto* manager = passGates(0))
        if (auto* provider = manager->getAd()) provider->show(cv, rectTf);
}

void AdAudioHelper::show(int xOffset, int yOffset, int size) {
    // Applies only while cf_adaudio_cofull is unset; a stored value governs both show overloads.
    constexpr int kOffsetCofullDefault = 3;
    if (auto* manager = passGates(kOffsetCofullDefault))
        if (auto* provider = manager->getAd()) provider->show(xOffset, yOffset, size);
}

void AdAudioHelper::hide() {
    // No record is kept of which provider is showing, so all of them are told.
    if (auto* manager = Instance.tryGet())
        for (auto* provider : manager->providers()) provider->hideAds();
}

void AdAudioHelper::close() {
    if (auto* manager = Instance.tryGet())
        for (auto* provider : manager->providers()) provider->close();
}

void AdAudioHelper::onShowAd(BaseAdAudio* /*ad*/) {
    tShowAd = SdkUtil::CurrentTimeMilis();
}

void AdAudioHelper::onCloseAd(BaseAdAudio* /*ad*/) {
    // Stamped at the close as well, so the gap runs from the end of an ad and not just from its
    // start.
    tShowAd = SdkUtil::CurrentTimeMilis();
}

void AdAudioHelper::onShowCmp(int state, const std::string& des) {
    fanOutConsent(state, des, providers());
}

} // namespace korvel
