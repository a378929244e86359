/*
 * Swings a needle between -76 and +76 degrees and turns the angle at which it is stopped into
 * option 1, 2 or 3. While m_IsStop is 0, onUpdate has GetBonusMoney set the speed from the angle,
 * then moves the needle by it. StopRotate fixes the option and perhaps a snap angle still to be
 * reached, and starts DelayBiAction, which hides the bar and hands the option on. getcfSpeed has
 * to fill the slopes k0 to k5 before the first swing, so activation calls it.
 */
#include "game/run/finish/PowerBar.h"

#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "game/run/finish/BillionaireEnding.h"
#include "game/run/finish/FinishSequence.h"
#include "game/screens/MissionController.h"
#include "game/screens/ScreenAds.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "sdk/ads/core/AdTypes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kOptionTwoFactor = 1.05f;
constexpr float kChoiceDelay = 0.5f;
constexpr float kSegmentOne = PowerBar::kEnd - PowerBar::goc1; // 23.5
constexpr float kSegmentTwo = PowerBar::goc1 - PowerBar::goc2; // 27.5

} // namespace

void PowerBar::onCreate() {
    if (auto* button = m_SubSpeed.tryGet()) button->onClick.subscribe(*this, &PowerBar::SubSpeed);
}

void PowerBar::onActivate() {
    willPoint = kNoSnap;
    m_IsStop = 0;
    speed = 360;
    // Any non-zero count gives the same 5 percent rise, however large it is. Setting the factor
    // afresh also drops the halving earned from an ad in an earlier activation.
    m_XSpeedRot = PlayerPrefsUtil::CountSpin5 != 0 ? kOptionTwoFactor : 1.0f;
    m_ConfigSpeedFib = PlayerPrefsBase::Instance().getFloat("config_speed_lucky_wheel", 1);
    if (auto* button = m_SubSpeed.tryGet())
        button->object().setActive(PlayerPrefsBase::Instance().getInt("cf_show_50speed", 0) == 1);
    getcfSpeed();
}

void PowerBar::getcfSpeed() {
    const std::string text = PlayerPrefsBase::Instance().getString("cf_speed_powerbar", "");
    Log::info("korvelsdk: speed={}", text);
    const auto parts = korvel::split(text, ',');
    if (!text.empty() && parts.size() == 4) {
        std::array<int, 4> n{};
        bool parsed = true;
        for (std::size_t i = 0; i < 4 && parsed; ++i) {
            const auto value = korvel::parseInt(parts[i]);
            if (!value) {
                Log::info("korvelsdk: getcfSpeed=Input string was not in a correct format.");
                parsed = false;
            } else {
                n[i] = *value;
            }
        }
        // The numbers wait in a local array, so one bad entry leaves all four speeds as they were.
        // They must rise strictly from at least 20: "100,150,400,600" is taken, "100,150,150,600"
        // is not.
        if (parsed && n[0] >= 20 && n[0] < n[1] && n[1] < n[2] && n[2] < n[3]) {
            v0 = static_cast<float>(n[0]);
            v1 = static_cast<float>(n[1]);
            v2 = static_cast<float>(n[2]);
            v3 = static_cast<float>(n[3]);
        }
    }
    // Needed even without a valid setting, as the slopes start at 0. Speeds of 120, 130, 420 and
    // 500 give k0 = 10 / 23.5, about 0.43, k1 = 290 / 27.5, about 10.5, and k2 = 80 / 25 = 3.2.
    k0 = (v1 - v0) / kSegmentOne;
    k1 = (v2 - v1) / kSegmentTwo;
    k2 = (v3 - v2) / goc2;
    k3 = -k2;
    k4 = -k1;
    k5 = -k0;
}

// Interpolates linearly between the four speeds, the right half mirroring the left. With the
// default speeds, -40 gives 130 + 10.55 * 12.5 and +40 gives 420 - 10.55 * 15, both about 262
// before the two factors.
void PowerBar::GetBonusMoney() {
    const float a = currentPoint;
    float v = speed / (m_XSpeedRot * m_ConfigSpeedFib);
    if (a >= -kEnd && a < -goc1)
        v = v0 + k0 * (a + kEnd);
    else if (a >= -goc1 && a < -goc2)
        v = v1 + k1 * (a + goc1);
    else if (a >= -goc2 && a < 0)
        v = v2 + k2 * (a + goc2);
    else if (a >= 0 && a < goc2)
        v = v3 + k3 * a;
    else if (a >= goc2 && a < goc1)
        v = v2 + k4 * (a - goc2);
    else if (a >= goc1 && a < kEnd)
        v = v1 + k5 * (a - goc1);
    else
        return; // at +76 the speed keeps its last value
    speed = v * m_XSpeedRot * m_ConfigSpeedFib;
}

