#include "sdk/core/SdkPlatform.h"

#include "platform/core/ProcessState.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/GameAdsHelperBridge.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"

#include <stdexcept>

namespace korvel {
namespace {

std::atomic<SdkPlatform*> g_platform{nullptr};
std::atomic<std::thread::id> g_mainThread;

/// What a fresh process starts with: the queue, caches and once-per-process flags.
void resetProcessState() {
    AdsProcessCB::reset();
    GameRes::reset();
    SdkUtil::reset();
    GameHelper::isShowCMP = false;
    SDKManager::isLogRetenrion = false;
    SDKManager::CBFinishShowLanAge().clear();
    GameAdsHelperBridge::CBRequestGDPR().clear();
    GameAdsHelperBridge::tShowAppOpenAd = 0;
}

} // namespace

void SdkPlatform::install(SdkPlatform* platform) {
    if (platform) ProcessState::atTeardown(&resetProcessState);
    g_platform = platform;
    g_mainThread = std::this_thread::get_id();
    // Other threads read the clock as the main thread last saw it, so it is seen once at once.
    if (platform) static_cast<void>(SdkUtil::CurrentTimeMilis());
}

SdkPlatform& SdkPlatform::current() {
    SdkPlatform* platform = g_platform.load();
    if (!platform) throw std::logic_error("no SdkPlatform installed: the app installs one before the first scene");
    return *platform;
}

bool SdkPlatform::exists() {
    return g_platform.load() != nullptr;
}

bool SdkPlatform::onMainThread() {
    return std::this_thread::get_id() == g_mainThread.load();
}

} // namespace korvel
