#pragma once
// The attribution client's scene object.

#include "platform/scene/Component.h"

#include <string_view>

namespace korvel {

class AppsFlyerHelperScript : public Component {
public:
    static Handle<AppsFlyerHelperScript> Instance;

    /// Starts the attribution client once.
    void checkStartAF();
    static void logLevelAchieve(int lv, std::string_view rules);
};

} // namespace korvel
