#include "game/run/track/Flag.h"

#include "platform/animation/TransformTweens.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/GameRes.h"

#include <memory>

namespace velmora {

using namespace korvel;

namespace {

constexpr glm::vec3 kLyingDown{0, 0, 90};
constexpr int kPlayingRuleDefault = 3;
constexpr int kNoRuleImage = 2;
constexpr int kShowOnPlaying = 2;

/// An ended show resumes the game; so does a show whose own callbacks went missing, or the game would stay frozen.
bool endsShow(AD_State state) {
    switch (state) {
    case AD_State::AD_SHOW_FAIL:
    case AD_State::AD_CLOSE:
    case AD_State::AD_SHOW_FAIL2:
    case AD_State::AD_CLOSE2:
    case AD_State::AD_SHOW_MISS_CB: return true;
    default: return false;
    }
}

} // namespace

void Flag::onActivate() {
    transform().setLocalEulerAngles(kLyingDown);
    m_isShow = false;
}

void Flag::ShowAds() {
    tweenLocalRotate(object(), glm::vec3(0), kRaiseSeconds);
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
    // The callback may outlive the flag's level; it only touches the time scale. A show that ends inside the call
    // must not leave the game stopped.
    auto ended = std::make_shared<bool>(false);
    const bool shown = ads->showFull(
        "full_playing", GameRes::LevelCommon(), 0, typeShowImg, kShowOnPlaying, true, false, true,
        [ended](AD_State state) {
            if (!endsShow(state)) return;
            *ended = true;
            Setup(false);
        },
        true, true);
    Setup(shown && !*ended);
}

void Flag::Setup(bool isStop) {
    const float scale = isStop ? 0.0f : 1.0f;
    Time::setTimeScale(scale);
    Log::info("korvelsdk: timescale1={}", scale);
}

} // namespace velmora
