#include "sdk/core/GameAdsHelperBridge.h"

namespace korvel {

Handle<GameAdsHelperBridge> GameAdsHelperBridge::Instance;

Event<int, std::string>& GameAdsHelperBridge::CBRequestGDPR() {
    static Event<int, std::string> event;
    return event;
}

void GameAdsHelperBridge::onCreate() {
    if (!Instance) Instance = this;
}

} // namespace korvel
