/*
 * Gives the SDK its time, device and text helpers, drawing on the installed SdkPlatform and
 * falling back to the system clock and default device facts when there is none. Screen tests,
 * banner sizes and dpi all go through one device lookup, and the money formats mostly share one
 * digit grouper. The SDK level and the first screen size are kept once read, until reset clears
 * them, so later resolution changes still scale from the original size.
 */
#include "sdk/core/SdkUtil.h"

#include "platform/core/Dates.h"
#include "platform/core/Log.h"
#include "platform/io/Prefs.h"
#include "platform/java/JavaClass.h"
#include "platform/scene/Engine.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/SdkPlatform.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace korvel {
namespace {

// A virtual clock may only be read on the main thread, so other threads see the time it last gave there.
std::atomic<std::int64_t> g_lastMainMillis{0};

std::int64_t systemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The reference points into the installed platform, so use it at once and do not keep it past an
// uninstall.
const DeviceFacts& device() {
    static const DeviceFacts kNone;
    return SdkPlatform::exists() ? SdkPlatform::current().device : kNone;
}

/// Digits with the separator between groups of three from the right.
std::string grouped(std::int64_t value, char separator) {
    const bool negative = value < 0;
    // Negated unsigned, so the most negative amount has digits too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    // The first group takes one to three digits, so no separator ever leads: 1234567 starts with 1
    // and gives 1.234.567, while 123456 starts with 123.
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t at = lead; at < digits.size(); at += 3) {
        out.push_back(separator);
        out.append(digits, at, 3);
    }
    return negative ? "-" + out : out;
}

} // namespace

std::int64_t SdkUtil::CurrentTimeMilis() {
    if (!SdkPlatform::exists() || !SdkPlatform::current().clock) return systemMillis();
    const Clock& clock = *SdkPlatform::current().clock;
    if (clock.isReal()) return clock.unixMillis();
    // Off the main thread a virtual clock yields the value of the last main-thread call, so it
    // stands still between those calls.
    if (!SdkPlatform::onMainThread()) return g_lastMainMillis.load();
    const std::int64_t now = clock.unixMillis();
    g_lastMainMillis.store(now);
    return now;
}

// A date that cannot be converted gives 0, the same as the epoch itself.
std::int64_t SdkUtil::toTimestamp(const SdkDateTime& datetime) {
    return unixMillisFromUtc(datetime.year, datetime.month, datetime.day, datetime.hour, datetime.minute,
                             datetime.second, datetime.millisecond)
        .value_or(0);
}

SdkDateTime SdkUtil::timeStamp2DateTime(std::int64_t secondsUTC) {
    const std::int64_t millis = secondsUTC > 1'000'000'000'000 ? secondsUTC : secondsUTC * 1000;
    const CivilTime time = civilTime(millis, 0);
    return {time.year, time.month, time.day, time.hour, time.minute, time.second, time.millisecond, time.dayOfYear};
}

// Calendar days by which from lies after to, negative when it is earlier; the time of day is
// ignored. 1 January 2024 against 31 December 2023 gives 365 + 1 - 365 = 1.
int SdkUtil::SubDay(std::int64_t from, std::int64_t to) {
    // Every year counts 365 days here; nothing relies on more.
    const SdkDateTime a = timeStamp2DateTime(from);
    const SdkDateTime b = timeStamp2DateTime(to);
    return (a.year - b.year) * 365 + a.dayOfYear - b.dayOfYear;
}

