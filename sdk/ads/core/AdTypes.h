#pragma once
// The values every ad request and its callback share.

#include <functional>

namespace korvel {

enum class AD_State {
    AD_LOAD_FAIL = 2,
    AD_SHOW_FAIL = 4,
    AD_SHOW = 5,
    AD_SHOW_MISS_CB = 6,
    AD_REWARD_FAIL = 7,
    AD_REWARD_OK = 8,
    AD_CLOSE = 9,
    AD_SHOW_FAIL2 = 11,
    AD_SHOW2 = 12,
    AD_CLOSE2 = 13,
};

/// The callback of one ad request; runs on the main thread.
using AdCallBack = std::function<void(AD_State)>;

enum class AD_BANNER_POS { TOP = 0, BOTTOM = 1 };
enum class App_Open_ad_Orien { Orien_Portraid = 0, Orien_Landscape = 1 };

/// The show rule of one placement; 0 or less shows nothing.
struct AdCfPlacement {
    int flagShow = 0;
};

} // namespace korvel
