#include "tools/drive/PilotPlan.h"

#include "game/run/LoadMap.h"
#include "game/run/RunLayers.h"
#include "game/run/track/ObjectItem.h"
#include "game/run/track/Slide.h"
#include "game/run/track/SwitchRoad.h"
#include "game/run/track/TrollItem.h"
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace velmora::pilot {

using namespace korvel;

namespace {

// The runner and the physics it moves by.
constexpr float kRadius = 0.35f;
constexpr float kHeight = 1.72f;
constexpr float kAirHeight = 1.15f;
constexpr float kStep = 0.02f;
constexpr float kFall = 1.25f * 9.81f;
constexpr float kClimbRise = 0.8f;  // a held step moves 0.8 up for each unit forward
constexpr int kStepsPerNote = 4;    // a hold spends one note every four steps, the first at once
constexpr float kPadSpeed = 19.81f; // sqrt(8 x 5 x 9.81)
constexpr float kBoostSpeed = 15;
constexpr float kStepUp = 0.3f;
constexpr float kLandingStep = 0.05f;
constexpr float kThrownRide = 0.6f; // thrown upwards, its round bottom rides further up an edge
constexpr float kSlideSeconds = 0.6f;
constexpr float kSlideThrow = 8 * 9.81f * 0.5f; // times the points of the slide, under a square root
// What a player reads of the road: how far ahead, how much room it leaves over what hurts, and when it gives up on
// knowing where a fall ends.
constexpr float kHorizon = 17;
constexpr float kClearance = 0.3f;
constexpr float kMargin = 0.12f;
constexpr float kTrapBerth = 0.5f;
constexpr int kFallSteps = 90;
// What things are worth to it, in money. A note is worth its 10 on the ramp and more as the means to climb.
constexpr float kNoteWorth = 6;
constexpr float kCrateCost = 600; // a bounce back
constexpr float kDeath = 1e6f;
constexpr float kLaterDeath = 1000; // each unit further a death comes outweighs any money
constexpr int kCashMachineNotesAtRisk = 19;
constexpr int kCashMachineSpare = 12; // notes it wants left after the machine takes its 19
constexpr float kCashMachineMoney = 0.5f * 595 - 0.5f * 200;
constexpr float kCashMachineNotes = 0.5f * 59.5f - 0.5f * kCashMachineNotesAtRisk;
constexpr int kBigLoss = 200;
// When a press would start, and how long it would last, in physics steps: the plans it weighs each frame.
constexpr int kDelays[] = {0, 4, 9, 15, 23, 33, 45, 60};
constexpr int kHolds[] = {2, 5, 9, 14, 20, 27, 35, 44, 54, 66, 80, 96, 115, 135};
// And, when every plan of one press dies, when a second press would follow the first, and how long it would last.
constexpr int kSecondDelays[] = {3, 10, 20, 32, 48};
constexpr int kSecondHolds[] = {8, 16, 26, 40, 58, 80};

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

// What a player sees on the road: the ground, and each thing by the kind its look tells.
enum class Kind {
    Ground,
    Deadly,      // blades, lava, an armed troll trap (its warning sign shows)
    Crate,       // a crate or a wall that bounces the runner back
    Pickup,      // money, a debt or a door: its worth shows in its look (size, colour, frame)
    CashMachine, // a gamble: it pays or takes, and nobody can tell which before
    Partner,     // the charmer, who takes money
    TurnLeft,
    TurnRight,
    Pad,
    Boost,
    Switch,
    Slide,
    Finish,
};

struct Thing {
    Kind kind;
    Box box;
    int worth = 0; // of a pickup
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

std::optional<Thing> classify(const BoxCollider& collider) {
    const Object& object = collider.object();
    const Box box = worldBox(collider);
    if (object.layer() == kGroundLayer && !collider.isTrigger()) return Thing{Kind::Ground, box};
    const std::string& tag = object.tag();
    if (tag == "Dead" || tag == "Trap") return Thing{Kind::Deadly, box};
    if (tag == "Box") {
        // A crate that belongs to an armed troll trap (its warning sign shows) kills. It only moves once its
        // trigger is touched, which kills already.
        const Object* holder = object.parent().tryGet();
        const auto* trap = holder ? holder->getInParent<TrollItem>() : nullptr;
        return Thing{trap && trap->isTroll ? Kind::Deadly : Kind::Crate, box};
    }
    if (tag == "ATM") return Thing{Kind::CashMachine, box};
    if (tag == "HotBG") return Thing{Kind::Partner, box};
    if (tag == "TurnLeft") return Thing{Kind::TurnLeft, box};
    if (tag == "TurnRight") return Thing{Kind::TurnRight, box};
    if (tag == "Jump") return Thing{Kind::Pad, box};
    if (tag == "XnSpeed") return Thing{Kind::Boost, box};
    if (tag == "SwitchRoad") return Thing{Kind::Switch, box};
    if (tag == "Slide") return Thing{Kind::Slide, box};
    if (tag == "IsWin") return Thing{Kind::Finish, box};
    if (tag == "TrollItem") {
        const auto* trap = object.get<TrollItem>();
        if (!trap || trap->m_TrollType == TrollItem::TrollType::UpSpeed) return std::nullopt;
        // What its warning sign hides springs up or runs at the runner: it is given a wide berth above.
        Box wide = box;
        wide.max.y += kTrapBerth;
        return Thing{Kind::Deadly, wide};
    }
    if (tag == "Item")
        if (const auto* item = object.get<ObjectItem>()) return Thing{Kind::Pickup, box, item->moneyUpdate};
    return std::nullopt;
}

/// Whether a box lies within reach: not behind the runner, and no further along the road than it reads. The road
/// never doubles back within that distance: corners are 15 apart.
bool withinReach(const Box& box, glm::vec3 from, glm::vec3 dir) {
    const glm::vec3 nearest = glm::clamp(from, box.min, box.max);
    if (std::abs(nearest.x - from.x) + std::abs(nearest.z - from.z) > kHorizon + 2) return false;
    return glm::dot(glm::vec3(box.max.x, 0, box.max.z) - from, dir) > -1 ||
           glm::dot(glm::vec3(box.min.x, 0, box.min.z) - from, dir) > -1;
}

std::vector<Thing> readRoad(glm::vec3 near, glm::vec3 dir) {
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
            if (auto thing = classify(*collider); thing && withinReach(thing->box, near, dir)) things.push_back(*thing);
        }
    }
    // The ground first: every step of a walk settles on it, then meets the rest.
    std::stable_partition(things.begin(), things.end(), [](const Thing& t) { return t.kind == Kind::Ground; });
    return things;
}

/// Walks the runner along the road step by step as the physics moves it, pressed or not, and weighs what it meets.
/// A copy goes on from the same point, so plans that begin alike are walked alike once.
class Walk {
public:
    Walk(const std::vector<Thing>& things, const Runner& start, bool holding)
        : m_things(&things), m_r(start), m_pressed(holding), m_used(things.size(), 0),
          m_grounds(static_cast<std::size_t>(
              std::find_if(things.begin(), things.end(), [](const Thing& t) { return t.kind != Kind::Ground; }) -
              things.begin())) {
        // What it stands in now has already happened.
        const auto [lo, hi] = capsule(kHeight);
        for (std::size_t i = 0; i < things.size(); ++i)
            if (things[i].kind != Kind::Ground && things[i].box.overlaps(lo, hi)) m_used[i] = 1;
    }

    /// Whether the walk has ended: in a death, at the finish, in a crate, or past what a player reads.
    [[nodiscard]] bool over() const { return m_over; }
    [[nodiscard]] int steps() const { return m_steps; }

    /// One physics step. A press that begins spends a note at once; one that goes on spends every fourth step.
    void step(bool pressed) {
        if (m_over) return;
        const bool fresh = pressed && !m_pressed;
        m_pressed = pressed;
        if (!pressed) m_holdLost = false;
        if (m_slideLeft > 0)
            --m_slideLeft;
        else
            move(pressed && !m_holdLost, fresh);
        ++m_steps;
        m_travelled += m_r.speed * kStep;
        // Beyond what it reads it trusts the road, unless it is falling where no ground is.
        if (!m_over && m_travelled > kHorizon && (m_grounded || ++m_fallingFor > kFallSteps)) m_over = true;
    }

    /// Lets go and walks on to the end; the worth of the whole walk: money and notes gained, less what it spends. A
    /// death outweighs everything, and a later one weighs less than an earlier one.
    float release() {
        while (!m_over) step(false);
        if (m_dead) return -kDeath + kLaterDeath * m_travelled;
        return m_worth + kNoteWorth * static_cast<float>(m_r.notes);
    }

private:
    // The capsule keeps its middle where the standing one has it, so a shorter one in the air clears more below.
    [[nodiscard]] static float bottomOf(float height) { return (kHeight - height) / 2; }

    [[nodiscard]] std::pair<glm::vec3, glm::vec3> capsule(float height, float margin = 0) const {
        const float bottom = m_r.p.y + bottomOf(height);
        return {{m_r.p.x - kRadius - margin, bottom - margin, m_r.p.z - kRadius - margin},
                {m_r.p.x + kRadius + margin, bottom + height + margin, m_r.p.z + kRadius + margin}};
    }

    void die() { m_dead = m_over = true; }

    // Where a walk would be thrown back, it stops being worth following; the nearer, the worse, as one further off
    // can still be cleared by a later press.
    void bounce() {
        m_worth -= kCrateCost * std::max(0.2f, 1 - m_travelled / kHorizon);
        m_over = true;
    }

    void spendNote() {
        --m_r.notes;
        m_worth -= 10;
    }

    void lose(int money, int notes) {
        m_worth -= static_cast<float>(money);
        m_r.notes = std::max(0, m_r.notes - notes);
    }

    void move(bool pressed, bool fresh) {
        m_bottomBefore = m_r.p.y + bottomOf(pressed || m_grounded ? kHeight : kAirHeight);
        if (fresh) m_r.holdSteps = 0;
        if (pressed && m_r.notes <= 0) pressed = false;
        if (pressed) {
            if (m_r.holdSteps % kStepsPerNote == 0) spendNote();
            ++m_r.holdSteps;
            m_r.backwards = false;
            m_r.p += m_r.dir * m_r.speed * kStep + glm::vec3(0, kClimbRise * m_r.speed * kStep, 0);
            m_r.vy = kGroundedFall;
            if (m_r.notes <= 0) m_holdLost = true;
        } else {
            m_r.p += (m_r.backwards && !m_grounded ? -m_r.dir : m_r.dir) * m_r.speed * kStep;
            if (m_grounded && m_r.vy < 0) m_r.vy = kGroundedFall;
            m_r.vy -= kFall * kStep;
            m_r.p.y += m_r.vy * kStep;
        }
        if (m_r.boostLeft > 0 && (m_r.boostLeft -= kStep) <= 0) {
            m_r.speed = kBaseSpeed;
            m_r.invulnerable = false;
        }
        settle(pressed);
        if (!m_over) meet(pressed);
        if (!m_over && m_r.p.y < -1) die();
    }

    // Ground under, over and in front of the capsule: it stands on what it reaches, stops under a ceiling, and is
    // stuck against a face.
    void settle(bool pressed) {
        const bool wasGrounded = m_grounded;
        const float height = pressed || m_grounded ? kHeight : kAirHeight;
        m_grounded = false;
        for (std::size_t i = 0; i < m_grounds; ++i) {
            const Thing& t = (*m_things)[i];
            const auto [lo, hi] = capsule(height);
            if (!t.box.overlaps(lo, hi)) {
                if (t.box.covers(m_r.p) && m_r.p.y >= t.box.max.y - 0.01f && m_r.p.y <= t.box.max.y + 0.06f)
                    m_grounded = true;
                continue;
            }
            // Thrown upwards, the runner rides further up an edge than it steps; falling, it must come down on top.
            const bool thrown = m_r.vy > 2 && !pressed;
            const float step = thrown ? kStepUp + kThrownRide : wasGrounded || pressed ? kStepUp : kLandingStep;
            // Coming down from above it lands; from the side it steps up, or not.
            if (m_bottomBefore >= t.box.max.y - 0.01f || t.box.max.y <= lo.y + step) {
                m_r.p.y = t.box.max.y;
                m_grounded = true;
                if (m_r.vy < 0) m_r.vy = kGroundedFall;
            } else if (t.box.min.y >= hi.y - 0.25f) {
                m_r.p.y = t.box.min.y - height - bottomOf(height);
                m_r.vy = std::min(m_r.vy, 0.0f);
            } else {
                die();
                return;
            }
        }
        if (m_grounded) m_r.backwards = false;
    }

    void meet(bool pressed) {
        const auto [lo, hi] = capsule(pressed || m_grounded ? kHeight : kAirHeight);
        const auto [loWide, hiWide] = capsule(pressed || m_grounded ? kHeight : kAirHeight, kMargin);
        const glm::vec3 clear{0, kClearance, 0};
        for (std::size_t i = m_grounds; i < m_things->size() && !m_over; ++i) {
            const Thing& t = (*m_things)[i];
            if (m_used[i]) continue;
            const bool harmful = t.kind == Kind::Deadly || t.kind == Kind::Crate || t.kind == Kind::Partner ||
                                 t.kind == Kind::CashMachine || (t.kind == Kind::Pickup && t.worth < 0);
            // What hurts is given room; what pays is only counted when the runner surely touches it.
            if (!(harmful ? t.box.overlaps(loWide, hiWide + clear) : t.box.overlaps(lo, hi))) continue;
            m_used[i] = 1;
            touch(t);
        }
    }

    void touch(const Thing& t) {
        // Past what it reads, a walk only tells whether the runner lands: what it would gain there is no reason to
        // prefer it.
        const float worthBefore = m_worth;
        const int notesBefore = m_r.notes;
        apply(t);
        if (m_travelled > kHorizon) {
            m_worth = worthBefore;
            m_r.notes = notesBefore;
        }
    }

    void apply(const Thing& t) {
        switch (t.kind) {
        case Kind::Ground: break;
        case Kind::Deadly:
            if (!m_r.invulnerable || t.box.owner->compareTag("Dead") || t.box.owner->compareTag("TrollItem")) die();
            break;
        case Kind::Crate:
            if (std::find(m_sunk.begin(), m_sunk.end(), t.box.owner) != m_sunk.end() || m_r.invulnerable) break;
            if (m_r.notes <= 0) {
                die();
                break;
            }
            bounce();
            break;
        case Kind::Pickup:
            if (t.worth >= 0) {
                m_worth += static_cast<float>(t.worth);
                m_r.notes += t.worth / 10;
            } else if (!m_r.invulnerable) {
                if (m_r.notes <= 0) {
                    die();
                    break;
                }
                lose(-t.worth, -t.worth / 10 - 1);
            }
            break;
        case Kind::CashMachine:
            if (m_r.invulnerable) break;
            // A gamble worth taking with notes to spare after the worst case; without them, the worst case is what
            // it plans for.
            if (m_r.notes <= 0) {
                die();
                break;
            }
            if (m_r.notes - kCashMachineNotesAtRisk < kCashMachineSpare) {
                lose(kBigLoss, kCashMachineNotesAtRisk);
                break;
            }
            m_worth += kCashMachineMoney;
            m_r.notes += static_cast<int>(kCashMachineNotes);
            break;
        case Kind::Partner:
            if (m_r.invulnerable) break;
            if (m_r.notes <= 0) {
                die();
                break;
            }
            lose(kBigLoss, kCashMachineNotesAtRisk);
            break;
        case Kind::TurnLeft: m_r.dir = glm::vec3(-m_r.dir.z, 0, m_r.dir.x); break;
        case Kind::TurnRight: m_r.dir = glm::vec3(m_r.dir.z, 0, -m_r.dir.x); break;
        case Kind::Pad: m_r.vy = kPadSpeed; break;
        case Kind::Boost:
            m_r.speed = kBoostSpeed;
            m_r.boostLeft = kBoostSeconds;
            m_r.invulnerable = true;
            break;
        case Kind::Switch:
            if (auto* control = t.box.owner->get<SwitchRoad>(); control && control->m_Wall)
                m_sunk.push_back(control->m_Wall.tryGet());
            break;
        case Kind::Slide: slide(t); break;
        case Kind::Finish: m_over = true; break;
        }
    }

    // The bar takes the runner under it along its points and throws it up by how many it passed; a hold does not
    // survive the slide.
    void slide(const Thing& t) {
        const auto* chute = t.box.owner->getInParent<Slide>();
        if (!chute) return;
        const std::vector<glm::vec3> path = chute->getpath(m_r.p, m_r.dir);
        if (path.empty()) return;
        m_r.p = path.back();
        m_r.vy = std::sqrt(kSlideThrow * static_cast<float>(path.size()));
        m_slideLeft = static_cast<int>(kSlideSeconds / kStep);
        m_holdLost = true;
        m_grounded = false;
    }

    const std::vector<Thing>* m_things;
    Runner m_r;
    bool m_pressed;
    std::vector<char> m_used;
    std::size_t m_grounds;             // the things before this one are the ground
    float m_bottomBefore = 0;          // the capsule's bottom before the step
    std::vector<const Object*> m_sunk; // switch walls that the path lowers by stepping on their switch
    float m_worth = 0;
    bool m_grounded = true;
    bool m_dead = false;
    bool m_over = false;
    bool m_holdLost = false;
    int m_slideLeft = 0;
    int m_steps = 0;
    int m_fallingFor = 0;
    float m_travelled = 0;
};

/// The best worth of a walk that lets go where `pressed` stands and presses once more later.
float bestSecondPress(const Walk& pressed) {
    float best = Walk(pressed).release();
    Walk waiting(pressed);
    for (int delay : kSecondDelays) {
        while (waiting.steps() < pressed.steps() + delay && !waiting.over()) waiting.step(false);
        if (waiting.over()) break;
        Walk again(waiting);
        for (int hold : kSecondHolds) {
            while (again.steps() < pressed.steps() + delay + hold && !again.over()) again.step(true);
            best = std::max(best, Walk(again).release());
            if (again.over()) break;
        }
    }
    return best;
}

} // namespace

