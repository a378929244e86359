/*
 * Turns touches and the wheel into a target field of view and a target position, then eases the
 * camera towards both, frame by frame. In onUpdate the input handlers run first and record
 * willZoom, delMoveCam and flagZoom; zoomCam and moveCam then act on them. While flagZoom is set
 * one finger doesn't pan, and once the zoom settles calcuBound derives new pan limits for moveCam.
 * An item zoom, started by isTouchItem, takes precedence over pinch and wheel.
 */
#include "game/screens/estate/CameraHandler.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Input.h"
#include "sdk/core/PlayerPrefsUtil.h"

#include <algorithm>
#include <cmath>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kStartMargin = 40;
constexpr float kPinchPixelsPerDegree = -70;
constexpr float kItemZoomStep = 0.2f;
constexpr float kZoomEase = 0.4f;
constexpr float kZoomSettled = 0.01f;
constexpr float kPanPerPixel = 0.85f;
constexpr float kPanEase = 0.1f;
constexpr float kPanSettled = 0.1f;
/// The finger spread a wheel notch stands for.
constexpr float kWheelSpreadPixels = 400;

} // namespace

void CameraHandler::onCreate() {
    Instance = this;
    if (!cam) cam = object().get<Camera>();
    if (!ContainCamera) ContainCamera = object().parent();
    // The default bounds give x from -80 to 180 and z from -510 to -320, which hold until
    // calcuBound first runs.
    currentBoundX = {BoundsX[0] - kStartMargin, BoundsX[1] + kStartMargin};
    currentBoundZ = {BoundsZ[0] - kStartMargin, BoundsZ[1] + kStartMargin};
}

void CameraHandler::onDestroy() {
    if (Instance.tryGet() == this) Instance = {};
}

void CameraHandler::onActivate() {
    lastDis4Zoom = 0;
    // Both targets start at the current view, so zoomCam and moveCam don't carry on towards those
    // of an earlier visit.
    willZoom = fieldOfView();
    newposcam = parentPosition();
    Input::setMultiTouchEnabled(true);
    if (PlayerPrefsUtil::FirstBuilding == 1) calcuBound();
}

void CameraHandler::onDeactivate() {
    Input::setMultiTouchEnabled(false);
}

float CameraHandler::fieldOfView() const {
    const auto* camera = cam.tryGet();
    return camera ? camera->fieldOfView() : willZoom;
}

void CameraHandler::setFieldOfView(float degrees) {
    if (auto* camera = cam.tryGet()) camera->setFieldOfView(degrees);
}

glm::vec3 CameraHandler::parentPosition() const {
    const auto* parent = ContainCamera.tryGet();
    return parent ? parent->transform().position() : glm::vec3(0);
}

// The range shrinks as the field of view grows. With zoom limits of 5 and 25, a view of 5 degrees
// allows x from -40 to 140 and z from -470 to -360; at 25 degrees it is -30 to 120 and -450 to
// -360. maxzoom must be above minzoom, as their difference is the divisor.
void CameraHandler::calcuBound() {
    const float f = fieldOfView();
    const float range = maxzoom - minzoom;
    currentBoundX = {(f - minzoom) / (range / 10) - 40, 140 - (f - minzoom) / (range / 20)};
    currentBoundZ = {(f - minzoom) / (range / 20) - 470, -360};
    const glm::vec3 at = parentPosition();
    // Only the target is clamped: moveCam then glides a camera that is out of range back in
    // instead of making it jump.
    newposcam = {std::clamp(at.x, currentBoundX[0], currentBoundX[1]), at.y,
                 std::clamp(at.z, currentBoundZ[0], currentBoundZ[1])};
    Log::info("mini: calcuBound cz={}, cz={}", newposcam.x, newposcam.z);
}

// Sums the distances of all finger pairs: one distance for two fingers, the triangle's perimeter
// for three, 0 for fewer than two.
float CameraHandler::calcuDis() const {
    float sum = 0;
    for (std::size_t i = 0; i < listTouch.size(); ++i)
        for (std::size_t j = i + 1; j < listTouch.size(); ++j) sum += glm::distance(listTouch[i].pos, listTouch[j].pos);
    return sum;
}

void CameraHandler::checkAddTouch(const Touch& tt) {
    const bool known = std::any_of(listTouch.begin(), listTouch.end(),
                                   [&](const MyTouch& entry) { return entry.touchid == tt.fingerId; });
    if (!known) listTouch.push_back({tt.fingerId, tt.position});
    // A new finger changes the sum of distances; taking the new sum as the baseline keeps handZoom
    // from reading it as a pinch.
    lastDis4Zoom = calcuDis();
}

void CameraHandler::checkRemoveTouch(const Touch& tt) {
    auto at = std::find_if(listTouch.begin(), listTouch.end(),
                           [&](const MyTouch& entry) { return entry.touchid == tt.fingerId; });
    if (at != listTouch.end()) listTouch.erase(at);
    lastDis4Zoom = calcuDis();
    if (listTouch.size() == 1) {
        // The remaining finger takes over the panning: the target becomes the present position and
        // the drag starts at that finger, so the view doesn't jump.
        newposcam = parentPosition();
        lastPanPosition = glm::vec3(listTouch.front().pos, 0);
    } else if (listTouch.empty()) {
        willZoom = fieldOfView();
    }
}

void CameraHandler::checkmoveTouch(const Touch& tt) {
    for (auto& entry : listTouch)
        if (entry.touchid == tt.fingerId) {
            entry.pos = tt.position;
            return;
        }
    checkAddTouch(tt);
}

