// The show requests of every AdMob kind: the full-screen ones go to their channel, the banner kinds share one
// show routine.

#include "platform/core/Log.h"
#include "sdk/ads/admob/AdsAdmobMy.h"
#include "sdk/ads/admob/AdsAdmobMyBridge.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SdkUtil.h"

namespace korvel {

bool AdsAdmobMy::showOpenAd(const std::string& placement, float timeDelay, bool isShow2, bool isDelay, AdCallBack cb) {
    return showFullScreen(AdKind::OpenAd, placement, {.timeDelay = timeDelay, .isShow2 = isShow2, .isDelay = isDelay},
                          cb);
}
bool AdsAdmobMy::showNativeFull(const std::string& placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                                bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) {
    // These values are positional, so they must follow the field order of FullShow. The literal
    // false is isDelay, which showFullScreen() reads for the app-open kind alone.
    return showFullScreen(AdKind::NtFull, placement,
                          {timeDelay, isShow2, false, timeNtDl, timeClose, isHideBtClose, isAutoCloseWhenClick}, cb);
}
bool AdsAdmobMy::showNativeIcFull(const std::string& placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                                  bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) {
    return showFullScreen(AdKind::NtIcFull, placement,
                          {timeDelay, isShow2, false, timeNtDl, timeClose, isHideBtClose, isAutoCloseWhenClick}, cb);
}
bool AdsAdmobMy::showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return showFullScreen(AdKind::Full, placement, {.timeDelay = timeDelay, .isShow2 = isShow2}, cb);
}
bool AdsAdmobMy::showFullRwInter(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return showFullScreen(AdKind::FullRwInter, placement, {.timeDelay = timeDelay, .isShow2 = isShow2}, cb);
}
bool AdsAdmobMy::showFullRwRw(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return showFullScreen(AdKind::FullRwRw, placement, {.timeDelay = timeDelay, .isShow2 = isShow2}, cb);
}
bool AdsAdmobMy::showGift(const std::string& placement, float timeDelay, AdCallBack cb) {
    return showFullScreen(AdKind::Gift, placement, {.timeDelay = timeDelay}, cb);
}

// Turns the arguments into a request that says when and how to show, then hands it to the kind's
// channel, whose answer is returned. The native command captures kind and args by value, so it
// stays valid if the channel runs it after this call has returned.
bool AdsAdmobMy::showFullScreen(AdKind kind, const std::string& placement, const FullShow& args, AdCallBack cb) {
    const auto& row = admobKindRow(kind);
    // The mediation reads these as the latest show's; the channel keeps each record's own.
    if (kind == AdKind::OpenAd)
        isOpenAd2 = args.isShow2;
    else if (row.family == AdmobFamily::NtFull)
        isFullNt2 = args.isShow2;
    else if (kind != AdKind::Gift)
        isFull2 = args.isShow2;
    FullScreenShow request{.second = args.isShow2};
    if (kind == AdKind::OpenAd) {
        // The requested delay only decides whether the show is queued; it then waits 0.1 s or none.
        const float queueDelay = args.isDelay ? 0.1f : 0.0f;
        // With isDelay set and timeDelay 0 the sum is 0.1, so the show is queued for 0.1 s. With
        // isDelay clear and timeDelay 2 it is queued with a wait of 0, not 2. With both at zero
        // queuedAfter stays unset.
        if (queueDelay + args.timeDelay > 0) request.queuedAfter = queueDelay;
    } else if (row.family == AdmobFamily::NtFull) {
        // The native kinds show at once, whatever the delay, with the close arguments of this request.
        request.command = [kind, args](const std::string& name) { return sendFullShow(kind, name, args); };
    } else {
        request.queuedAfter = queuedAfter(args.timeDelay);
    }
    return fullScreen(kind).show(placement, request, std::move(cb));
}

