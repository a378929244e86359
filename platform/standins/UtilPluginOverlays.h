#pragma once
// What the utility plugin's stand-in puts on screen: the consent form, a card, and the app-open test ad, full screen.
// Each is on a canvas above everything, which takes every tap while it shows. Main thread only.

#include "platform/core/Handle.h"
#include "platform/scene/Object.h"

#include <functional>
#include <string>

namespace korvel {

class UtilPluginOverlays {
public:
    /// Above every canvas of the game and the SDK.
    static constexpr int kSortingOrder = 30000;
    static constexpr const char* kRefuseButton = "StandinRefuse";

    UtilPluginOverlays();
    ~UtilPluginOverlays();
    UtilPluginOverlays(const UtilPluginOverlays&) = delete;
    UtilPluginOverlays& operator=(const UtilPluginOverlays&) = delete;

    /// The form, with Accept (the patient player's answer) and Refuse, or no buttons when it will never be answered.
    void showConsent(bool answerable, std::function<void(bool accepted)> answered);
    /// A full-screen test ad of that network and placement; its close button shows once it has played.
    void showAd(const std::string& network, const std::string& placement, std::function<void()> closed);
    void showAdClose();
    void hide();

private:
    Handle<Object> card(const char* name, const std::string& title, const std::string& body);
    void button(Handle<Object> parent, const char* name, const char* label, float x, std::function<void()> pressed);

    Tracked m_lifetime; // owns the buttons' subscriptions
    Handle<Object> m_root;
    Handle<Object> m_adClose;
};

} // namespace korvel
