#include "tools/drive/Pilot.h"

#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "platform/core/Time.h"
#include "platform/standins/OverlayAnswer.h"
#include "platform/ui/UiSystem.h"
#include "tools/drive/Driver.h"
#include "tools/drive/PilotPlan.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

using namespace korvel;
using namespace pilot;

namespace {

constexpr std::string_view kWinWidgets[] = {"btnBonusMoney", "btnGetIt", "btnContinue"};
constexpr std::string_view kLoseWidgets[] = {"ClickWathAdsContinue", "btnNoThask"};
constexpr std::string_view kTapToPlay = "m_TapToPlay";
constexpr std::string_view kHoldHint = "m_BtnHoldToMmoveUp";
constexpr glm::vec2 kHoldAt{0.5f, 0.7f};
// The button over the run's area: a runner put back on the road by a continue waits for a press on it.
constexpr std::string_view kRunArea = "BtnJumpDown";
constexpr double kGiveUpSeconds = Driver::kAutoplaySeconds;

/// The names of the widgets that can be tapped now. Listing them walks the whole UI, so one list answers every look
/// until the next tap or frame.
std::vector<std::string> tappableNames() {
    std::vector<std::string> names;
    auto* ui = UiSystem::current();
    if (!ui) return names;
    for (auto& object : ui->tappableObjects())
        if (object) names.push_back(object->name());
    return names;
}

bool anyOf(const std::vector<std::string>& shown, std::span<const std::string_view> names) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view name) {
        return std::find(shown.begin(), shown.end(), name) != shown.end();
    });
}

bool among(const std::vector<std::string>& shown, std::string_view name) {
    return anyOf(shown, {&name, 1});
}

} // namespace

// It weighs every plan of one press, now or a little later, short or long, against letting go, and holds when the
// best of them starts now. Between equals it waits: a press spends a note at once.
bool Pilot::shouldHold(bool holding) {
    const PlayerController* r = runner();
    if (!r || !r->m_IsRun || r->m_IsWin || r->m_IsSlide || r->m_ListMoney.empty()) return false;
    const double now = Time::unscaledTime();
    if (r->m_SpeedMovement > kBaseSpeed + 1) {
        if (m_boostSince < 0) m_boostSince = now;
    } else {
        m_boostSince = -1;
    }
    // Let go, it looks again every other frame: a press waits a frame at most, and the plans start 4 steps apart.
    if (!holding && (m_looks++ % 2) != 0) return false;
    Runner start;
    start.p = r->object().transform().position();
    start.dir = r->m_Forward;
    start.vy = r->m_IsJump ? kGroundedFall : r->m_Velocity.y;
    start.speed = r->m_SpeedMovement;
    start.boostLeft = m_boostSince < 0 ? 0 : std::max(0.0f, kBoostSeconds - static_cast<float>(now - m_boostSince));
    start.invulnerable = r->m_IsNotDead;
    start.backwards = r->m_IsBox && !r->m_Grounded;
    start.notes = static_cast<int>(r->m_ListMoney.size());
    start.holdSteps = holding ? static_cast<int>(r->m_CountSpawnMoneyJump) : 0;
    return pressBeatsWaiting(start, holding);
}

// Before the first note is spent or lost the stack only grows from nothing: the low point that tells how close a
// level came to a loss is the one after that.
void Pilot::watch(const PlayerController* r, Outcome& outcome, double startedAt) {
    if (!r) return;
    if (!r->m_IsWin && !r->isDead()) {
        const int notes = static_cast<int>(r->m_ListMoney.size());
        if (notes < m_lastNotes && outcome.fewestNotes < 0) outcome.fewestNotes = notes;
        if (outcome.fewestNotes >= 0) outcome.fewestNotes = std::min(outcome.fewestNotes, notes);
        m_lastNotes = notes;
    }
    if (r->m_IsWin && outcome.moneyAtRamp < 0) {
        if (outcome.fewestNotes < 0) outcome.fewestNotes = static_cast<int>(r->m_ListMoney.size());
        outcome.moneyAtRamp = r->m_MoneyEarn;
        outcome.statusAtRamp = static_cast<int>(r->m_PlayerStatus);
        outcome.notesAtRamp = static_cast<int>(r->m_ListMoney.size());
        outcome.rampSeconds = Time::unscaledTime() - startedAt;
    }
}

