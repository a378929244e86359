/*
 * Ends a full-screen request at most once: closed is set before the callback runs, so a close
 * arriving later or from inside that callback delivers nothing more.
 */
#include "sdk/ads/core/ShowRequest.h"

#include "sdk/ads/core/AdsContext.h"

namespace korvel {

bool ShowRequest::closeOne(AdsContext& ads, AD_State state, const AdCallBack& to) {
    statusAds2 = statusAds2 - 1;
    if (statusAds2 > 0 || closed) return false;
    closed = true;
    ads.setAdsShowing(false);
    callBack(to, state);
    return true;
}

bool ShowRequest::closeAll(AdsContext& ads, AD_State state) {
    if (closed) return false;
    closed = true;
    statusAds2 = 0;
    ads.setAdsShowing(false);
    callBack(cb, state);
    return true;
}

} // namespace korvel
