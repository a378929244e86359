#include "sdk/core/SDKManager.h"

namespace korvel {

Handle<SDKManager> SDKManager::Instance;

Event<int>& SDKManager::CBFinishShowLanAge() {
    static Event<int> event;
    return event;
}

void SDKManager::onPlayGame(int, LevelPassStatus, const std::string&, const std::string&, TypeDif) {}
void SDKManager::onEndGame(LevelPassStatus, const std::string&) {}
void SDKManager::onChangePlacement(const std::string& pl) {
    currPlacement = pl;
}
bool SDKManager::doShowFirst(bool, bool) {
    return false;
}
void SDKManager::onFirstAdShow() {}
void SDKManager::onClickAd() {}
void SDKManager::showWait4ShowFull() {}
void SDKManager::closeWaitShowFull() {}
void SDKManager::showWaitCommon() {}
void SDKManager::checShowFirst() {}
void SDKManager::hideFirstAdsOverlay() {}
float SDKManager::getTimeSplash() {
    return 8;
}
void SDKManager::updateTimeSplash(int) {}
void SDKManager::onSplashFinishLoding(bool) {}
void SDKManager::onCloseLangAge(int) {}
std::string SDKManager::getDeviceId() const {
    return {};
}
void SDKManager::checkShowCMP() {}
void SDKManager::ShowCMPiOS() {}
void SDKManager::OnLowMemory() {}
void SDKManager::checkNewSession(const std::string&, float) {}
bool SDKManager::isNewDay() {
    return false;
}
void SDKManager::calculatorFps() {}
void SDKManager::onPause(bool) {}
void SDKManager::onCreate() {
    if (!Instance) Instance = this;
}
void SDKManager::onStart() {}
void SDKManager::onUpdate() {}
void SDKManager::onDestroy() {}

} // namespace korvel
