#pragma once
// The surroundings of a level: one background object per environment id, with its fog colour, sky and the ground
// materials that suit it. The environment changes on every second build.

#include "platform/render/RenderSettings.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace korvel {
class Material;
} // namespace korvel

namespace velmora {

class ChangeEnvoirments final : public korvel::Component {
public:
    std::vector<korvel::Handle<korvel::Object>> background;
    std::vector<korvel::Handle<korvel::Object>> m_Snow;
    std::vector<glm::vec4> FogColor;
    std::vector<korvel::SkyGradient> SkyBoxMaterial;
    /// Per id, the ground materials that suit it.
    std::vector<std::vector<int>> m_IDsMarterial;
    std::vector<std::shared_ptr<korvel::Material>> m_MaterialGrounds;
    int IDBackGround = 0;
    int countChange = 0;

    /// Picks the environment (every second call), shows it, and returns a ground material that suits it; none when
    /// the scene holds no ground materials.
    std::shared_ptr<korvel::Material> ChangeBackGround();
    [[nodiscard]] int GetIDBackGround() const { return IDBackGround; }

protected:
    void onCreate() override;
};

} // namespace velmora
