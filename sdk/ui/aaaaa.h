#pragma once
// A debug marker: says when it starts.

#include "platform/scene/Component.h"

namespace korvel {

class aaaaa : public Component { // NOLINT: the scenes know it by this name
protected:
    void onStart() override;
};

} // namespace korvel
