// Level start and end reports of the SDK manager, and the current placement.

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/LogEventApi.h"

#include <fmt/core.h>

#include <utility>

namespace korvel {
namespace {

constexpr float kSpecialRecheckSeconds = 10;

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

std::string modePrefix(const std::string& mode) {
    return mode.empty() ? std::string() : mode + "_";
}

// The level is padded to three digits: level 7 in mode "hard" gives level_hard_007_play, and
// without a mode level_007_play.
std::string levelEvent(const std::string& prefix, int lv, std::string_view what) {
    return fmt::format("level_{}{:03}_{}", prefix, lv, what);
}

/// The outcome word of an end, and the second word some outcomes add.
std::pair<std::string_view, std::string_view> outcomeWords(LevelPassStatus status) {
    switch (status) {
    case LevelPassStatus::Win: return {"win", ""};
    case LevelPassStatus::WinAgain: return {"win", "winagain"};
    case LevelPassStatus::Lose: return {"lose", ""};
    case LevelPassStatus::LoseAgain: return {"lose", "loseagain"};
    case LevelPassStatus::Skip: return {"skip", ""};
    default: return {"endother", ""};
    }
}

} // namespace

// Opens a level. The level, mode and difficulty go into the preferences because onEndGame receives
// none of them and reads them back from there.
void SDKManager::onPlayGame(int lv, LevelPassStatus statusplay, const std::string& where, const std::string& mode,
                            TypeDif type) {
    duarationPlayLv = 0;
    // A start while another level is still open is only logged; the new level then replaces the
    // open one.
    if (statusCheckFollowPlay != 0)
        Log::error("korvelsdk: sdkmanager Follow Play game is wrong, let double check end game!!!!!!!!!!!!");
    statusCheckFollowPlay = 1;
    prefs().setInt("mem_status_play", 1);
    prefs().setInt("mem_lv_play_4_log", lv);
    prefs().setString("mem_mode_play_4_log", mode);
    prefs().setInt("mem_dif_play_4_log", static_cast<int>(type));
    const std::string prefix = modePrefix(mode);
    FIRhelper::logEvent(levelEvent(prefix, lv, "play"));
    // Sent in addition to the play event, so play counts include replays.
    if (statusplay == LevelPassStatus::PlayRe) FIRhelper::logEvent(levelEvent(prefix, lv, "playre"));
    if (statusplay == LevelPassStatus::PlayAgain) FIRhelper::logEvent(levelEvent(prefix, lv, "playagain"));
    LogEventApi::Instance().logLevel(lv, mode, type, statusplay, 0, where);
}

// Closes the level that onPlayGame opened, reporting it under the stored level, mode and
// difficulty. Without stored values these fall back to level 1, no mode and difficulty 1.
void SDKManager::onEndGame(LevelPassStatus stateEnd, const std::string& where) {
    if (statusCheckFollowPlay != 1)
        Log::error("korvelsdk: sdkmanager Follow Play game is wrong, let double check play game!!!!!!!!!!!!");
    const int lv = prefs().getInt("mem_lv_play_4_log", 1);
    const std::string mode = prefs().getString("mem_mode_play_4_log", "");
    const auto difficulty = static_cast<TypeDif>(prefs().getInt("mem_dif_play_4_log", 1));
    prefs().setInt("mem_status_play", 0);
    // From here updateLevelDuration adds nothing more. The measured time itself stays until the
    // next onPlayGame clears it, so it can still be used below.
    statusCheckFollowPlay = 0;
    // Fractions are cut, so 59.9 seconds add 59 to the total and to the report.
    const int seconds = static_cast<int>(duarationPlayLv);
    totalTimePlayGame += seconds;
    prefs().setInt("mem_tot_tim_gpla", totalTimePlayGame);
    const auto [word, second] = outcomeWords(stateEnd);
    const std::string prefix = modePrefix(mode);
    FIRhelper::logEvent(levelEvent(prefix, lv, word));
    if (!second.empty()) FIRhelper::logEvent(levelEvent(prefix, lv, second));
    LogEventApi::Instance().logLevel(lv, mode, difficulty, stateEnd, seconds, where);
    // Compares the uncut time: 10.4 seconds pass although 10 were reported.
    if (duarationPlayLv > kSpecialRecheckSeconds)
        if (auto* ads = AdsHelper::Instance.tryGet()) ads->checkChangeSpecialCon();
}

void SDKManager::onChangePlacement(const std::string& pl) {
    Log::info("korvelsdk: sdkmanager onChangePlacement=" + pl);
    currPlacement = pl;
}

// Adds one frame to the level's time, only between onPlayGame and onEndGame. A paused game (time
// scale about zero) or held time adds nothing; otherwise the unscaled delta is used, so slow
// motion still counts real seconds.
void SDKManager::updateLevelDuration() {
    if (statusCheckFollowPlay == 1 && Time::timeScale() >= 0.00001f && !Time::held())
        duarationPlayLv += Time::unscaledDeltaTime();
}

} // namespace korvel
