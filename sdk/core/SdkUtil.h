#pragma once
// Small operations shared by the whole SDK: the clock every SDK timer uses, date conversions, screen and device
// tests, number formatting and the debug-log switch.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace korvel {

/// A UTC calendar time, to the millisecond.
struct SdkDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfYear = 1;
    bool operator==(const SdkDateTime&) const = default;
};

class SdkUtil {
public:
    /// Unix milliseconds of the current UTC time. Any thread.
    [[nodiscard]] static std::int64_t CurrentTimeMilis();
    [[nodiscard]] static std::int64_t toTimestamp(const SdkDateTime& datetime);
    /// Above 10^12 the value is milliseconds, else seconds.
    [[nodiscard]] static SdkDateTime timeStamp2DateTime(std::int64_t secondsUTC);
    [[nodiscard]] static std::chrono::milliseconds MillisecondToTimeSpan(std::int64_t millisecond) {
        return std::chrono::milliseconds(millisecond);
    }
    [[nodiscard]] static int SubDay(std::int64_t from, std::int64_t to);
    [[nodiscard]] static std::string int2TimeString(int seconds);

    [[nodiscard]] static bool isiPad();
    [[nodiscard]] static bool isFold();
    [[nodiscard]] static bool isDevicesStrong();
    [[nodiscard]] static float ScreenDpi();
    [[nodiscard]] static float GetSizeBanner(int dp);
    [[nodiscard]] static float getHeightBanner();
    [[nodiscard]] static std::pair<int, int> ScreenOriginSize();
    /// A full screen of that percentage of the first-read size.
    static void setScreenResolution(int resulation);
    [[nodiscard]] static int getAndroidBuildVersion();

    [[nodiscard]] static std::string converMoney(std::int64_t money);
    [[nodiscard]] static std::string formatNumber(int number);
    [[nodiscard]] static std::string converMoneyK(int money);
    [[nodiscard]] static std::string convertMoneyToString(std::int64_t money);
    [[nodiscard]] static std::string getMoney(int va);
    [[nodiscard]] static std::string genPlayerName();

    [[nodiscard]] static bool isLog() { return false; }
    static void logd(std::string_view) {}
    static void logW(std::string_view) {}
    static void logE(std::string_view) {}

    /// Forgets what was read once (the SDK level, the first screen size).
    static void reset();

private:
    static bool tabletShaped(double limit);

    static inline int verSdk = 0;
    static inline int originWidth = -1;
    static inline int originHeight = -1;
};

} // namespace korvel