// Maps a full-screen kind to its bridge command. The kinds without one answer false.
std::optional<bool> AdsAdmobMy::sendFullShow(AdKind kind, const std::string& name, const FullShow& args) {
    switch (kind) {
    case AdKind::OpenAd: return AdsAdmobMyBridge::showOpenAd(name);
    case AdKind::NtFull:
        // The hide-button flag is sent negated. The close time goes before timeNtDl, the reverse
        // of the order in showNativeFull(); both are plain numbers, so a swap would compile
        // unnoticed.
        return AdsAdmobMyBridge::showNativeFull(name, !args.isHideBtClose, args.timeClose, args.timeNtDl,
                                                args.isAutoCloseWhenClick);
    case AdKind::NtIcFull:
        return AdsAdmobMyBridge::showNativeIcFull(name, !args.isHideBtClose, args.timeClose, args.timeNtDl,
                                                  args.isAutoCloseWhenClick);
    case AdKind::Full: return AdsAdmobMyBridge::showFull(name);
    case AdKind::FullRwInter: return AdsAdmobMyBridge::showFullRwInter(name);
    case AdKind::FullRwRw: return AdsAdmobMyBridge::showFullRwRw(name);
    case AdKind::Gift: return AdsAdmobMyBridge::showGift(name);
    default: return false;
    }
}

bool AdsAdmobMy::showBanner(const std::string& placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter,
                            bool highP) {
    isShowHighPriorityBanner = highP;
    // The width and offset are also kept in members that showBnNt() writes too, so they hold the
    // values of whichever of the two was asked for last.
    bnWidth = width;
    bnDxCenter = dxCenter;
    return showBannerKind(AdKind::Banner, placement,
                          {.pos = pos, .width = float(width), .maxH = maxH, .dxCenter = dxCenter, .highP = highP}, cb);
}

bool AdsAdmobMy::showCollapseBanner(const std::string& placement, int pos, int width, int maxH, float dxCenter,
                                    AdCallBack cb) {
    // Kept beyond this call: the Dismissed report of a NativeCl ad passes this width and offset to
    // the helper.
    bnClWidth = width;
    bnClDxCenter = dxCenter;
    const auto* rule = advhelper ? advhelper->getCfAdsPlacement(placement, -1) : nullptr;
    // Read when the collapse is dismissed: 1 allows the reload timer to restart, 2 switches to a
    // plain banner. Without a rule the value is -1, which does neither.
    flagChangecl2Nm = rule ? rule->flagShow : -1;
    return showBannerKind(AdKind::Collapse, placement,
                          {.pos = pos, .width = float(width), .maxH = maxH, .dxCenter = dxCenter}, cb);
}

bool AdsAdmobMy::showRectBanner(const std::string& placement, int pos, float width, int maxH, float dxCenter,
                                float dyVertical, AdCallBack cb) {
    // The rectangle keeps its width as a float all the way to the bridge, unlike the banner kinds.
    bnRectWidth = width;
    bnRectDxCenter = dxCenter;
    bnRectDyVertical = dyVertical;
    return showBannerKind(AdKind::Rect, placement,
                          {.pos = pos, .width = width, .maxH = maxH, .dxCenter = dxCenter, .dyVertical = dyVertical},
                          cb);
}

bool AdsAdmobMy::showBnNt(const std::string& placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter) {
    bnWidth = width;
    bnDxCenter = dxCenter;
    return showBannerKind(AdKind::BnNt, placement,
                          {.pos = pos, .width = float(width), .maxH = maxH, .dxCenter = dxCenter}, cb);
}

bool AdsAdmobMy::showRectNt(const std::string& placement, int pos, int orien, float width, float height, float dx,
                            float dy, AdCallBack cb) {
    rectntWith = width, rectntHeight = height, rectntdx = dx, rectntdy = dy;
    // The offsets dx and dy travel in the dxCenter and dyVertical fields. No maxH is given, as the
    // RectNt command does not send one.
    return showBannerKind(
        AdKind::RectNt, placement,
        {.pos = pos, .width = width, .dxCenter = dx, .dyVertical = dy, .height = height, .orien = orien}, cb);
}

