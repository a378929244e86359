#include "content/scene/LabelsOverNotes.h"

#include "game/run/PlayerController.h"

#include <algorithm>

namespace velmora {

using namespace korvel;

namespace {
/// How far over the top note the lowest label sits: the camera looks down past the stack's back at the labels.
constexpr float kClearance = 0.3f;
/// The highest they go: any higher and the follow camera shows them under the counters at the top of the screen.
constexpr float kMaxLift = 1.0f;
/// Over a taller stack they step to the runner's right, towards the camera and away from the stack, which leans
/// left: by this much once the stack stands this far above where the lift stops.
constexpr float kAside = 1.0f;
constexpr float kAsideOver = 0.4f;
} // namespace

void LabelsOverNotes::onLateUpdate() {
    auto* player = runner.tryGet();
    if (!player || labels.empty()) return;
    float top = 0;
    for (auto it = player->m_ListMoney.rbegin(); it != player->m_ListMoney.rend(); ++it)
        if (auto* note = it->tryGet()) {
            top = note->transform().position().y - player->transform().position().y;
            break;
        }
    const float lowest = std::min_element(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
                             return a.height < b.height;
                         })->height;
    const float needed = top + kClearance - lowest;
    const float lift = std::clamp(needed, 0.0f, kMaxLift);
    const float aside = kAside * std::clamp((needed - kMaxLift) / kAsideOver, 0.0f, 1.0f);
    for (const Label& label : labels)
        if (auto* canvas = label.canvas.tryGet()) {
            glm::vec3 at = canvas->transform().localPosition();
            at.x = aside;
            at.y = label.height + lift;
            canvas->transform().setLocalPosition(at);
        }
}

} // namespace velmora
