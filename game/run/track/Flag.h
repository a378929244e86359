#pragma once
// A flag on the track that offers an interstitial as the runner passes.

#include "platform/scene/Component.h"

namespace velmora {

class Flag final : public korvel::Component {
public:
    void ShowAds() {}
};

} // namespace velmora
