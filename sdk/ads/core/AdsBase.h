#pragma once
// One ad network's adapter, as the mediation drives it.

#include "platform/scene/Component.h"
#include "sdk/ads/core/AdTypes.h"

#include <string>

namespace korvel {

class AdsBase : public Component {
public:
    /// True when the show started.
    virtual bool showFull(const std::string& /*placement*/, float /*timeDelay*/, bool /*isShow2*/, AdCallBack /*cb*/) {
        return false;
    }
};

} // namespace korvel
