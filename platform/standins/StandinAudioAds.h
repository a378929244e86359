#pragma once
// What plays the two audio advertising clients on a desktop. Odeeo answers its initialisation a frame later, reports
// an ad available once the icon exists and again after each close, and shows a "Test ad" icon over the linked
// rectangle while the test jingle plays. Audiomob starts a requested ad a frame later and draws the same icon into
// its companion banner. Either ad ends by itself a few seconds later.

#include "platform/clients/AudiomobClient.h"
#include "platform/clients/OdeeoClient.h"
#include "platform/core/Dispatcher.h"
#include "platform/ui/RectTransform.h"

#include <map>
#include <string>
#include <vector>

namespace korvel {

class StandinOdeeo final : public OdeeoClient {
public:
    explicit StandinOdeeo(Dispatcher& dispatcher) : m_dispatcher(dispatcher) {}
    bool initSucceeds = true;
    std::vector<std::string> calls;

    void initialize(const std::string& appKey) override;
    void setDoNotSell(const std::string& privacy) override { calls.push_back("privacy " + privacy); }
    void createAudioIconAd(const std::string& placement) override;
    void linkIconToRect(const std::string& placement, Canvas&, RectTransform& rect) override;
    void setIconPosition(const std::string& placement, int, int) override { calls.push_back("position " + placement); }
    void setProgressBarColour(const std::string&, Color) override {}
    void setActionButtonTopLeft(const std::string&) override {}
    void showAd(const std::string& placement) override;
    void removeAd(const std::string& placement) override { calls.push_back("remove " + placement); }
    OdeeoPlacementEvents& callbacks(const std::string& placement) override { return m_events[placement]; }
    /// Ends the ad that shows now, as the client does when its sound ends.
    void finish(const std::string& placement);

private:
    Dispatcher& m_dispatcher;
    Tracked m_lifetime;
    std::map<std::string, OdeeoPlacementEvents> m_events;
    std::map<std::string, Handle<RectTransform>> m_rects;
};

class StandinAudiomob final : public AudiomobClient {
public:
    explicit StandinAudiomob(Dispatcher& dispatcher) : m_dispatcher(dispatcher) {}
    int plays = 0;
    void playSkippableRectangle() override;
    /// Ends that ad, as the client does when its sound ends.
    void finish(int sequence);

private:
    Dispatcher& m_dispatcher;
    Tracked m_lifetime;
};

} // namespace korvel
