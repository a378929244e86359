/*
 * Defines the interface of an ad adapter, with its ids, its placement tables and the rule that
 * turns a requested name into a record. Each ad kind has its own table, and lookup picks a record
 * from it using the row that adKindRow gives for the kind. The loaded queries go through the same
 * lookups, so they share the fallbacks that a plain record lookup uses. An adapter fills the
 * tables and overrides the virtual operations for the kinds it serves. Creation runs onCreate
 * first, which ends by calling AdsAwake.
 */
#pragma once
// One ad network's adapter, as the mediation drives it. Every operation refuses by default, so an adapter overrides
// only what its network serves: unsupported loads report nothing (the required kinds and the collapsible and
// rectangle shows answer AD_LOAD_FAIL, so no walk waits on them) and unsupported shows answer false.

#include "platform/core/Text.h"
#include "platform/scene/Component.h"
#include "sdk/ads/core/AdKinds.h"
#include "sdk/ads/core/AdPlacement.h"
#include "sdk/ads/core/AdTypes.h"

#include <string>

namespace korvel {

class AdsHelper;
class AdsNativeObject;

// Holds the state shared by all operations of one adapter. Record pointers handed out by the
// lookups belong to the tables and stay valid until the table is cleared or the adapter is
// destroyed.
class AdsBase : public Component {
public:
    // The prefixes in these names matter, since lookup tests for "openad_", "full_" and "full_2_";
    // renaming a default without its prefix would change which fallback is found.
    static constexpr std::string_view PLOpenDefault = "openad_default";
    // onFullClose does not preload this placement again after it closes; it asks for the
    // full-screen default instead.
    static constexpr std::string_view PLFullSplash = "full_splash";
    static constexpr std::string_view PLFullResume = "full_resume";
    static constexpr std::string_view PLBnDefault = "bn_default";
    static constexpr std::string_view PLClDefault = "cl_default";
    static constexpr std::string_view PLRectDefault = "rect_default";
    static constexpr std::string_view PLNtDefault = "nt_default";
    static constexpr std::string_view PLRectNtDefault = "rectnt_default";
    // Last resort for both full-screen lookup rules, and the preload target when the controller
    // does not ask for the closed placement itself.
    static constexpr std::string_view PLFullDefault = "full_default";
    // Tried before "full_default", but only for names that start with "full_2_".
    static constexpr std::string_view PLFull2Default = "full_2_default";
    static constexpr std::string_view PLGiftDefault = "gift_default";

    // Scene settings.
    Handle<AdsHelper> advhelper;
    // Part of the storage keys and the initial full-screen sub type, so it has to be set before
    // onCreate runs.
    int adsType = 0;
    int toTryLoad = 1;
    std::string android_app_id;
    // The three ad-unit ids here are defaults: a stored id replaces them at creation.
    std::string android_bn_id, android_full_id, android_gift_id;
    // These have no stored counterpart, so the scene's value is what onCreate uses.
    std::string android_bncl_id, android_native_id, android_native_full_id;

    // State.
    std::string appId;
    // Change these through the setters when the new id should survive a restart; a direct
    // assignment is not written to storage.
    std::string bannerId, fullId, giftId;
    std::string bannerCollapseId, nativeId, nativeFullId;
    // Answered by the net-name getters unless an adapter overrides them, so an adapter that relies
    // on the defaults must keep them current.
    std::string fullAdNetwork, fullRwInterAdNetwork, fullRwRwAdNetwork, giftAdNetwork;
    bool isFull2 = false, isFullNt2 = false, isOpenAd2 = false;
    bool isRewardCom = false;
    int bnWidth = 0, bnClWidth = 0;
    float bnRectWidth = 0, rectntWith = 0, rectntHeight = 0, rectntdx = 0, rectntdy = 0;

    // Names are unique per table, not across tables: the same placement name can have separate
    // records, each with its own load state, in several kinds.
    PlacementTable<AdPlacementFull> dicPLOpenAd;
    // One record type serves three tables; getPlBanner chooses among them by its type number.
    PlacementTable<AdPlacementBanner> dicPLBanner, dicPLCl, dicPLRect;
    PlacementTable<AdPlacementNative> dicPLNative, dicPLBnNt, dicPLNativeCl, dicPLRectNt;
    PlacementTable<AdPlacementFull> dicPLNtFull, dicPLNtIcFull, dicPLFull, dicPLFullRwInter, dicPLFullRwRw;
    PlacementTable<AdPlacementFull> dicPLGift;

