/*
 * Binds a long list of named static references to the events of one AdMob channel and declares the
 * static commands that configure, load, show and hide each ad kind. A request leaves through a
 * command such as loadBanner, and its outcome comes back later on the event of the same kind. A
 * load therefore has two answers: the returned bool says whether the request left, the event says
 * how it ended. Commands and events need no object at the call site; Instance holds the registered
 * bridge. The references are bound during static initialisation, so the channel has to be
 * available that early.
 */
#pragma once
// The AdMob adapter's only way to the AdMob plugin and back. Commands go to the registered bridge's proxy, read
// atomically, and answer as a refusal when there is none; reports come back as class-wide events, raised on the
// main thread through the action queue, clicks at once on the plugin's thread.

#include "platform/core/Handle.h"
#include "sdk/ads/admob/AdmobChannel.h"
#include "sdk/ads/admob/AdmobNamedReports.h"

#include <cstdint>
#include <string>

namespace korvel {

// Passing the class to AdmobNamedReports as its own template argument gives that base the concrete
// type at compile time. The class is final, so the becomeInstance below is the last override.
class AdsAdmobMyBridge final : public AdmobBridgeBase, public AdmobNamedReports<AdsAdmobMyBridge> {
public:
    // One handle for the whole program, since an inline static is shared by all translation units.
    // It starts without a bridge and is filled by becomeInstance; a later bridge that registers
    // replaces the earlier one.
    static inline Handle<AdsAdmobMyBridge> Instance;

    AdsAdmobMyBridge();

    // The inline references below call this through event() while statics are still being
    // initialised. It must therefore return a working channel without relying on another file's
    // globals having been constructed first.
    static AdmobChannel& channel();
    /// The event of one kind and outcome, for subscribing.
    static BridgeEvent& event(AdmobKind kind, AdmobOutcome outcome) { return channel().event(kind, outcome); }

