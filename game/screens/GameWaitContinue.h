#pragma once
// The lose screen: offers a continue for a rewarded ad during a six-second countdown, asks for an interstitial and a
// banner, and otherwise rebuilds the level. While it shows, touches stop standing in for the mouse.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "sdk/ads/core/AdTypes.h"

#include <functional>

namespace korvel {
class Button;
class Image;
class Text;
} // namespace korvel

namespace velmora {

class GameWaitContinue final : public korvel::Component {
public:
    static constexpr float kOfferSeconds = 6;

    korvel::Handle<korvel::Button> btnNoThask;
    /// Bound by the scene to ClickWathAdsContinue.
    korvel::Handle<korvel::Button> btnWatchAds;
    korvel::Handle<korvel::Text> txtLevel;
    korvel::Handle<korvel::Text> txtStatus;
    korvel::Handle<korvel::Text> txtTimeCountDown;
    korvel::Handle<korvel::Image> filAmountTimeDown;
    /// Lays the card out for the offer (false) or for its end (true), where no thanks is the way on.
    std::function<void(bool ended)> showOfferEnded;

    float timeDown = kOfferSeconds;
    bool isShowAds = false;
    bool canClickAds = true;

    void ClickWathAdsContinue();
    void ClickNo();
    /// Not called by anything: the state a showing starts from.
    void ResetData();
    /// Each state of the continue's rewarded ad.
    void onContinueAd(korvel::AD_State state);

protected:
    void onCreate() override;
    void onActivate() override;
    void onDeactivate() override;
    void onUpdate() override;

private:
    korvel::Routine countDown();

    korvel::RoutineHandle cor;
};

} // namespace velmora