void PowerBar::onUpdate() {
    const float step = Time::deltaTime();
    if (m_IsStop == 0) {
        GetBonusMoney();
        currentPoint += (isRight ? 1.0f : -1.0f) * step * speed;
        // A step can overshoot: from 75 at about 120 degrees a second, a 0.02 second frame would
        // reach 77.4. Clamping keeps the angle inside the range the speed formula covers.
        if (currentPoint >= kEnd) {
            currentPoint = kEnd;
            isRight = false;
        } else if (currentPoint <= -kEnd) {
            currentPoint = -kEnd;
            isRight = true;
        }
    } else if (m_IsStop == 1 && willPoint != kNoSnap) {
        // The speed is not recomputed here, so the needle coasts at the pace it had when stopped.
        // Without a snap angle it stays where it was.
        currentPoint += (isRight ? 1.0f : -1.0f) * step * speed;
        if ((isRight && currentPoint >= willPoint) || (!isRight && currentPoint <= willPoint)) {
            currentPoint = willPoint;
            m_IsStop = 2;
        }
    } else {
        return;
    }
    if (auto* arrow = m_Arrow.tryGet()) arrow->transform().setLocalEulerAngles({0, 0, currentPoint});
}

PowerBar::Choice PowerBar::choose(float a, bool towardEnd) {
    // The zone edges shift with the direction of travel: at 54 a needle moving right gets option 1
    // and runs on to 57, while one moving left gets option 3 and runs on to 50. Every snap angle
    // must lie ahead of the needle, or onUpdate would jump it backwards.
    if (towardEnd) {
        if (a < -54) return {1, kNoSnap};
        if (a < -22) return {3, a < -51 ? -50.0f : kNoSnap};
        if (a < 21) return {2, a < -19 ? -18.0f : kNoSnap};
        if (a < 53) return {3, a < 24 ? 25.0f : kNoSnap};
        return {1, a < 56 ? 57.0f : kNoSnap};
    }
    if (a > 55) return {1, kNoSnap};
    if (a > 24) return {3, a >= 52 ? 50.0f : kNoSnap};
    if (a > -20) return {2, a >= 21 ? 20.0f : kNoSnap};
    if (a > -52) return {3, a >= -22 ? -24.0f : kNoSnap};
    return {1, a >= -54 ? -56.0f : kNoSnap};
}

void PowerBar::StopRotate() {
    // Later taps are ignored, so the option cannot change and DelayBiAction starts once per swing.
    if (m_IsStop != 0) return;
    m_IsStop = 1;
    willPoint = kNoSnap;
    const Choice choice = choose(currentPoint, isRight);
    m_OptionNum = choice.option;
    willPoint = choice.snap;
    const float shown = m_Arrow ? m_Arrow->transform().localEulerAngles().z : currentPoint;
    SdkUtil::logd(fmt::format("aaaaaaaaa=m_OptionNum={}-currentPoint={}-will={}-{}", m_OptionNum, currentPoint,
                              willPoint, shown));
    start(DelayBiAction());
}

Routine PowerBar::DelayBiAction() {
    co_await seconds(kChoiceDelay);
    const int option = m_OptionNum;
    object().setActive(false);
    if (auto* game = GameManager::Instance.tryGet())
        if (auto* runner = game->player.tryGet()) runner->finish().billionaire().BillionaireAction(option);
    FIRhelper::logEvent(fmt::format("spin_on_{}", option));
    if (option == 2) PlayerPrefsUtil::CountSpin5 = PlayerPrefsUtil::CountSpin5 + 1;
    if (auto* missions = MissionController::Instance.tryGet()) {
        constexpr MissionType kCredits[] = {MissionType::CollectCastle, MissionType::CollectSofalove,
                                            MissionType::CollectSpeak};
        if (option >= 1 && option <= 3) missions->VerifyObjForMission(kCredits[option - 1], /*isSpin=*/false);
    }
}

void PowerBar::SubSpeed() {
    // The ad may answer after the bar is gone, so the callback holds a handle and checks it.
    Handle<PowerBar> self = this;
    showRewardedAd([self](AD_State state) {
        if (auto* bar = self.tryGet()) bar->onSlowDownAd(state);
    });
}

void PowerBar::onSlowDownAd(AD_State state) {
    if (state != AD_State::AD_REWARD_OK) return;
    FIRhelper::logEvent("choose_subtraction_50_percent_speed");
    m_XSpeedRot *= 0.5f;
    if (auto* button = m_SubSpeed.tryGet()) button->object().setActive(false);
}

Routine PowerBar::Test() {
    co_await seconds(2);
    co_await seconds(2);
    m_IsStop = 0;
}

} // namespace velmora
