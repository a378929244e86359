#pragma once
// On a phone the consent form is the system's own overlay, and no ad shows over or under it. The utility plugin's
// stand-in says when its form opens and when it is answered; a full-screen ad that a stand-in is asked to show
// meanwhile is taken at once (the show call succeeds) but appears, and reports that it showed, only once the form is
// answered. Main thread only.

#include "platform/core/Handle.h"

#include <functional>

namespace korvel {

class ConsentHold {
public:
    static void formOpened();
    /// Shows the ads held meanwhile, in the order they were asked for, whose owners still live.
    static void formAnswered();
    /// Drops what is held: the form goes unanswered with the stand-in that showed it.
    static void formGone();
    [[nodiscard]] static bool formOpen();
    /// Runs `show` now, or once the form is answered; never once the owner is gone.
    static void showWhenClear(Owner owner, std::function<void()> show);
};

} // namespace korvel
