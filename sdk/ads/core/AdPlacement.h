#pragma once
// The placement model every adapter keeps: per ad kind a table from placement name to a record, each record holding
// its ad-unit ids from the highest price floor down. Records are stable: the table owns them and never moves one.

#include "sdk/ads/core/AdTypes.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvel {

/// One ad-unit id and the state of the ad loaded for it.
struct AdECPMItem {
    std::string adsId;
    std::string adnetname;
    bool isLoading = false;
    bool isLoaded = false;
    std::int64_t timeShow = 0;
    std::int64_t time4Count = 0;
    std::int64_t countTimeShow = 0;
    double revenue = 0;
    std::any adObject;

    /// Hands over the load and display state; the loading mark, network, revenue and ad object stay.
    void coppyFrom(const AdECPMItem& other);
};

/// The ordered ids of one placement.
struct AdECPMs {
    int idxHighPriority = -1;
    int idxCurrEcpm = 0;
    std::vector<AdECPMItem> list;

    /// Appends the ";"-separated ids longer than 3 characters that are not listed yet.
    void listFromDstring(std::string_view secmps);
    void coppyIdSFrom(const AdECPMs& other);
    [[nodiscard]] bool isContainAdId(std::string_view adid) const { return isContain(adid); }
    [[nodiscard]] bool isContain(std::string_view src) const;
};

struct AdPlacementBase {
    virtual ~AdPlacementBase() = default;

    std::string placement;
    std::string loadPl;
    std::string showPl;
    bool isLoading = false;
    bool isloaded = false;
    int countLoad = 0;
    bool isAdHigh = false;
    bool isCheckNewIds = false;
    AdECPMs adECPM;
    AdCallBack cbLoad;

    void setSetPlacementLoad(std::string pl) { loadPl = std::move(pl); }
    void setSetPlacementShow(std::string pl) { showPl = std::move(pl); }
    void setObjectAd4Id(const std::optional<std::string>& idloaded, std::any adOb);
    void setStateAd4Id(const std::optional<std::string>& idAd, bool isloading, bool isloaded, std::string nameNet,
                       std::optional<double> revenue = std::nullopt);
    [[nodiscard]] bool containAdsId(const std::optional<std::string>& idAd) const;
};

struct AdPlacementBanner : AdPlacementBase {
    bool isShow = false;
    bool isRealShow = false;
    int posBanner = 0;
};

struct AdPlacementNative : AdPlacementBase {
    bool isShow = false;
    bool hasLoaded = false;
    int posBanner = 0;
    bool flagCountShow = true;

    void coppyFrom(const AdPlacementNative& other);
};

struct AdPlacementFull : AdPlacementBase {
    /// A show whose close never arrives stops blocking new shows of the record after this long.
    static constexpr std::int64_t kShowingExpiryMillis = 10'999;

    AdCallBack cbShow;
    bool isAddCondition = false;
    bool isShowing = false;
    std::int64_t tShow = 0;

    void coppyFrom(const AdPlacementFull& other);
    void setShowing(bool isShow);
    /// Clears an expired flag as it answers.
    [[nodiscard]] bool getShowing();
};

/// A banner's state as the interface declares it; nothing creates or reads one.
struct BannerInfo {
    bool isBNLoading = false;
    bool isBNloaded = false;
    bool isBNShow = false;
    bool isBNRealShow = false;
    int posBanner = 0;
    std::any banner;
};

/// Placement name to record, in filing order; records keep their address while the table lives.
template <class T>
class PlacementTable {
public:
    [[nodiscard]] T* find(std::string_view name) const {
        for (const auto& record : m_records)
            if (record->placement == name) return record.get();
        return nullptr;
    }
    [[nodiscard]] bool contains(std::string_view name) const { return find(name) != nullptr; }
    T& add(std::string name) {
        auto& record = *m_records.emplace_back(std::make_unique<T>());
        record.placement = std::move(name);
        return record;
    }
    void clear() { m_records.clear(); }
    [[nodiscard]] std::size_t size() const { return m_records.size(); }
    [[nodiscard]] bool empty() const { return m_records.empty(); }
    [[nodiscard]] auto begin() const { return m_records.begin(); }
    [[nodiscard]] auto end() const { return m_records.end(); }

private:
    // Filing key and `placement` agree: a record is filed under the name it was created with, which never changes.
    std::vector<std::unique_ptr<T>> m_records;
};

/// Thrown by addAdPlacement when an entry's high-priority index is not a decimal integer.
struct PlacementEntryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace placement_entry {
struct Parsed {
    std::vector<std::string> names;
    int idxHighPriority = -1;
    std::string ids;
};
/// The three fields of one entry, or none when it is to be ignored; throws PlacementEntryError for a bad index.
[[nodiscard]] std::optional<Parsed> parse(std::string_view data);
void refreshIds(AdECPMs& ecpm, int idxHighPriority, const std::string& ids, bool isReplaceIds);
} // namespace placement_entry

/// Adds or refreshes the records named in one placement-id entry ("names;..,index,id;id;..").
template <class T>
void addAdPlacement(PlacementTable<T>& dic, std::string_view data, bool isReplaceIds) {
    // The whole entry is read before any record is filed, so a bad index leaves no record with an empty list.
    const auto parsed = placement_entry::parse(data);
    if (!parsed) return;
    for (const auto& name : parsed->names) {
        if (T* existing = dic.find(name)) {
            placement_entry::refreshIds(existing->adECPM, parsed->idxHighPriority, parsed->ids, isReplaceIds);
            continue;
        }
        T& record = dic.add(name);
        record.adECPM.idxHighPriority = parsed->idxHighPriority;
        record.adECPM.listFromDstring(parsed->ids);
    }
}

} // namespace korvel
