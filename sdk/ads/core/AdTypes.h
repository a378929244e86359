#pragma once
// The values every ad request and its callback share, and the show rule of one placement.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace korvel {

enum class AD_State : std::int32_t {
    AD_NONE = 0,
    AD_LOAD_FAIL = 1,
    AD_LOAD_OK = 2,
    AD_LOAD_OK_WAIT = 3,
    AD_SHOW_FAIL = 4,
    AD_SHOW = 5,
    AD_SHOW_MISS_CB = 6,
    AD_REWARD_FAIL = 7,
    AD_REWARD_OK = 8,
    AD_CLOSE = 9,
    AD_LOAD_FROM_EXIST = 10,
    AD_SHOW_FAIL2 = 11,
    AD_SHOW2 = 12,
    AD_CLOSE2 = 13,
};

[[nodiscard]] std::string_view stateName(AD_State state);
/// The states that end a full-screen show for its caller.
[[nodiscard]] constexpr bool isClosingState(AD_State state) {
    return state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE || state == AD_State::AD_SHOW_FAIL2 ||
           state == AD_State::AD_CLOSE2;
}

/// The callback of one ad request; runs on the main thread. May be empty everywhere.
using AdCallBack = std::function<void(AD_State)>;

inline void callBack(const AdCallBack& cb, AD_State state) {
    if (cb) cb(state);
}

/// Takes the callback out of its holder, then calls it: a walk's caller hears its end once.
inline void callOnce(AdCallBack& holder, AD_State state) {
    AdCallBack cb = std::move(holder);
    holder = nullptr;
    callBack(cb, state);
}

enum class AD_BANNER_POS : std::int32_t { TOP = 0, BOTTOM = 1, CENTER = 2, TOPDOWN = 3 };
enum class App_Open_ad_Orien : std::int32_t { Orien_Portraid = 0, Orien_Landscape = 1 };

/// The show rule of one placement; flagShow 0 or less shows nothing.
struct AdCfPlacement {
    int flagShow = 2;
    int lvStart = -1;
    int maxShow = 100;
    int delTime = 5;
    int numOver = 1;
    int apply_interval = 0;
    std::int64_t timeShow = 0;
    int lv4countShow = -1;
    int countshow = 0;
    int typeAd = 0;

    /// A rule made from another carries every field but typeAd, which stays 0.
    [[nodiscard]] static AdCfPlacement copiedFrom(const AdCfPlacement& other) {
        AdCfPlacement copy = other;
        copy.typeAd = 0;
        return copy;
    }
};

/// The name with prefix in front, unless it already starts with it.
[[nodiscard]] std::string withPrefix(std::string_view name, std::string_view prefix);

} // namespace korvel
