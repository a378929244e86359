#include "sdk/core/GameHelper.h"

namespace korvel {

Handle<GameHelper> GameHelper::Instance;

void GameHelper::onCreate() {
    if (!Instance) Instance = this;
}
void GameHelper::onStart() {}
void GameHelper::HandleGetCountryCode(const std::string&) {}
void GameHelper::HandleGetAdsIdentify(const std::string&) {}
int GameHelper::getFlagVn() {
    return 3;
}
void GameHelper::getAdsIdentify() {}
void GameHelper::gotoStore(const std::string&) {}
void GameHelper::gotoLink(const std::string&) {}
std::string GameHelper::getlinkStore() const {
    return {};
}
std::string GameHelper::getlinkHttpStore() const {
    return {};
}
void GameHelper::openFanpage(const std::string&) {}
bool GameHelper::checkPackageAppIsPresent(const std::string&) const {
    return false;
}
void GameHelper::ChangeSettingVibrate(bool) {}
void GameHelper::Vibrate(Type_vibreate) {}
void GameHelper::rate() {}
bool GameHelper::appReview() {
    return false;
}
bool GameHelper::showCMP() {
    return false;
}
bool GameHelper::isRequestIDFA() {
    return false;
}
void GameHelper::requestIDFA() {}
bool GameHelper::showAppOpenAdFirst(int, bool) {
    return false;
}
void GameHelper::configAppOpenAd(int) {}
void GameHelper::loadAppOpenAd() {}
bool GameHelper::isAppOpenAdLoaded() {
    return false;
}
bool GameHelper::showAppOpenAd() {
    return false;
}
std::int64_t GameHelper::CurrentTimeMilisReal() {
    return 0;
}
void GameHelper::cfCheckAdErr(bool) {}
float GameHelper::getScreenWidth() {
    return 0;
}
bool GameHelper::isContainDeviceTest(const std::string&) {
    return false;
}
int GameHelper::getFreeMem() {
    return 0;
}
void GameHelper::switchFlash(bool) {}
int GameHelper::pushNotify(int, const std::string&, const std::string&) {
    return 0;
}
void GameHelper::cancelNoti(const std::string&) {}
std::pair<int, int> GameHelper::vibration(Type_vibreate) {
    return {60, 35};
}
void GameHelper::detectCountry() {}
void GameHelper::onFirstOpenAdState(int, bool) {}

} // namespace korvel
