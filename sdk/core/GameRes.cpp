/*
 * Keeps resource balances and level counters as integers in the stored preferences, each under a
 * key built from a name. For balances, the enum overloads only look up the name and pass on to the
 * text overloads. Balance changes end in doAddRes, at once or after a delay, which reports the
 * change and then writes it. A win raises the common level together with the counter of the mode
 * played. The common level is cached in lvCommon, so a write to its key must go through SetLevel
 * or be followed by reset().
 */
#include "sdk/core/GameRes.h"

#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/core/Text.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/AdjustHelper.h"
#include "sdk/services/LogEventApi.h"

#include <algorithm>
#include <cstdint>

namespace korvel {
namespace {

// Not the key that levelKey builds for "common": GetLevel("common") reads game_res_lv_common,
// while Level_type::Common and an empty name lead here.
constexpr std::string_view kLevelCommonKey = "game_res_lv_cm";
constexpr std::string_view kOldLevelKey = "game_res_level";

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

std::string resKey(std::string_view name) {
    return "game_res_" + std::string(name);
}

std::string levelKey(std::string_view name) {
    return "game_res_lv_" + std::string(name);
}

/// The balance, absent counting as 0; nothing is stored.
int balanceOf(const std::string& name) {
    const int stored = prefs().getInt(resKey(name), GameRes::kAbsentMarker);
    return stored == GameRes::kAbsentMarker ? 0 : stored;
}

// Clamps before narrowing, because the cast alone would not keep an out-of-range sum: 2147483000 +
// 1000 = 2147484000 becomes 2147483647.
int capped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, GameRes::kMaxBalance));
}

} // namespace

GameRes& GameRes::Instance() {
    static GameRes instance;
    return instance;
}

std::string GameRes::resName(RES_type type) {
    switch (type) {
    case RES_type::GOLD: return "gold";
    case RES_type::CRYSTAL: return "crystal";
    case RES_type::HEART: return "heart";
    }
    // Reached only by a number cast to the enum from outside its values; it then counts as gold.
    return "gold";
}

std::string GameRes::levelName(Level_type type) {
    switch (type) {
    case Level_type::Common: return "common";
    case Level_type::Normal: return "normal";
    case Level_type::Troll: return "troll";
    }
    return "normal";
}

int GameRes::LevelCommon() {
    // A negative lvCommon means "not read yet". Later calls skip the preferences, so a change made
    // there directly stays unseen until reset().
    if (lvCommon < 0) lvCommon = prefs().getInt(kLevelCommonKey, 1);
    return lvCommon;
}

int GameRes::GetLevel(Level_type lvType) {
    if (lvType == Level_type::Common) return LevelCommon();
    return prefs().getInt(levelKey(levelName(lvType)), 1);
}

int GameRes::GetLevel(std::string_view nameLevel) {
    if (nameLevel.empty()) return LevelCommon();
    return prefs().getInt(levelKey(nameLevel), 1);
}

void GameRes::SetLevel(Level_type lvType, int lv) {
    if (lvType == Level_type::Common) {
        lvCommon = lv;
        prefs().setInt(kLevelCommonKey, lv);
        return;
    }
    prefs().setInt(levelKey(levelName(lvType)), lv);
}

void GameRes::SetLevel(std::string_view nameLevel, int lv) {
    if (nameLevel.empty()) {
        SetLevel(Level_type::Common, lv);
        return;
    }
    prefs().setInt(levelKey(nameLevel), lv);
}

void GameRes::IncreaseLevel(Level_type lvType) {
    // A stored level may be anything, so a win at the top of the range leaves it there.
    SetLevel(Level_type::Common, saturatingAdd(LevelCommon(), 1));
    // The common counter has already gone up above, so it is left out here; otherwise a common win
    // would count twice.
    if (lvType != Level_type::Common) SetLevel(lvType, saturatingAdd(GetLevel(lvType), 1));
}

void GameRes::IncreaseLevel(std::string_view nameLevel) {
    SetLevel(Level_type::Common, saturatingAdd(LevelCommon(), 1));
    prefs().setInt(levelKey(nameLevel), saturatingAdd(prefs().getInt(levelKey(nameLevel), 1), 1));
}

