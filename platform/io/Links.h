#pragma once
// Opening an address outside the app: a web page in the browser, or the app store.

#include <string>
#include <string_view>

namespace korvel {

/// Opens web (http, https) and store (market://) addresses, never waiting for them. Addresses come from servers and
/// settings, so anything else (file:, javascript:, intents, bare text, control characters) is refused with a log
/// line and never reaches the system. Main thread.
class Links {
public:
    /// An installed opener uninstalls itself.
    virtual ~Links();

    /// Hands the address on when it may be opened; returns whether it did.
    bool openUrl(std::string_view address);
    /// Whether openUrl would hand the address on.
    [[nodiscard]] static bool isOpenable(std::string_view address);

    /// The opener that the app installed; throws std::logic_error when there is none.
    static Links& current();
    /// The app installs its opener (nullptr removes it).
    static void install(Links* links);

protected:
    /// Opens an address that passed the check.
    virtual void launch(const std::string& address) = 0;
};

} // namespace korvel