// The end screens, overlays, finishes and hints, as a patient player answers them.
Pilot::Look Pilot::look(const PlayerController* r, Outcome& outcome, double startedAt, bool holding) {
    const auto shown = tappableNames();
    const bool won = anyOf(shown, kWinWidgets);
    if (won || anyOf(shown, kLoseWidgets)) {
        if (holding) m_driver.release();
        outcome.won = won;
        outcome.seconds = Time::unscaledTime() - startedAt;
        if (r) {
            const glm::vec3 at = r->object().transform().position();
            outcome.endX = at.x, outcome.endY = at.y, outcome.endZ = at.z;
        }
        return Look::Ended;
    }
    if (among(shown, kPatientAnswer)) {
        m_driver.tap(kPatientAnswer);
        return Look::Answered;
    }
    if (m_driver.playFinish()) return Look::LetGo;
    // Still as listed: a finish that was not played took no frame.
    if (among(shown, kHoldHint)) {
        m_driver.tap(kHoldHint);
        return Look::LetGo;
    }
    return Look::Play;
}

namespace {

// PILOT_TRACE=1 prints where the runner is, to see why a map is lost.
void trace(const PlayerController* r, double since, bool hold) {
    static const bool on = std::getenv("PILOT_TRACE") != nullptr;
    if (!on || !r) return;
    const glm::vec3 at = r->object().transform().position();
    std::fprintf(stderr, "pilot t=%.2f pos=(%.2f %.2f %.2f) notes=%zu money=%d hold=%d run=%d slide=%d win=%d\n",
                 Time::unscaledTime() - since, at.x, at.y, at.z, r->m_ListMoney.size(), r->m_MoneyEarn, hold,
                 static_cast<bool>(r->m_IsRun), static_cast<bool>(r->m_IsSlide), static_cast<bool>(r->m_IsWin));
}

} // namespace

Pilot::Outcome Pilot::play() {
    Outcome outcome;
    if (const auto shown = tappableNames(); !among(shown, kTapToPlay) && among(shown, kRunArea)) {
        m_driver.tap(kRunArea);
    } else {
        m_driver.until(kTapToPlay);
        m_driver.tap(kTapToPlay);
    }
    const double startedAt = Time::unscaledTime();
    const double giveUpAt = startedAt + kGiveUpSeconds;
    bool holding = false;
    int frame = 0;
    m_lastNotes = 0;
    double nextCall = m_every;
    while (Time::unscaledTime() < giveUpAt) {
        PlayerController* r = runner();
        watch(r, outcome, startedAt);
        // The end screens and overlays are read every few frames: reading the widgets costs more than a frame.
        if (frame++ % 6 == 0) {
            const Look seen = look(r, outcome, startedAt, holding);
            if (seen == Look::Ended) return outcome;
            if (seen == Look::LetGo) holding = false;
            if (seen != Look::Play) continue;
        }
        if (m_call && Time::unscaledTime() - startedAt >= nextCall) {
            m_call(Time::unscaledTime() - startedAt);
            nextCall += m_every;
        }
        // A slide, a reaction or the last note spent ends a hold that the finger still makes: the next one is a
        // new press.
        if (holding && r && !r->m_IsJump) {
            m_driver.release();
            holding = false;
        }
        const bool hold = m_holds && shouldHold(holding);
        if (frame % 15 == 0) trace(r, startedAt, hold);
        if (hold && !holding) m_driver.press(kHoldAt);
        if (!hold && holding) m_driver.release();
        holding = hold;
        m_driver.frame();
    }
    std::string shown;
    for (const std::string& line : m_driver.screen()) shown += " [" + line + "]";
    throw DriveError("the level reached neither the win nor the lose screen; the screen shows" + shown);
}

} // namespace velmora
