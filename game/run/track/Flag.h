#pragma once
// A flag on the track that stands up as the runner passes and may hold the game for an interstitial. It lies down
// again and may ask once more each time it is activated.

#include "platform/animation/Tween.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace velmora {

class Flag final : public korvel::Component {
public:
    static constexpr float kRaiseSeconds = 0.3f;
    static constexpr float kAdDelaySeconds = 0.25f;

    bool m_isShow = false;

    void ShowAds();
    /// Stops (time scale 0) or resumes the game.
    static void Setup(bool isStop);

protected:
    void onActivate() override;

private:
    korvel::Routine DelayShowAds();

    korvel::Tween m_raise;
};

} // namespace velmora
