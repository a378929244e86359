/*
 * Parses placement-id entries into ordered id lists and tracks the state of each id. An entry goes
 * through parse, which splits it into names, a priority index and an id string; listFromDstring
 * then fills a new list from that string, or refreshIds merges it into an existing one. Load
 * results are matched back to items by id text, so an unlisted id changes nothing.
 */
#include "sdk/ads/core/AdPlacement.h"

#include "platform/core/Text.h"
#include "sdk/core/SdkUtil.h"

namespace korvel {

void AdECPMItem::coppyFrom(const AdECPMItem& other) {
    adsId = other.adsId;
    isLoaded = other.isLoaded;
    timeShow = other.timeShow;
    time4Count = other.time4Count;
    countTimeShow = other.countTimeShow;
}

// The duplicate check runs against the growing list, so repeats inside one string are dropped too:
// "abcd;abcd;xyz" adds only "abcd", as "xyz" has just 3 characters.
void AdECPMs::listFromDstring(std::string_view secmps) {
    for (const auto& piece : split(secmps, ';')) {
        if (charCount(piece) <= 3 || isContain(piece)) continue;
        list.push_back(AdECPMItem{piece});
    }
}

// Items are rebuilt from their ids alone, so load state starts blank.
void AdECPMs::coppyIdSFrom(const AdECPMs& other) {
    idxHighPriority = other.idxHighPriority;
    idxCurrEcpm = other.idxCurrEcpm;
    std::vector<AdECPMItem> fresh;
    fresh.reserve(other.list.size());
    for (const auto& item : other.list) fresh.push_back(AdECPMItem{item.adsId});
    list = std::move(fresh);
}

bool AdECPMs::isContain(std::string_view src) const {
    for (const auto& item : list)
        if (item.adsId == src) return true;
    return false;
}

void AdPlacementBase::setObjectAd4Id(const std::optional<std::string>& idloaded, std::any adOb) {
    if (!idloaded) return;
    for (auto& item : adECPM.list)
        if (item.adsId == *idloaded) item.adObject = adOb;
}

// Updates the item only; the record's own isLoading and isloaded are untouched. A missing revenue
// keeps the earlier figure.
void AdPlacementBase::setStateAd4Id(const std::optional<std::string>& idAd, bool isloading, bool isloadedNow,
                                    std::string nameNet, std::optional<double> revenue) {
    if (!idAd) return;
    for (auto& item : adECPM.list) {
        if (item.adsId != *idAd) continue;
        item.isLoading = isloading;
        item.isLoaded = isloadedNow;
        item.adnetname = nameNet;
        if (revenue) item.revenue = *revenue;
    }
}

bool AdPlacementBase::containAdsId(const std::optional<std::string>& idAd) const {
    return idAd && adECPM.isContain(*idAd);
}

void AdPlacementNative::coppyFrom(const AdPlacementNative& other) {
    isShow = other.isShow;
    placement = other.placement;
    adECPM.coppyIdSFrom(other.adECPM);
}

void AdPlacementFull::coppyFrom(const AdPlacementFull& other) {
    placement = other.placement;
    adECPM.coppyIdSFrom(other.adECPM);
}

void AdPlacementFull::setShowing(bool isShow) {
    isShowing = isShow;
    if (isShow) tShow = SdkUtil::CurrentTimeMilis();
}

bool AdPlacementFull::getShowing() {
    if (!isShowing) return false;
    // The limit is inclusive: 10,999 ms after the show still counts as showing, 11,000 ms clears
    // the flag.
    if (SdkUtil::CurrentTimeMilis() - tShow <= kShowingExpiryMillis) return true;
    isShowing = false;
    return false;
}

namespace placement_entry {

std::optional<Parsed> parse(std::string_view data) {
    const auto fields = split(data, ',');
    if (fields.size() != 3 || charCount(fields[2]) <= 5) return std::nullopt;
    Parsed parsed;
    for (auto& name : split(fields[0], ';', SplitMode::DropEmpty))
        if (charCount(name) > 2) parsed.names.push_back(std::move(name));
    // Returns before the index is read, so an entry with no usable name does not throw.
    if (parsed.names.empty()) return parsed;
    const auto index = parseInt(fields[1]);
    if (!index) throw PlacementEntryError("the high-priority index is not an integer: \"" + fields[1] + "\"");
    parsed.idxHighPriority = *index;
    parsed.ids = fields[2];
    return parsed;
}

void refreshIds(AdECPMs& ecpm, int idxHighPriority, const std::string& ids, bool isReplaceIds) {
    ecpm.idxHighPriority = idxHighPriority;
    if (!isReplaceIds) {
        ecpm.listFromDstring(ids);
        return;
    }
    std::vector<AdECPMItem> remembered = std::move(ecpm.list);
    ecpm.idxCurrEcpm = 0;
    // The list must be empty here, because listFromDstring skips listed ids and the new order
    // would not take effect.
    ecpm.list.clear();
    ecpm.listFromDstring(ids);
    for (auto& item : ecpm.list) {
        for (auto it = remembered.begin(); it != remembered.end(); ++it) {
            if (it->adsId != item.adsId) continue;
            item.coppyFrom(*it);
            // Erasing invalidates the iterator, so the loop has to stop at once. What remains in
            // remembered is exactly the dropped ids: old "idAA;idBB" with new "idCC;idAA" ends as
            // idCC, idAA, idBB.
            remembered.erase(it);
            break;
        }
    }
    // Ids dropped remotely stay at the end with their state, so an ad loaded for one can still show.
    for (auto& item : remembered) ecpm.list.push_back(std::move(item));
}

} // namespace placement_entry

} // namespace korvel
