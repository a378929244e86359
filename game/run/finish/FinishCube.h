#pragma once
// One numbered step of the multiplier ramp: shows "X" and its number in the colour of its rank, and stands again at
// its place whenever it is activated, since the steps beyond a landing sink away.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace korvel {
class Text;
}

namespace velmora {

class FinishCube final : public korvel::Component {
public:
    int id = 0;
    glm::vec3 m_OriginPos{0};
    korvel::Handle<korvel::Text> Xn;

    void SetID();
    /// The colour of a cube of that number; numbers outside 1 to 20 take the colour of 20.
    [[nodiscard]] static glm::vec4 colorOf(int id);

protected:
    void onCreate() override;
    void onActivate() override;

private:
    bool m_recorded = false;
};

} // namespace velmora