// Maps a banner kind to its bridge command, each taking only the fields it needs. NativeCl is not
// among them, since showNtCl() sends its own command.
bool AdsAdmobMy::sendBannerShow(AdKind kind, const std::string& name, const BannerShow& a) {
    // The orientation comes from the helper's banner state, or is 0 without a helper. RectNt
    // ignores it and sends the orientation its caller gave.
    const int orien = advhelper ? static_cast<int>(advhelper->banner().bnOrien()) : 0;
    // The fraction is cut off, so 320.9 becomes 320; Rect and RectNt use the float in a.width
    // instead.
    const int width = static_cast<int>(a.width);
    switch (kind) {
    case AdKind::Banner: return AdsAdmobMyBridge::showBanner(name, a.pos, width, a.maxH, orien, a.dxCenter);
    case AdKind::Collapse: return AdsAdmobMyBridge::showBannerCl(name, a.pos, width, a.maxH, orien, a.dxCenter);
    case AdKind::Rect: return AdsAdmobMyBridge::showBannerRect(name, a.pos, a.width, a.maxH, a.dxCenter, a.dyVertical);
    case AdKind::BnNt:
        // The refresh setting is read at each show, so a changed preference takes effect with the
        // next one; 20 stands in when none is stored.
        return AdsAdmobMyBridge::showBnNt(name, a.pos, width, a.maxH, orien, a.dxCenter,
                                          PlayerPrefsBase::Instance().getInt("cf_bnnt_refresh", 20));
    case AdKind::RectNt:
        return AdsAdmobMyBridge::showRectNt(name, a.pos, a.orien, a.width, a.height, a.dxCenter, a.dyVertical);
    default: return false;
    }
}

// Shared show routine with three paths: a load already running, a loaded item at hand, or nothing
// loaded. It answers true only on the second path. The callback is stored on the first, told
// AD_SHOW on the second, and given to the new load on the third.
bool AdsAdmobMy::showBannerKind(AdKind kind, const std::string& placement, const BannerShow& args, AdCallBack cb) {
    AdPlacementBase* adpl = record(kind, placement, true);
    if (!adpl) {
        callBack(cb, AD_State::AD_LOAD_FAIL);
        return false;
    }
    // Banner and native records each carry their own isShow and posBanner, so the casts pick
    // whichever type this kind uses; the other one yields null and is skipped.
    if (auto* b = dynamic_cast<AdPlacementBanner*>(adpl)) b->isShow = true, b->posBanner = args.pos;
    if (auto* n = dynamic_cast<AdPlacementNative*>(adpl)) n->isShow = true, n->posBanner = args.pos;
    // Keeps the name the caller asked for, which can differ from the record's own when the lookup
    // falls back. If "cl_home" is served by "cl_default", the plugin is sent "cl_default" while
    // click and paid reports use "cl_home".
    adpl->showPl = placement;
    // Only the plain and the native banner take the slot from the other networks' banners.
    const int hideOthers = kind == AdKind::Banner ? adsType : kind == AdKind::BnNt ? 20 : -1;
    auto* helper = advhelper.tryGet();
    bool anyLoaded = false;
    for (const auto& item : adpl->adECPM.list) anyLoaded = anyLoaded || item.isLoaded;
    if (adpl->isLoading) {
        // Replaces the callback of an earlier request on this record, so only the latest one stays
        // in cbLoad.
        adpl->cbLoad = cb;
        if (anyLoaded && kind == AdKind::Collapse) {
            isShowingCollapse = true;
            if (tChangeCl2Nm > 0) tChangeCl2Nm = 0;
        }
        // The command is sent even during a load. Other networks' banners are hidden only if some
        // item is already loaded, so that an empty slot does not push them out.
        sendBannerShow(kind, adpl->placement, args);
        if (anyLoaded && helper && hideOthers >= 0) helper->hideOtherBanner(hideOthers);
        return false;
    }
    // Reached only when no load is running, so a show request made during a load leaves the
    // new-ids flag standing.
    newIds(kind) = false;
    // The other kinds go back to the first id of the list, while Rect keeps its position.
    if (kind != AdKind::Rect) adpl->adECPM.idxCurrEcpm = 0;
    // The first loaded item in list order decides: the loop sends one show and returns, so later
    // items are not looked at.
    for (auto& item : adpl->adECPM.list) {
        if (!item.isLoaded) continue;
        if (kind == AdKind::Collapse) isShowingCollapse = true;
        sendBannerShow(kind, adpl->placement, args);
        if (helper && hideOthers >= 0) helper->hideOtherBanner(hideOthers);
        if (auto* banner = dynamic_cast<AdPlacementBanner*>(adpl)) {
            // isShow records that a banner was asked for; isRealShow is added only here, where a
            // loaded one backs the request. hideKind() clears both.
            banner->isRealShow = true;
            // A banner that has been on screen too long is loaded afresh behind the one shown.
            const std::int64_t age = SdkUtil::CurrentTimeMilis() / 1000 - item.timeShow;
            // The age is in whole seconds, so timeShow must be in seconds too. At 1,061,500 ms
            // with a timeShow of 1,000 the age is 61, which passes a limit of 60.
            if (helper && age >= helper->currConfig().timeReloadBanner) start(waitLoadNext(kind, *banner));
        }
        callBack(cb, AD_State::AD_SHOW);
        // Only a positive value is put back to 0; a negative one must stay as it is.
        if (kind == AdKind::Collapse && tChangeCl2Nm > 0) tChangeCl2Nm = 0;
        return true;
    }
    // With nothing loaded, the show command goes out before the load starts. Other networks'
    // banners stay, since there is nothing yet to replace them.
    sendBannerShow(kind, adpl->placement, args);
    load(kind, placement, cb);
    return false;
}

