#include "sdk/ads/core/ShowRequest.h"

#include "sdk/ads/core/AdsHelper.h"

namespace korvel {

bool ShowRequest::closeOne(AdsHelper& ads, AD_State state, const AdCallBack& to) {
    statusAds2 = statusAds2 - 1;
    if (statusAds2 > 0 || closed) return false;
    closed = true;
    ads.setIsAdsShowing(false);
    callBack(to, state);
    return true;
}

bool ShowRequest::closeAll(AdsHelper& ads, AD_State state) {
    if (closed) return false;
    closed = true;
    statusAds2 = 0;
    ads.setIsAdsShowing(false);
    callBack(cb, state);
    return true;
}

} // namespace korvel
