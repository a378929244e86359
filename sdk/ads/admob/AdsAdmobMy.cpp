/*
 * Sets up the AdMob adapter and keeps its tables in step with the remote configuration. The
 * constructor makes a channel for each full-screen kind; onStart subscribes to the reports and
 * runs InitAds, which passes each row of kAdmobKindRows through buildTable. After a remote fetch,
 * checkFloorInitRemote compares the lists with the filed records and runs buildTable again where
 * something is new. The switch functions tie an AdKind to its table, flag and lookup, so the rest
 * can work from rows. The functions at the end parse setting strings and pass them to the plugin
 * through the static bridge.
 */
#include "sdk/ads/admob/AdsAdmobMy.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/ads/admob/AdsAdmobMyBridge.h"
#include "sdk/ads/admob/PlacementCopy.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/plugin/NetworkWords.h"
#include "sdk/ads/networks/facebook/AdsFbMyBridge.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SdkUtil.h"

#include <exception>
#include <stdexcept>

namespace korvel {

// The channels hold closures over this adapter, references to its tables and addresses of its
// flags, so they rely on the adapter staying where it was built. They are stored by the numeric
// value of the kind, and the slots of the other kinds stay null.
AdsAdmobMy::AdsAdmobMy() {
    for (const auto& row : kAdmobKindRows) {
        if (!isFullScreen(row.family)) continue;
        const AdKind kind = row.kind;
        FullScreenChannel::Plugin plugin{
            [this, kind](const std::string& placement, const std::string& adsId) {
                return sendLoad(kind, placement, adsId);
            },
            [kind](const std::string& placement) { return sendFullShow(kind, placement, {}); }, nullptr};
        if (kind == AdKind::Full) plugin.clear = [](const std::string& p) { AdsAdmobMyBridge::clearCurrFull(p); };
        if (kind == AdKind::Gift) plugin.clear = [](const std::string& p) { AdsAdmobMyBridge::clearCurrGift(p); };
        FullScreenFlags flags{.newIds = &newIds(kind)};
        if (row.family == AdmobFamily::Rewarded) flags.reward = &isRewardCom;
        // Both of these kinds write to the same flag, separate from the one the rewarded family
        // uses.
        if (kind == AdKind::FullRwInter || kind == AdKind::FullRwRw) flags.reward = &isFullRewardCom;
        m_fullScreen[static_cast<std::size_t>(kind)] = std::make_unique<FullScreenChannel>(
            *this, admobFullScreenRow(kind), fullTable(kind),
            [this, kind](const std::string& placement, bool is4Show) {
                // The cast from the base record holds because only full-screen kinds get this far,
                // and their tables in fullTable hold AdPlacementFull.
                return static_cast<AdPlacementFull*>(record(kind, placement, is4Show));
            },
            std::move(plugin), flags);
    }
}

// Asking for a banner kind throws instead of returning null, so callers must pick the full-screen
// path before coming here.
FullScreenChannel& AdsAdmobMy::fullScreen(AdKind kind) const {
    const auto& channel = m_fullScreen.at(static_cast<std::size_t>(kind));
    if (!channel) throw std::out_of_range("no AdMob full-screen channel for this kind");
    return *channel;
}

PlacementTable<AdPlacementFull>& AdsAdmobMy::fullTable(AdKind kind) {
    switch (kind) {
    case AdKind::OpenAd: return dicPLOpenAd;
    case AdKind::NtFull: return dicPLNtFull;
    case AdKind::NtIcFull: return dicPLNtIcFull;
    case AdKind::Full: return dicPLFull;
    case AdKind::FullRwInter: return dicPLFullRwInter;
    case AdKind::FullRwRw: return dicPLFullRwRw;
    case AdKind::Gift: return dicPLGift;
    default: throw std::out_of_range("not a full-screen kind");
    }
}

// The tables hold different record types, so the generic lambda is instantiated for each and hands
// the record on as its base. There is no early exit: the callback sees the whole table.
void AdsAdmobMy::forEachRecord(AdKind kind, const std::function<void(AdPlacementBase&)>& f) const {
    const auto visit = [&](const auto& table) {
        for (const auto& record : table) f(*record);
    };
    switch (kind) {
    case AdKind::OpenAd: visit(dicPLOpenAd); break;
    case AdKind::Banner: visit(dicPLBanner); break;
    case AdKind::Collapse: visit(dicPLCl); break;
    case AdKind::Rect: visit(dicPLRect); break;
    case AdKind::Native: visit(dicPLNative); break;
    case AdKind::BnNt: visit(dicPLBnNt); break;
    case AdKind::NativeCl: visit(dicPLNativeCl); break;
    case AdKind::RectNt: visit(dicPLRectNt); break;
    case AdKind::NtFull: visit(dicPLNtFull); break;
    case AdKind::NtIcFull: visit(dicPLNtIcFull); break;
    case AdKind::Full: visit(dicPLFull); break;
    case AdKind::FullRwInter: visit(dicPLFullRwInter); break;
    case AdKind::FullRwRw: visit(dicPLFullRwRw); break;
    case AdKind::Gift: visit(dicPLGift); break;
    }
}

// Returns a pointer to member, not a reference, so that the const isNewIds and the mutable newIds
// can share one mapping. Callers must handle the null that Native gives.
bool AdsAdmobMy::*AdsAdmobMy::newIdsFlag(AdKind kind) {
    switch (kind) {
    case AdKind::OpenAd: return &AdsAdmobMy::openadisnew;
    case AdKind::Banner: return &AdsAdmobMy::bnnmisnew;
    case AdKind::BnNt: return &AdsAdmobMy::bnntisnew;
    case AdKind::NativeCl: return &AdsAdmobMy::bnntclisnew;
    case AdKind::Collapse: return &AdsAdmobMy::bnclisnew;
    case AdKind::Rect: return &AdsAdmobMy::bnrectisnew;
    case AdKind::RectNt: return &AdsAdmobMy::rectntisnew;
    case AdKind::NtFull: return &AdsAdmobMy::nativefullisnew;
    case AdKind::NtIcFull: return &AdsAdmobMy::nativeicfullisnew;
    case AdKind::Full: return &AdsAdmobMy::fullisnew;
    case AdKind::FullRwInter: return &AdsAdmobMy::fullRwInterisnew;
    case AdKind::FullRwRw: return &AdsAdmobMy::fullRwRwisnew;
    case AdKind::Gift: return &AdsAdmobMy::giftisnew;
    case AdKind::Native: break;
    }
    return nullptr;
}

// Looks a record up through the getter of its kind. The number given to getPlBanner selects the
// table: 0 for Banner, 1 for Collapse, 2 for Rect. is4Show reaches only the native full-screen and
// interstitial-style getters; OpenAd, Gift and the banner kinds ignore it.
AdPlacementBase* AdsAdmobMy::record(AdKind kind, std::string_view name, bool is4Show) const {
    switch (kind) {
    case AdKind::OpenAd: return getPlOpenAd(name);
    case AdKind::Banner: return getPlBanner(name, 0);
    case AdKind::Collapse: return getPlBanner(name, 1);
    case AdKind::Rect: return getPlBanner(name, 2);
    case AdKind::Native: return getPlNt(name);
    case AdKind::BnNt: return getPlBnNt(name);
    case AdKind::NativeCl: return getPlNtCl(name);
    case AdKind::RectNt: return getPlRectNt(name);
    case AdKind::NtFull: return getPlNtFull(name, is4Show);
    case AdKind::NtIcFull: return getPlNtIcFull(name, is4Show);
    case AdKind::Full: return getPlFull(name, is4Show);
    case AdKind::FullRwInter: return getPlFullRwInter(name, is4Show);
    case AdKind::FullRwRw: return getPlFullRwRw(name, is4Show);
    case AdKind::Gift: return getPlGift(name);
    }
    return nullptr;
}

// Compares names exactly by walking the table, and the first match wins. checkFloorInitRemote
// needs this to tell whether a name itself has been filed, without going through the getters that
// record() uses.
AdPlacementBase* AdsAdmobMy::filed(AdKind kind, std::string_view name) const {
    AdPlacementBase* found = nullptr;
    forEachRecord(kind, [&](AdPlacementBase& adpl) {
        if (!found && adpl.placement == name) found = &adpl;
    });
    return found;
}

// row.remoteList is a pointer to a member of the configuration, so one expression serves all
// kinds. A missing helper and an unset list both give an empty string, which buildTable takes as
// having no remote entries.
std::string AdsAdmobMy::remoteList(const AdmobKindRow& row) const {
    const auto* helper = advhelper.tryGet();
    if (!helper) return {};
    return (helper->currConfig().*row.remoteList).value_or("");
}

void AdsAdmobMy::onStart() {
    subscribe();
    InitAds();
}

void AdsAdmobMy::onDestroy() {
    m_subscriptions.unsubscribe();
}

// Enabling happens on each call, the rest only once: isdoinit is static, so later calls in the
// process stop after the first line until resetAdmobNetwork sets the flag again.
void AdsAdmobMy::InitAds() {
    isEnable(true);
    if (!isdoinit) return;
    isdoinit = false;
    AdsAdmobMyBridge::setLog(SdkUtil::isLog());
    targetTing(PlayerPrefsBase::Instance().getString("cf_admob_targeting", "0,0,3"));
    // The clearing is done here because buildTable only adds. Its other caller,
    // checkFloorInitRemote, relies on that and builds on top of the filled tables.
    dicPLOpenAd.clear(), dicPLBanner.clear(), dicPLCl.clear(), dicPLRect.clear(), dicPLNative.clear();
    dicPLBnNt.clear(), dicPLNativeCl.clear(), dicPLRectNt.clear(), dicPLNtFull.clear(), dicPLNtIcFull.clear();
    dicPLFull.clear(), dicPLFullRwInter.clear(), dicPLFullRwRw.clear(), dicPLGift.clear();
    for (const auto& row : kAdmobKindRows) buildTable(row);
    fullAdNetwork = fullRwInterAdNetwork = fullRwRwAdNetwork = giftAdNetwork = "admob";
}

// Adds the remote entries first, with isReplaceIds true, then the built-in ones with false, then
// the copies, which need their source records in place. Settings that belong to the kind go to the
// plugin last. Other adapter types than 0 leave with nothing built.
void AdsAdmobMy::buildTable(const AdmobKindRow& row) {
    if (adsType != 0) return;
    const std::string remote = remoteList(row);
    Log::info("{}{}", row.listLog, remote);
    bool entriesNamedFull2 = false;
    const auto add = [&](const std::string& entry, bool isReplaceIds) {
        // Notes whether an entry, remote or built-in, mentions the second full-screen default, for
        // addFull2Copy to decide on below.
        entriesNamedFull2 = entriesNamedFull2 || entry.find(PLFull2Default) != std::string::npos;
        switch (row.kind) {
        case AdKind::OpenAd: addAdPlacement(dicPLOpenAd, entry, isReplaceIds); break;
        case AdKind::Banner: addAdPlacement(dicPLBanner, entry, isReplaceIds); break;
        case AdKind::Collapse: addAdPlacement(dicPLCl, entry, isReplaceIds); break;
        case AdKind::Rect: addAdPlacement(dicPLRect, entry, isReplaceIds); break;
        case AdKind::Native: addAdPlacement(dicPLNative, entry, isReplaceIds); break;
        case AdKind::BnNt: addAdPlacement(dicPLBnNt, entry, isReplaceIds); break;
        case AdKind::NativeCl: addAdPlacement(dicPLNativeCl, entry, isReplaceIds); break;
        case AdKind::RectNt: addAdPlacement(dicPLRectNt, entry, isReplaceIds); break;
        case AdKind::NtFull: addAdPlacement(dicPLNtFull, entry, isReplaceIds); break;
        case AdKind::NtIcFull: addAdPlacement(dicPLNtIcFull, entry, isReplaceIds); break;
        case AdKind::Full: addAdPlacement(dicPLFull, entry, isReplaceIds); break;
        case AdKind::FullRwInter: addAdPlacement(dicPLFullRwInter, entry, isReplaceIds); break;
        case AdKind::FullRwRw: addAdPlacement(dicPLFullRwRw, entry, isReplaceIds); break;
        case AdKind::Gift: addAdPlacement(dicPLGift, entry, isReplaceIds); break;
        }
    };
    try {
        if (!remote.empty())
            for (const auto& entry : split(remote, '#')) add(entry, true);
        for (const auto& entry : split(row.builtIn, '#')) add(entry, false);
        if (row.kind == AdKind::Native) addMoreCopies();
        if (row.family == AdmobFamily::NtFull) addFull2Copy(row, entriesNamedFull2);
    } catch (const std::exception& error) {
        Log::info("{}{}", row.errorLog, error.what());
        // After a bad entry the records added so far stay, but the settings step is skipped.
        // NativeCl is the exception and still logs its size and sends its click settings.
        if (row.kind != AdKind::NativeCl) return;
    }
    const auto& prefs = PlayerPrefsBase::Instance();
    switch (row.kind) {
    case AdKind::BnNt: setTypeBnnt(prefs.getInt("cf_bnnt_showmedia", 0)); break;
    case AdKind::NativeCl:
        Log::info("korvelsdk: ads ntcl admobmy init dicPLNativeCl={}", dicPLNativeCl.size());
        setCfNtCl(prefs.getString("mem_cf_ntcl_flic", "20,85,2,50"));
        break;
    case AdKind::Collapse: setCfNtClFbExcluse(prefs.getString("cf_ntcl_fb_excluse", "6;5;0;2")); break;
    case AdKind::NtFull:
    case AdKind::NtIcFull:
        // The two native full-screen kinds share these plugin settings, so building either one
        // sends them again; the daily click setting goes out with NtFull alone.
        setCfNtFull(prefs.getString("mem_cf_ntfull_lic", "30,105,70,2,10"));
        if (row.kind == AdKind::NtFull)
            setCfNtdayClick(prefs.getString("mem_cf_nt_dayflic", "2,10,4;3,25,4;4,40,3;5,50,2"));
        setCfNtFullFbExcluse(prefs.getString("cf_ntfull_fb_excluse", "8;8;7"));
        break;
    case AdKind::Gift:
        // Writes one line per record, with the ids after the placement: a record "g" with ids "a"
        // and "b" ends in "pl=g;a,b,".
        for (const auto& record : dicPLGift) {
            std::string line = "korvelsdk: ads gift admobmy init pl=" + record->placement + ";";
            for (const auto& item : record->adECPM.list) line += item.adsId + ",";
            Log::info(line);
        }
        break;
    default: break;
    }
}

void AdsAdmobMy::addFull2Copy(const AdmobKindRow& row, bool entriesNamedIt) {
    // The flag comes from a substring search over whole entries, so a mention alone is not enough;
    // contains() confirms that a record of that name was filed before the copy is skipped.
    auto& table = row.kind == AdKind::NtFull ? dicPLNtFull : dicPLNtIcFull;
    // A copy that the entries named stays as they left it.
    if (entriesNamedIt && table.contains(PLFull2Default)) return;
    keepCopy(table, PLFullDefault, std::string(PLFull2Default));
}

void AdsAdmobMy::addMoreCopies() {
    // The names are gathered first because keepCopy works on the same table, which must not change
    // while it is being walked. Skipping names that end in "_more" keeps repeated builds stable:
    // "home" gives "home_more", and the next build does not go on to "home_more_more".
    std::vector<std::string> names;
    for (const auto& record : dicPLNative)
        if (!record->placement.ends_with("_more")) names.push_back(record->placement);
    for (const auto& name : names) keepCopy(dicPLNative, name, name + "_more");
    Log::info("korvelsdk: ads native admobmy init dicPLNative={}", dicPLNative.size());
}

// Works in three steps: lower all flags, compare each remote list with the filed records, then
// rebuild. The comparison must come before the rebuild, since afterwards the new ids would already
// be filed and nothing would look new. A raised flag stays up after the rebuild for the load code
// to use.
void AdsAdmobMy::checkFloorInitRemote() {
    for (const auto& row : kAdmobKindRows) newIds(row.kind) = false;
    if (auto* helper = advhelper.tryGet()) helper->setIsNtfullNewId(0);
    for (const auto& row : kAdmobKindRows) {
        if (row.kind == AdKind::Native) continue;
        const std::string remote = remoteList(row);
        bool isNew = false;
        for (const auto& entry : split(remote, '#', SplitMode::DropEmpty)) {
            const auto fields = split(entry, ',');
            // An entry counts only with exactly three comma-separated fields and more than 5
            // characters of ids; the middle field is not compared. For "abc;xyz,1,id01;id02" the
            // ids field has 9 characters, so both "abc" and "xyz" are checked against id01 and
            // id02. Names of one or two characters are passed over.
            if (fields.size() != 3 || charCount(fields[2]) <= 5) continue;
            const auto ids = split(fields[2], ';');
            for (const auto& name : split(fields[0], ';', SplitMode::DropEmpty)) {
                if (charCount(name) <= 2) continue;
                const auto* adpl = filed(row.kind, name);
                if (!adpl)
                    isNew = true;
                else
                    for (const auto& id : ids)
                        if (!adpl->adECPM.isContain(id)) isNew = true;
            }
        }
        newIds(row.kind) = isNew;
        // The helper keeps its own mark for NtFull, lowered to 0 at the start of this pass and
        // raised here.
        if (isNew && row.kind == AdKind::NtFull)
            if (auto* helper = advhelper.tryGet()) helper->setIsNtfullNewId(1);
    }
    for (const auto& row : kAdmobKindRows) {
        // Native was left out of the comparison and has no flag, so isNewIds is false for it; it
        // has to be let through by name and is rebuilt on each call.
        if (row.kind != AdKind::Native && !isNewIds(row.kind)) continue;
        if (!row.refreshLog.empty()) Log::info(row.refreshLog);
        buildTable(row);
    }
}

// Needs more than 3 characters and exactly three non-empty pieces, otherwise nothing is sent. The
// default "0,0,3" sends false, false, 3; "1,,3" drops its empty piece, leaves two and is ignored.
void AdsAdmobMy::targetTing(const std::optional<std::string>& cfdata) {
    if (!cfdata || charCount(*cfdata) <= 3) return;
    const auto pieces = split(*cfdata, ',', SplitMode::DropEmpty);
    if (pieces.size() != 3) return;
    AdsAdmobMyBridge::targetingAdContent(intOr(pieces, 0, 0) == 1, intOr(pieces, 1, 0) == 1, intOr(pieces, 2, 0));
}

void AdsAdmobMy::setCfNtFull(const std::optional<std::string>& scfntfullClick) {
    static constexpr int kFallbacks[5] = {30, 105, 70, 2, 10};
    ClickSettings settings{};
    // A null string or a failed parse returns before the bridge call, so no half-read settings are
    // sent.
    if (!scfntfullClick || !parseClickSettings(*scfntfullClick, kFallbacks, settings)) return;
    const auto& v = settings.v;
    AdsAdmobMyBridge::setCfNtFull(v[0], v[1], v[2], v[3], v[4], v[5]);
}

void AdsAdmobMy::setCfNtdayClick(const std::string& cfdayclick) {
    AdsAdmobMyBridge::setCfNtdayClick(cfdayclick);
}

void AdsAdmobMy::setCfNtFullFbExcluse(const std::optional<std::string>& scf) {
    AreaSettings area;
    if (!scf || !parseAreaSettings(*scf, area)) return;
    AdsAdmobMyBridge::setCfNtFullFbExcluse(area.rows, area.columns, area.area);
    // The Facebook plugin lays out its native full-screen ads with the same excluded area.
    if (AdsFbMyBridge::Instance) AdsFbMyBridge::setCfNtFullFbExcluse(area.rows, area.columns, area.area);
}

// Fewer than four pieces send nothing, and pieces after the fourth are ignored. The fallbacks
// repeat the default string "20,85,2,50" that buildTable passes when no preference is stored.
void AdsAdmobMy::setCfNtCl(const std::optional<std::string>& scfntclClick) {
    if (!scfntclClick || scfntclClick->empty()) return;
    const auto pieces = split(*scfntclClick, ',');
    if (pieces.size() < 4) return;
    AdsAdmobMyBridge::setCfNtCl(intOr(pieces, 0, 20), intOr(pieces, 1, 85), intOr(pieces, 2, 2), intOr(pieces, 3, 50));
}

// The pieces are cut at ';' and the third goes on as text, so it may hold commas of its own. The
// default "6;5;0;2" sends 6, 5, "0" and 2.
void AdsAdmobMy::setCfNtClFbExcluse(const std::optional<std::string>& scf) {
    if (!scf || scf->empty()) return;
    const auto pieces = split(*scf, ';');
    if (pieces.size() < 4) return;
    AdsAdmobMyBridge::setCfNtClFbExcluse(intOr(pieces, 0, 6), intOr(pieces, 1, 5), pieces[2], intOr(pieces, 3, 2));
}

void AdsAdmobMy::setTypeBnnt(int flagShowBnntMedia) {
    // Only the value 1 turns the setting on; the default 0 and other numbers send false.
    AdsAdmobMyBridge::setTypeBnnt(flagShowBnntMedia == 1);
}

} // namespace korvel
