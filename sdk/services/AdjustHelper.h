#pragma once
// The second attribution client's object. Its events send nothing in this build; the ad, resource and retention
// paths still report to it, so that a build with the client only fills in LogEvent.

#include "platform/scene/Component.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

enum class AdjustEventName {
    LevelFail = 0,
    LevelPass = 1,
    LevelPlay = 2,
    AdsFull = 3,
    AdsGift = 4,
    AdsTotal = 5,
    ResGet = 6,
    ResSpend = 7,
    Retention = 8,
};

/// One event of the client and its tokens per platform.
struct MyAdjustEvent {
    std::string name;
    std::string TokenAndroid;
    std::string TokenIOS;
    [[nodiscard]] const std::string& getEventToken() const { return TokenAndroid; }
};

class AdjustHelper : public Component {
public:
    static Handle<AdjustHelper> Instance;
    static constexpr bool IsEditor = false;

    bool isInit = false;
    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    std::string appTokenAndroid = "velmora-android-token";
    std::string appTokeniOS = "velmora-ios-token";
    std::string errorMsgEditor = "The attribution client does not run in the editor.";
    std::string errorMsgStart = "The attribution client could not start.";
    std::string errorMsgPlatform = "The attribution client does not run on this platform.";
    std::vector<MyAdjustEvent> listEvent = {{"AdsFull", "", ""}, {"AdsGift", "", ""}, {"AdsTotal", "", ""}};

    static void LogEvent(AdjustEventName, const std::optional<std::map<std::string, std::string>>& = std::nullopt) {}
    void onPause(bool) override {}

protected:
    void onCreate() override;
};

/// The social client's object; every operation does nothing in this build.
class FBHelper : public Component {
public:
    static Handle<FBHelper> Instance;

protected:
    void onCreate() override;
};

/// Kept for builds that add an analytics helper of their own.
class AnaLyticHelper {};

} // namespace korvel