void GameRes::transLevelOld2New() {
    const int old = prefs().getInt(kOldLevelKey, 1);
    // Only ever raises the level, so running it again is harmless although the old key stays: old
    // 12 over normal 5 stores 12, and the next run finds 12 > 12 false.
    if (old > GetLevel(Level_type::Normal)) SetLevel(Level_type::Normal, old);
}

int GameRes::getRes(RES_type type, int defaultva) {
    return getRes(resName(type), defaultva);
}

int GameRes::getRes(std::string_view nameRes, int defaultva) {
    const std::string key = resKey(nameRes);
    // The marker as default tells a missing key from a stored 0, which is a real balance and must
    // not be replaced by defaultva.
    const int stored = prefs().getInt(key, kAbsentMarker);
    if (stored != kAbsentMarker) return stored;
    // The first read fixes a non-zero default as the balance. An AddRes made before that read
    // starts from 0 instead, since balanceOf ignores such defaults.
    if (defaultva != 0) prefs().setInt(key, defaultva);
    return defaultva;
}

bool GameRes::isAddRes(RES_type type, int value) {
    return isAddRes(resName(type), value);
}

bool GameRes::isAddRes(std::string_view nameRes, int value) {
    // Negated in 64 bits, because the negative of the lowest int does not fit an int. With a
    // balance of 50, -50 passes and -51 does not.
    return std::int64_t{balanceOf(std::string(nameRes))} >= -std::int64_t{value};
}

bool GameRes::AddRes(RES_type type, int value, std::string_view desUpdate, bool isLog, float delayTime,
                     AddResCallback cbAddRes) {
    return AddRes(resName(type), value, desUpdate, isLog, delayTime, std::move(cbAddRes));
}

bool GameRes::AddRes(std::string_view nameRes, int value, std::string_view desUpdate, bool isLog, float delayTime,
                     AddResCallback cbAddRes) {
    // Owned copies, since the views may no longer be valid when a delayed change runs.
    std::string name(nameRes);
    std::string reason(desUpdate);
    if (delayTime <= 0) return doAddRes(name, value, reason, isLog, nullptr);
    // The delay is game time, so the change waits while the game is stopped.
    auto apply = [name, value, reason, isLog, cb = std::move(cbAddRes)] { doAddRes(name, value, reason, isLog, cb); };
    if (auto* host = SDKManager::Instance.tryGet())
        host->invoke("GameRes.AddRes", delayTime, std::move(apply));
    else if (AdsProcessCB::Exists())
        AdsProcessCB::Instance().invoke("GameRes.AddRes", delayTime, std::move(apply));
    else
        apply();
    // Means only that the change was accepted. Whether the balance covers it is decided when
    // doAddRes runs, against the balance of that moment.
    return true;
}

bool GameRes::doAddRes(const std::string& name, int value, const std::string& desUpdate, bool isLog,
                       const AddResCallback& cb) {
    const int before = balanceOf(name);
    // Computed wide, so a large credit cannot wrap a balance negative.
    const std::int64_t sum = std::int64_t{before} + value;
    const bool enough = std::int64_t{before} >= -std::int64_t{value};
    const int after = capped(sum);
    // Runs before the write below, so a callback that reads the balance still gets the old one,
    // and a change it makes to the same resource is overwritten.
    if (cb) cb(before, after);
    if (isLog) {
        AdjustHelper::LogEvent(value > 0 ? AdjustEventName::ResGet : AdjustEventName::ResSpend,
                               std::map<std::string, std::string>{{name, std::to_string(value)}, {"des", desUpdate}});
        LogEventApi::Instance().logResource(LevelCommon(), value > 0 ? "source" : "sink", name, 1, name, value, before,
                                            after, desUpdate);
    }
    // A spend beyond the balance empties it: 20 with -30 stores 0 and returns false, while 50 with
    // -30 stores 20 and returns true.
    prefs().setInt(resKey(name), enough ? after : 0);
    return enough;
}

} // namespace korvel
