/*
 * Runs a splash screen whose bar follows a clock, not the real loading progress. showLoading sets
 * the clock up and onUpdate advances it, starting the game scene's load at 20 % and allowing its
 * activation at 85 %. The load runs in loadRoutine, hosted by the SDK manager, and the two sides
 * share asyncLoadNext. Whichever side finishes reports onSplashFinishLoding and removes the
 * splash: endOfClock when no load was started, loadRoutine otherwise.
 */
#include "sdk/ui/SplashLoadingCtr.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/io/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvel {
namespace {

constexpr float kFirstPhase = 0.75f; // of the length, where the bar reaches 90 %
constexpr int kLoadAtPercent = 20;
constexpr int kActivateAtPercent = 85;

} // namespace

// Seconds on the splash after which onUpdate raises stateShowSplash from 0 to 1. Zero, also the
// answer when nothing is stored, turns that off.
int SplashLoadingCtr::CFShowSplashVN() {
    return Prefs::current().getInt("cf_show_splash_vn", 0);
}

void SplashLoadingCtr::CFShowSplashVN(int value) {
    Prefs::current().setInt("cf_show_splash_vn", value);
}

int SplashLoadingCtr::lastDurationVNSplash() {
    return Prefs::current().getInt("cf_duration_splash_vn", 0);
}

void SplashLoadingCtr::lastDurationVNSplash(int value) {
    Prefs::current().setInt("cf_duration_splash_vn", value);
}

// Resets the whole run, so it can be called again for a new one. isAllowShowFirstOpen stays off
// from here until endOfClock turns it back on.
void SplashLoadingCtr::showLoading(float time, int isWaitCondition, float minwait) {
    RectTransform::of(object()).stretch();
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->isAllowShowFirstOpen = false;
    isWaitConfig = isWaitCondition;
    minWait = std::max(minwait, 1.0f);
    stateGetCf = 0;
    // progress() divides by this length, so it must stay above 0.
    if (time < 1) time = 1;
    toTimeWait = time;
    timestep1 = kFirstPhase * time;
    timestep2 = time - kFirstPhase * time;
    timeRun = 0;
    timer = 0;
    if (auto* fill = imgFill.tryGet()) fill->setFillAmount(0);
    if (auto* text = txtFill.tryGet()) text->setText("0%");
    asyncLoadNext.reset();
    kTime = 1;
    isFinishSplash = false;
    isLoadNext = false;
    tShow = SdkUtil::CurrentTimeMilis();
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->onChangePlacement("splash");
    stateShowSplash = 0;
    AdsProcessCB::Enqueue([] {}, 0.3f);
    if (isSlide)
        if (auto* fill = imgFill.tryGet()) {
            auto* fillRect = fill->object().get<RectTransform>();
            auto* parent = fill->object().parent().tryGet();
            auto* parentRect = parent ? parent->get<RectTransform>() : nullptr;
            if (fillRect && parentRect) {
                wFill = parentRect->sizeDelta().x;
                xFill = fillRect->anchoredPosition().x;
                ySizeDelta = fillRect->sizeDelta().y;
                // With a parent width of 600 and xFill 10, wFill becomes 580 and the size delta
                // -600, the same value drawBar gives for an amount of 0.
                wFill = wFill - 2 * xFill;
                fillRect->setSizeDelta({-(wFill + 2 * xFill), ySizeDelta});
            }
        }
}

// Changes the length in mid-run and keeps timeRun, so the bar jumps: 3 seconds into 8 it stands at
// 45 %, and a new length of 4 puts it at 90 %.
void SplashLoadingCtr::updateTimeSplash(int newTime) {
    const int length = newTime < 2 ? 1 : newTime;
    toTimeWait = static_cast<float>(length);
    timestep1 = kFirstPhase * toTimeWait;
    timestep2 = toTimeWait - timestep1;
}

// Two straight lines that meet at 0.9. For a length of 8 the first ends at 6 seconds: 6 * 0.9 /
// 0.75 / 8 = 0.9; at 7 seconds the second gives 0.95, at 8 it gives 1. Past the end the result
// exceeds 1, so onUpdate caps the percentage.
float SplashLoadingCtr::progress() const {
    const float length = toTimeWait;
    if (timeRun <= timestep1) return timeRun * 0.9f / kFirstPhase / length;
    return (timeRun - timestep1) * 0.1f / (length * (1 - kFirstPhase)) + 0.9f;
}

void SplashLoadingCtr::drawBar(float amount) {
    auto* fill = imgFill.tryGet();
    if (!fill) return;
    if (!isSlide) {
        fill->setFillAmount(amount);
        return;
    }
    if (auto* fillRect = fill->object().get<RectTransform>()) {
        xFill = fillRect->anchoredPosition().x;
        // With wFill 580 and xFill 10 this runs from -600 at 0 to -20 at 1, which leaves a margin
        // of xFill on both sides.
        fillRect->setSizeDelta({(amount - 1) * wFill - 2 * xFill, ySizeDelta});
    }
}

