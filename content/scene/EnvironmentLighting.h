#pragma once
// Keeps the sun, ambient and fog distances in step with the surroundings that the background shows; the
// background itself sets only the fog colour and the sky.

#include "platform/scene/Component.h"

namespace velmora {

class ChangeEnvoirments;

class EnvironmentLighting final : public korvel::Component {
public:
    korvel::Handle<ChangeEnvoirments> environment;
    korvel::Handle<korvel::Object> sun;

protected:
    void onLateUpdate() override;

private:
    int m_shown = -1;
};

} // namespace velmora
