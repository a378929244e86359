/*
 * Requests the end banner unless every skip condition holds at once; with no ads helper it is
 * still requested.
 */
#include "game/screens/EndBanner.h"

#include "game/run/GameManager.h"
#include "sdk/ads/core/AdsHelper.h"

namespace velmora {

void showEndBanner(bool interstitialShown) {
    auto* ads = korvel::AdsHelper::Instance.tryGet();
    if (ads && ads->isQcThu && interstitialShown && ads->isApplyLogicSkip != 0) return;
    if (auto* game = GameManager::Instance.tryGet()) game->ShowBanner("win_lose1", 1, 1);
}

} // namespace velmora
