#pragma once
// Lays out its object's group again a while after each activation, once the children have settled.

#include "platform/scene/Component.h"
#include "platform/ui/LayoutGroup.h"

namespace korvel {

class RefreshLayoutGroup : public Component {
public:
    bool refreshOnEnable = false;
    float delay = 0;
    Handle<LayoutGroup> group;

protected:
    void onCreate() override { group = object().get<LayoutGroup>(); }
    void onActivate() override;

private:
    Routine refreshLater();
};

} // namespace korvel