    // False until something enables the adapter, and onCreate resets it, so a value set before
    // creation is lost.
    [[nodiscard]] bool isEnable() const { return m_isEnable; }
    void isEnable(bool value) { m_isEnable = value; }
    // Starts as adsType at creation and can be changed independently afterwards.
    [[nodiscard]] int adsFullSubType() const { return m_adsFullSubType; }
    void adsFullSubType(int value) { m_adsFullSubType = value; }

    // 1-4: app-open.
    [[nodiscard]] virtual std::string getname() const { return ""; }
    virtual void tryLoadOpenAd(AdPlacementFull& /*adpl*/) {}
    virtual void loadOpenAd(const std::string& placement, AdCallBack cb);
    // The default drops the callback, so the false result is the caller's only sign of refusal.
    virtual bool showOpenAd(const std::string&, float /*timeDelay*/, bool /*isShow2*/, bool /*isDelay*/, AdCallBack) {
        return false;
    }
    // 5-9: banner.
    virtual void tryLoadBanner(AdPlacementBanner& /*adpl*/) {}
    virtual void loadBanner(const std::string& placement, AdCallBack cb);
    // A refusal arrives twice, as AD_LOAD_FAIL through the callback and as false; a caller that
    // moves on to the next network should act on just one of them.
    virtual bool showBanner(const std::string& placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter,
                            bool highP);
    virtual void hideBanner() {}
    virtual void destroyBanner() {}
    // 10-14: collapsible banner.
    virtual void tryLoadCollapseBanner(AdPlacementBanner&) {}
    // The callback is dropped here, unlike in loadBanner, so a caller must not wait for an answer
    // from an adapter without this kind.
    virtual void loadCollapseBanner(const std::string&, AdCallBack) {}
    virtual bool showCollapseBanner(const std::string& placement, int pos, int width, int maxH, float dxCenter,
                                    AdCallBack cb);
    virtual void hideCollapseBanner() {}
    virtual void destroyCollapseBanner() {}
    // 15-19: rectangle banner.
    virtual void tryLoadRectBanner(AdPlacementBanner&) {}
    virtual void loadRectBanner(const std::string&, AdCallBack) {}
    virtual bool showRectBanner(const std::string& placement, int pos, float width, int maxH, float dxCenter,
                                float dyVertical, AdCallBack cb);
    virtual void hideRectBanner() {}
    virtual void destroyRectBanner() {}
    // 20-24: native banner.
    virtual void tryLoadBnNt(AdPlacementNative&) {}
    virtual bool showBnNt(const std::string&, int /*pos*/, int /*width*/, int /*maxH*/, AdCallBack, float) {
        return false;
    }
    virtual void loadBnNt(const std::string&, AdCallBack) {}
    virtual void hideBnNt() {}
    virtual void destroyBnNt() {}
    // 25-28: rectangle native.
    virtual void tryLoadRectNt(AdPlacementNative&) {}
    virtual bool showRectNt(const std::string&, int /*pos*/, int /*orien*/, float, float, float, float, AdCallBack) {
        return false;
    }
    virtual void loadRectNt(const std::string&, AdCallBack) {}
    virtual void hideRectNt() {}
    // 29-33: native in a screen slot.
    virtual void tryLoadNative(AdPlacementNative&, int /*idxId*/, AdsNativeObject*, AdCallBack) {}
    // Refuses silently: neither the slot object nor the callback is touched.
    virtual void loadNative(const std::string&, AdsNativeObject*, AdCallBack) {}
    virtual bool showNative(const std::string&, AdsNativeObject*, bool /*isRefresh*/, AdCallBack) { return false; }
    virtual void freeNative(AdsNativeObject* /*adsNative*/) {}
    virtual void freeAllNative() {}
    // 34-37: native collapsible.
    virtual void tryLoadNtCl(AdPlacementNative&, AdCallBack) {}
    virtual void loadNtCl(const std::string&, AdCallBack) {}
    virtual bool showNtCl(const std::string&, int /*pos*/, int /*width*/, float, bool /*isHideBtClose*/, AdCallBack) {
        return false;
    }
    virtual void hideNtCl() {}
    // 38-43: native full-screen.
    virtual void tryLoadNativeFull(AdPlacementFull&) {}
    virtual void loadNativeFull(const std::string&, AdCallBack) {}
    virtual bool showNativeFull(const std::string&, float /*timeDelay*/, int /*timeNtDl*/, bool /*isHideBtClose*/,
                                bool /*isShow2*/, int /*timeClose*/, bool /*isAutoCloseWhenClick*/, AdCallBack) {
        return false;
    }
    virtual void tryLoadNativeIcFull(AdPlacementFull&) {}
    virtual void loadNativeIcFull(const std::string&, AdCallBack) {}
    virtual bool showNativeIcFull(const std::string&, float, int, bool, bool, int, bool, AdCallBack) { return false; }
    // 44-48: interstitial.
    [[nodiscard]] virtual std::string getFullNetName() const { return fullAdNetwork; }
    virtual void clearCurrFull(const std::string& /*placement*/) {}
    virtual void tryLoadFull(AdPlacementFull&) {}
    virtual void loadFull(const std::string& placement, AdCallBack cb);
    virtual bool showFull(const std::string&, float /*timeDelay*/, bool /*isShow2*/, AdCallBack) { return false; }
    // 49-56: rewarded interstitial and rewarded unit shown as interstitial.
    [[nodiscard]] virtual std::string getFullRwInterNetName() const { return fullRwInterAdNetwork; }
    virtual void tryLoadFullRwInter(AdPlacementFull&) {}
    virtual void loadFullRwInter(const std::string&, AdCallBack) {}
    virtual bool showFullRwInter(const std::string&, float, bool, AdCallBack) { return false; }
    [[nodiscard]] virtual std::string getFullRwRwNetName() const { return fullRwRwAdNetwork; }
    virtual void tryLoadFullRwRw(AdPlacementFull&) {}
    virtual void loadFullRwRw(const std::string&, AdCallBack) {}
    virtual bool showFullRwRw(const std::string&, float, bool, AdCallBack) { return false; }
    // 57-61: rewarded.
    [[nodiscard]] virtual std::string getGiftNetName() const { return giftAdNetwork; }
    virtual void clearCurrGift(const std::string& /*placement*/) {}
    virtual void tryloadGift(AdPlacementFull&) {}
    virtual void loadGift(const std::string& placement, AdCallBack cb);
    virtual bool showGift(const std::string&, float /*timeDelay*/, AdCallBack) { return false; }
    // 62-63: set-up.
    virtual void InitAds() {}
    // Hook for an adapter's own set-up, called at the end of onCreate when the ids are already in
    // place.
    virtual void AdsAwake() {}
    /// Refreshes the floor tables from the ads configuration's placement strings (AdMob).
    virtual void checkFloorInitRemote() {}
    /// Rebuild the default placements from the configuration's floor lists (myTarget, Yandex).
    virtual void initBanner() {}
    virtual void initFull() {}
    virtual void initGift() {}
    // 64-70: loaded queries, 0 nothing, 1 loaded, 2 loaded from the high-priority head.
    [[nodiscard]] virtual int getOpenAdLoaded(const std::string& placement) { return loaded(getPlOpenAd(placement)); }
    // Asks as a show would, so when the kind's row allows any loaded record, a different placement
    // that is ready makes this answer 1.
    [[nodiscard]] virtual int getNativeFullLoaded(const std::string& placement) {
        return loaded(getPlNtFull(placement, true));
    }
    [[nodiscard]] virtual int getNativeIcFullLoaded(const std::string& placement) {
        return loaded(getPlNtIcFull(placement, true));
    }
    // The versions here answer only 0 or 1; an adapter has to override them to report 2. An
    // unloaded placement can still give 1 through another loaded record, matching what getPlFull
    // would return for a show.
    [[nodiscard]] virtual int getFullLoaded(const std::string& placement) { return loaded(getPlFull(placement, true)); }
    [[nodiscard]] virtual int getFullRwInterLoaded(const std::string& placement) {
        return loaded(getPlFullRwInter(placement, true));
    }
    [[nodiscard]] virtual int getFullRwRwLoaded(const std::string& placement) {
        return loaded(getPlFullRwRw(placement, true));
    }
    // Looks without the show flag, so only the named record or its fallback counts, not just any
    // loaded one.
    [[nodiscard]] virtual int getGiftLoaded(const std::string& placement) { return loaded(getPlGift(placement)); }