    // The events by name, one per kind and outcome; the finish-show events are never raised.
    static inline BridgeEvent& onOpenAdLoaded = event(AdmobKind::OpenAd, AdmobOutcome::Loaded);
    // These names are references, not events of their own. Subscribing through onOpenAdLoadFail
    // and through event(AdmobKind::OpenAd, AdmobOutcome::LoadFail) reaches the same object, so
    // doing both registers a handler twice. A reference can't be bound again, so the channel has
    // to keep its events in place for as long as the names are used.
    static inline BridgeEvent& onOpenAdLoadFail = event(AdmobKind::OpenAd, AdmobOutcome::LoadFail);
    static inline BridgeEvent& onOpenAdFailedToShow = event(AdmobKind::OpenAd, AdmobOutcome::FailedToShow);
    static inline BridgeEvent& onOpenAdShowed = event(AdmobKind::OpenAd, AdmobOutcome::Showed);
    // Clicks skip the action queue, so a click handler may run before the queued Showed handler of
    // the same ad. It should not count on state that the Showed handler sets.
    static inline BridgeEvent& onOpenAdClick = event(AdmobKind::OpenAd, AdmobOutcome::Click);
    static inline BridgeEvent& onOpenAdImpresstion = event(AdmobKind::OpenAd, AdmobOutcome::Impression);
    static inline BridgeEvent& onOpenAdDismissed = event(AdmobKind::OpenAd, AdmobOutcome::Dismissed);
    static inline BridgeEvent& onOpenAdPaid = event(AdmobKind::OpenAd, AdmobOutcome::Paid);
    static inline BridgeEvent& onBNLoaded = event(AdmobKind::Banner, AdmobOutcome::Loaded);
    // A failure here ends one floor of the waterfall, not the whole request. With three ad ids in
    // the list, the adapter may see this event three times, for index 0, 1 and 2, before the
    // caller's callback gets AD_LOAD_FAIL.
    static inline BridgeEvent& onBNLoadFail = event(AdmobKind::Banner, AdmobOutcome::LoadFail);
    // For the banner kinds, Open in a name stands for the Showed outcome and Close for Dismissed.
    // They have no name for FailedToShow; that event can only be reached through event().
    static inline BridgeEvent& onBNOpen = event(AdmobKind::Banner, AdmobOutcome::Showed);
    static inline BridgeEvent& onBNClick = event(AdmobKind::Banner, AdmobOutcome::Click);
    static inline BridgeEvent& onBNImpression = event(AdmobKind::Banner, AdmobOutcome::Impression);
    static inline BridgeEvent& onBNClose = event(AdmobKind::Banner, AdmobOutcome::Dismissed);
    static inline BridgeEvent& onBNPaid = event(AdmobKind::Banner, AdmobOutcome::Paid);
    // Collapse is a kind of its own beside Banner, so a handler on onBNLoaded hears nothing of a
    // collapse banner. Code that follows both has to subscribe to both sets.
    static inline BridgeEvent& onBNClLoaded = event(AdmobKind::Collapse, AdmobOutcome::Loaded);
    static inline BridgeEvent& onBNClLoadFail = event(AdmobKind::Collapse, AdmobOutcome::LoadFail);
    static inline BridgeEvent& onBNClOpen = event(AdmobKind::Collapse, AdmobOutcome::Showed);
    static inline BridgeEvent& onBNClClick = event(AdmobKind::Collapse, AdmobOutcome::Click);
    static inline BridgeEvent& onBNClImpression = event(AdmobKind::Collapse, AdmobOutcome::Impression);
    static inline BridgeEvent& onBNClClose = event(AdmobKind::Collapse, AdmobOutcome::Dismissed);
    static inline BridgeEvent& onBNClPaid = event(AdmobKind::Collapse, AdmobOutcome::Paid);
    static inline BridgeEvent& onBNRectLoaded = event(AdmobKind::Rect, AdmobOutcome::Loaded);
    static inline BridgeEvent& onBNRectLoadFail = event(AdmobKind::Rect, AdmobOutcome::LoadFail);
    static inline BridgeEvent& onBNRectOpen = event(AdmobKind::Rect, AdmobOutcome::Showed);
    static inline BridgeEvent& onBNRectClick = event(AdmobKind::Rect, AdmobOutcome::Click);
    static inline BridgeEvent& onBNRectImpression = event(AdmobKind::Rect, AdmobOutcome::Impression);
    static inline BridgeEvent& onBNRectClose = event(AdmobKind::Rect, AdmobOutcome::Dismissed);
    static inline BridgeEvent& onBNRectPaid = event(AdmobKind::Rect, AdmobOutcome::Paid);
    // BNNative in the event names is the kind BnNt, which is also the spelling the commands use:
    // loadBnNt is answered on onBNNativeLoaded or onBNNativeLoadFail.
    static inline BridgeEvent& onBNNativeLoaded = event(AdmobKind::BnNt, AdmobOutcome::Loaded);
    static inline BridgeEvent& onBNNativeLoadFail = event(AdmobKind::BnNt, AdmobOutcome::LoadFail);
    static inline BridgeEvent& onBNNativeOpen = event(AdmobKind::BnNt, AdmobOutcome::Showed);
    static inline BridgeEvent& onBNNativeClick = event(AdmobKind::BnNt, AdmobOutcome::Click);
    static inline BridgeEvent& onBNNativeImpression = event(AdmobKind::BnNt, AdmobOutcome::Impression);
    static inline BridgeEvent& onBNNativeClose = event(AdmobKind::BnNt, AdmobOutcome::Dismissed);
    static inline BridgeEvent& onBNNativePaid = event(AdmobKind::BnNt, AdmobOutcome::Paid);
    // Unlike the banner kinds, NativeCl has a name for FailedToShow. Its loads still walk their
    // floors with the banner rules in AdsAdmobMy::tryLoad.
    static inline BridgeEvent& onNativeClLoaded = event(AdmobKind::NativeCl, AdmobOutcome::Loaded);
    static inline BridgeEvent& onNativeClLoadFail = event(AdmobKind::NativeCl, AdmobOutcome::LoadFail);
    static inline BridgeEvent& onNativeClFailedToShow = event(AdmobKind::NativeCl, AdmobOutcome::FailedToShow);
    static inline BridgeEvent& onNativeClShowed = event(AdmobKind::NativeCl, AdmobOutcome::Showed);
    static inline BridgeEvent& onNativeClClick = event(AdmobKind::NativeCl, AdmobOutcome::Click);
    static inline BridgeEvent& onNativeClImpresstion = event(AdmobKind::NativeCl, AdmobOutcome::Impression);
    static inline BridgeEvent& onNativeClDismissed = event(AdmobKind::NativeCl, AdmobOutcome::Dismissed);
    static inline BridgeEvent& onNativeClPaid = event(AdmobKind::NativeCl, AdmobOutcome::Paid);
    // RectNt has five names only: loaded, load fail, click, impression and paid. Its Showed and
    // Dismissed outcomes have no name here.
    static inline BridgeEvent& onRectNativeLoaded = event(AdmobKind::RectNt, AdmobOutcome::Loaded);
    static inline BridgeEvent& onRectNativeLoadFail = event(AdmobKind::RectNt, AdmobOutcome::LoadFail);
    static inline BridgeEvent& onRectNativeClick = event(AdmobKind::RectNt, AdmobOutcome::Click);
    static inline BridgeEvent& onRectNativeImpression = event(AdmobKind::RectNt, AdmobOutcome::Impression);
    static inline BridgeEvent& onRectNativePaid = event(AdmobKind::RectNt, AdmobOutcome::Paid);
    // Every line in this list has the same type, so a wrong kind or outcome still compiles and
    // quietly ties the name to another event. When adding or copying a line, check the name
    // against both arguments.
    static inline BridgeEvent& onNativeFullLoaded = event(AdmobKind::NtFull, AdmobOutcome::Loaded);
    static inline BridgeEvent& onNativeFullLoadFail = event(AdmobKind::NtFull, AdmobOutcome::LoadFail);
    static inline BridgeEvent& onNativeFullFailedToShow = event(AdmobKind::NtFull, AdmobOutcome::FailedToShow);
    static inline BridgeEvent& onNativeFullShowed = event(AdmobKind::NtFull, AdmobOutcome::Showed);
    static inline BridgeEvent& onNativeFullClick = event(AdmobKind::NtFull, AdmobOutcome::Click);
    static inline BridgeEvent& onNativeFullImpresstion = event(AdmobKind::NtFull, AdmobOutcome::Impression);
    static inline BridgeEvent& onNativeFullDismissed = event(AdmobKind::NtFull, AdmobOutcome::Dismissed);
    static inline BridgeEvent& onNativeFullFinishShow = event(AdmobKind::NtFull, AdmobOutcome::FinishShow);
    static inline BridgeEvent& onNativeFullPaid = event(AdmobKind::NtFull, AdmobOutcome::Paid);
    // NtIcFull mirrors the NtFull set one for one. The two kinds load and show through separate
    // commands, so their reports stay apart although the names differ by two letters.
    static inline BridgeEvent& onNativeIcFullLoaded = event(AdmobKind::NtIcFull, AdmobOutcome::Loaded);
    static inline BridgeEvent& onNativeIcFullLoadFail = event(AdmobKind::NtIcFull, AdmobOutcome::LoadFail);
    static inline BridgeEvent& onNativeIcFullFailedToShow = event(AdmobKind::NtIcFull, AdmobOutcome::FailedToShow);
    static inline BridgeEvent& onNativeIcFullShowed = event(AdmobKind::NtIcFull, AdmobOutcome::Showed);
    static inline BridgeEvent& onNativeIcFullClick = event(AdmobKind::NtIcFull, AdmobOutcome::Click);
    static inline BridgeEvent& onNativeIcFullImpresstion = event(AdmobKind::NtIcFull, AdmobOutcome::Impression);
    static inline BridgeEvent& onNativeIcFullDismissed = event(AdmobKind::NtIcFull, AdmobOutcome::Dismissed);
    static inline BridgeEvent& onNativeIcFullFinishShow = event(AdmobKind::NtIcFull, AdmobOutcome::FinishShow);
    static inline BridgeEvent& onNativeIcFullPaid = event(AdmobKind::NtIcFull, AdmobOutcome::Paid);
    // Interstitial in the event names is the kind Full, driven by loadFull, showFull and
    // clearCurrFull.
    static inline BridgeEvent& onInterstitialLoaded = event(AdmobKind::Full, AdmobOutcome::Loaded);
    static inline BridgeEvent& onInterstitialLoadFail = event(AdmobKind::Full, AdmobOutcome::LoadFail);
    static inline BridgeEvent& onInterstitialFailedToShow = event(AdmobKind::Full, AdmobOutcome::FailedToShow);
    static inline BridgeEvent& onInterstitialShowed = event(AdmobKind::Full, AdmobOutcome::Showed);
    static inline BridgeEvent& onInterstitialClick = event(AdmobKind::Full, AdmobOutcome::Click);
    static inline BridgeEvent& onInterstitialImpresstion = event(AdmobKind::Full, AdmobOutcome::Impression);
    static inline BridgeEvent& onInterstitialDismissed = event(AdmobKind::Full, AdmobOutcome::Dismissed);
    static inline BridgeEvent& onInterstitialFinishShow = event(AdmobKind::Full, AdmobOutcome::FinishShow);
    static inline BridgeEvent& onInterstitialPaid = event(AdmobKind::Full, AdmobOutcome::Paid);
    // This kind has three spellings: RwInter in AdmobKind, FullRwInter in AdKind and in the
    // commands, and InterRwInter in the event names. RwRw follows the same pattern.
    static inline BridgeEvent& onInterRwInterLoaded = event(AdmobKind::RwInter, AdmobOutcome::Loaded);
    static inline BridgeEvent& onInterRwInterLoadFail = event(AdmobKind::RwInter, AdmobOutcome::LoadFail);
    static inline BridgeEvent& onInterRwInterFailedToShow = event(AdmobKind::RwInter, AdmobOutcome::FailedToShow);
    static inline BridgeEvent& onInterRwInterShowed = event(AdmobKind::RwInter, AdmobOutcome::Showed);
    static inline BridgeEvent& onInterRwInterClick = event(AdmobKind::RwInter, AdmobOutcome::Click);
    static inline BridgeEvent& onInterRwInterImpresstion = event(AdmobKind::RwInter, AdmobOutcome::Impression);
    static inline BridgeEvent& onInterRwInterDismissed = event(AdmobKind::RwInter, AdmobOutcome::Dismissed);
    static inline BridgeEvent& onInterRwInterFinishShow = event(AdmobKind::RwInter, AdmobOutcome::FinishShow);
    // Reward is bound for RwInter, RwRw and Gift alone. It is an outcome separate from Showed and
    // Dismissed, so neither of those tells that a reward was earned.
    static inline BridgeEvent& onInterRwInterReward = event(AdmobKind::RwInter, AdmobOutcome::Reward);
    static inline BridgeEvent& onInterRwInterPaid = event(AdmobKind::RwInter, AdmobOutcome::Paid);
    static inline BridgeEvent& onInterRwRwLoaded = event(AdmobKind::RwRw, AdmobOutcome::Loaded);
    static inline BridgeEvent& onInterRwRwLoadFail = event(AdmobKind::RwRw, AdmobOutcome::LoadFail);
    static inline BridgeEvent& onInterRwRwFailedToShow = event(AdmobKind::RwRw, AdmobOutcome::FailedToShow);
    static inline BridgeEvent& onInterRwRwShowed = event(AdmobKind::RwRw, AdmobOutcome::Showed);
    static inline BridgeEvent& onInterRwRwClick = event(AdmobKind::RwRw, AdmobOutcome::Click);
    static inline BridgeEvent& onInterRwRwImpresstion = event(AdmobKind::RwRw, AdmobOutcome::Impression);
    static inline BridgeEvent& onInterRwRwDismissed = event(AdmobKind::RwRw, AdmobOutcome::Dismissed);
    static inline BridgeEvent& onInterRwRwFinishShow = event(AdmobKind::RwRw, AdmobOutcome::FinishShow);
    static inline BridgeEvent& onInterRwRwReward = event(AdmobKind::RwRw, AdmobOutcome::Reward);
    static inline BridgeEvent& onInterRwRwPaid = event(AdmobKind::RwRw, AdmobOutcome::Paid);
    // Reward at the start of these names means the kind Gift, while at the end it means the
    // outcome. So onRewardLoaded says an ad has arrived, and onRewardReward is the one that
    // reports the reward itself.
    static inline BridgeEvent& onRewardLoaded = event(AdmobKind::Gift, AdmobOutcome::Loaded);
    static inline BridgeEvent& onRewardLoadFail = event(AdmobKind::Gift, AdmobOutcome::LoadFail);
    static inline BridgeEvent& onRewardFailedToShow = event(AdmobKind::Gift, AdmobOutcome::FailedToShow);
    static inline BridgeEvent& onRewardShowed = event(AdmobKind::Gift, AdmobOutcome::Showed);
    static inline BridgeEvent& onRewardClick = event(AdmobKind::Gift, AdmobOutcome::Click);
    static inline BridgeEvent& onRewardImpresstion = event(AdmobKind::Gift, AdmobOutcome::Impression);
    static inline BridgeEvent& onRewardDismissed = event(AdmobKind::Gift, AdmobOutcome::Dismissed);
    static inline BridgeEvent& onRewardFinishShow = event(AdmobKind::Gift, AdmobOutcome::FinishShow);
    static inline BridgeEvent& onRewardReward = event(AdmobKind::Gift, AdmobOutcome::Reward);
    static inline BridgeEvent& onRewardPaid = event(AdmobKind::Gift, AdmobOutcome::Paid);