bool pressBeatsWaiting(const Runner& start, bool holding) {
    const std::vector<Thing> things = readRoad(start.p, start.dir);
    // With one press every plan dies, when two things ahead each want their own: then it weighs a second press
    // after each first one, from fewer choices.
    for (bool twice : {false, true}) {
        Walk waiting(things, start, holding);
        float best = Walk(waiting).release();
        bool pressNow = false;
        for (int delay : kDelays) {
            while (waiting.steps() < delay && !waiting.over()) waiting.step(false);
            if (waiting.over()) break;
            Walk pressing(waiting);
            for (int hold : kHolds) {
                while (pressing.steps() < delay + hold && !pressing.over()) pressing.step(true);
                const float w = twice ? bestSecondPress(pressing) : Walk(pressing).release();
                // A new press must beat waiting by more than the note it spends at once, or the plans' steps would
                // make it tap and let go; a hold that goes on wins ties, so it is not cut short.
                const float edge = delay == 0 && !holding ? kNoteWorth + 10 : 0.5f;
                if (w > best + edge || (w >= best - 0.5f && delay == 0 && holding)) {
                    best = std::max(best, w);
                    pressNow = delay == 0;
                }
                if (pressing.over()) break;
            }
        }
        if (best > -kDeath / 2 || twice) return pressNow;
    }
    return false;
}

} // namespace velmora::pilot
