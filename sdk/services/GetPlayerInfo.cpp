#include "sdk/services/GetPlayerInfo.h"

#include "sdk/core/AdsProcessCB.h"

namespace korvel {

void GetPlayerInfo::check(int, int, PlayerDataCallback cb) {
    if (cb) AdsProcessCB::Enqueue([cb = std::move(cb)] { cb(std::nullopt); });
}

void PushPlayerInfo::check(const std::string&, PlayerDataCallback cb) {
    if (cb) AdsProcessCB::Enqueue([cb = std::move(cb)] { cb(std::nullopt); });
}

} // namespace korvel
