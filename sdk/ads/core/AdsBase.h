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
    /// Default ad-unit ids from the remote configuration; ids of three characters or fewer are ignored.
    virtual void setBannerId(const std::string& /*id*/) {}
    virtual void setFullId(const std::string& /*id*/) {}
    virtual void setGiftId(const std::string& /*id*/) {}
};

} // namespace korvel
