#include "platform/animation/Tweens.h"

#include "platform/animation/TweenState.h"
#include "platform/core/Failure.h"

#include <cmath>
#include <stdexcept>

namespace korvel {
namespace {

Tweens*& installed() {
    static Tweens* tweens = nullptr;
    return tweens;
}

} // namespace

Tweens::Tweens(Engine& engine) : m_engine(engine) {
    if (installed()) throw std::logic_error("a second Tweens while one runs");
    installed() = this;
    m_engine.addSystem(*this);
}

Tweens::~Tweens() {
    m_engine.removeSystem(*this);
    installed() = nullptr;
}

Tweens& Tweens::current() {
    if (!installed()) throw std::logic_error("a tween was made with no Tweens system running");
    return *installed();
}

Tween Tweens::add(Owner owner, float seconds, std::unique_ptr<TweenDriver> driver) {
    auto state = std::make_shared<TweenState>();
    state->driver = std::move(driver);
    state->owner = owner;
    state->duration = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    state->madeInFrame = Time::frameCount();
    (m_inPass ? m_added : m_tweens).push_back(state);
    return Tween(state);
}

void Tweens::killAll(Owner owner) {
    for (auto* list : {&m_tweens, &m_added})
        for (auto& tween : *list)
            if (tween->owner == owner) tween->finished = true;
}

std::size_t Tweens::count() const {
    std::size_t live = 0;
    for (auto* list : {&m_tweens, &m_added})
        for (const auto& tween : *list) live += !tween->finished && tween->owner.alive();
    return live;
}

void Tweens::animate() {
    const std::uint64_t frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double real = Time::unscaledDeltaTime();
    std::vector<int> reached;
    m_inPass = true;
    // Index loop: callbacks may make tweens (they wait in m_added) or kill any of these.
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        const std::shared_ptr<TweenState> tween = m_tweens[i];
        if (tween->finished) continue;
        if (!tween->owner.alive()) {
            tween->finished = true; // its target is gone: it ends, quietly
            continue;
        }
        // A tween's time starts in the frame it was made, so one made during this frame's steps only gets going.
        const double seconds = tween->madeInFrame == frame ? 0.0 : (tween->unscaled ? real : scaled);
        // One that throws would throw again each frame: it ends here.
        if (!guarded("tween", [&] { advance(*tween, seconds, reached); })) tween->finished = true;
    }
    m_inPass = false;
    std::erase_if(m_tweens, [](const auto& tween) { return tween->finished; });
    for (auto& tween : m_added) m_tweens.push_back(std::move(tween));
    m_added.clear();
}

void Tweens::advance(TweenState& tween, double seconds, std::vector<int>& reached) {
    if (!tween.started) {
        tween.waited += seconds;
        if (tween.waited < tween.delay) return;
        seconds = tween.waited - tween.delay; // what is left of this frame counts
        tween.started = true;
        tween.driver->begin(tween.relative);
    }
    tween.elapsed += seconds;
    const bool forever = tween.rounds == Tween::kForever;
    const bool yoyo = tween.loopType == LoopType::Yoyo;
    auto apply = [&](float linear, bool backwards) {
        if (tween.finished || !tween.owner.alive()) return; // a callback killed it or destroyed its target
        reached.clear();
        const float share = backwards ? 1 - linear : linear;
        tween.driver->apply(ease(tween.curve, share), share, reached);
        for (int index : reached)
            if (tween.waypoint && tween.waypointOwner.alive()) {
                auto call = tween.waypoint;
                guarded("tween waypoint", [&] { call(index); });
            }
    };

    if (tween.duration <= 0) {
        // Every round takes no time: land where the last one ends.
        const bool endsBackwards = yoyo && !forever && tween.rounds % 2 == 0;
        apply(1, endsBackwards);
        if (!forever) finish(tween);
        return;
    }
    const double roundsDone = std::floor(tween.elapsed / tween.duration);
    if (!forever && roundsDone >= tween.rounds) {
        while (tween.round < tween.rounds - 1) { // rounds skipped over in one long frame
            apply(1, yoyo && tween.round % 2 == 1);
            ++tween.round;
            if (!yoyo) tween.driver->rewind();
        }
        apply(1, yoyo && tween.round % 2 == 1);
        finish(tween);
        return;
    }
    while (tween.round < roundsDone) {
        apply(1, yoyo && tween.round % 2 == 1); // the end of the round, so points at its end are reached
        ++tween.round;
        if (!yoyo) tween.driver->rewind();
        if (tween.finished) return;
    }
    const double within = tween.elapsed - roundsDone * tween.duration;
    apply(static_cast<float>(within / tween.duration), yoyo && tween.round % 2 == 1);
}

void Tweens::finish(TweenState& tween) {
    if (tween.finished) return; // killed by its own waypoint callback
    tween.finished = true;
    if (tween.complete && tween.completeOwner.alive()) {
        auto call = tween.complete;
        guarded("tween completion", call);
    }
}

} // namespace korvel
