#include "game/run/finish/FinishCube.h"

#include "game/run/RunnerLooks.h"
#include "platform/animation/Tweens.h"

#include <array>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace velmora {

namespace {

// Cool blues at the bottom of the ramp through greens and yellows to purples at the top.
constexpr std::array<glm::vec3, 20> kCubeColours{{
    {0.2688679f, 0.7765183f, 1.0f},        {0.2705883f, 0.8001366f, 1.0f},       {0.2705883f, 0.8445029f, 1.0f},
    {0.2705883f, 0.9157518f, 1.0f},        {0.2705883f, 0.9294118f, 0.8343354f}, {0.1882353f, 0.9803922f, 0.6210685f},
    {0.1882353f, 0.9803922f, 0.48487335f}, {0.1882353f, 0.9803922f, 0.3718951f}, {0.295014f, 0.990566f, 0.2663314f},
    {0.6829637f, 1.0f, 0.3443396f},        {0.7588603f, 1.0f, 0.4386792f},       {0.9632692f, 1.0f, 0.4392157f},
    {1.0f, 0.9194604f, 0.4392157f},        {1.0f, 0.7779145f, 0.4392157f},       {0.990566f, 0.58657f, 0.4345407f},
    {0.9921569f, 0.4352941f, 0.4880321f},  {0.9921569f, 0.4352941f, 0.7142303f}, {0.9622642f, 0.3041118f, 0.7452836f},
    {0.9321618f, 0.3058823f, 0.9607843f},  {0.5867038f, 0.3083837f, 0.8490566f},
}};

} // namespace

glm::vec4 FinishCube::colorOf(int id) {
    const std::size_t row = id >= 1 && id <= 20 ? static_cast<std::size_t>(id - 1) : kCubeColours.size() - 1;
    return {kCubeColours[row], 1};
}

void FinishCube::onCreate() {
    m_OriginPos = transform().localPosition();
    m_recorded = true;
    SetID();
}

void FinishCube::onActivate() {
    if (!m_recorded) return;
    // A level may be rebuilt while this cube still sinks from the last landing; it must not sink on afterwards.
    korvel::Tweens::current().killAll(korvel::Owner(object()));
    transform().setLocalPosition(m_OriginPos);
}

void FinishCube::SetID() {
    looks::setText(Xn, "X" + std::to_string(id));
    if (auto* renderer = object().get<korvel::MeshRenderer>()) renderer->material().setColor(colorOf(id));
}

} // namespace velmora
