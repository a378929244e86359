#pragma once
// One button of the second choice: it starts its scene, free from a given level on and for a rewarded ad before.
// Its first child holds the man and woman pictures, its second the same pair under a lock.

#include "platform/scene/Component.h"
#include "sdk/ads/core/AdTypes.h"

namespace velmora {

class BtnChooseOpt final : public korvel::Component {
public:
    /// The second-choice scene 1 to 10 it starts.
    int m_NumChosen = 1;
    /// The Normal level from which it is free.
    int m_LevelUnlock = 0;
    /// A hint, shown until the first free choice; may be absent.
    korvel::Handle<korvel::Object> m_Tut;

    void ActionEnd();
    [[nodiscard]] bool unlocked() const;

protected:
    void onActivate() override;

private:
    void choose();
    void onAd(korvel::AD_State state);
};

} // namespace velmora
