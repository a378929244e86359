/*
 * Runs the animators from one instance, held in a function-local static from construction to
 * destruction. Each pass drops the handles of dead animators, then advances the active ones by
 * scaled or real time, as each asks.
 */
#include "platform/animation/Animators.h"

#include "platform/animation/Animator.h"
#include "platform/core/Failure.h"

#include <stdexcept>

namespace korvel {
namespace {

Animators*& installed() {
    static Animators* animators = nullptr;
    return animators;
}

} // namespace

Animators::Animators(Engine& engine) : m_engine(engine) {
    // Checked before anything is registered, so a refused second instance leaves the first
    // untouched.
    if (installed()) throw std::logic_error("a second Animators while one runs");
    installed() = this;
    m_engine.addSystem(*this);
}

Animators::~Animators() {
    m_engine.removeSystem(*this);
    installed() = nullptr;
}

Animators& Animators::current() {
    if (!installed()) throw std::logic_error("no Animators system is running");
    return *installed();
}

bool Animators::exists() {
    return installed() != nullptr;
}

void Animators::add(Animator& animator) {
    m_animators.emplace_back(&animator);
}

void Animators::animate() {
    std::erase_if(m_animators, [](const Handle<Animator>& a) { return !a; });
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    const std::size_t count = m_animators.size(); // ones made during the pass start next frame
    // Goes by index, since an add() during the pass may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = m_animators[i].tryGet();
        // Checked again here because an earlier animator's update may have destroyed or disabled
        // this one.
        if (!animator || !animator->isActiveAndEnabled()) continue;
        guarded("animator", [&] { animator->advance(animator->unscaledTime() ? real : scaled); });
    }
}

} // namespace korvel