// Shows a NativeCl record through its own command. The callback is used only when no record is
// found; otherwise the caller has just the return value.
bool AdsAdmobMy::showNtCl(const std::string& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                          AdCallBack cb) {
    auto* adpl = static_cast<AdPlacementNative*>(record(AdKind::NativeCl, placement, true));
    if (!adpl) {
        callBack(cb, AD_State::AD_LOAD_FAIL);
        return false;
    }
    adpl->isShow = true;
    adpl->showPl = placement;
    // The first show after a load uses up the isloaded mark. Later shows pass on hasLoaded, and a
    // record with neither mark is refused before the bridge is called.
    if (adpl->isloaded)
        adpl->isloaded = false;
    else if (!adpl->hasLoaded)
        return false;
    // Closing on a click needs a positive setting; without a helper it is off.
    const bool closeOnClick = advhelper && advhelper->isNtclCloseWhenClick() > 0;
    return AdsAdmobMyBridge::showNativeCl(adpl->placement, pos, width, dxCenter, isHideBtClose, closeOnClick);
}

// In-screen natives cannot be shown through this call, so the caller is told of a load failure at
// once.
bool AdsAdmobMy::showNative(const std::string&, AdsNativeObject*, bool, AdCallBack cb) {
    callBack(cb, AD_State::AD_LOAD_FAIL);
    return false;
}

// Hides a whole kind, because the bridge's hide commands carry no placement name; the show flags
// of each record are therefore cleared first. With destroy set, the records also lose their loaded
// mark, except those of BnNt.
void AdsAdmobMy::hideKind(AdKind kind, bool destroy) {
    forEachRecord(kind, [&](AdPlacementBase& adpl) {
        if (auto* b = dynamic_cast<AdPlacementBanner*>(&adpl)) b->isShow = false, b->isRealShow = false;
        if (auto* n = dynamic_cast<AdPlacementNative*>(&adpl)) n->isShow = false;
        if (destroy && kind != AdKind::BnNt) adpl.isloaded = false;
    });
    switch (kind) {
    case AdKind::Banner: AdsAdmobMyBridge::hideBanner(); break;
    // Collapse is the one kind with a separate destroy command. For the others, destroy changes
    // only the records and the plugin gets the same hide command.
    case AdKind::Collapse:
        isShowingCollapse = false;
        if (destroy)
            AdsAdmobMyBridge::destroyBannerCl();
        else
            AdsAdmobMyBridge::hideBannerCl();
        break;
    case AdKind::Rect: AdsAdmobMyBridge::hideBannerRect(); break;
    case AdKind::BnNt: AdsAdmobMyBridge::hideBnNt(); break;
    case AdKind::NativeCl: AdsAdmobMyBridge::hideNativeCl(); break;
    case AdKind::RectNt: AdsAdmobMyBridge::hideRectNt(); break;
    // The remaining kinds have no hide command here, so only their records change.
    default: break;
    }
}

} // namespace korvel
