#pragma once
// The one notice of a session whose progress cannot be saved: when the preferences cannot be written, a card slides
// down from the top, stays a few seconds and goes. It lives across scenes, so a failure during the splash is shown
// all the same, and it counts real time, so an ad that holds the game does not hold it.

#include "platform/scene/Component.h"

#include <string_view>

namespace korvel {
class CanvasGroup;
class RectTransform;
} // namespace korvel

namespace velmora {

class UnsavedNotice final : public korvel::Component {
public:
    static constexpr std::string_view kTitle = "Progress not saved";
    static constexpr std::string_view kBody = "Storage can't be written, so this session's progress won't be kept.";

    /// The card, hidden until the notice shows; its group fades it out.
    korvel::Handle<korvel::RectTransform> card;
    korvel::Handle<korvel::CanvasGroup> fade;
    /// Where the card rests while shown, as its anchored position under the top edge.
    float restY = 0;
    /// Where it starts from and leaves to: above the top edge.
    float hiddenY = 0;

    [[nodiscard]] bool showing() const { return m_showing; }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void show();
    void place(float y);

    bool m_shown = false;
    bool m_showing = false;
    float m_elapsed = 0;
};

} // namespace velmora