void CameraHandler::onUpdate() {
    // The menu switches multi-touch off a few seconds after it starts, also when the estate opened before that:
    // the camera holds it on for every frame of the visit, not only from its activation.
    Input::setMultiTouchEnabled(true);
    if (PlayerPrefsUtil::FirstBuilding != 1 || popupIsShow) return;
    handleTouches();
    handleWheel();
    zoomCam();
    moveCam();
}

void CameraHandler::handleTouches() {
    const int count = Input::touchCount();
    if (count == 2 || count == 3) {
        bool moved = false;
        for (int i = 0; i < count; ++i) {
            const Touch touch = Input::getTouch(i);
            if (touch.phase == TouchPhase::Began) checkAddTouch(touch);
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) checkRemoveTouch(touch);
        }
        // Moves come in a second pass, after the starts and ends have updated the list and its
        // baseline.
        for (int i = 0; i < count; ++i) {
            const Touch touch = Input::getTouch(i);
            if (touch.phase != TouchPhase::Moved) continue;
            checkmoveTouch(touch);
            moved = true;
        }
        if (moved) handZoom();
    } else if (count == 1) {
        const Touch touch = Input::getTouch(0);
        const glm::vec3 at(touch.position, 0);
        // While a zoom settles, a single finger is only followed; the pan then starts from its
        // latest place without a jump.
        if (flagZoom) {
            lastPanPosition = at;
            return;
        }
        switch (touch.phase) {
        case TouchPhase::Began:
            lastPanPosition = at;
            checkAddTouch(touch);
            break;
        case TouchPhase::Moved:
            delMoveCam = {at.x - lastPanPosition.x, at.y - lastPanPosition.y, 0};
            lastPanPosition = at;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            lastPanPosition = at;
            delMoveCam = glm::vec3(0);
            break;
        case TouchPhase::Stationary: break;
        }
    } else if (count == 0) {
        listTouch.clear();
        // Lifting the fingers stops a pinch where the view is; a wheel target has no finger to
        // hold it and must survive this frame.
        if (!m_wheelZoom) willZoom = fieldOfView();
        lastPanPosition = parentPosition();
    }
}

// The wheel is a pinch of a fixed spread per notch; it zooms only when no finger is down.
void CameraHandler::handleWheel() {
    const float pinch = Input::pinchDelta();
    if (pinch == 0 || Input::touchCount() != 0 || isTouchItem) return;
    // One unit of pinch is 400 / -70, about -5.7 degrees: from 25 the target becomes about 19.3.
    willZoom = std::clamp(willZoom + pinch * kWheelSpreadPixels / kPinchPixelsPerDegree, minzoom, maxzoom);
    flagZoom = true;
    m_wheelZoom = true;
}

void CameraHandler::handZoom() {
    const float spread = calcuDis();
    const float change = spread - lastDis4Zoom;
    // The baseline stays put for a change this small, so a slow pinch adds up until it passes the
    // threshold.
    if (std::abs(change) <= zeroCheckFloat) return;
    lastDis4Zoom = spread;
    willZoom += change / kPinchPixelsPerDegree;
    flagZoom = true;
    willZoom = std::clamp(willZoom, minzoom, maxzoom);
}

void CameraHandler::zoomCam() {
    if (isTouchItem) {
        // The step is per frame: from 5 the view reaches 3.4 after 8 frames and is then set to
        // 3.5.
        setFieldOfView(fieldOfView() - kItemZoomStep);
        if (fieldOfView() < kItemZoom) {
            isTouchItem = false;
            // The view itself ends at the item zoom; only a target would be undone by the next frame without a
            // finger, and further taps would keep lowering it.
            setFieldOfView(kItemZoom);
            willZoom = kItemZoom;
            m_wheelZoom = false;
            calcuBound();
        }
        return;
    }
    const float fov = fieldOfView();
    if (std::abs(willZoom - fov) > kZoomSettled) {
        // Covers 40 percent of the remaining gap per frame: from 15 towards 10 it goes to 13, then
        // 11.8.
        setFieldOfView(fov + (willZoom - fov) * kZoomEase);
    } else if (flagZoom) {
        flagZoom = false;
        m_wheelZoom = false;
        calcuBound();
    }
}

void CameraHandler::moveCam() {
    auto* parent = ContainCamera.tryGet();
    if (!parent) return;
    if (std::abs(delMoveCam.x) > zeroCheckFloat || std::abs(delMoveCam.y) > zeroCheckFloat) {
        const glm::vec3 at = parent->transform().position();
        // The camera moves against the finger so that the scene follows it, and screen y drives
        // world z: a drag of 10 to the right lowers the target's x by 8.5, within the limits.
        newposcam = {std::clamp(at.x - kPanPerPixel * delMoveCam.x, currentBoundX[0], currentBoundX[1]), at.y,
                     std::clamp(at.z - kPanPerPixel * delMoveCam.y, currentBoundZ[0], currentBoundZ[1])};
        // Used up here, or a finger held still would go on panning.
        delMoveCam = glm::vec3(0);
    }
    const glm::vec3 at = parent->transform().position();
    if (glm::distance(at, newposcam) > kPanSettled) parent->transform().setPosition(at + (newposcam - at) * kPanEase);
}

// Records a drag step as a one-finger move does, for moveCam to apply on its next run; pos must be
// in the same coordinates as lastPanPosition.
void CameraHandler::Handmove(glm::vec3 pos) {
    delMoveCam = pos - lastPanPosition;
    lastPanPosition = pos;
}

} // namespace velmora
