/*
 * Shows a card once when preferences fail to save. onCreate either calls show at once or
 * subscribes it to the first failure; show restarts the clock, and onUpdate derives position and
 * opacity from m_elapsed until the card is hidden after about 6.45 seconds.
 */
#include "game/screens/UnsavedNotice.h"

#include "platform/animation/Ease.h"
#include "platform/core/Time.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kSlideSeconds = 0.45f;
constexpr float kHoldSeconds = 5.5f;
constexpr float kFadeSeconds = 0.5f;

} // namespace

void UnsavedNotice::onCreate() {
    if (auto* shown = card.tryGet()) shown->object().setActive(false);
    if (!Prefs::exists()) return;
    Prefs& prefs = Prefs::current();
    // A store that failed before this notice was made is told of all the same.
    if (prefs.hasFailedToSave())
        show();
    else
        prefs.firstFailedSave().subscribe(*this, &UnsavedNotice::show);
}

void UnsavedNotice::show() {
    // m_shown stays true after the card has gone, unlike m_showing, so later calls do nothing.
    if (m_shown) return;
    m_shown = m_showing = true;
    m_elapsed = 0;
    if (auto* group = fade.tryGet()) group->setAlpha(1);
    if (auto* shown = card.tryGet()) shown->object().setActive(true);
    place(hiddenY);
}

void UnsavedNotice::place(float y) {
    if (auto* shown = card.tryGet()) shown->setAnchoredPosition({shown->anchoredPosition().x, y});
}

void UnsavedNotice::onUpdate() {
    if (!m_showing) return;
    m_elapsed += Time::unscaledDeltaTime();
    const float slid = ease(Ease::OutBack, m_elapsed / kSlideSeconds);
    place(hiddenY + (restY - hiddenY) * slid);
    // Negative during the slide and the hold, which the clamp turns into full opacity. At 6.2
    // seconds it is 0.25 / 0.5 = 0.5, so the card is half faded.
    const float fading = (m_elapsed - kSlideSeconds - kHoldSeconds) / kFadeSeconds;
    if (auto* group = fade.tryGet()) group->setAlpha(1 - std::clamp(fading, 0.0f, 1.0f));
    if (fading < 1) return;
    m_showing = false;
    if (auto* shown = card.tryGet()) shown->object().setActive(false);
}

} // namespace velmora
