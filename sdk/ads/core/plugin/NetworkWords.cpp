/*
 * Reads adapter settings and shared state with a default for what is absent, and resets a banner
 * record for a new load walk.
 */
#include "sdk/ads/core/plugin/NetworkWords.h"

#include "platform/core/Text.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/SDKManager.h"

#include <vector>

namespace korvel {

int intOr(const std::vector<std::string>& pieces, std::size_t index, int fallback) {
    if (index >= pieces.size()) return fallback;
    return parseInt(trim(pieces[index])).value_or(fallback);
}

std::string currentPlacement() {
    const auto* sdk = SDKManager::Instance.tryGet();
    return sdk ? sdk->currPlacement.value_or("") : std::string();
}

bool beginBannerWalk(AdPlacementBase& record, const std::string& placement, AdCallBack cb) {
    // Stored before the test below: a request that arrives mid-walk gets false and leaves the
    // counters and placement alone, yet its callback still replaces the earlier one.
    record.cbLoad = std::move(cb);
    if (record.isLoading) return false;
    record.countLoad = 0;
    record.adECPM.idxCurrEcpm = 0;
    record.loadPl = placement;
    return true;
}

int bannerOrientation(const AdsBase& adapter) {
    const auto* helper = adapter.advhelper.tryGet();
    return helper ? static_cast<int>(helper->banner().bnOrien()) : 0;
}

bool parseClickSettings(const std::string& text, const int (&fallbacks)[5], ClickSettings& out) {
    if (text.empty()) return false;
    const auto pieces = split(text, ',');
    if (pieces.size() < 5) return false;
    // With fallbacks 1,2,3,4,5 the text "7,x,9,0,2" gives 7,2,9,0,2 and, having no sixth field, a
    // flag of 1.
    for (std::size_t i = 0; i < 5; ++i) out.v[i] = intOr(pieces, i, fallbacks[i]);
    out.v[5] = intOr(pieces, 5, 1);
    return true;
}

bool parseAreaSettings(const std::string& text, AreaSettings& out) {
    if (text.empty()) return false;
    const auto pieces = split(text, ';');
    // A refused text leaves `out` untouched. "3;x;ab" passes and gives 3 rows, 5 columns and the
    // area "ab".
    if (pieces.size() < 3) return false;
    out.rows = intOr(pieces, 0, 4);
    out.columns = intOr(pieces, 1, 5);
    out.area = pieces[2];
    return true;
}

} // namespace korvel
