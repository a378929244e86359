#include "tools/drive/Pilot.h"

#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/RunLayers.h"
#include "game/run/track/ObjectItem.h"
#include "game/run/track/SwitchRoad.h"
#include "game/run/track/TrollItem.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/standins/OverlayAnswer.h"
#include "platform/ui/UiSystem.h"
#include "tools/drive/Driver.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

using namespace korvel;

namespace {

constexpr std::string_view kWinWidgets[] = {"btnBonusMoney", "btnGetIt", "btnContinue"};
constexpr std::string_view kLoseWidgets[] = {"ClickWathAdsContinue", "btnNoThask"};
constexpr std::string_view kTapToPlay = "m_TapToPlay";
constexpr std::string_view kHoldHint = "m_BtnHoldToMmoveUp";
constexpr glm::vec2 kHoldAt{0.5f, 0.7f};
// The button over the run's area: a runner put back on the road by a continue waits for a press on it.
constexpr std::string_view kRunArea = "BtnJumpDown";
constexpr double kGiveUpSeconds = Driver::kAutoplaySeconds;

// The runner and the physics it moves by.
constexpr float kRadius = 0.35f;
constexpr float kHeight = 1.72f;
constexpr float kAirHeight = 1.15f;
constexpr float kStep = 0.02f;
constexpr float kFall = 1.25f * 9.81f;
constexpr float kClimbPerUnit = 0.8f;
constexpr float kNoteRise = 0.32f;
constexpr float kPadSpeed = 19.81f; // sqrt(8 x 5 x 9.81)
constexpr float kBoostSpeed = 15;
constexpr float kBoostSeconds = 2.5f;
constexpr float kStepUp = 0.3f;
// How far ahead it reads the road, how much room it leaves over what it clears, and how early it reacts.
constexpr float kHorizon = 16;
constexpr float kClearance = 0.35f;
constexpr float kReaction = 0.7f;
constexpr float kNotesKeptForLater = 12;

struct Box {
    glm::vec3 min{0}, max{0};
    Object* owner = nullptr;
    [[nodiscard]] bool overlaps(glm::vec3 lo, glm::vec3 hi) const {
        return lo.x < max.x && hi.x > min.x && lo.y < max.y && hi.y > min.y && lo.z < max.z && hi.z > min.z;
    }
    [[nodiscard]] bool covers(glm::vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.z >= min.z && p.z <= max.z;
    }
};

enum class Kind { Ground, Danger, TurnLeft, TurnRight, Pad, Boost, Switch };

struct Thing {
    Kind kind;
    Box box;
};

Box worldBox(const BoxCollider& collider) {
    const glm::mat4& m = collider.object().transform().localToWorld();
    const glm::vec3 half = collider.size() / 2.0f;
    Box box{glm::vec3(1e9f), glm::vec3(-1e9f), &collider.object()};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            collider.center() + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        const glm::vec3 world = glm::vec3(m * glm::vec4(corner, 1));
        box.min = glm::min(box.min, world);
        box.max = glm::max(box.max, world);
    }
    return box;
}

bool harmful(const BoxCollider& collider) {
    const Object& object = collider.object();
    if (object.compareTag("Box") || object.compareTag("Dead") || object.compareTag("Trap") ||
        object.compareTag("HotBG") || object.compareTag("ATM"))
        return true;
    if (object.compareTag("TrollItem")) {
        const auto* trap = object.get<TrollItem>();
        return trap && trap->m_TrollType != TrollItem::TrollType::UpSpeed;
    }
    if (object.compareTag("Item")) {
        const auto* item = object.get<ObjectItem>();
        return item && item->moneyUpdate < 0;
    }
    return false;
}

