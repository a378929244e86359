#pragma once
// The first audio advertising client: an audio icon ad whose icon, with a progress bar, sits over a UI rectangle
// while its sound plays. Everything is by placement id. Main thread only; events are raised on the main thread.

#include "platform/core/Event.h"
#include "platform/render/Color.h"

#include <functional>
#include <string>

namespace korvel {

class Canvas;
class RectTransform;

struct OdeeoImpression {
    std::string sessionId;
    std::string placementType;
    std::string placementId;
    std::string country;
    double payableAmount = 0;
    std::string transactionId;
    std::string customTag;
};

/// The callback set of one placement.
struct OdeeoPlacementEvents {
    Event<bool> availabilityChanged;
    Event<> show;
    Event<std::string, std::string> showFailed; // reason, description
    Event<std::string> close;                   // reason
    Event<> click;
    Event<> pause;
    Event<> resume;
    Event<OdeeoImpression> impression;
};

class OdeeoClient {
public:
    virtual ~OdeeoClient() = default;

    Event<> initSucceeded;
    Event<int, std::string> initFailed;
    /// Set by the client when it wants the app's pause flag.
    std::function<void(bool)> applicationPauseHook;

    virtual void initialize(const std::string& appKey) = 0;
    virtual void setDoNotSell(const std::string& privacy) = 0;
    virtual void createAudioIconAd(const std::string& placement) = 0;
    /// Centred over the rectangle, sized to it.
    virtual void linkIconToRect(const std::string& placement, Canvas& canvas, RectTransform& rect) = 0;
    virtual void setIconPosition(const std::string& placement, int x, int y) = 0;
    virtual void setProgressBarColour(const std::string& placement, Color colour) = 0;
    virtual void setActionButtonTopLeft(const std::string& placement) = 0;
    virtual void showAd(const std::string& placement) = 0;
    virtual void removeAd(const std::string& placement) = 0;
    virtual OdeeoPlacementEvents& callbacks(const std::string& placement) = 0;

    static OdeeoClient* current();
    static void install(OdeeoClient* client);
};

} // namespace korvel
