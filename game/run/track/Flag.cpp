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
    m_isShow = true;
    auto* ads = AdsHelper::Instance.tryGet();
    if (ads && ads->checkFullWillShow("full_default", false, GameRes::LevelCommon(), true, true)) start(DelayShowAds());
}

Routine Flag::DelayShowAds() {
    co_await seconds(kAdDelaySeconds);
    auto* ads = AdsHelper::Instance.tryGet();
    if (!ads) co_return;
    const AdCfPlacement* rule = ads->getCfAdsPlacement("full_playing", kPlayingRuleDefault);
    const int typeShowImg = rule ? rule->flagShow - 1 : kNoRuleImage;
    showHoldingTheRun(
        [&](AdCallBack cb) {
            return ads->showFull("full_playing", GameRes::LevelCommon(), 0, typeShowImg, kShowOnPlaying, true, false,
                                 true, std::move(cb), true, true);
        },
        &Setup);
}

void Flag::Setup(bool isStop) {
    const float scale = isStop ? 0.0f : 1.0f;
    Time::setTimeScale(scale);
    Log::info("korvelsdk: timescale1={}", scale);
}

} // namespace velmora
