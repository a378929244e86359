#pragma once
// The closers of the first-run screens: the language closer opens the age screen when it is asked for, else ends
// the sequence with the interstitial of "full_chooseage"; the age closer ends it, also by itself after its time.
// Each acts once and destroys its screen.

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

#include <string_view>

namespace korvel {

class WrapperChoiseLang : public Component {
public:
    static constexpr std::string_view kAgeTemplate = "Popup/UIChooseAge";

    Handle<Button> btClose;
    bool isCallAction = false;

    void onClose();

protected:
    void onStart() override;
};

class WrapperChoiseAge : public Component {
public:
    Handle<Button> btClose;
    int TimeAutoClose = -1;
    bool isCallAction = false;

    void onClose();

protected:
    void onStart() override;
};

/// Shows the interstitial of the first-run end when its rule allows, then ends the sequence with that flag.
void closeFirstRunWithAd(int flag);

} // namespace korvel