std::vector<Thing> readRoad(glm::vec3 near) {
    std::vector<Thing> things;
    auto* map = LoadMap::Instance.tryGet();
    if (!map) return things;
    for (const auto& handle : map->ListOb4Pool) {
        Object* root = handle.tryGet();
        if (!root || !root->activeInHierarchy()) continue;
        const glm::vec3 at = root->transform().position();
        if (std::abs(at.x - near.x) + std::abs(at.z - near.z) > kHorizon + 30) continue;
        for (BoxCollider* collider : root->getAllInChildren<BoxCollider>()) {
            if (!collider->isActiveAndEnabled()) continue;
            const Object& object = collider->object();
            const Box box = worldBox(*collider);
            if (object.layer() == kGroundLayer && !collider->isTrigger())
                things.push_back({Kind::Ground, box});
            else if (object.compareTag("TurnLeft"))
                things.push_back({Kind::TurnLeft, box});
            else if (object.compareTag("TurnRight"))
                things.push_back({Kind::TurnRight, box});
            else if (object.compareTag("Jump"))
                things.push_back({Kind::Pad, box});
            else if (object.compareTag("XnSpeed"))
                things.push_back({Kind::Boost, box});
            else if (object.compareTag("SwitchRoad"))
                things.push_back({Kind::Switch, box});
            else if (harmful(*collider))
                things.push_back({Kind::Danger, box});
        }
    }
    return things;
}

/// The highest ground under p whose top the runner can stand on from height y.
float supportAt(const std::vector<Thing>& things, glm::vec3 p, float* overhead = nullptr) {
    float best = -1e9f;
    for (const Thing& t : things) {
        if (t.kind != Kind::Ground || !t.box.covers(p)) continue;
        if (t.box.max.y <= p.y + kStepUp)
            best = std::max(best, t.box.max.y);
        else if (overhead && t.box.min.y > p.y)
            *overhead = std::min(*overhead, t.box.max.y);
    }
    return best;
}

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

PlayerController* runner() {
    auto* game = GameManager::Instance.tryGet();
    return game ? game->player.tryGet() : nullptr;
}

} // namespace

