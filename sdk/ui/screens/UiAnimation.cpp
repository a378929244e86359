/*
 * Plays named clips as a pair of tweens, one on the object's scale and one on its CanvasGroup's
 * alpha, which is added when missing.
 */
#include "sdk/ui/screens/UiAnimation.h"

#include "platform/animation/TransformTweens.h"
#include "platform/animation/ValueTweens.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace korvel {

void UiAnimation::addClip(const UiClip& clip) {
    // The first clip of a name wins; a later one is ignored.
    if (!hasClip(clip.name)) m_clips.push_back(clip);
}

bool UiAnimation::hasClip(const std::string& name) const {
    return std::any_of(m_clips.begin(), m_clips.end(), [&](const UiClip& c) { return c.name == name; });
}

void UiAnimation::play(const std::string& name) {
    const auto found = std::find_if(m_clips.begin(), m_clips.end(), [&](const UiClip& c) { return c.name == name; });
    if (found == m_clips.end()) return;
    // Killed before the start pose is set, or the old tweens would go on writing scale and alpha.
    // An unknown name has returned already and leaves them running.
    for (Tween& tween : m_running) tween.kill();
    m_running.clear();
    m_lastPlayed = name;
    auto* group = object().get<CanvasGroup>();
    if (!group) group = &object().add<CanvasGroup>();
    const bool in = found->kind == UiClip::Kind::PopIn;
    transform().setLocalScale(glm::vec3(in ? 0.85f : 1.0f));
    group->setAlpha(in ? 0.0f : 1.0f);
    m_running.push_back(tweenScale(object(), in ? 1.0f : 0.85f, found->length));
    // The callback holds a handle, so a group destroyed mid-clip is skipped.
    Handle<CanvasGroup> target(group);
    m_running.push_back(tweenValue(Owner(*this), in ? 0.0f : 1.0f, in ? 1.0f : 0.0f, found->length, [target](float a) {
        if (auto* g = target.tryGet()) g->setAlpha(a);
    }));
}

} // namespace korvel
