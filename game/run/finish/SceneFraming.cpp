#include "game/run/finish/SceneFraming.h"

#include "game/run/PlayerController.h"
#include "platform/animation/TransformTweens.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiScreen.h"

#include <algorithm>
#include <cmath>

namespace velmora {

using korvel::Bounds;

namespace {
/// No corner comes nearer the camera than this along its view, whatever the box: well clear of the near clip.
constexpr float kNearest = 1.5f;
} // namespace

void include(std::optional<Bounds>& box, const Bounds& more) {
    box = box ? Bounds{glm::min(box->min, more.min), glm::max(box->max, more.max)} : more;
}

std::optional<Bounds> drawnBounds(const korvel::Object& object) {
    std::optional<Bounds> box;
    for (const auto* renderer : object.getAllInChildren<korvel::MeshRenderer>())
        if (renderer->mesh() && renderer->isActiveAndEnabled()) include(box, renderer->worldBounds());
    return box;
}

glm::vec3 rigPositionFraming(const korvel::Object& rig, const korvel::Camera& camera, const Bounds& box, float share,
                             float below) {
    const glm::vec2 screen = korvel::UiScreen::current().pixels * glm::vec2(camera.viewport().z, camera.viewport().w);
    const glm::mat4 projection = camera.projectionMatrix(screen.y > 0 ? screen.x / screen.y : 1.0f);
    const glm::mat4 view = camera.viewMatrix();
    const glm::vec3 centre = glm::vec3(view * glm::vec4(box.center(), 1));
    // Set below the middle, the box has the frame's share less that above and below its centre.
    const float tall = share - std::clamp(below, 0.0f, share * 0.5f);
    // The distance from the centre along the view at which the widest corner just fits.
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                           corner & 4 ? box.max.z : box.min.z};
        const glm::vec3 offset = glm::vec3(view * glm::vec4(at, 1)) - centre;
        const float needed =
            std::max(projection[0][0] * std::abs(offset.x) / share, projection[1][1] * std::abs(offset.y) / tall);
        distance = std::max(distance, std::max(needed, kNearest) - offset.z);
    }
    // Raised, looking the same way, the camera sees the centre that far below the middle at that distance.
    const float raise = (share - tall) * distance / projection[1][1];
    const auto& eye = camera.object().transform();
    const glm::vec3 move =
        eye.right() * centre.x + eye.up() * (centre.y + raise) + eye.forward() * (centre.z - distance);
    return rig.transform().position() + move;
}

void filmStage(PlayerController& runner, const std::optional<Bounds>& stage, float share, float seconds,
               std::optional<StageView> view, float below) {
    using Move = PlayerController::CameraMove;
    korvel::Object* rig = runner.cam.tryGet();
    const korvel::Camera* camera = runner.m_CamMain.tryGet();
    if (!rig) return;
    if (rig->parent().tryGet() == &runner.object()) rig->setParent(runner.object().parent(), true);
    if (!stage || !camera) return;
    runner.endCameraMove(Move::RigTurn);
    auto& transform = rig->transform();
    const glm::quat was = transform.rotation();
    const glm::vec3 turn = view ? glm::vec3{view->pitch, transform.eulerAngles().y + view->turn, 0} : glm::vec3{};
    // The framing is worked out from where the rig ends up looking, then the rig is turned back to set off from there.
    if (view) transform.setEulerAngles(turn);
    const glm::vec3 to = rigPositionFraming(*rig, *camera, *stage, share, below);
    if (view && seconds > 0) transform.setRotation(was);
    if (seconds > 0) {
        runner.keepCameraMove(Move::Rig, korvel::tweenMove(*rig, to, seconds));
        if (view) runner.keepCameraMove(Move::RigTurn, korvel::tweenRotate(*rig, turn, seconds));
    } else {
        runner.endCameraMove(Move::Rig);
        transform.setPosition(to);
    }
}

} // namespace velmora