// It asks where the runner would go if it let go now, step by step as the physics moves it; when that path meets
// something that hurts closer than it could climb over from here, it holds.
bool Pilot::shouldHold() const {
    const PlayerController* r = runner();
    if (!r || !r->m_IsRun || r->m_IsWin || r->m_IsSlide || r->m_ListMoney.empty()) return false;
    const glm::vec3 start = r->object().transform().position();
    const std::vector<Thing> things = readRoad(start);
    const float notes = static_cast<float>(r->m_ListMoney.size());
    glm::vec3 p = start;
    glm::vec3 dir = r->m_Forward;
    float vy = r->m_IsJump ? -2.0f : r->m_Velocity.y;
    float speed = r->m_SpeedMovement;
    float boostLeft = 0;
    bool invulnerable = r->m_IsNotDead;
    std::vector<const Object*> sunk; // switch walls that the path lowers by stepping on their switch
    std::vector<const Thing*> turned;
    for (const Thing& t : things)
        if ((t.kind == Kind::TurnLeft || t.kind == Kind::TurnRight) && t.box.overlaps(p - kRadius, p + kRadius))
            turned.push_back(&t);
    float travelled = 0;
    float lastSupported = 0;
    while (travelled < kHorizon) {
        p += dir * speed * kStep;
        travelled += speed * kStep;
        if (boostLeft > 0 && (boostLeft -= kStep) <= 0) speed = 5, invulnerable = false;
        float overhead = 1e9f;
        const float ground = supportAt(things, p, &overhead);
        const bool grounded = ground > -1e8f && p.y <= ground + 0.05f;
        if (grounded) {
            p.y = ground;
            vy = -2;
            lastSupported = travelled;
        } else {
            vy -= kFall * kStep;
            p.y = std::max(p.y + vy * kStep, ground > -1e8f ? ground : -1e9f);
            if (ground > -1e8f && p.y <= ground) lastSupported = travelled;
        }
        const float height = grounded ? kHeight : kAirHeight;
        const glm::vec3 lo{p.x - kRadius, p.y, p.z - kRadius};
        const glm::vec3 hi{p.x + kRadius, p.y + height, p.z + kRadius};
        const float climbFrom = start.y;
        auto mustClimbTo = [&](float top, float at) {
            return (top + kClearance - climbFrom) / kClimbPerUnit + kReaction >= at;
        };
        // A raised lane over the path: worth its notes when they pay for the climb and some to spare.
        if (overhead < 1e8f && (overhead - climbFrom) / kNoteRise + kNotesKeptForLater <= notes &&
            mustClimbTo(overhead, travelled))
            return true;
        for (const Thing& t : things) {
            if (!t.box.overlaps(lo, hi)) continue;
            switch (t.kind) {
            case Kind::Danger: {
                if (std::find(sunk.begin(), sunk.end(), t.box.owner) != sunk.end()) break;
                const bool deadly = t.box.owner->compareTag("Dead") || t.box.owner->compareTag("TrollItem");
                if (invulnerable && !deadly) break;
                float top = t.box.max.y;
                // Under a raised lane the only way past is over the lane.
                for (const Thing& g : things)
                    if (g.kind == Kind::Ground && g.box.min.y >= top - 0.01f &&
                        g.box.covers((t.box.min + t.box.max) / 2.0f))
                        top = std::max(top, g.box.max.y);
                if (mustClimbTo(top, travelled)) return true;
                return false;
            }
            case Kind::Ground:
                // Its face, not its top: the runner would be stopped against it.
                if (t.box.max.y > p.y + kStepUp) return mustClimbTo(t.box.max.y, travelled);
                break;
            case Kind::TurnLeft:
            case Kind::TurnRight:
                if (std::find(turned.begin(), turned.end(), &t) == turned.end()) {
                    turned.push_back(&t);
                    dir = t.kind == Kind::TurnLeft ? glm::vec3(-dir.z, 0, dir.x) : glm::vec3(dir.z, 0, -dir.x);
                }
                break;
            case Kind::Pad:
                if (vy <= 0) vy = kPadSpeed;
                break;
            case Kind::Boost: speed = kBoostSpeed, boostLeft = kBoostSeconds, invulnerable = true; break;
            case Kind::Switch:
                if (auto* control = t.box.owner->get<SwitchRoad>(); control && control->m_Wall)
                    sunk.push_back(control->m_Wall.tryGet());
                break;
            }
        }
        if (p.y < -1) {
            // Off the road into a gap: it must climb just before the edge, and stay up until a fall would land.
            return lastSupported <= std::max(kReaction, (kClearance - start.y) / kClimbPerUnit + kReaction);
        }
    }
    return false;
}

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
    int lastNotes = 0;
    double nextCall = m_every;
    // PILOT_TRACE=1 prints where the runner is, to see why a map is lost.
    static const bool trace = std::getenv("PILOT_TRACE") != nullptr;
    while (Time::unscaledTime() < giveUpAt) {
        PlayerController* r = runner();
        // Before the first note is spent or lost the stack only grows from nothing: the low point that tells how
        // close a level came to a loss is the one after that.
        if (r && !r->m_IsWin && !r->isDead()) {
            const int notes = static_cast<int>(r->m_ListMoney.size());
            if (notes < lastNotes && outcome.fewestNotes < 0) outcome.fewestNotes = notes;
            if (outcome.fewestNotes >= 0) outcome.fewestNotes = std::min(outcome.fewestNotes, notes);
            lastNotes = notes;
        }
        if (r && r->m_IsWin && outcome.moneyAtRamp < 0) {
            if (outcome.fewestNotes < 0) outcome.fewestNotes = static_cast<int>(r->m_ListMoney.size());
            outcome.moneyAtRamp = r->m_MoneyEarn;
            outcome.statusAtRamp = static_cast<int>(r->m_PlayerStatus);
            outcome.notesAtRamp = static_cast<int>(r->m_ListMoney.size());
            outcome.rampSeconds = Time::unscaledTime() - startedAt;
        }
        // The end screens and overlays are read every few frames: reading the widgets costs more than a frame.
        if (frame++ % 6 == 0) {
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
                return outcome;
            }
            if (among(shown, kPatientAnswer)) {
                m_driver.tap(kPatientAnswer);
                continue;
            }
            if (m_driver.playFinish()) {
                holding = false;
                continue;
            }
            // Still as listed: a finish that was not played took no frame.
            if (among(shown, kHoldHint)) {
                m_driver.tap(kHoldHint);
                holding = false;
                continue;
            }
        }
        if (m_call && Time::unscaledTime() - startedAt >= nextCall) {
            m_call(Time::unscaledTime() - startedAt);
            nextCall += m_every;
        }
        const bool hold = m_holds && shouldHold();
        if (trace && r && frame % 15 == 0) {
            const glm::vec3 at = r->object().transform().position();
            std::fprintf(stderr,
                         "pilot t=%.2f pos=(%.2f %.2f %.2f) notes=%zu money=%d hold=%d run=%d slide=%d win=%d\n",
                         Time::unscaledTime() - startedAt, at.x, at.y, at.z, r->m_ListMoney.size(), r->m_MoneyEarn,
                         hold, r->m_IsRun, r->m_IsSlide, r->m_IsWin);
        }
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
