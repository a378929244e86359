/*
 * Turns pointer input on the estate into opened or closed item canvases and leads the first visit.
 * onUpdate decides whether a press is still a tap, and tap casts a ray from the camera to find
 * what was hit. PlayerPrefsUtil::FirstBuilding steers the rest: while it is 0, an activation
 * starts the guided camera move and taps leave the camera alone, until EndFirstVisit sets it to 1.
 */
#include "game/screens/estate/BuildingController.h"

#include "game/screens/UIController.h"
#include "game/screens/estate/BuildingScreen.h"
#include "game/screens/estate/CameraHandler.h"
#include "game/screens/estate/Item.h"
#include "platform/animation/TransformTweens.h"
#include "platform/animation/ValueTweens.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiSystem.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"

#include <utility>

namespace velmora {

using namespace korvel;

namespace {

constexpr int kTutorialGold = 1238;
constexpr float kTutorialWait = 1;
constexpr float kCameraMoveSeconds = 1;
constexpr float kBackOffWait = 4;
constexpr glm::vec3 kStartCamera{2, 310, -420};
constexpr glm::vec3 kTutorialCamera{-15.5f, -128.9f, 191.3f};
constexpr glm::vec3 kAfterTutorialCamera{1, 303, -510};
constexpr glm::vec3 kItemCameraOffset{-5, 615, -1063};
constexpr glm::vec2 kItemHandAt{-67, -56};
constexpr glm::vec2 kPayHandAt{106, 28};
constexpr float kPayHandTurn = 113.7f;
constexpr float kPulseAlpha = 125.0f / 255.0f;
constexpr float kPulseSeconds = 1;
/// A press that travels further than this, in canvas units, before its release is a drag that pans the view.
constexpr float kTapSlop = 20;

/// A release over a widget belongs to the widget, not to the scene behind it.
bool overWidget(glm::vec2 pointerPixels) {
    auto* ui = UiSystem::current();
    return ui && ui->raycastUI(UiScreen::current().toCanvas(pointerPixels)).has_value();
}

/// Real fingers on the screen; the mouse's own touch, which the first finger also makes, is not one more.
int fingersDown() {
    int fingers = 0;
    for (int i = 0; i < Input::touchCount(); ++i) fingers += Input::getTouch(i).fingerId != Input::kMouseFinger ? 1 : 0;
    return fingers;
}

} // namespace

void BuildingController::onCreate() {
    Instance = this;
}

void BuildingController::onDestroy() {
    // Clears Instance only if it still points here, so another controller that has taken it over
    // stays registered.
    if (Instance.tryGet() == this) Instance = {};
}

void BuildingController::onStart() {
    if (auto* camera = CameraBuilding.tryGet()) cameraHandler = camera->object().get<CameraHandler>();
    // The far end of the pulse: the material's own colour at alpha 125/255, about 0.49. It must be
    // set before OnGlowing, which copies it into the tween.
    if (mat) color = Color(mat->color().r, mat->color().g, mat->color().b, kPulseAlpha);
    OnGlowing();
}

void BuildingController::OnGlowing() {
    if (!mat) return;
    // Killing the old pulse may leave the alpha part way, hence the reset to 1 before the new one
    // starts; it then swings from 1 to 0.49 and back in 2 s.
    m_pulse.kill();
    Color start = mat->color();
    start.a = 1;
    mat->setColor(start);
    MaterialPtr material = mat;
    m_pulse = tweenTo<glm::vec4>(
                  Owner(*this), [material] { return glm::vec4(material->color()); },
                  [material](const glm::vec4& value) { material->setColor(value); }, glm::vec4(color), kPulseSeconds)
                  .setLoops(Tween::kForever, LoopType::Yoyo);
}

void BuildingController::onActivate() {
    Instance = this;
    if (PlayerPrefsUtil::FirstBuilding == 0) start(firstVisit());
}

Routine BuildingController::firstVisit() {
    const int gold = GameRes::getRes(RES_type::GOLD, 0);
    // Only the shortfall is given: a player with 1000 gold gets 238. The tutorial restarts on each
    // visit until the first upgrade, and gold already at 1238 is not raised again.
    if (gold < kTutorialGold)
        if (auto* ui = UIController::Instance.tryGet()) ui->UpdateMoneyTotal(kTutorialGold - gold, true);
    co_await seconds(kTutorialWait);
    // Looked up after the wait, since the camera may have gone by then.
    auto* camera = CameraBuilding.tryGet();
    if (!camera) co_return;
    tweenLocalMove(camera->object(), kTutorialCamera, kCameraMoveSeconds).onComplete(*this, [] {
        if (auto* screen = BuildingScreen::Instance.tryGet())
            screen->pointHand(kItemHandAt, 0, BuildingScreen::kTapItemWords);
    });
}

void BuildingController::EndFirstVisit() {
    if (PlayerPrefsUtil::FirstBuilding != 0) return;
    // Set before the button and the camera are dealt with, so that a second call returns at the
    // guard above.
    PlayerPrefsUtil::FirstBuilding = 1;
    if (auto* screen = BuildingScreen::Instance.tryGet(); screen && screen->buttonUpgrade)
        screen->ShowButton(screen->buttonUpgrade->object());
    start(backOffAfterTutorial());
}

Routine BuildingController::backOffAfterTutorial() {
    co_await seconds(kBackOffWait);
    if (auto* camera = CameraBuilding.tryGet())
        tweenLocalMove(camera->object(), kAfterTutorialCamera, kCameraMoveSeconds);
}

void BuildingController::onDeactivate() {
    if (PlayerPrefsUtil::FirstBuilding != 0) return;
    // An unfinished tutorial starts over next time, so the camera goes back to where it begins and
    // the hand is hidden.
    if (auto* camera = CameraBuilding.tryGet()) camera->object().transform().setLocalPosition(kStartCamera);
    if (auto* screen = BuildingScreen::Instance.tryGet())
        if (auto* hand = screen->HandTut.tryGet()) hand->object().setActive(false);
}

// Only a press that began on the scene and ended near where it began is a tap: the release of a pan or a pinch, or of
// a press that began on a button, opens and closes nothing.
void BuildingController::onUpdate() {
    const glm::vec2 pointer = Input::mousePosition();
    if (Input::getMouseButtonDown(0)) {
        m_pressAt = UiScreen::current().toCanvas(pointer);
        m_tapping = !overWidget(pointer);
    }
    // Once lost, the tap is not regained by moving back to the starting point; only a new press on
    // the scene sets it again.
    if (m_tapping && (fingersDown() > 1 || glm::distance(UiScreen::current().toCanvas(pointer), m_pressAt) > kTapSlop))
        m_tapping = false;
    if (!Input::getMouseButtonUp(0)) return;
    // Cleared on release even while isview blocks the tap, so nothing carries over to the next
    // press.
    const bool tapped = std::exchange(m_tapping, false);
    if (tapped && !isview) tap();
}

void BuildingController::tap() {
    auto* camera = CameraBuilding.tryGet();
    const glm::vec2 pointer = Input::mousePosition();
    // Checked again at the release point, which may lie over a widget although the press did not.
    if (!camera || overWidget(pointer)) return;
    const Ray ray = camera->screenPointToRay(pointer, UiScreen::current().pixels);
    const auto hit = Physics::raycast(ray.origin, ray.direction);
    // A ray that meets nothing leaves open canvases as they are; here they close only when it hits
    // something not tagged Deco.
    if (!hit || !hit->collider) return;
    auto* screen = BuildingScreen::Instance.tryGet();
    if (!hit->collider->object().compareTag("Deco")) {
        if (screen)
            for (const auto& handle : screen->items)
                if (auto* item = handle.tryGet()) item->HideCanvasUI();
        return;
    }
    const bool tutorial = PlayerPrefsUtil::FirstBuilding == 0;
    if (tutorial && screen) screen->pointHand(kPayHandAt, kPayHandTurn, BuildingScreen::kPayWords);
    auto* item = hit->collider->object().getInParent<Item>();
    if (!item || item->isShowUpgrade || item->levelItem() == Item::kTopLevel) return;
    if (!tutorial) {
        // An object at (100, 0, 50) brings the camera to (95, 615, -1013). The tutorial skips
        // this, so the camera stays where the guided move put it.
        tweenMove(camera->object(), hit->collider->object().transform().position() + kItemCameraOffset,
                  kCameraMoveSeconds);
        if (auto* handler = cameraHandler.tryGet()) handler->isTouchItem = true;
    }
    item->ShowCanvasUI();
}

} // namespace velmora
