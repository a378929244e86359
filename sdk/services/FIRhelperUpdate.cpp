// The new-version prompt: the remote announcement is stored, and the stored one decides whether the update popup
// shows now.

#include "sdk/services/FIRhelper.h"

#include "platform/core/Dates.h"
#include "platform/core/Text.h"
#include "platform/io/Prefs.h"
#include "sdk/services/RemoteValues.h"
#include "sdk/services/ServiceLinks.h"

namespace korvel {
namespace {
constexpr int kAppVersion = 216;
constexpr const char* kDefaultGameId = "com.velmora.doruzivudar3a";
// 30 hours, the least time between two optional prompts for the same build.
constexpr std::int64_t kOptionalGapMinutes = 1800;

// An absent member takes the fallback, but one of the wrong type throws, which ends the parse of
// the announcement.
std::string textMember(const JsonValue& json, std::string_view name, std::string_view fallback) {
    const auto* value = json.find(name);
    if (!value) return std::string(fallback);
    const auto* text = value->asString();
    if (!text) throw ConfigError("cf_game_update_android " + std::string(name) + " is not a text");
    return *text;
}

int requiredInt(const JsonValue& json, std::string_view name) {
    const auto* value = json.find(name);
    if (!value) throw ConfigError("cf_game_update_android lacks " + std::string(name));
    return remoteInt(*value, name);
}
} // namespace

void FIRhelper::parserUpdateGame() {
    const auto text = remoteText("cf_game_update_android");
    // Without a remote announcement the stored one stays in force.
    if (text.empty()) return;
    const auto json = decodeRemoteObject(text, "cf_game_update_android");
    const int status = requiredInt(json, "status");
    const int version = requiredInt(json, "version");
    const auto* dayValue = json.find("day");
    const int day = dayValue ? remoteInt(*dayValue, "day") : 0;
    const auto gameid = textMember(json, "gameid", kDefaultGameId);
    const auto title = textMember(json, "title", "");
    const auto des = textMember(json, "des", "");
    const auto link = textMember(json, "link", "");
    // Every member has been read by now, so a malformed announcement throws before the first write
    // and cannot leave a mix of old and new values.
    auto& prefs = Prefs::current();
    prefs.setInt("update_ver", version);
    prefs.setInt("update_status", status);
    prefs.setInt("update_day_cf", day);
    prefs.setString("update_gameid", gameid);
    prefs.setString("update_link", link);
    prefs.setString("update_title", title);
    prefs.setString("update_des", des);
    checkUpdate();
}

// Called at start with the announcement of an earlier run, and again by parserUpdateGame once a
// new one is stored.
void FIRhelper::checkUpdate() {
    auto& prefs = Prefs::current();
    const int version = prefs.getInt("update_ver", kAppVersion);
    int status = prefs.getInt("update_status", 0);
    const int minDays = prefs.getInt("update_day_cf", 0);
    const auto gameid = prefs.getString("update_gameid", kDefaultGameId);
    const auto link = prefs.getString("update_link", "");
    const auto title = prefs.getString("update_title", "");
    const auto des = prefs.getString("update_des", "");
    const int shownVersion = prefs.getInt("update_ver_show", 0);
    const int shownMinutes = prefs.getInt("update_memtime_show", 0);

    const auto now = ServiceLinks::unixMillis();
    const auto local = civilTime(now, ServiceLinks::utcOffsetSeconds(now));
    // A day number in local time, meant for differences: from the last day of 2023 to the first of
    // 2024 it grows by 365 - 364 = 1.
    const int today = local.year * 365 + local.dayOfYear;
    int installDay = prefs.getInt("update_day_install", -1);
    // The first check records the day, so the minimum number of days counts from then.
    if (installDay < 0) {
        prefs.setInt("update_day_install", today);
        installDay = today;
    }
    if (version < kAppVersion || today - installDay < minDays) return;
    const std::int64_t realMinutes = ServiceLinks::realTimeMillis() / 60000;
    if (status == 1) {
        // Shown at minute 1000, the prompt is held back through minute 2800 and may return at
        // 2801. A newer build lifts the wait, as the stored version is then below kAppVersion.
        if (shownVersion >= kAppVersion && realMinutes - shownMinutes <= kOptionalGapMinutes) return;
    } else if (status == 0) {
        return;
    }
    // There must be somewhere to send the player: a game id of more than three characters or a
    // link of at least 11.
    if (charCount(gameid) <= 3 && charCount(link) < 11) return;
    ServiceLinks::showUpdate(version, status, gameid, link, title, des);
    // An optional prompt is switched off once shown, until parserUpdateGame stores status 1 again;
    // the saved minute then enforces the gap. Other non-zero statuses are left in place and prompt
    // at each check.
    if (status == 1) {
        prefs.setInt("update_status", 0);
        prefs.setInt("update_ver_show", kAppVersion);
        prefs.setInt("update_memtime_show", static_cast<int>(realMinutes));
    }
}

} // namespace korvel
