/*
 * Raises a lying flag and, at most once per activation, follows it with a full-screen ad that
 * holds the run. ShowAds first asks whether an ad would show, DelayShowAds waits and requests it,
 * and Setup stops and resumes the game's time.
 */
#include "game/run/track/Flag.h"

#include "game/run/track/AdPause.h"

#include "platform/animation/TransformTweens.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/GameRes.h"

namespace velmora {

using namespace korvel;

namespace {

constexpr glm::vec3 kLyingDown{0, 0, 90};
constexpr int kPlayingRuleDefault = 3;
constexpr int kNoRuleImage = 2;
constexpr int kShowOnPlaying = 2;

} // namespace

void Flag::onActivate() {
    // A flag despawned while it rose must not finish rising when it is reused.
    m_raise.kill();
    transform().setLocalEulerAngles(kLyingDown);
    m_isShow = false;
}

void Flag::ShowAds() {
    m_raise = tweenLocalRotate(object(), glm::vec3(0), kRaiseSeconds);
    if (m_isShow) return;
    // Set before the ad check, so a refusal also uses up this activation's chance; later calls
    // only raise the flag.
    m_isShow = true;
    auto* ads = AdsHelper::Instance.tryGet();
    constexpr bool kSplash = false;
    constexpr bool kOnPlaying = true;
    constexpr bool kCheckInterval = true;
    if (ads && ads->checkFullWillShow("full_default", kSplash, GameRes::LevelCommon(), kOnPlaying, kCheckInterval))
        start(DelayShowAds());
}

Routine Flag::DelayShowAds() {
    co_await seconds(kAdDelaySeconds);
    auto* ads = AdsHelper::Instance.tryGet();
    if (!ads) co_return;
    const AdCfPlacement* rule = ads->getCfAdsPlacement("full_playing", kPlayingRuleDefault);
    // The rule's flag counts one higher than the argument: 1 becomes 0. No rule at all gives 2,
    // the same as a flag of 3.
    const int typeShowImg = rule ? rule->flagShow - 1 : kNoRuleImage;
    constexpr int kCountLose = 0;
    constexpr bool kWaitAd = true;
    constexpr bool kHideClose = false;
    constexpr bool kCheckInterval = true;
    constexpr bool kCheckDeltaTime = true;
    constexpr bool kAllowSecond = true;
    showHoldingTheRun(
        [&](AdCallBack cb) {
            return ads->showFull("full_playing", GameRes::LevelCommon(), kCountLose, typeShowImg, kShowOnPlaying,
                                 kWaitAd, kHideClose, kCheckInterval, std::move(cb), kCheckDeltaTime, kAllowSecond);
        },
        &Setup);
}

// Needs no Flag instance, so the ad's callback can still resume time after the flag has been
// despawned.
void Flag::Setup(bool isStop) {
    const float scale = isStop ? 0.0f : 1.0f;
    Time::setTimeScale(scale);
    Log::info("korvelsdk: timescale1={}", scale);
}

} // namespace velmora