// Hours are neither padded nor wrapped at a day: 3661 gives 1:01:01 and 90000 gives 25:00:00.
std::string SdkUtil::int2TimeString(int seconds) {
    return fmt::format("{0}:{1:02}:{2:02}", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

// Compares long side to short side, so rotation does not matter. 1080 by 1920 is 1.78 and fails
// both limits; 1536 by 2048 is 1.33 and passes both, so whatever isFold accepts, isiPad accepts
// too.
bool SdkUtil::tabletShaped(double limit) {
    const int w = device().screenWidth;
    const int h = device().screenHeight;
    const int shortSide = std::min(w, h);
    const int longSide = std::max(w, h);
    return shortSide > 0 && static_cast<double>(longSide) / shortSide < limit;
}

bool SdkUtil::isiPad() {
    return tabletShaped(1.65);
}

bool SdkUtil::isFold() {
    return tabletShaped(1.45);
}

bool SdkUtil::isDevicesStrong() {
    return device().memoryMB >= 4000;
}

float SdkUtil::ScreenDpi() {
    const float raw = device().dpi;
    const float dpi = raw <= 0 ? 264.0f : (raw <= 1 ? raw * 1.5f : raw);
    Log::info(fmt::format("korvelsdk: Android dpi={}", raw));
    Log::info(fmt::format("korvelsdk: screen dpi={}", dpi));
    return dpi;
}

// Density-independent units to pixels: 50 at 320 dpi is 100. Tablet shapes ignore dp and use 90.
// This takes the raw dpi, without the substitutes of ScreenDpi.
float SdkUtil::GetSizeBanner(int dp) {
    return static_cast<float>(isiPad() ? 90 : dp) * device().dpi / 160.0f;
}

float SdkUtil::getHeightBanner() {
    return ScreenDpi() * (isiPad() ? 100.0f : 60.0f) / 160.0f;
}

std::pair<int, int> SdkUtil::ScreenOriginSize() {
    // Read only once, so setScreenResolution(50) called twice gives half the first size, not a
    // quarter.
    if (originWidth < 1) {
        originWidth = device().screenWidth;
        originHeight = device().screenHeight;
    }
    return {originWidth, originHeight};
}

void SdkUtil::setScreenResolution(int resulation) {
    const auto [width, height] = ScreenOriginSize();
    if (!SdkPlatform::exists()) return;
    if (const auto& resize = SdkPlatform::current().setScreenResolution)
        resize(resulation * width / 100, resulation * height / 100, true);
}

int SdkUtil::getAndroidBuildVersion() {
    if (verSdk > 0) return verSdk;
    try {
        const JavaClass version("android.os.Build$VERSION");
        verSdk = version.getStatic<int>("SDK_INT");
    } catch (const std::exception&) {
        // A failure is not cached, so the next call asks again.
        return 0;
    }
    return verSdk;
}

std::string SdkUtil::converMoney(std::int64_t money) {
    return grouped(money, '.');
}

std::string SdkUtil::formatNumber(int number) {
    return grouped(number, '.');
}

// Adds no suffix and cuts the rest: 1500 gives 1, and 1234567 gives 1.234.
std::string SdkUtil::converMoneyK(int money) {
    return grouped(money >= 1000 ? money / 1000 : money, '.');
}

// Cuts, never rounds: 1999999 gives 1M. Thousands are shortened only from 10000, so 9999 stays
// whole.
std::string SdkUtil::convertMoneyToString(std::int64_t money) {
    if (money >= 1'000'000'000) return std::to_string(money / 1'000'000'000) + "B";
    if (money >= 1'000'000) return std::to_string(money / 1'000'000) + "M";
    if (money >= 10'000) return std::to_string(money / 1000) + "K";
    return std::to_string(money);
}

std::string SdkUtil::getMoney(int va) {
    return va <= 0 ? std::string() : grouped(va, ',');
}

// A generated name is not stored here; until a caller stores one, each call makes a new name.
std::string SdkUtil::genPlayerName() {
    std::string stored = Prefs::current().getString("mem_name_player", "");
    if (!stored.empty()) return stored;
    auto& random = Engine::current().random();
    std::string name = "Player_";
    for (int i = 0; i < 2; ++i) name.push_back(static_cast<char>('a' + random.range(0, 26)));
    return name + std::to_string((GameHelper::CurrentTimeMilisReal() / 1000) % 10000);
}

void SdkUtil::reset() {
    verSdk = 0;
    originWidth = -1;
    originHeight = -1;
}

} // namespace korvel
