#include "tools/drive/EndingPlay.h"

#include "tools/drive/Driver.h"
#include "tools/drive/EndingSubjects.h"
#include "tools/drive/Pilot.h"

#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "platform/core/Time.h"
#include "platform/desktop/SqlitePrefsBackend.h"
#include "platform/standins/OverlayAnswer.h"

#include <algorithm>

namespace velmora {
namespace {

/// The spender's thumb: down and up in turns this often, on top of what the pilot does.
constexpr double kSpendEvery = 1.5;
constexpr glm::vec2 kThumb{0.5f, 0.7f};
/// How long the late player lets the needle swing: it then rests in an outer zone.
constexpr double kLateStopSeconds = 0.9;
constexpr double kLookEvery = 0.05;
constexpr std::string_view kStopNeedle = "StopRotate";
constexpr const char* kEndScreens[] = {"btnGetIt", "btnContinue", "btnNoThask"};

/// Thrown from the pilot's callback where another player takes over.
struct TakeOver {};

bool has(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool onRamp() {
    auto* game = GameManager::Instance.tryGet();
    auto* runner = game ? game->player.tryGet() : nullptr;
    return runner && runner->m_IsWin;
}

/// Plays on from where the pilot stopped, answering overlays, punching nothing, and stopping the needle late.
bool playOn(Driver& driver, Player player, int scene) {
    const std::string choice = "ChooseOpt" + std::to_string(scene);
    const double giveUpAt = korvel::Time::unscaledTime() + Driver::kAutoplaySeconds;
    double needleSince = -1;
    while (korvel::Time::unscaledTime() < giveUpAt) {
        const auto names = driver.tappableNames();
        for (const char* end : kEndScreens)
            if (has(names, end)) return std::string_view(end) != "btnNoThask";
        if (has(names, korvel::kPatientAnswer)) {
            driver.tap(korvel::kPatientAnswer);
            continue;
        }
        if (player == Player::LateStop && has(names, kStopNeedle)) {
            if (needleSince < 0) needleSince = korvel::Time::unscaledTime();
            if (korvel::Time::unscaledTime() - needleSince >= kLateStopSeconds)
                driver.tap(kStopNeedle);
            else
                driver.frame();
            continue;
        }
        if (player == Player::Chooser && has(names, choice)) {
            driver.tap(choice);
            continue;
        }
        if (player != Player::NoPunch && driver.playFinish()) continue;
        driver.frame();
    }
    throw DriveError("the level reached neither the win nor the lose screen");
}

} // namespace

StoredPrefs playerAtLevel(int level) {
    return {
        {"game_res_gold", 20000}, {"count_tutbuilding", 1}, {"game_res_lv_cm", level}, {"game_res_lv_normal", level}};
}

void storePrefs(const std::filesystem::path& dataDir, const StoredPrefs& prefs) {
    std::filesystem::create_directories(dataDir);
    korvel::SqlitePrefsBackend backend(dataDir / korvel::SqlitePrefsBackend::kFileName);
    korvel::PrefsBatch batch;
    for (const auto& [key, value] : prefs) batch.changes[key] = korvel::PrefValue(value);
    if (const auto commit = backend.commit(batch); !commit.saved)
        throw DriveError("cannot store preferences in " + dataDir.string() + ": " + commit.problem);
}

bool playAs(Driver& driver, Player player, int scene) {
    Pilot pilot(driver, true);
    if (player == Player::Pilot) return pilot.play().won;
    if (player == Player::Spender) {
        bool down = false;
        pilot.every(kSpendEvery, [&](double) {
            if (onRamp()) return;
            down ? driver.release() : driver.press(kThumb);
            down = !down;
        });
        return pilot.play().won;
    }
    // The pilot plays the road; the other player takes over before the finish asks for anything.
    pilot.every(kLookEvery, [&](double) {
        if (player == Player::NoPunch ? endingNow().has_value() : onRamp()) throw TakeOver{};
    });
    try {
        return pilot.play().won;
    } catch (const TakeOver&) {
        driver.release();
        return playOn(driver, player, scene);
    }
}

} // namespace velmora