    // Ids in force, stored under "mem_df{adsType}_..._id".
    void setBannerId(const std::optional<std::string>& adid);
    [[nodiscard]] const std::string& getFullId() const { return fullId; }
    void setFullId(const std::optional<std::string>& adid);
    [[nodiscard]] const std::string& getGiftId() const { return giftId; }
    void setGiftId(const std::optional<std::string>& adid);

    // Lookups; none creates a record.
    [[nodiscard]] AdPlacementFull* getPlOpenAd(std::string_view placement) const;
    [[nodiscard]] AdPlacementBanner* getPlBanner(std::string_view placement, int type) const;
    [[nodiscard]] AdPlacementNative* getPlBnNt(std::string_view placement) const;
    [[nodiscard]] AdPlacementNative* getPlNt(std::string_view placement) const;
    [[nodiscard]] AdPlacementNative* getPlNtCl(std::string_view placement) const;
    [[nodiscard]] AdPlacementNative* getPlRectNt(std::string_view placement) const;
    // With is4Show set, the record returned may belong to another placement, so read its placement
    // field instead of assuming the requested name. Null means that neither the name nor a
    // fallback was found and no loaded record could stand in.
    [[nodiscard]] AdPlacementFull* getPlNtFull(std::string_view placement, bool is4Show) const;
    [[nodiscard]] AdPlacementFull* getPlNtIcFull(std::string_view placement, bool is4Show) const;
    [[nodiscard]] AdPlacementFull* getPlFull(std::string_view placement, bool is4Show) const;
    [[nodiscard]] AdPlacementFull* getPlFullRwInter(std::string_view placement, bool is4Show) const;
    [[nodiscard]] AdPlacementFull* getPlFullRwRw(std::string_view placement, bool is4Show) const;
    [[nodiscard]] AdPlacementFull* getPlGift(std::string_view placement) const;

