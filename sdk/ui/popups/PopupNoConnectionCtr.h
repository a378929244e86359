#pragma once
// The no-connection popup: a title and a message over the dimmed game, with built-in texts for short ones.

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace korvel {

class PopupNoConnectionCtr : public Component {
public:
    static constexpr std::string_view kTemplate = "Popup/PopupNotConnection";
    static constexpr std::string_view kDefaultTitle = "Warning!";
    static constexpr std::string_view kDefaultMessage =
        "Can't load new levels from server. Please check the connection and try again";

    Handle<Text> title;
    Handle<Text> msgtxt;
    /// The template's own close button; it hides the popup.
    Handle<Button> btClose;

    void show(const std::string& ti, const std::string& msg);

protected:
    void onCreate() override;
};

} // namespace korvel
