#pragma once
// The first-run age picker: left and right step the age within its bounds from 18. The age is shown only.

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace korvel {

class UIChooseAge : public Component {
public:
    Handle<Text> Agetxt;
    Handle<Button> ConfirmBtn;
    Handle<Button> LeftBtn;
    Handle<Button> RightBtn;
    int minValue = 0;
    int maxValue = 0;
    int currValue = 18;

    void PreClick() { step(-1); }
    void NextClick() { step(1); }

protected:
    void onStart() override;
    void step(int by);
};

/// The other family's age picker: the same, with a countdown flag that its first frame clears.
class ChooseAgeCtr : public UIChooseAge {
public:
    float currentTime = 0;
    bool countdownStarted = false;

protected:
    void onStart() override {
        UIChooseAge::onStart();
        countdownStarted = false;
    }
};

} // namespace korvel

/// The first-run family of the screen scripts.
namespace FirstRun {
using korvel::UIChooseAge;
} // namespace FirstRun