void SplashLoadingCtr::onUpdate() {
    timer += Time::deltaTime();
    const int showAfter = CFShowSplashVN();
    if (showAfter > 0 && timer >= static_cast<float>(showAfter) && stateShowSplash == 0) stateShowSplash = 1;

    // While an activated load is still unfinished the clock runs at three quarters speed; it
    // returns to full speed once the load is done. The test on kTime makes the slowdown, and its
    // log line, happen once.
    if (!asyncLoadNext || asyncLoadNext->isDone()) {
        kTime = 1;
    } else if (asyncLoadNext->allowActivation() && kTime >= 0.9f) {
        Log::info("korvelsdk: splash loading 10");
        kTime = 0.75f;
    }
    timeRun += Time::deltaTime() * kTime;
    const float amount = progress();
    // Held at 99 as long as there is a load, so that 100 % appears only through the loaded flag
    // below.
    const int percent = std::min(static_cast<int>(amount * 100), asyncLoadNext ? 99 : 100);
    // The clock that fills the bar stands still while an ad holds game time; once the game has loaded, the bar says
    // so rather than stopping where the clock did.
    const bool loaded = asyncLoadNext && asyncLoadNext->isDone();
    drawBar(loaded ? 1 : amount);
    if (auto* text = txtFill.tryGet()) text->setText(fmt::format("{}%", loaded ? 100 : percent));

    if (timeRun >= toTimeWait && !isFinishSplash) {
        // A clock that outran the 20 % step (one long frame, or a shortened length) still loads the game scene.
        if (!isLoadNext) beginLoad();
        endOfClock();
        return;
    }
    if (!isLoadNext) {
        if (percent >= kLoadAtPercent) beginLoad();
    } else if (percent >= kActivateAtPercent && asyncLoadNext && !asyncLoadNext->allowActivation()) {
        Log::info("korvelsdk: splash loading 1");
        asyncLoadNext->setAllowActivation(true);
    }
}

void SplashLoadingCtr::beginLoad() {
    // Set before the checks, so the load is tried once. Without an SDK manager, or with
    // IndexSceneLoading at 0 or below, asyncLoadNext stays empty and the splash ends with its
    // clock.
    isLoadNext = true;
    auto* sdk = SDKManager::Instance.tryGet();
    if (!sdk || sdk->IndexSceneLoading <= 0) return;
    Log::info("korvelsdk: splash loading 0");
    // Hosted by the SDK manager, which outlives the scene change.
    sdk->start(loadRoutine());
}

// Without a load this reports and removes the splash itself. With one it just allows activation,
// and leaves the report and the removal to loadRoutine so that they happen once.
void SplashLoadingCtr::endOfClock() {
    isFinishSplash = true;
    if (auto* text = txtFill.tryGet()) text->setText(asyncLoadNext && !asyncLoadNext->isDone() ? "99%" : "100%");
    auto* sdk = SDKManager::Instance.tryGet();
    if (sdk) sdk->isAllowShowFirstOpen = true;
    setEnabled(false);
    if (!asyncLoadNext) {
        if (sdk) sdk->onSplashFinishLoding(true);
        removeSelf();
        return;
    }
    Log::info("korvelsdk: splash loading 2");
    asyncLoadNext->setAllowActivation(true);
}

Routine SplashLoadingCtr::loadRoutine() {
    // The routine can outlive the splash, so it holds a handle and looks the component up again
    // after each wait instead of using its members directly.
    const Handle<SplashLoadingCtr> self(this);
    auto load = Scenes::loadAsync(kGameScene);
    // Holds the new scene back until onUpdate reaches 85 % or endOfClock lets it through.
    load->setAllowActivation(false);
    asyncLoadNext = load;
    while (!load->isDone()) co_await nextFrame();
    if (auto* splash = self.tryGet()) {
        Log::info(fmt::format("korvelsdk: splash loading 3={}", SdkUtil::CurrentTimeMilis() - splash->tShow));
        if (auto* text = splash->txtFill.tryGet()) text->setText("100%");
    }
    load->setAllowActivation(true);
    co_await seconds(0.01f);
    // Tells the SDK manager whether the splash still exists at this point; endOfClock, which runs
    // on the splash itself, passes true.
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->onSplashFinishLoding(self.valid());
    co_await seconds(0.9f);
    if (auto* splash = self.tryGet()) splash->removeSelf();
}

void SplashLoadingCtr::removeSelf() {
    // Deactivated first, so the splash is out of sight whenever the destruction takes effect.
    object().setActive(false);
    Object::destroy(Handle<Object>(&object()));
}

} // namespace korvel
