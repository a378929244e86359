#include "game/run/track/AdPause.h"

#include <memory>

namespace velmora {

using korvel::AD_State;

namespace {

bool endsShow(AD_State state) {
    switch (state) {
    case AD_State::AD_SHOW_FAIL:
    case AD_State::AD_CLOSE:
    case AD_State::AD_SHOW_FAIL2:
    case AD_State::AD_CLOSE2:
    // No end state follows a show whose own callbacks went missing.
    case AD_State::AD_SHOW_MISS_CB: return true;
    default: return false;
    }
}

} // namespace

bool showHoldingTheRun(const std::function<bool(korvel::AdCallBack)>& show, void (*setup)(bool isStop)) {
    // The callback touches only the time scale, so it may outlive whoever asked; a show that ends inside the call
    // must not leave the game stopped.
    auto ended = std::make_shared<bool>(false);
    const bool shown = show([ended, setup](AD_State state) {
        if (!endsShow(state)) return;
        *ended = true;
        setup(false);
    });
    setup(shown && !*ended);
    return shown;
}

} // namespace velmora