    /// The kind's record for a name by the kind's lookup rule.
    template <class T>
    [[nodiscard]] static T* lookup(const PlacementTable<T>& table, AdKind kind, std::string_view placement,
                                   bool is4Show);

    /// An interstitial of this placement closed: preload again 2 s later.
    void onFullClose(const std::string& placement);
    /// A rewarded ad of this placement closed: preload again 2 s later when the controller asks for it.
    void onGiftClose(const std::string& placement);

protected:
    // An override that skips this one leaves the ids unset and AdsAwake uncalled.
    void onCreate() override;

    // Reads the record's own isloaded, not the flags of its single ids, so an adapter must keep
    // that field in step. A null record counts as not loaded.
    [[nodiscard]] static int loaded(const AdPlacementBase* record) { return record && record->isloaded ? 1 : 0; }
    [[nodiscard]] std::string storedKey(std::string_view kind) const;

private:
    bool m_isEnable = false;
    int m_adsFullSubType = 0;
};

// Works in three stages: rewrite the name by the kind's rule, search for it and then for a
// fallback, and finally, for a show, accept another loaded record if the first find is not loaded.
// It only reads the table, yet returns a record the caller can modify.
template <class T>
T* AdsBase::lookup(const PlacementTable<T>& table, AdKind kind, std::string_view placement, bool is4Show) {
    const AdKindRow& row = adKindRow(kind);
    std::string name(placement);
    if (row.rule == LookupRule::OpenAdRewrite) {
        // Full-screen names map to app-open ones: "full_main" and plain "main" both become
        // "openad_main", while "openad_main" stays. The replacement covers every "full_" in the
        // name, not just the leading one.
        if (name.starts_with("full_"))
            name = replaceAll(name, "full_", "openad_");
        else if (!name.starts_with("openad_"))
            name = "openad_" + name;
    } else if (row.rule == LookupRule::FullPrefixed) {
        // "level" is searched as "full_level". The rewrite comes before the "full_2_" test below,
        // so "2_win" becomes "full_2_win" and gets the second default as well.
        name = withPrefix(name, "full_");
    }
    T* found = table.find(name);
    // Missing full-screen names fall back in steps: "full_2_win" tries "full_2_default" and then
    // "full_default", whereas "full_win" goes directly to "full_default". The row's own fallback
    // is not used for these two rules.
    if (!found && (row.rule == LookupRule::FullScreen || row.rule == LookupRule::FullPrefixed)) {
        if (name.starts_with("full_2_")) found = table.find(PLFull2Default);
        if (!found) found = table.find(PLFullDefault);
    } else if (!found) {
        // Can still be null if the fallback was not filed either.
        found = table.find(row.fallback);
    }
    // A loaded find is kept, so the requested placement, or its fallback, wins over other loaded
    // records.
    if (!is4Show || !row.anyLoadedForShow || (found && found->isloaded)) return found;
    // Starting from the first find means that with nothing loaded the caller still gets the
    // unloaded record, or null if there was none.
    T* answer = found;
    for (const auto& record : table)
        if (record->isloaded) answer = record.get();
    return answer;
}

} // namespace korvel