    // Commands, main thread. Loads answer whether they reached a plugin.
    static void setLog(bool isLog);
    // The settings commands return nothing, so a caller can't tell from them whether a plugin took
    // the values.
    static void targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating);
    // All six values are plain ints passed by position, so swapped arguments compile without a
    // warning.
    static void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6);
    static void setCfNtdayClick(const std::string& cfdayclick);
    static void setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse);
    static void setCfNtCl(int v1, int v2, int v3, int v4);
    static void setCfNtClFbExcluse(int rows, int columns, const std::string& areaExcluse, int levelFlick);
    static void setTypeBnnt(bool isShowMedia);
    // AdsAdmobMy::tryLoad relies on a false from the banner loads: it clears the loading mark and
    // answers AD_LOAD_FAIL at once, because no report will follow a request that was never sent.
    // Returning true without sending would leave the record loading.
    static bool loadOpenAd(const std::string& placement, const std::string& adsId);
    // Takes no delay, although AdsAdmobMyIF::showOpenAd asks for one, so that argument has to be
    // supplied behind this call. The same holds for showFull, showFullRwInter and showFullRwRw.
    static bool showOpenAd(const std::string& placement);
    // The interface's banner loads also take an iPad flag. It is absent here, so callers don't
    // have to work it out.
    static bool loadBanner(const std::string& placement, const std::string& adsId);
    static bool loadBannerCl(const std::string& placement, const std::string& adsId);
    static bool loadBannerRect(const std::string& placement, const std::string& adsId);
    static bool loadBnNt(const std::string& placement, const std::string& adsId);
    // AdsAdmobMy::sendLoad passes the banner orientation cast to int, or 0 while there is no ads
    // helper. The two native full-screen loads get the same value.
    static bool loadNativeCl(const std::string& placement, const std::string& adsId, int orient);
    static bool loadRectNt(const std::string& placement, const std::string& adsId);
    static bool showBanner(const std::string& placement, int pos, int width, int maxH, int orien, float dxCenter);
    static bool showBannerCl(const std::string& placement, int pos, int width, int maxH, int orien, float dxCenter);
    // The rectangle takes its width as a float and adds a vertical offset, but has no orientation.
    // The other banner shows take an int width, so a float passed to them loses its fraction.
    static bool showBannerRect(const std::string& placement, int pos, float width, int maxH, float dxCenter,
                               float dyVertical);
    // Carries trefresh but no vertical offset, while AdsAdmobMyIF::showBnNt expects a dyVertical
    // between dxCenter and trefresh.
    static bool showBnNt(const std::string& placement, int pos, int width, int maxH, int orien, float dxCenter,
                         int trefresh);
    static bool showNativeCl(const std::string& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                             bool isLouWhenick);
    // Here orient comes straight after pos, and the four floats are width, height, dx and dy in
    // that order. The compiler can't catch a mix-up among them.
    static bool showRectNt(const std::string& placement, int pos, int orient, float width, float height, float dx,
                           float dy);
    static void hideBanner();
    static void hideBannerCl();
    // The one destroy command offered at this level. The interface also has destroys for Banner,
    // Rect and BnNt, but callers of this class can only hide those.
    static void destroyBannerCl();
    static void hideBannerRect();
    static void hideBnNt();
    static void hideNativeCl();
    static void hideRectNt();
    static bool loadNativeFull(const std::string& placement, const std::string& adsId, int orient);
    static bool loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient);
    // Has the same parameter list as showNativeIcFull. The two ints stand side by side, the
    // close-button time before the delay, and are easily swapped.
    static bool showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                               bool isAutoCloseWhenClick);
    static bool showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                 bool isAutoCloseWhenClick);
    static bool loadFull(const std::string& placement, const std::string& adsId);
    static bool loadFullRwInter(const std::string& placement, const std::string& adsId);
    static bool loadFullRwRw(const std::string& placement, const std::string& adsId);
    static bool loadGift(const std::string& placement, const std::string& adsId);
    static bool showFull(const std::string& placement);
    static bool showFullRwInter(const std::string& placement);
    static bool showFullRwRw(const std::string& placement);
    static bool showGift(const std::string& placement);
    // Full and Gift are the only kinds with a clear command; FullRwInter and FullRwRw have none.
    static void clearCurrFull(const std::string& placement);
    static void clearCurrGift(const std::string& placement);

protected:
    // Called through the base, which doesn't know the concrete type. Only this override can store
    // the object in the typed Instance handle.
    void becomeInstance() override { Instance = this; }
};

} // namespace korvel
