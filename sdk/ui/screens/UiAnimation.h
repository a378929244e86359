#pragma once
// The show and hide clips of a screen or popup: a pop-in that grows and fades the element in, a pop-out that
// shrinks and fades it away. Each clip has a name and a length, so callers can wait for its end.

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace korvel {

struct UiClip {
    enum class Kind { PopIn, PopOut };
    std::string name;
    float length = 0.25f;
    Kind kind = Kind::PopIn;
};

class UiAnimation : public Component {
public:
    void addClip(const UiClip& clip);
    [[nodiscard]] bool hasClip(const std::string& name) const;
    /// Plays the clip of that name from its start; an unknown name does nothing.
    void play(const std::string& name);
    [[nodiscard]] const std::string& lastPlayed() const { return m_lastPlayed; }

private:
    std::vector<UiClip> m_clips;
    std::vector<Tween> m_running;
    std::string m_lastPlayed;
};

} // namespace korvel
